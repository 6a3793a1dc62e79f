#include "oki32.h"

#include "codecs.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sndwarp {
namespace {

constexpr std::array<std::int32_t, 49> kStep = {
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,  45,   50,   55,   60,   66,   73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209, 230,  253,  279,  307,  337,  371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552};

// Step index change by magnitude class (the code without its sign bit).
constexpr std::array<int, 8> kIndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};

// The next step index by index and code, limited to the table.
constexpr auto kNextIndex = [] {
    std::array<std::array<std::int16_t, 16>, 49> next{};
    for (int index = 0; index < 49; ++index)
        for (int code = 0; code < 16; ++code)
            next[index][code] = static_cast<std::int16_t>(std::clamp(index + kIndexChange[code & 7], 0, 48));
    return next;
}();

// Moves the estimate by about (2q + 1) x step / 8 for class q; the estimate is not
// limited to 13 bits and wraps at 16 bits as the sum wraps at 32 bits.
constexpr std::int32_t PredictorStep(std::int16_t& estimate, unsigned code, std::int32_t step)
{
    const std::int32_t negative = -static_cast<std::int32_t>(code >> 3); // all ones for a negative code
    const std::int32_t m = ((static_cast<std::int32_t>(code & 7) * 2 + 1) * 8192 * step ^ negative) - negative;
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(estimate) * 65536u +
                                               static_cast<std::uint32_t>(m));
    estimate = static_cast<std::int16_t>(sum >> 16);
    return sum;
}

// What the encoder needs at one step index, in one 64-byte row: the thresholds of the
// magnitude classes, and by code the estimate's move and the next index. Taking the step,
// half step and quarter step in turn gives the largest class whose threshold the
// difference reaches, since the step is at least its half and quarter together; comparing
// with all seven at once is shorter work than three comparisons that wait on each other.
// The move is the predictor step's whole-number part: the sum's low half never carries
// into the estimate, so the encoder adds it without forming the sum.
struct EncoderRow {
    std::array<std::int16_t, 8> threshold;
    std::array<std::int16_t, 16> move;
    std::array<std::uint8_t, 16> next;
};
static_assert(sizeof(EncoderRow) == 64);

constexpr auto kEncoderRows = [] {
    std::array<EncoderRow, 49> rows{};
    for (std::size_t index = 0; index < 49; ++index) {
        const std::int32_t step = kStep[index];
        EncoderRow& r = rows[index];
        for (std::int32_t q = 1; q < 8; ++q)
            r.threshold[q] = static_cast<std::int16_t>((q >> 2) * step + ((q >> 1) & 1) * (step >> 1) + (q & 1) * (step >> 2));
        for (unsigned code = 0; code < 16; ++code) {
            std::int16_t estimate = 0;
            PredictorStep(estimate, code, step);
            r.move[code] = estimate;
            r.next[code] = static_cast<std::uint8_t>(kNextIndex[index][code]);
        }
    }
    return rows;
}();

// The code of sample x at the row's index, from the estimate before it.
inline unsigned EncodeCode(const EncoderRow& r, std::int16_t estimate, std::int16_t x)
{
    const std::int32_t d = static_cast<std::int16_t>((x >> 3) - estimate);
    const std::int32_t negative = d >> 31; // all ones for a negative difference
    const std::int32_t magnitude = (d ^ negative) - negative;
    const auto reaches = [magnitude, &r](std::size_t q) { return static_cast<unsigned>(magnitude >= r.threshold[q]); };
    return (static_cast<unsigned>(negative) & 8) + (reaches(1) + reaches(2)) + (reaches(3) + reaches(4)) +
           (reaches(5) + reaches(6) + reaches(7));
}

inline Oki32Coded Encode(Oki32Encoder& enc, std::int16_t x)
{
    const unsigned code = EncodeCode(kEncoderRows[enc.Index], enc.Estimate, x);
    const std::int32_t sum = PredictorStep(enc.Estimate, code, kStep[enc.Index]);
    enc.Index = kNextIndex[enc.Index][code];
    return {static_cast<std::uint8_t>(code), sum};
}

// The boards clear the estimate after quiet, except at its very ends, which are pushed
// over the 16-bit edge instead; files decode as they always have.
constexpr std::int16_t QuietEstimate(std::int16_t estimate)
{
    if (estimate >= 32752)
        return static_cast<std::int16_t>(estimate + 16);
    if (estimate < -32752)
        return static_cast<std::int16_t>(estimate - 16);
    return 0;
}

} // namespace

Oki32Coded Oki32EncodeSample(Oki32Encoder& enc, std::int16_t x)
{
    return Encode(enc, x);
}

std::int16_t Oki32Sample(std::int32_t sum)
{
    // Formed from the whole sum: an estimate beyond 13 bits gives a limited sample, not
    // one wrapped to the other sign.
    return static_cast<std::int16_t>(std::clamp(2 * (sum >> 14), -32768, 32767));
}

SpanCounts Oki32Encode(Oki32Encoder& enc, NibblePacker& packer, std::span<const std::int16_t> in,
                       std::span<std::uint16_t> out)
{
    // The row stands for the index between samples, so each sample waits on one load.
    const EncoderRow* row = &kEncoderRows[enc.Index];
    std::int16_t estimate = enc.Estimate;
    const SpanCounts n = PackNibbles(packer, in, out, [&row, &estimate](std::int16_t x) {
        const unsigned code = EncodeCode(*row, estimate, x);
        estimate = static_cast<std::int16_t>(estimate + row->move[code]);
        row = &kEncoderRows[row->next[code]];
        return code;
    });
    enc.Index = static_cast<std::int16_t>(row - kEncoderRows.data());
    enc.Estimate = estimate;
    return n;
}

std::uint32_t SNQ_ExpandOki32Block(const std::uint16_t* words, std::int16_t* samples, std::uint32_t wordCount,
                                   Oki32Decoder& dec)
{
    Oki32Decoder s = dec;
    s.Estimate = static_cast<std::int16_t>(s.Estimate - s.Mean);
    std::int32_t total = 0;
    const auto decode = [&s, &total](unsigned code) {
        const std::int16_t sample = Oki32Sample(PredictorStep(s.Estimate, code, kStep[s.Index]));
        s.Index = kNextIndex[s.Index][code];
        s.Quiet = static_cast<std::int16_t>(static_cast<std::int16_t>(s.Index * 1024) + (s.Quiet >> 1));
        if (s.Quiet == 0)
            s.Estimate = QuietEstimate(s.Estimate);
        total += sample;
        return sample;
    };
    for (std::uint32_t i = 0; i < wordCount; ++i)
        UnpackNibbles(words[i], samples + 4 * i, decode);
    // About the piece's sum divided by 1024.
    s.Mean = static_cast<std::int16_t>((total * 64 + 32768) >> 16);
    dec = s;
    return 4 * wordCount;
}

SpanCounts Oki32Decode(Oki32Decoder& dec, std::span<const std::uint16_t> in, std::span<std::int16_t> out)
{
    SpanCounts n;
    for (;;) {
        const std::uint32_t words = std::min({kOki32PieceWords, static_cast<std::uint32_t>(in.size() - n.used),
                                              static_cast<std::uint32_t>((out.size() - n.written) / 4)});
        if (words == 0)
            return n;
        n.written += SNQ_ExpandOki32Block(&in[n.used], &out[n.written], words, dec);
        n.used += words;
    }
}

using Oki32ControlBlock = Adpcm32ControlBlock<Oki32Encoder, Oki32Decoder>;

BlockPtr SNQ_Oki32Create(int type)
{
    return CreateAdpcm32Block<Oki32ControlBlock>(type, "SNQ_Oki32Create", "Oki32", TagOki32Compress);
}

std::int16_t SNQ_CompressOki32(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                               std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                               std::uint32_t* outCount)
{
    auto& b = CheckBlock<Oki32ControlBlock>(block, TagOki32Compress, "SNQ_CompressOki32");
    return StageDone(Oki32Encode(b.Enc, b.Packer, {Samples(in), inCount}, {out, capacity}), inUsed, outCount);
}

std::int16_t SNQ_ExpandOki32(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                             std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                             std::uint32_t* outCount)
{
    auto& b = CheckBlock<Oki32ControlBlock>(block, TagOki32Expand, "SNQ_ExpandOki32");
    return StageDone(Oki32Decode(b.Dec, {in, inCount}, {Samples(out), capacity}), inUsed, outCount);
}

} // namespace sndwarp
