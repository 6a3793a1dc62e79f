#pragma once
// Signals and stage drivers shared by the ADPCM tests.
#include "stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace sndwarp::test {

using Samples16 = std::vector<std::int16_t>;
using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

inline std::int16_t Clip16(double x)
{
    return static_cast<std::int16_t>(std::clamp(std::lround(x), -32768L, 32767L));
}

// Deterministic noise in -1..1.
class Noise {
public:
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<std::int32_t>(state_) / 2147483648.0;
    }

private:
    std::uint32_t state_ = 12345;
};

// Tones of changing pitch and loudness with no steady offset, loud from the first sample.
inline Samples16 Tones(std::size_t n, double amplitude)
{
    Samples16 s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        const double loudness = 0.6 + 0.4 * std::sin(t / 900.0);
        s[i] = Clip16(amplitude * loudness * (0.7 * std::sin(t * (0.2 + t / 400000.0)) + 0.3 * std::cos(t * 1.3)));
    }
    return s;
}

// Material that visits every corner of an ADPCM coder, in segments of 1500 samples:
// tones, loud noise, silence, a full-scale square wave, faint noise and full-scale steps.
inline Samples16 VariedSignal(std::size_t n)
{
    Samples16 s(n);
    const Samples16 tones = Tones(n, 20000);
    Noise noise;
    for (std::size_t i = 0; i < n; ++i) {
        switch ((i / 1500) % 6) {
        case 0:
            s[i] = tones[i];
            break;
        case 1:
            s[i] = Clip16(14000 * noise.Next());
            break;
        case 2:
            s[i] = 0;
            break;
        case 3:
            s[i] = (i / 8) % 2 ? 32767 : -32768;
            break;
        case 4:
            s[i] = Clip16(40 * noise.Next());
            break;
        default:
            s[i] = (i / 300) % 2 ? 30000 : -30000;
            break;
        }
    }
    return s;
}

// The 32K codecs' vectors: samples, the bytes they code to, and how those decode.
struct CodecVector {
    std::string Name;
    std::int16_t Format; // 0 Rhetorex 32K, 7 OKI 32K
    Samples16 Input;
    Bytes Coded;
    Samples16 DecodedStart;
};

inline const std::vector<CodecVector>& CodecVectors()
{
    static const std::vector<CodecVector> vectors = {
        {"Rhetorex32Silence", 0, Samples16(8, 0), {0x00, 0x00, 0x80, 0x80}, {40, 40, 40, 40, -39, 38, -39, 37}},
        {"Oki32Silence", 7, Samples16(8, 0), {0x08, 0x08, 0x08, 0x08}, {16, -16, 16, -16, 16, -16, 16, -16}},
        {"Oki32Level1000",
         7,
         Samples16(16, 1000),
         {0x77, 0x10, 0x80, 0x80, 0x08, 0x08, 0x08, 0x00},
         {240, 750, 962, 1026, 964, 1014, 958, 996, 1032, 994, 1026, 992, 1020, 990, 1006, 1020}},
    };
    return vectors;
}

inline std::string VectorName(const testing::TestParamInfo<CodecVector>& info)
{
    return info.param.Name;
}

inline Words AsWords(const Samples16& s)
{
    Words w(s.size());
    std::memcpy(w.data(), s.data(), s.size() * 2);
    return w;
}

inline Samples16 AsSamples(const Words& w)
{
    Samples16 s(w.size());
    std::memcpy(s.data(), w.data(), w.size() * 2);
    return s;
}

inline Bytes AsBytes(const Words& w)
{
    Bytes b(w.size() * 2);
    std::memcpy(b.data(), w.data(), b.size());
    return b;
}

inline Words FromBytes(const Bytes& b)
{
    Words w(b.size() / 2);
    std::memcpy(w.data(), b.data(), w.size() * 2);
    return w;
}

// Runs `stage` over `in` in calls of `callSize` units, each with room for `unitsPerInput`
// output units per input unit plus a little, as a conversion does; every call must take
// its whole input.
inline Words RunStage(StageFunction* stage, ControlBlock* block, const Words& in, std::size_t callSize,
                      double unitsPerInput)
{
    Words out;
    for (std::size_t start = 0; start < in.size(); start += callSize) {
        const auto count = static_cast<std::uint32_t>(std::min(callSize, in.size() - start));
        const auto capacity = static_cast<std::uint32_t>(count * unitsPerInput + 8);
        Words chunk(capacity);
        std::uint32_t used = 99, written = 99;
        EXPECT_EQ(stage(block, in.data() + start, count, &used, chunk.data(), capacity, &written), 1);
        EXPECT_EQ(used, count) << "call at " << start;
        EXPECT_LE(written, capacity);
        out.insert(out.end(), chunk.begin(), chunk.begin() + std::min(written, capacity));
    }
    return out;
}

} // namespace sndwarp::test
