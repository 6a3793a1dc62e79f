#include "definelist.h"

#include <QString>

#include <algorithm>
#include <string_view>

namespace tolmar {

namespace {

// The characters of names besides letters and digits (the name key filter's set).
constexpr std::string_view kNamePunctuation =
    "\xA7!#\xA4%&/()=?`^*_:;><,.-'\xA8\xB4+\xBD@\xA3${[]}|~\\";

bool IsNameChar(unsigned char c)
{
    if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case 0xE6: case 0xF8: case 0xE5: case 0xC6: case 0xD8: case 0xC5: // æ ø å Æ Ø Å
        return true;
    default:
        return kNamePunctuation.find(static_cast<char>(c)) != std::string_view::npos;
    }
}

int CompareWithoutCase(const std::string& a, const std::string& b)
{
    return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
        .compare(QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive);
}

} // namespace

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
    return std::all_of(name.begin(), name.end(), [](char c) { return IsNameChar(static_cast<unsigned char>(c)); });
}

int SortedInsertIndex(const std::vector<std::string>& sorted, const std::string& name)
{
    const auto at = std::upper_bound(sorted.begin(), sorted.end(), name,
                                     [](const std::string& a, const std::string& b) { return CompareWithoutCase(a, b) < 0; });
    return static_cast<int>(at - sorted.begin());
}

} // namespace tolmar
