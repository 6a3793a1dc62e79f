#include "definelist.h"

#include "app/lineedit/controls.h"
#include "app/lineedit/keyfilters.h"

#include <algorithm>

namespace tolmar {

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ListedText(std::string_view field)
{
    std::string text(field.substr(0, field.find('\0')));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool IsAdmittedName(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return IsNameCharacter(static_cast<unsigned char>(c)); });
}

int SortedInsertIndex(const std::vector<std::string>& sorted, const std::string& name)
{
    const auto at = std::upper_bound(sorted.begin(), sorted.end(), name, ListOrderLess);
    return static_cast<int>(at - sorted.begin());
}

} // namespace tolmar
