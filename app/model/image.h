#pragma once
// The single-byte image of a record: its fields in declaration order, back to back,
// numbers little-endian in their width, String*N as N bytes. Driven by each record's
// field list, so no record has a serialiser of its own.
#include "records.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace tolmar {

using Byte = std::uint8_t;

inline void PutLE(Byte* p, std::uint32_t v, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        p[i] = static_cast<Byte>(v >> (8 * i));
}

inline std::uint32_t GetLE(const Byte* p, std::size_t width)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

inline std::int16_t GetInteger(const Byte* p) { return static_cast<std::int16_t>(GetLE(p, 2)); }
inline std::int32_t GetLong(const Byte* p) { return static_cast<std::int32_t>(GetLE(p, 4)); }
inline void PutInteger(Byte* p, std::int16_t v) { PutLE(p, static_cast<std::uint16_t>(v), 2); }
inline void PutLong(Byte* p, std::int32_t v) { PutLE(p, static_cast<std::uint32_t>(v), 4); }

namespace image_detail {

template <class T> struct IsFixedText : std::false_type {};
template <std::size_t N> struct IsFixedText<FixedText<N>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

} // namespace image_detail

// The image length of a record type, always worked out by the compiler: a record as
// large as the file header would otherwise be built and walked on every call.
template <class T>
consteval std::size_t ImageSizeOf()
{
    using namespace image_detail;
    if constexpr (std::is_same_v<T, Long>) {
        return 4;
    } else if constexpr (std::is_same_v<T, Integer>) {
        return 2;
    } else if constexpr (IsFixedText<T>::value) {
        return T::width;
    } else if constexpr (IsArray<T>::value) {
        return std::tuple_size_v<T> * ImageSizeOf<typename T::value_type>();
    } else {
        std::size_t n = 0;
        T probe{};
        T::fields(probe, [&](const char*, auto& field) { n += ImageSizeOf<std::remove_cvref_t<decltype(field)>>(); });
        return n;
    }
}

namespace image_detail {

// Walks a value's fields in image order, handing each scalar to `leaf(value, offset)`.
template <class T, class Leaf>
constexpr void Walk(T& value, std::size_t& offset, Leaf& leaf)
{
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, Long> || std::is_same_v<U, Integer> || IsFixedText<U>::value) {
        leaf(value, offset);
        offset += ImageSizeOf<U>();
    } else if constexpr (IsArray<U>::value) {
        for (auto& element : value)
            Walk(element, offset, leaf);
    } else {
        U::fields(value, [&](const char*, auto& field) { Walk(field, offset, leaf); });
    }
}

} // namespace image_detail

// Writes the image of `record` into `out`, which holds at least ImageSizeOf<T>() bytes.
template <class T>
void WriteImage(const T& record, Byte* out)
{
    std::size_t offset = 0;
    auto leaf = [&](const auto& v, std::size_t at) {
        using U = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<U, Long>)
            PutLong(out + at, v);
        else if constexpr (std::is_same_v<U, Integer>)
            PutInteger(out + at, v);
        else
            std::memcpy(out + at, v.bytes.data(), U::width);
    };
    image_detail::Walk(record, offset, leaf);
}

// Reads `record` from an image of at least ImageSizeOf<T>() bytes.
template <class T>
void ReadImage(T& record, const Byte* in)
{
    std::size_t offset = 0;
    auto leaf = [&](auto& v, std::size_t at) {
        using U = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<U, Long>)
            v = GetLong(in + at);
        else if constexpr (std::is_same_v<U, Integer>)
            v = GetInteger(in + at);
        else
            std::memcpy(v.bytes.data(), in + at, U::width);
    };
    image_detail::Walk(record, offset, leaf);
}

template <class T>
std::vector<Byte> ImageOf(const T& record)
{
    std::vector<Byte> bytes(ImageSizeOf<T>());
    WriteImage(record, bytes.data());
    return bytes;
}

// Calls `check(field)` for every text field of a record, in image order; the file
// reader uses it to refuse a field without its NUL before anything reads it.
template <class T, class Check>
void ForEachText(const T& record, Check&& check)
{
    std::size_t offset = 0;
    auto leaf = [&](const auto& v, std::size_t) {
        using U = std::remove_cvref_t<decltype(v)>;
        if constexpr (image_detail::IsFixedText<U>::value)
            check(v.view());
    };
    image_detail::Walk(record, offset, leaf);
}

} // namespace tolmar
