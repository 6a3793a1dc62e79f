/*
 * Checks that a typed name is admissible and finds its sorted place in the list.
 */
#include "definelist.h"

#include "app/lineedit/controls.h"
#include "app/lineedit/keyfilters.h"

#include <algorithm>

namespace tolmar {

bool IsAdmittedName(const std::string& name)
{
    // Casting each byte to unsigned keeps bytes above 127 from becoming negative.
    return std::all_of(name.begin(), name.end(), [](char c) { return IsNameCharacter(static_cast<unsigned char>(c)); });
}

int SortedInsertIndex(const std::vector<std::string>& sorted, const std::string& name)
{
    const auto at = std::upper_bound(sorted.begin(), sorted.end(), name, ListOrderLess);
    return static_cast<int>(at - sorted.begin());
}

} // namespace tolmar
