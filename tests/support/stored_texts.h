#pragma once
// Texts as an application file and its line list hold them, for tests and fuzzers that
// build or check those bytes by hand.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tolmar::test {

// A fixed-width text field: the value, its NUL, then blanks to the width.
inline std::string Field(const std::string& value, std::size_t width)
{
    std::string field = value + '\0';
    field.resize(width, ' ');
    return field;
}

// A Long as a record or a file holds it: four bytes, low byte first.
inline std::string LongBytes(std::int64_t n)
{
    const auto u = static_cast<std::uint32_t>(n);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}

// A line's number as its list text starts: four digits.
inline std::string Number4(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

} // namespace tolmar::test
