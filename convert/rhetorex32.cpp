#include "rhetorex32.h"

#include "codecs.h"
#include "resample_loop.h"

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

// The encoder finds its code with one lookup, indexed by the difference from the
// estimate measured in steps and signed: (d x scale) >> 15 for a difference d >= 0, and
// -1 - ((-d x scale) >> 15) for d < 0, which is (d x scale - 1) >> 15. Step row r, whose
// scale is s, takes indexes -(s + 1) to s - 1; each row's choices lie in one table, so
// that no limit to 127 steps and no absolute value stand in the chain of dependent
// operations from one sample to the next. The table is 105 KB, but a coder reaches only
// few indexes around 0 of the rows it is in.
struct Choice {
    std::int32_t Adaptation; // the step state's adaptation times 65536
    std::int16_t Half; // the signed level >> 1, as the coefficient update takes it
    std::uint8_t Code;
    std::uint8_t Odd; // the level's lowest bit: the level is 2 Half + Odd
};

constexpr std::size_t kChoiceCount = [] {
    std::size_t n = 0;
    for (std::int32_t scale : kScale)
        n += 2 * static_cast<std::size_t>(scale) + 1;
    return n;
}();

// Where index 0 of a step row lies in kChoices.
constexpr std::int32_t ChoiceZero(std::size_t row)
{
    std::int32_t start = 0;
    for (std::size_t r = 0; r < row; ++r)
        start += 2 * kScale[r] + 1;
    return start + kScale[row] + 1;
}

constexpr auto kChoices = [] {
    std::array<Choice, kChoiceCount> table{};
    for (std::size_t row = 0; row < 16; ++row)
        for (std::int32_t index = -(kScale[row] + 1); index < kScale[row]; ++index) {
            const bool negative = index < 0;
            const std::int32_t steps = std::min(negative ? -1 - index : index, 127);
            const std::uint8_t magnitude = kClass[static_cast<std::size_t>(steps)];
            const std::int32_t level = negative ? -kLevel[row][magnitude] : kLevel[row][magnitude];
            const std::int32_t code = magnitude | (negative ? 8 : 0);
            table[static_cast<std::size_t>(ChoiceZero(row) + index)] = {
                kAdaptation[magnitude] * 65536, static_cast<std::int16_t>(level >> 1),
                static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(level & 1)};
        }
    return table;
}();

// A step row's scale, and where its index 0 lies, so that the lookup only adds the index
// to an address that is ready before it. Apart, so that each is one plain load by row.
constexpr auto kRowScale = kScale;
constexpr auto kRowChoices = [] {
    std::array<const Choice*, 16> rows{};
    for (std::size_t row = 0; row < 16; ++row)
        rows[row] = kChoices.data() + ChoiceZero(row);
    return rows;
}();

// Limiting is rare, so it is left to the branch predictor rather than sitting in the
// chain of dependent operations from one sample to the next: one test of the range, and
// the limit from a function apart, which keeps GCC from turning the test into
// conditional moves (those would sit in the chain).
[[gnu::cold, gnu::noinline]] std::int32_t Limit(std::int64_t x)
{
    return x > 0 ? 32767 : -32768;
}

// Both widths return their own, so neither the decoder's 32-bit nor the encoder's 64-bit
// values need widening afterwards.
inline std::int32_t Saturate(std::int32_t x)
{
    if (static_cast<std::uint32_t>(x) + 32768u > 65535u) [[unlikely]]
        return Limit(x);
    return x;
}

inline std::int64_t Saturate(std::int64_t x)
{
    if (static_cast<std::uint64_t>(x) + 32768u > 65535u) [[unlikely]]
        return Limit(x);
    return x;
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
    s.CoefB = static_cast<std::int16_t>(Saturate((32512 * s.CoefB + leaked(s.Recon2)) >> 15));
    s.CoefA = static_cast<std::int16_t>(Saturate((32512 * s.CoefA + 8388608 + leaked(s.Recon1)) >> 15));

    const std::int32_t r1 = s.Recon1;
    s.Recon2 = s.Recon1;
    // Wraps once the adapted state reaches 32768, which keeps the step state below it.
    const std::int32_t x = Wrap32((std::int64_t{adaptation} + s.Step) * 65536 - s.Step * 1024);
    s.Step = static_cast<std::int16_t>(std::abs(std::int64_t{x}) >> 16);
    s.Estimate =
        static_cast<std::int16_t>(Saturate(Wrap32(std::int64_t{s.CoefA} * r + std::int64_t{s.CoefB} * r1) >> 15));
    s.Recon1 = static_cast<std::int16_t>(r);
    s.Recon = static_cast<std::int16_t>(r);
}

// Differences beyond 16 bits wrap: 32767 - (-1) is negative.
[[gnu::cold, gnu::noinline]] std::int64_t Wrap16(std::int64_t d)
{
    return static_cast<std::int16_t>(d);
}

// The estimate from a sum the 32-bit arithmetic would have wrapped or that is limited.
[[gnu::cold, gnu::noinline]] std::int64_t EstimateBeyond(std::int64_t sum)
{
    return Saturate(Wrap32(sum) >> 15);
}

// The encoder's state in 64-bit registers through a run of samples. It runs the update
// of Update() on the choice's fields, with the same results in a shorter chain of
// dependent operations: the values never need widening before they multiply or address
// the table, the coefficients' leak terms start as soon as the half level is loaded, and
// the rare cases (a difference or a sum beyond the 16 or 32 bits of the arithmetic, a
// limited value) are branches off the chain.
class Encoder {
public:
    explicit Encoder(const Rhet32State& s)
        : step_(s.Step), estimate_(s.Estimate), coefA_(s.CoefA), coefB_(s.CoefB), recon1_(s.Recon1),
          recon2_(s.Recon2)
    {
    }

    // After a sample, Recon and Recon1 are both its reconstruction.
    void Store(Rhet32State& s) const
    {
        s.Step = static_cast<std::int16_t>(step_);
        s.Estimate = static_cast<std::int16_t>(estimate_);
        s.CoefA = static_cast<std::int16_t>(coefA_);
        s.CoefB = static_cast<std::int16_t>(coefB_);
        s.Recon = static_cast<std::int16_t>(recon1_);
        s.Recon1 = static_cast<std::int16_t>(recon1_);
        s.Recon2 = static_cast<std::int16_t>(recon2_);
    }

    // Codes one sample and moves the state on. Always inlined, so that the state stays
    // in registers through a caller's loop, the converter's among them.
    [[gnu::always_inline]] unsigned Code(std::int16_t x)
    {
        const auto row = static_cast<std::size_t>(step_ >> 11);
        std::int64_t d = x - estimate_;
        if (static_cast<std::uint64_t>(d) + 32768u > 65535u) [[unlikely]]
            d = Wrap16(d);
        const std::int64_t index = (d * kRowScale[row] + (d >> 63)) >> 15;
        const Choice& c = kRowChoices[row][index];

        const std::int64_t r = Saturate(estimate_ + 2 * c.Half + c.Odd);
        // As in Update: acc - 256 (acc >> 15) with acc = 32768 C + u, u = Half x Recon.
        const std::int64_t uA = c.Half * recon1_;
        const std::int64_t uB = c.Half * recon2_;
        coefB_ = Saturate((32512 * coefB_ + uB - 256 * (uB >> 15)) >> 15);
        coefA_ = Saturate((32512 * coefA_ + 8388608 + uA - 256 * (uA >> 15)) >> 15);
        const std::int64_t sum = coefA_ * r + coefB_ * recon1_;
        estimate_ = sum >> 15;
        if (static_cast<std::uint64_t>(estimate_) + 32768u > 65535u) [[unlikely]]
            estimate_ = EstimateBeyond(sum);

        // (adaptation + S) x 65536 - S x 1024, wrapped to 32 bits; its magnitude >> 16,
        // which stays below 32768 (see Update).
        const auto adapted = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.Adaptation) +
                                                       static_cast<std::uint32_t>(step_) * 64512u);
        const std::uint32_t magnitude =
            adapted < 0 ? 0u - static_cast<std::uint32_t>(adapted) : static_cast<std::uint32_t>(adapted);
        step_ = magnitude >> 16;

        recon2_ = recon1_;
        recon1_ = r;
        return c.Code;
    }

private:
    std::int64_t step_;
    std::int64_t estimate_;
    std::int64_t coefA_;
    std::int64_t coefB_;
    std::int64_t recon1_;
    std::int64_t recon2_;
};

} // namespace

std::uint8_t Rhet32EncodeSample(Rhet32State& enc, std::int16_t x)
{
    Encoder e(enc);
    const auto code = static_cast<std::uint8_t>(e.Code(x));
    e.Store(enc);
    return code;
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
    Encoder e(enc);
    const SpanCounts n = PackNibbles(packer, in, out, [&e](std::int16_t x) { return e.Code(x); });
    e.Store(enc);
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

namespace {

// Codes each sample as the converter hands it over, packing as PackNibbles does: once
// `out` is full, further samples are not coded.
struct PackingCoder {
    Encoder Enc;
    std::uint16_t Word;
    int Count;
    std::uint16_t* Out;
    std::uint32_t Written;
    std::uint32_t Capacity;

    [[gnu::always_inline]] void operator()(std::int16_t x)
    {
        if (Written == Capacity) [[unlikely]]
            return;
        Word = static_cast<std::uint16_t>((Word << 4) | Enc.Code(x));
        if (++Count == 4) {
            Out[Written++] = SwapBytes16(Word);
            Count = 0;
        }
    }
};

} // namespace

void Rhet32CompressResampled(ControlBlock* core, ControlBlock* converter, const std::uint16_t* in,
                             std::uint32_t inCount, std::uint32_t* inUsed, std::uint32_t room, std::uint16_t* out,
                             std::uint32_t capacity, std::uint32_t* outCount)
{
    auto& b = CheckBlock<Rhet32ControlBlock>(core, TagRhet32Compress, "SNQ_CompressRhet32");
    auto& c = CheckBlock<ConvertControlBlock>(converter, Row08to06, "SNQ_Convert08to06");
    PackingCoder coder{Encoder(b.Enc), b.Packer.Word, b.Packer.Count, out, 0, capacity};
    std::uint32_t produced = 0;
    coder = ResampleEach(c, Samples(in), inCount, inUsed, room, &produced, coder);
    // A call that ends inside a word writes it partly filled, as PackNibbles does.
    if (coder.Count != 0 && coder.Written < capacity)
        out[coder.Written++] = SwapBytes16(coder.Word);
    coder.Enc.Store(b.Enc);
    b.Packer.Word = coder.Word;
    b.Packer.Count = static_cast<std::int16_t>(coder.Count);
    *outCount = coder.Written;
}

std::int16_t SNQ_ExpandRhet32(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                              std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                              std::uint32_t* outCount)
{
    auto& b = CheckBlock<Rhet32ControlBlock>(block, TagRhet32Expand, "SNQ_ExpandRhet32");
    return StageDone(Rhet32Decode(b.Dec, {in, inCount}, {Samples(out), capacity}), inUsed, outCount);
}

} // namespace sndwarp
