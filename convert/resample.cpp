// Rate conversion by L/M: interpolate by L, low-pass, decimate by M, done as a polyphase
// filter so each output costs one short dot product whatever L is. 11025 and its
// multiples count as 11000, 22000 and 44000: the factors are ratios of the kilohertz codes.
#include "resample.h"

#include "filters.h"
#include "resample_loop.h"

#include <algorithm>
#include <new>

namespace sndwarp {

namespace {

struct RateRow {
    std::int32_t SourceKHz;
    std::int32_t TargetKHz;
    std::int16_t L;
    std::int16_t M;
    const std::int16_t* Prototype;
    std::int16_t Length; // n, the prototype's taps
    StageFunction* Stage;
};

template <const auto& Table>
constexpr RateRow Row(std::int32_t from, std::int32_t to, std::int16_t l, std::int16_t m, StageFunction* stage)
{
    return {from, to, l, m, Table.data(), static_cast<std::int16_t>(Table.size()), stage};
}

using namespace filters;

// By row; rows 3 and 9 belong to no rate pair.
constexpr RateRow kRows[] = {
    Row<P128a>(6, 8, 4, 3, SNQ_Convert06to08),
    Row<P96>(8, 6, 3, 4, SNQ_Convert08to06),
    Row<P352>(8, 11, 11, 8, SNQ_Convert08to11),
    {},
    Row<P352>(8, 22, 11, 4, SNQ_Convert08to22),
    Row<P352>(8, 44, 11, 2, SNQ_Convert08to44),
    Row<P256>(11, 8, 8, 11, SNQ_Convert11to08),
    Row<P32a>(11, 22, 2, 1, SNQ_Convert11to22),
    Row<P32b>(11, 44, 4, 1, SNQ_Convert11to44),
    {},
    Row<P128b>(22, 8, 4, 11, SNQ_Convert22to08),
    Row<P64a>(22, 11, 1, 2, SNQ_Convert22to11),
    Row<P32a>(22, 44, 2, 1, SNQ_Convert22to44),
    Row<P64b>(44, 8, 2, 11, SNQ_Convert44to08),
    Row<P128a>(44, 11, 1, 4, SNQ_Convert44to11),
    Row<P64a>(44, 22, 1, 2, SNQ_Convert44to22),
};
static_assert(std::size(kRows) == RatesEqual);

constexpr bool HasRow(std::int32_t row)
{
    return row >= 0 && row < RatesEqual && kRows[row].L != 0;
}

// The taps of a row's phases: phase p takes every L-th coefficient from start + p, where
// start centres the taps on the prototype's peak; the prototype's first L values are
// never used.
constexpr int Taps(const RateRow& r)
{
    return (r.Length - 1) / r.L;
}
constexpr int FirstTap(const RateRow& r)
{
    return r.Length / 2 - (Taps(r) / 2) * r.L;
}

// The filter sums the products of each half of a phase's coefficients unscaled in 32 bits
// (see resample_loop.h), which holds for full-scale input when the half's coefficients,
// L times the prototype's, sum in magnitude below 65536. The halves are those of the
// phase as stored: Width coefficients, reversed, the zeros of the padding in front.
constexpr bool HalvesFit(const RateRow& r)
{
    if (r.L == 0)
        return true;
    const int width = (Taps(r) + 7) / 8 * 8;
    for (int p = 0; p < r.L; ++p) {
        int total[2] = {0, 0};
        for (int k = 0; k < Taps(r); ++k) {
            const int c = r.L * r.Prototype[FirstTap(r) + p + k * r.L];
            total[width - 1 - k >= width / 2] += c < 0 ? -c : c;
        }
        if (total[0] >= 65536 || total[1] >= 65536)
            return false;
    }
    return true;
}
static_assert(std::all_of(std::begin(kRows), std::end(kRows), HalvesFit));

std::int16_t RunConverter(ControlBlock* block, std::int32_t row, std::string_view routine, const std::uint16_t* in,
                          std::uint32_t inCount, std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                          std::uint32_t* outCount)
{
    auto& b = CheckBlock<ConvertControlBlock>(block, static_cast<std::int16_t>(row), routine);
    SNQ_Resample(b, Samples(in), inCount, inUsed, Samples(out), capacity, outCount);
    return 1;
}

} // namespace

std::int32_t SelectRateConverter(std::int32_t sourceKHz, std::int32_t targetKHz)
{
    for (std::int32_t row = 0; row < RatesEqual; ++row)
        if (HasRow(row) && kRows[row].SourceKHz == sourceKHz && kRows[row].TargetKHz == targetKHz)
            return row;
    return RatesEqual;
}

StageFunction* ConverterStage(std::int32_t row)
{
    return row > Row08to06 && HasRow(row) ? kRows[row].Stage : nullptr;
}

BlockPtr SNQ_ConvertCreate(std::int32_t row)
{
    if (!HasRow(row))
        InvalidCreateType("SNQ_ConvertCreate", "converter");
    const RateRow& r = kRows[row];
    BlockPtr block = NewBlock<ConvertControlBlock>("SNQ_ConvertCreate", static_cast<std::int16_t>(row));
    auto& b = static_cast<ConvertControlBlock&>(*block);
    b.LastIndex = static_cast<std::int16_t>(r.Length - 1);
    b.L = r.L;
    b.M = r.M;
    b.Taps = static_cast<std::int16_t>(Taps(r));
    b.Width = static_cast<std::int16_t>((b.Taps + 7) / 8 * 8);
    b.Phase = static_cast<std::int16_t>(r.L - r.M);
    b.Prototype = r.Prototype;
    try {
        b.Matrix.assign(static_cast<std::size_t>(b.L) * b.Width, 0);
        b.History.assign(b.Width + kHistorySlack, 0);
        b.Steps.resize(static_cast<std::size_t>(b.L + b.M));
    } catch (const std::bad_alloc&) {
        OutOfMemory("SNQ_ConvertCreate");
    }
    for (int s = 0; s < b.L + b.M; ++s) {
        const int phase = s % b.L;
        b.Steps[static_cast<std::size_t>(s)] = {&b.Steps[static_cast<std::size_t>(phase + b.M)],
                                                &b.Matrix[static_cast<std::size_t>(phase) * b.Width],
                                                static_cast<std::uint32_t>(s / b.L), phase};
    }
    // Each phase is stored reversed, so the dot product runs forward over the history,
    // and padded with zeros in front to a length the compiler can vectorise.
    const int start = FirstTap(r);
    for (int p = 0; p < b.L; ++p)
        for (int k = 0; k < b.Taps; ++k)
            b.Matrix[static_cast<std::size_t>(p) * b.Width + (b.Width - 1 - k)] =
                static_cast<std::int16_t>(b.L * r.Prototype[start + p + k * b.L]);
    b.HistoryEnd = static_cast<std::uint32_t>(b.Width); // the delay line starts silent
    return block;
}

void SNQ_Resample(ConvertControlBlock& b, const std::int16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
                  std::int16_t* out, std::uint32_t capacity, std::uint32_t* outCount)
{
    ResampleEach(b, in, inCount, inUsed, capacity, outCount, [out](std::int16_t sample) mutable { *out++ = sample; });
}

#define SNDWARP_CONVERTER(name, row)                                                                                 \
    std::int16_t name(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,    \
                      std::uint16_t* out, std::uint32_t capacity, std::uint32_t* outCount)                           \
    {                                                                                                                \
        return RunConverter(block, row, #name, in, inCount, inUsed, out, capacity, outCount);                        \
    }

SNDWARP_CONVERTER(SNQ_Convert06to08, Row06to08)
SNDWARP_CONVERTER(SNQ_Convert08to06, Row08to06)
SNDWARP_CONVERTER(SNQ_Convert08to11, Row08to11)
SNDWARP_CONVERTER(SNQ_Convert08to22, Row08to22)
SNDWARP_CONVERTER(SNQ_Convert08to44, Row08to44)
SNDWARP_CONVERTER(SNQ_Convert11to08, Row11to08)
SNDWARP_CONVERTER(SNQ_Convert11to22, Row11to22)
SNDWARP_CONVERTER(SNQ_Convert11to44, Row11to44)
SNDWARP_CONVERTER(SNQ_Convert22to08, Row22to08)
SNDWARP_CONVERTER(SNQ_Convert22to11, Row22to11)
SNDWARP_CONVERTER(SNQ_Convert22to44, Row22to44)
SNDWARP_CONVERTER(SNQ_Convert44to08, Row44to08)
SNDWARP_CONVERTER(SNQ_Convert44to11, Row44to11)
SNDWARP_CONVERTER(SNQ_Convert44to22, Row44to22)

} // namespace sndwarp
