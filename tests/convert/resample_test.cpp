// The rate converters: output counts, independence from how the input is cut, gain,
// saturation, and the designed prototype filters.
#include "filters.h"
#include "resample.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace sndwarp {
namespace {

using test::Speechlike;

// Feeds `in` to a new converter of `row` in calls of the given sizes (cycled), with ample
// capacity, and returns everything it produced.
std::vector<std::int16_t> Resample(std::int32_t row, const std::vector<std::int16_t>& in,
                                   const std::vector<std::uint32_t>& callSizes = {1u << 30})
{
    // The converter's state lives in the block from SNQ_ConvertCreate, and each call of the stage
    // reads and advances it, so one block must serve every piece of one stream.
    BlockPtr block = SNQ_ConvertCreate(row);
    // Rows 06to08 and 08to06 have their own entry points; the stage of every other row comes from
    // ConverterStage.
    StageFunction* stage = row == Row06to08 ? SNQ_Convert06to08 : row == Row08to06 ? SNQ_Convert08to06 : ConverterStage(row);
    std::vector<std::int16_t> all;
    // Each call gets at most in.size() inputs, and no tested row raises the rate by more than 44/8
    // = 5.5, so six times the whole input plus 16 holds any one call's output; the buffer is
    // reused across calls.
    std::vector<std::uint16_t> out(in.size() * 6 + 16);
    std::size_t at = 0;
    for (std::size_t call = 0; at < in.size(); ++call) {
        // Sizes are cycled and the last call is clipped: with sizes {3, 5} and 10 inputs the calls
        // take 3, 5 and 2. The default single size of 1 << 30 feeds everything in one call.
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(callSizes[call % callSizes.size()], in.size() - at));
        std::uint32_t used = 0;
        std::uint32_t written = 0;
        stage(block.get(), reinterpret_cast<const std::uint16_t*>(in.data() + at), n, &used,
              out.data(), static_cast<std::uint32_t>(out.size()), &written);
        // With ample capacity the stage must consume all it is offered; otherwise `at` would move
        // past samples the stage never read.
        EXPECT_EQ(used, n);
        // Only the first `written` samples of this call are valid, and they are appended in call
        // order.
        all.insert(all.end(), Samples(out.data()), Samples(out.data()) + written);
        at += n;
    }
    return all;
}

// How many input samples one row is fed, and how many outputs it must give for them.
struct CountCase {
    std::int32_t row;
    std::size_t in;
    std::size_t out;
};

TEST(RateConverter, GivesTheExactOutputCountOfEachRow)
{
    // The downsampling rows give whole ratios, such as 16384 * 3 / 4 = 12288 and 22050 / 2 =
    // 11025. Full ratios for the two upsamplers would be 44000 and 44100, so 4 and 3 outputs are
    // held back.
    for (auto [row, in, out] : {CountCase{Row08to11, 8000, 11000}, {Row11to08, 11025, 8019}, {Row08to06, 16384, 12288},
                                {Row06to08, 12288, 16384}, {Row44to08, 44100, 8019}, {Row22to11, 22050, 11025},
                                // An upsampler stops after the output that used its last input; the
                                // outputs that need no further input wait for the next call.
                                {Row08to44, 8000, 43996}, {Row11to44, 11025, 44097}})
        EXPECT_EQ(Resample(row, Speechlike(in)).size(), out) << "row " << row;
}

TEST(RateConverter, OutputDoesNotDependOnHowTheInputIsCut)
{
    const auto in = Speechlike(20000, 7);
    std::mt19937 random(42);
    // The output must match exactly across three cuttings: one call, 97 random sizes of 1 to 700
    // used in turn, and one sample per call. Any state the converter keeps between calls must
    // therefore carry over without loss.
    std::vector<std::uint32_t> sizes(97);
    for (auto& s : sizes)
        s = std::uniform_int_distribution<std::uint32_t>(1, 700)(random);
    for (std::int32_t row : {Row06to08, Row08to06, Row08to11, Row08to22, Row08to44, Row11to08, Row11to22, Row11to44,
                             Row22to08, Row22to11, Row22to44, Row44to08, Row44to11, Row44to22}) {
        const auto whole = Resample(row, in);
        EXPECT_EQ(Resample(row, in, sizes), whole) << "row " << row;
        EXPECT_EQ(Resample(row, in, {1}), whole) << "row " << row;
    }
}

TEST(RateConverter, ResumesWhereItsCapacityStoppedIt)
{
    const auto in = Speechlike(3000, 3);
    // The reference comes from a single call with room for all of its output.
    const auto whole = Resample(Row08to44, in);
    BlockPtr block = SNQ_ConvertCreate(Row08to44);
    std::vector<std::int16_t> all;
    // Only 100 output slots per call, far fewer than an 8 to 44 kHz upsampler produces from the
    // remaining input, so most calls stop because the output is full.
    std::vector<std::uint16_t> out(100);
    std::size_t at = 0;
    while (at < in.size()) {
        std::uint32_t used = 0;
        std::uint32_t written = 0;
        SNQ_Convert08to44(block.get(), reinterpret_cast<const std::uint16_t*>(in.data() + at),
                          static_cast<std::uint32_t>(in.size() - at), &used, out.data(), 100, &written);
        ASSERT_LE(written, 100u);
        all.insert(all.end(), Samples(out.data()), Samples(out.data()) + written);
        // Advancing by `used` rather than by what was offered resumes at the first unread sample.
        // The joined pieces must then equal the one-call result.
        at += used;
    }
    EXPECT_EQ(all, whole);
}

TEST(RateConverter, SettlesOnAConstantAfterItsTaps)
{
    for (std::int32_t row : {Row06to08, Row08to06, Row08to11, Row08to22, Row08to44, Row11to08, Row11to22, Row11to44,
                             Row22to08, Row22to11, Row22to44, Row44to08, Row44to11, Row44to22}) {
        const auto out = Resample(row, std::vector<std::int16_t>(4000, 1000));
        // Skip the rise from silence: the filter spans at most 127 input samples.
        const std::size_t settled = out.size() * 200 / 4000;
        for (std::size_t i = settled; i < out.size(); ++i)
            ASSERT_NEAR(out[i], 1000, 12) << "row " << row << " sample " << i;
    }
}

// The filter is linear, so a full-scale square wave gives twice the output of a
// half-scale one, except where that exceeds the 16-bit range: there it must be held at the
// limit, never wrapped around.
TEST(RateConverter, SaturatesInsteadOfWrappingAround)
{
    std::vector<std::int16_t> full(4000);
    std::vector<std::int16_t> half(4000);
    for (std::size_t i = 0; i < full.size(); ++i) {
        // A square wave of period 40: 20 samples high, then 20 low.
        const bool high = (i / 20) % 2 == 0;
        full[i] = high ? 32767 : -32768;
        // The half-scale levels are the full ones halved and rounded down, so 2 * 16383 = 32766
        // falls one short of 32767.
        half[i] = high ? 16383 : -16384;
    }
    const auto out = Resample(Row08to11, full);
    const auto reference = Resample(Row08to11, half);
    ASSERT_EQ(out.size(), reference.size());
    int saturated = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Twice the half-scale output predicts the unclipped full-scale output. The margin of 8
        // absorbs the rounding of both runs and the one-step shortfall of the half-scale high
        // level.
        const int twice = 2 * reference[i];
        // Predictions more than 8 past a limit must sit exactly at that limit. Those within 8 of
        // it only need to be near the prediction.
        if (twice > 32767 + 8)
            EXPECT_EQ(out[i], 32767) << i;
        else if (twice < -32768 - 8)
            EXPECT_EQ(out[i], -32768) << i;
        else
            EXPECT_NEAR(out[i], twice, 8) << i;
        // This counts predictions clearly outside the 16-bit range. More than 100 are required, so
        // the test fails if the input never drives the filter past the range.
        saturated += std::abs(twice) > 32767 + 8;
    }
    EXPECT_GT(saturated, 100);
}

// The peak amplitude of a sine, as the root mean square times the square root of 2, from sample
// `skip` onward. A sine of amplitude 10000 gives about 10000. `skip` must be below s.size().
double Amplitude(const std::vector<std::int16_t>& s, std::size_t skip)
{
    double sum = 0;
    for (std::size_t i = skip; i < s.size(); ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(2 * sum / static_cast<double>(s.size() - skip));
}

std::vector<std::int16_t> Sine(double hz, double rate, std::size_t count, double amplitude = 10000)
{
    std::vector<std::int16_t> s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = static_cast<std::int16_t>(amplitude * std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / rate));
    return s;
}

// Tones in the pass band keep their level; tones above the lower rate's Nyquist frequency
// are removed rather than folded into the pass band.
TEST(RateConverter, PassesSpeechAndRejectsWhatTheLowerRateCannotHold)
{
    struct Band {
        std::int32_t row;
        double rate;
        double rejected; // in the stop band: above the target's Nyquist frequency
    };
    for (auto [row, rate, rejected] : {Band{Row44to08, 44000, 6000}, {Row22to08, 22000, 4800},
                                       {Row11to08, 11000, 4800}, {Row44to11, 44000, 6500}, {Row08to06, 8000, 3600}}) {
        // After 200 outputs are skipped, a 700 Hz tone must keep its amplitude of 10000 within
        // 300, and the rejected tone must fall below 500, a twentieth of its input level.
        EXPECT_NEAR(Amplitude(Resample(row, Sine(700, rate, 20000)), 200), 10000, 300) << "row " << row;
        EXPECT_LT(Amplitude(Resample(row, Sine(rejected, rate, 20000)), 200), 500) << "row " << row;
    }
}

TEST(RateConverter, SelectsTheRowOfEachRatePair)
{
    // The arguments are rate codes in whole kHz, as the rows' names use them.
    EXPECT_EQ(SelectRateConverter(8, 11), Row08to11);
    EXPECT_EQ(SelectRateConverter(44, 22), Row44to22);
    EXPECT_EQ(SelectRateConverter(22, 8), Row22to08);
    EXPECT_EQ(SelectRateConverter(6, 8), Row06to08);
    EXPECT_EQ(SelectRateConverter(8, 6), Row08to06);
    const int codes[] = {8, 11, 22, 44};
    // Among 8, 11, 22 and 44, RatesEqual comes back exactly when the two codes are the same.
    for (int from : codes)
        for (int to : codes)
            EXPECT_EQ(SelectRateConverter(from, to) == RatesEqual, from == to) << from << " -> " << to;
    // The pair 11 to 6 has no row of its own and also gives RatesEqual.
    EXPECT_EQ(SelectRateConverter(11, 6), RatesEqual);
}

// The values a prototype filter is checked against: its first coefficient, the three around its
// middle and the sum of all, each allowed to be off by `tolerance`.
struct TellingValues {
    const char* name;
    std::span<const std::int16_t> table;
    int first, beforeMiddle, middle, afterMiddle, sum;
    int tolerance;
};

TEST(PrototypeFilters, ComeWithinTheToleranceOfTheirTellingValues)
{
    using namespace filters;
    const TellingValues cases[] = {
        {"P128a", P128a, 8, 6918, 7570, 6918, 32756, 2},  {"P96", P96, -6, 6914, 7567, 6914, 32765, 2},
        {"P352", P352, 3, 2721, 2753, 2721, 32768, 2},    {"P256", P256, 5, 2720, 2753, 2720, 32766, 2},
        {"P32a", P32a, -55, 10289, 15156, 10289, 32821, 25}, {"P32b", P32b, -47, 6884, 7581, 6884, 32816, 25},
        {"P128b", P128b, -13, 2716, 2749, 2716, 32776, 2}, {"P64a", P64a, 17, 10329, 15138, 10329, 32747, 25},
        {"P64b", P64b, 24, 2726, 2762, 2726, 32744, 2},
    };
    for (const auto& c : cases) {
        // Symmetry is checked about index half, leaving table[0] unpaired. For 128 taps half is
        // 64, and the loop compares table[63] with table[65] up to table[1] with table[127].
        const std::size_t half = c.table.size() / 2;
        EXPECT_NEAR(c.table[0], c.first, c.tolerance) << c.name;
        EXPECT_NEAR(c.table[half - 1], c.beforeMiddle, c.tolerance) << c.name;
        EXPECT_NEAR(c.table[half], c.middle, c.tolerance) << c.name;
        EXPECT_NEAR(c.table[half + 1], c.afterMiddle, c.tolerance) << c.name;
        // Rounding each coefficient moves the sum by well under 0.2 %.
        EXPECT_NEAR(std::accumulate(c.table.begin(), c.table.end(), 0), c.sum, 66) << c.name;
        for (std::size_t i = 1; i < half; ++i)
            EXPECT_EQ(c.table[half - i], c.table[half + i]) << c.name << " is not symmetric at " << i;
    }
}

} // namespace
} // namespace sndwarp
