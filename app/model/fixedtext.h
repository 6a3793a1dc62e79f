#pragma once
// Fixed-width text fields (String*N): the value, one NUL, then blanks to the width.
// Characters are single bytes; the widget layer maps them to and from Latin-1, so
// every byte value survives a round trip.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolmar {

// The value of a field given its whole content: trailing blanks and the NUL removed.
// A content whose last non-blank character is not a NUL is an internal error.
std::string RTrimZ(std::string_view text);

// The text with every NUL made a blank (for showing names in lists).
std::string NullToSpace(std::string_view text);

// Folder and file name joined by one backslash (the notation of lists and listings).
std::string MakePathFileName(std::string_view folder, std::string_view fileName);

template <std::size_t N>
struct FixedText {
    static_assert(N >= 1);
    static constexpr std::size_t width = N;

    static constexpr std::array<char, N> emptyBytes()
    {
        std::array<char, N> b{};
        b.fill(' ');
        b[0] = '\0';
        return b;
    }

    std::array<char, N> bytes = emptyBytes();

    // At most N - 1 characters are kept, so the field always keeps its NUL; the
    // dialogs refuse longer text before it gets here.
    static FixedText of(std::string_view value)
    {
        FixedText t;
        const std::size_t n = std::min(value.size(), N - 1);
        std::copy_n(value.data(), n, t.bytes.data());
        t.bytes[n] = '\0';
        return t;
    }

    void set(std::string_view value) { *this = of(value); }
    std::string value() const { return RTrimZ(view()); }
    std::string_view view() const { return {bytes.data(), N}; }
    bool isEmpty() const { return bytes[0] == '\0'; }

    friend bool operator==(const FixedText&, const FixedText&) = default;
};

} // namespace tolmar
