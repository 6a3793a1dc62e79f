/*
 * Checks that text fits a fixed-width field, and trims blanks so stored names are shown and
 * compared by one rule.
 */
#include "app/lineedit/fieldtext.h"

#include <algorithm>

namespace tolmar {

bool FitsField(std::string_view text, std::size_t width)
{
    // The strict < keeps room for the NUL: a width of 16 takes at most 15 characters.
    return text.size() < width
        && std::none_of(text.begin(), text.end(), [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)); });
}

std::string TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string RTrimBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string ListedText(std::string_view field)
{
    // The field "ab  \0x" is listed as "ab".
    return RTrimBlanks(field.substr(0, field.find('\0')));
}

bool IsListedAs(std::string_view field, std::string_view entry)
{
    return ListedText(field) == RTrimBlanks(entry);
}

} // namespace tolmar
