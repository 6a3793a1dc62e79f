/*
 * Helpers for fixed-width text fields. RTrimZ cuts a field's content back to its value,
 * NullToSpace blanks NULs for display, and MakePathFileName joins a folder and a name with one
 * backslash.
 */
#include "fixedtext.h"

#include "programerror.h"

namespace tolmar {

std::string RTrimZ(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    if (last == std::string_view::npos || text[last] != '\0')
        ProgramError("String '" + std::string(text) + "' not terminated with null character in Global RTrimZ.");
    // For "AB\0  ", last is 2, so the result is "AB".
    return std::string(text.substr(0, last));
}

std::string NullToSpace(std::string_view text)
{
    std::string s(text);
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
}

std::string MakePathFileName(std::string_view folder, std::string_view fileName)
{
    std::string s(folder);
    if (s.empty() || s.back() != '\\')
        s += '\\';
    s += fileName;
    return s;
}

} // namespace tolmar
