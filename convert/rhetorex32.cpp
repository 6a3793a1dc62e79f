#include "rhetorex32.h"

#include "codecs.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace sndwarp {
namespace {

// Scale that measures a difference in steps, by step row (S >> 11).
constexpr std::array<std::int32_t, 16> kScale = {2048, 1365, 964, 683, 468, 321, 221, 155,
                                                 106,  74,   51,  35,  24,  17,  12,  8};

// Reconstruction level of each magnitude class, by step row. The last row is not
// monotonic and partly negative; encoder and decoder follow it alike.
constexpr std::array<std::array<std::int32_t, 8>, 16> kLevel = {{
    {40, 130, 232, 350, 493, 673, 927, 1382},
    {60, 195, 348, 526, 740, 1010, 1391, 2074},
    {85, 277, 494, 745, 1048, 1431, 1971, 2938},
    {121, 391, 697, 1052, 1480, 2021, 2782, 4148},
    {176, 570, 1017, 1535, 2158, 2947, 4058, 6050},
    {257, 831, 1482, 2236, 3145, 4295, 5913, 8815},
    {373, 1206, 2151, 3245, 4564, 6232, 8579, 12791},
    {534, 1728, 3082, 4649, 6538, 8928, 12290, 18323},
    {782, 2527, 4507, 6798, 9560, 13055, 17971, 26793},
    {1115, 3603, 6426, 9692, 13631, 18614, 25623, 32767},
    {1620, 5233, 9334, 14078, 19799, 27036, 32767, 32767},
    {2361, 7630, 13608, 20526, 28866, 32767, 32767, 32767},
    {3447, 11136, 19860, 29955, 32767, 32767, 32767, 32767},
    {4865, 15717, 28031, 32767, 32767, 32767, 32767, 32767},
    {6888, 22255, 32767, 32767, 32767, 32767, 32767, 32767},
    {-10336, 32144, 5984, -24288, 4752, 24112, 24688, -26336},
}};

// Step state adaptation by magnitude class, the same in every row.
constexpr std::array<std::int32_t, 8> kAdaptation = {-83, -55, -27, 163, 374, 677, 1864, 3408};

// Magnitude class of a difference measured in steps, for 0 to 127 steps (more is class 7).
constexpr std::array<std::uint8_t, 128> kClass = [] {
    constexpr std::array<int, 7> firstOfNextClass = {6, 12, 20, 28, 38, 52, 74};
    std::array<std::uint8_t, 128> table{};
    for (int v = 0; v < 128; ++v)
        table[v] = static_cast<std::uint8_t>(
            std::count_if(firstOfNextClass.begin(), firstOfNextClass.end(), [v](int t) { return v >= t; }));
    return table;
}();

// The level (by sign of the difference, 0 for positive and 1 for negative, and by step
// row) and the adaptation, by difference measured in steps, so that the encoder finds
// each with one lookup.
constexpr auto kLevelBySteps = [] {
    std::array<std::array<std::array<std::int32_t, 128>, 16>, 2> table{};
    for (std::size_t row = 0; row < 16; ++row)
        for (std::size_t v = 0; v < 128; ++v) {
            table[0][row][v] = kLevel[row][kClass[v]];
            table[1][row][v] = -kLevel[row][kClass[v]];
        }
    return table;
}();
constexpr auto kAdaptationBySteps = [] {
    std::array<std::int32_t, 128> table{};
    for (std::size_t v = 0; v < 128; ++v)
        table[v] = kAdaptation[kClass[v]];
    return table;
}();

// Limiting is rare, so it is left to the branch predictor rather than sitting in the
// chain of dependent operations from one sample to the next.
constexpr std::int16_t Saturate(std::int32_t x)
{
    if (x > 32767) [[unlikely]]
        return 32767;
    if (x < -32768) [[unlikely]]
        return -32768;
    return static_cast<std::int16_t>(x);
}

// The arithmetic is 32-bit two's complement; products that could leave that range are
// formed wider and wrapped back.
constexpr std::int32_t Wrap32(std::int64_t x)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
}

// The update both sides run for the signed level and the adaptation of the chosen code.
inline void Update(Rhet32State& s, std::int32_t level, std::int32_t adaptation)
{
    const std::int32_t r = Saturate(s.Estimate + level);
    const std::int32_t h = level >> 1;

    // B leaks toward 0 and A toward 32767, each by 1/128 of its value per sample:
    // acc - 256 x (acc >> 15) with acc = 32768 x C + h x R, which is
    // 32512 x C + u - 256 x (u >> 15) with u = h x R. Split so, the coefficient's part
    // is ready before the new level is known.
    const auto leaked = [h](std::int32_t recon) {
        const std::int32_t u = h * recon;
        return u - 256 * (u >> 15);
    };
    s.CoefB = Saturate((32512 * s.CoefB + leaked(s.Recon2)) >> 15);
    s.CoefA = Saturate((32512 * s.CoefA + 8388608 + leaked(s.Recon1)) >> 15);

    const std::int32_t r1 = s.Recon1;
    s.Recon2 = s.Recon1;
    // Wraps once the adapted state reaches 32768, which keeps the step state below it.
    const std::int32_t x = Wrap32((std::int64_t{adaptation} + s.Step) * 65536 - s.Step * 1024);
    s.Step = static_cast<std::int16_t>(std::abs(std::int64_t{x}) >> 16);
    s.Estimate = Saturate(Wrap32(std::int64_t{s.CoefA} * r + std::int64_t{s.CoefB} * r1) >> 15);
    s.Recon1 = static_cast<std::int16_t>(r);
    s.Recon = static_cast<std::int16_t>(r);
}

inline std::uint8_t Encode(Rhet32State& enc, std::int16_t x)
{
    const unsigned row = static_cast<unsigned>(enc.Step) >> 11;
    const std::int32_t d = static_cast<std::int16_t>(x - enc.Estimate); // wraps: 32767 - (-1) is negative
    const std::int32_t negative = d >> 31; // all ones for a negative difference
    const std::int32_t steps = std::min((std::abs(d) * kScale[row]) >> 15, 127);
    Update(enc, kLevelBySteps[-negative][row][steps], kAdaptationBySteps[steps]);
    return static_cast<std::uint8_t>(kClass[steps] | (static_cast<unsigned>(negative) & 8));
}

} // namespace

std::uint8_t Rhet32EncodeSample(Rhet32State& enc, std::int16_t x)
{
    return Encode(enc, x);
}

std::int16_t Rhet32DecodeNibble(Rhet32State& dec, unsigned nibble)
{
    const unsigned row = static_cast<unsigned>(dec.Step) >> 11;
    const unsigned q = nibble & 7;
    Update(dec, (nibble & 8) ? -kLevel[row][q] : kLevel[row][q], kAdaptation[q]);
    return dec.Recon;
}

SpanCounts Rhet32Encode(Rhet32State& enc, NibblePacker& packer, std::span<const std::int16_t> in,
                        std::span<std::uint16_t> out)
{
    Rhet32State s = enc;
    const SpanCounts n = PackNibbles(packer, in, out, [&s](std::int16_t x) { return Encode(s, x); });
    enc = s;
    return n;
}

void SNQ_ExpandRhet32Word(std::uint16_t word, std::int16_t* samples, Rhet32State& dec)
{
    UnpackNibbles(word, samples, [&dec](unsigned c) { return Rhet32DecodeNibble(dec, c); });
}

SpanCounts Rhet32Decode(Rhet32State& dec, std::span<const std::uint16_t> in, std::span<std::int16_t> out)
{
    Rhet32State s = dec;
    SpanCounts n;
    while (n.used < in.size() && out.size() - n.written >= 4) {
        SNQ_ExpandRhet32Word(in[n.used++], &out[n.written], s);
        n.written += 4;
    }
    dec = s;
    return n;
}

using Rhet32ControlBlock = Adpcm32ControlBlock<Rhet32State, Rhet32State>;

BlockPtr SNQ_Rhet32Create(int type)
{
    return CreateAdpcm32Block<Rhet32ControlBlock>(type, "SNQ_Rhet32Create", "Rhet32", TagRhet32Compress);
}

std::int16_t SNQ_CompressRhet32(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                                std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                                std::uint32_t* outCount)
{
    auto& b = CheckBlock<Rhet32ControlBlock>(block, TagRhet32Compress, "SNQ_CompressRhet32");
    return StageDone(Rhet32Encode(b.Enc, b.Packer, {Samples(in), inCount}, {out, capacity}), inUsed, outCount);
}

std::int16_t SNQ_ExpandRhet32(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                              std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                              std::uint32_t* outCount)
{
    auto& b = CheckBlock<Rhet32ControlBlock>(block, TagRhet32Expand, "SNQ_ExpandRhet32");
    return StageDone(Rhet32Decode(b.Dec, {in, inCount}, {Samples(out), capacity}), inUsed, outCount);
}

} // namespace sndwarp
