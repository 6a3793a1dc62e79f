/*
 * Formats fields, numbers and coded values so that even damaged values still read. An out-of-range
 * code becomes "?" and its number, padded to its table's width, and a NUL never reaches the text.
 * A fixed field is read through its last non-blank character.
 */
#include "listingformat.h"

#include "app/model/nametables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tolmar::listing {
namespace {

// What a value outside its table reads: enough to find the damaged line.
std::string UnknownValue(long long n)
{
    return "?" + std::to_string(n);
}

std::string TrimRight(std::string s)
{
    // On an all-blank string npos + 1 wraps to 0, so the whole string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

} // namespace

bool IsEmptyField(std::string_view field)
{
    const auto last = field.find_last_not_of(' ');
    // On an empty view last is npos, so field[0] is never read.
    return last == 0 && field[0] == '\0';
}

std::string FieldText(std::string_view field)
{
    const auto last = field.find_last_not_of(' ');
    if (last == std::string_view::npos)
        return {};
    // A trailing NUL is dropped and inner NULs become blanks.
    std::string s(field.substr(0, field[last] == '\0' ? last : last + 1));
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
}

std::string LineNumberText(long long n)
{
    char buf[32];
    // The sign comes before the zero padding: -1 gives "-0001", 12 gives "0012".
    std::snprintf(buf, sizeof buf, n < 0 ? "-%04lld" : "%04lld", std::llabs(n));
    return buf;
}

std::string LabelTarget(const FixedText<16>& label, Long lineNo)
{
    return FieldText(label) + " -> " + LineNumberText(lineNo);
}

std::string NumberText(Long n)
{
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string TrimmedNumberText(Long n)
{
    return std::to_string(n);
}

std::string ValueName(const std::vector<std::string>& table, Long index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return table[static_cast<std::size_t>(index)];
    std::string s = UnknownValue(index);
    // With three-character entries, index 7 reads "?7 ", so the columns stay aligned.
    if (!table.empty() && s.size() < table.front().size())
        s.resize(table.front().size(), ' ');
    return s;
}

std::string TrimmedValueName(const std::vector<std::string>& table, Long index)
{
    return TrimRight(ValueName(table, index));
}

std::string YesNoText(Long flag)
{
    return ValueName(Names().YesNoName, flag);
}

std::string PathTypeText(Long code)
{
    return IsPathType(code) ? TrimmedValueName(Names().PathTypeName, PathTypeIndex(code)) : UnknownValue(code);
}

std::string ArithmeticOperatorText(Long code)
{
    return code >= 0 && code <= 5 ? StringArithmeticOpr(code) : " " + UnknownValue(code) + " ";
}

std::string RelationalOperatorText(Long code)
{
    return code >= 0 && code <= 5 ? StringRelationalOpr(code) : " " + UnknownValue(code) + " ";
}

} // namespace tolmar::listing
