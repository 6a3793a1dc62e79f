#pragma once
// Texts as an application file and its line list hold them, for tests and fuzzers that
// build or check those bytes by hand.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// A record image built field by field, in the order of the record's layout.
struct RecordImage {
    std::vector<std::uint8_t> bytes;
    RecordImage& Long(std::int64_t v) { return Put(LongBytes(v)); }
    RecordImage& Text(const std::string& value, std::size_t width) { return Put(Field(value, width)); }
    RecordImage& Var(std::int32_t type, const std::string& name) { return Long(type).Text(name, 28); }
    RecordImage& NoVar() { return Var(-1, ""); }
    // A label and its line, which is none until the program is compiled.
    RecordImage& Label(const std::string& label) { return Text(label, 16).Long(-1); }
    RecordImage& Put(const std::string& raw)
    {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
};

// A line's number as its list text starts: four digits.
inline std::string Number4(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

} // namespace tolmar::test
