// Rhetorex 32K and OKI 32K: the codecs' vectors, their packing, and how each decoder
// follows its encoder.
#include "adpcm_support.h"
#include "codecs.h"
#include "oki32.h"
#include "rhetorex32.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace sndwarp::test {
namespace {

struct Codec32 {
    std::string Name;
    BlockPtr (*Create)(int type);
    StageFunction* Compress;
    StageFunction* Expand;
};

const Codec32 kRhetorex32{"Rhetorex32", SNQ_Rhet32Create, SNQ_CompressRhet32, SNQ_ExpandRhet32};
const Codec32 kOki32{"Oki32", SNQ_Oki32Create, SNQ_CompressOki32, SNQ_ExpandOki32};

Words Encode(const Codec32& codec, const Samples16& samples, std::size_t callSize = 4096)
{
    const BlockPtr block = codec.Create(0);
    return RunStage(codec.Compress, block.get(), AsWords(samples), callSize, 0.25);
}

Samples16 Decode(const Codec32& codec, const Words& words, std::size_t callSize = 1200)
{
    const BlockPtr block = codec.Create(1);
    return AsSamples(RunStage(codec.Expand, block.get(), words, callSize, 4));
}

// The four codes of a word, first code highest.
std::uint16_t CodesOf(std::uint16_t word)
{
    return SwapBytes16(word);
}

const Codec32& CodecOf(const CodecVector& v)
{
    return v.Format == 0 ? kRhetorex32 : kOki32;
}

class Adpcm32Vectors : public testing::TestWithParam<CodecVector> {};

TEST_P(Adpcm32Vectors, EncodeToTheirBytesAndDecodeToTheirSamples)
{
    const CodecVector& v = GetParam();
    EXPECT_EQ(AsBytes(Encode(CodecOf(v), v.Input)), v.Coded);
    const Samples16 decoded = Decode(CodecOf(v), FromBytes(v.Coded));
    ASSERT_EQ(decoded.size(), v.Coded.size() * 2);
    EXPECT_EQ(Samples16(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(v.DecodedStart.size())),
              v.DecodedStart);
}

INSTANTIATE_TEST_SUITE_P(Codecs, Adpcm32Vectors, testing::ValuesIn(CodecVectors()), VectorName);

// What both 32K codecs share: four codes per word in file order, the partial word at the
// end of a call, and decoders that never write past their capacity.
class Adpcm32Packing : public testing::TestWithParam<const Codec32*> {};

TEST_P(Adpcm32Packing, ACallEndingInsideAWordWritesItAndWritesItAgainWhenFull)
{
    const Codec32& codec = *GetParam();
    const Samples16 input = {3000, -2000, 9000, 100, -7000, 5000, 0, -300};
    const Words whole = Encode(codec, input);
    ASSERT_EQ(whole.size(), 2u);

    const BlockPtr block = codec.Create(0);
    Words out(4);
    std::uint32_t used = 0, written = 0;
    codec.Compress(block.get(), AsWords(input).data(), 5, &used, out.data(), 4, &written);
    ASSERT_EQ(used, 5u);
    ASSERT_EQ(written, 2u);
    EXPECT_EQ(out[0], whole[0]);
    // The fifth code lies lowest, the second to fourth codes of the first word above it.
    EXPECT_EQ(CodesOf(out[1]), static_cast<std::uint16_t>((CodesOf(whole[0]) << 4) | (CodesOf(whole[1]) >> 12)));

    codec.Compress(block.get(), AsWords(input).data() + 5, 3, &used, out.data(), 4, &written);
    ASSERT_EQ(written, 1u);
    EXPECT_EQ(out[0], whole[1]);
}

TEST_P(Adpcm32Packing, CallsOfWholeWordsGiveTheSameWordsAsOneCall)
{
    const Codec32& codec = *GetParam();
    const Samples16 input = VariedSignal(12000);
    const Words once = Encode(codec, input, input.size());
    ASSERT_EQ(once.size(), 3000u);
    EXPECT_EQ(Encode(codec, input, 4096), once);
    EXPECT_EQ(Encode(codec, input, 12), once);
}

TEST_P(Adpcm32Packing, TheDecoderTakesOnlyWordsWhoseSamplesFit)
{
    const Codec32& codec = *GetParam();
    const BlockPtr block = codec.Create(1);
    const Words words = {0x1234, 0x5678, 0x9abc};
    Words out(8, 0xeeee);
    std::uint32_t used = 0, written = 0;
    codec.Expand(block.get(), words.data(), 3, &used, out.data(), 7, &written);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(written, 4u);
    EXPECT_EQ(out[4], 0xeeee);
    EXPECT_EQ(out[6], 0xeeee);
}

INSTANTIATE_TEST_SUITE_P(Codecs, Adpcm32Packing, testing::Values(&kRhetorex32, &kOki32),
                         [](const auto& info) { return info.param->Name; });

TEST(Rhetorex32, TheDecoderReproducesTheEncodersReconstruction)
{
    const Samples16 input = VariedSignal(60000);
    Rhet32State enc;
    Samples16 recon;
    int highestRow = 0;
    for (std::int16_t x : input) {
        Rhet32EncodeSample(enc, x);
        recon.push_back(enc.Recon);
        highestRow = std::max(highestRow, enc.Step >> 11);
    }
    // The loud parts take the step state as high as this encoder drives it.
    EXPECT_GE(highestRow, 10);
    EXPECT_EQ(Decode(kRhetorex32, Encode(kRhetorex32, input)), recon);
}

TEST(Rhetorex32, TheDecoderFollowsTheLastStepRowsLevelsExactly)
{
    // Runs of the largest code drive the step state into the last row, which this
    // encoder never reaches: the wrapped difference keeps its classes small up there.
    constexpr std::array<int, 8> kLastRow = {-10336, 32144, 5984, -24288, 4752, 24112, 24688, -26336};
    Rhet32State dec;
    for (unsigned nibble = 0; nibble < 16; ++nibble) {
        for (int i = 0; i < 40 && dec.Step >> 11 != 15; ++i)
            Rhet32DecodeNibble(dec, 7);
        ASSERT_EQ(dec.Step >> 11, 15);
        const int estimate = dec.Estimate;
        const int level = kLastRow[nibble & 7];
        EXPECT_EQ(Rhet32DecodeNibble(dec, nibble), std::clamp(estimate + (nibble & 8 ? -level : level), -32768, 32767))
            << nibble;
    }
}

TEST(Rhetorex32, ADifferenceOf32768WrapsToALargeNegativeStep)
{
    struct Case {
        std::int16_t estimate, x;
    };
    for (const Case c : {Case{-1, 32767}, Case{0, -32768}}) {
        Rhet32State enc;
        enc.Estimate = c.estimate;
        EXPECT_EQ(Rhet32EncodeSample(enc, c.x), 15) << c.x;
    }
}

TEST(Oki32, TheDecoderFollowsTheEncoderUpToAnOffsetThatMovesOnlyBetweenPieces)
{
    const Samples16 input = Tones(24000, 6000);
    Oki32Encoder enc;
    Samples16 recon;
    for (std::int16_t x : input)
        recon.push_back(Oki32Sample(Oki32EncodeSample(enc, x).sum));
    // The signal is loud from its start, so the quiet reset, which follows only a stretch
    // of smallest steps, never fires. Calls of whole pieces: a piece every 96 samples.
    const Samples16 decoded = Decode(kOki32, Encode(kOki32, input), 240);
    ASSERT_EQ(decoded.size(), recon.size());

    const std::size_t piece = 4 * kOki32PieceWords;
    for (std::size_t start = 0; start < decoded.size(); start += piece) {
        const int offset = start == 0 ? 0 : decoded[start] - recon[start];
        EXPECT_LT(std::abs(offset), 400) << "piece at " << start;
        for (std::size_t i = start; i < start + piece; ++i)
            ASSERT_EQ(decoded[i] - recon[i], offset) << "sample " << i;
    }
}

TEST(Oki32, TheDecoderTakesASteadyLevelOutPieceByPiece)
{
    const Samples16 decoded = Decode(kOki32, Encode(kOki32, Samples16(9600, 4000)), 2400);
    const auto pieceMean = [&decoded](std::size_t piece) {
        const auto first = decoded.begin() + static_cast<std::ptrdiff_t>(96 * piece);
        return std::accumulate(first, first + 96, 0.0) / 96;
    };
    EXPECT_GT(pieceMean(0), 1500);
    for (std::size_t piece : {3, 50, 99})
        EXPECT_LT(std::abs(pieceMean(piece)), 20) << piece;
}

TEST(Oki32, PiecesStartAfreshAtEveryCall)
{
    const Words words = Encode(kOki32, Samples16(100, 2000));
    ASSERT_EQ(words.size(), 25u);
    const Samples16 inOne = Decode(kOki32, words, 25);
    // 25 words in one call are a piece of 24 and a piece of 1, which after the first
    // piece's mean has been taken out decodes as it would in a call of its own.
    EXPECT_EQ(Decode(kOki32, words, 24), inOne);
    EXPECT_NE(Decode(kOki32, words, 13), inOne);
}

// The encoder against the rule as written, sample by sample: the step, half step and
// quarter step taken in turn, the predictor sum wrapping at 32 bits, the index limited.
// The codes are compared packed, on material that reaches every class and both ends.
TEST(Oki32, EncodesAsTheStepByStepRule)
{
    constexpr int kSteps[49] = {16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,  45,   50,   55,   60,   66,   73,
                                80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209, 230,  253,  279,  307,  337,  371,
                                408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552};
    constexpr int kChange[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
    Samples16 input = VariedSignal(12000);
    for (int i = 0; i < 3000; ++i) // full-scale swings that hold the largest steps
        input.push_back(static_cast<std::int16_t>(i % 7 < 3 ? 32767 : -32768));

    int index = 0;
    std::int16_t estimate = 0;
    std::vector<int> codes;
    for (const std::int16_t x : input) {
        const int step = kSteps[index];
        int code = 0;
        int d = static_cast<std::int16_t>((x >> 3) - estimate);
        if (d < 0) {
            code = 8;
            d = -d;
        }
        if (d >= step) {
            code += 4;
            d -= step;
        }
        int h = step >> 1;
        if (d >= h) {
            code += 2;
            d -= h;
        }
        h >>= 1;
        if (d >= h)
            code += 1;
        const int q = code & 7;
        const std::int32_t m = (q * 1024 + 512) * step * 16;
        const auto sum = static_cast<std::uint32_t>(estimate) * 65536u +
                         static_cast<std::uint32_t>(code & 8 ? -m : m);
        estimate = static_cast<std::int16_t>(static_cast<std::int32_t>(sum) >> 16);
        index = std::clamp(index + kChange[q], 0, 48);
        codes.push_back(code);
    }
    Bytes expected;
    for (std::size_t i = 0; i < codes.size(); i += 2)
        expected.push_back(static_cast<std::uint8_t>(codes[i] << 4 | codes[i + 1]));

    EXPECT_EQ(AsBytes(Encode(kOki32, input)), expected);
}

TEST(Oki32, TheStepIndexStaysWithinTheTable)
{
    Oki32Decoder dec;
    Samples16 samples(4 * 40);
    Oki32Decode(dec, Words(40, 0x7777), samples);
    EXPECT_EQ(dec.Index, 48);
    Oki32Decode(dec, Words(40, 0x0000), samples);
    EXPECT_EQ(dec.Index, 0);
}

TEST(Oki32, SamplesBeyondTheRangeAreLimitedNotWrapped)
{
    struct Case {
        std::int32_t estimate;
        std::int16_t sample;
    };
    for (const Case c : {Case{4095, 32760}, Case{4096, 32767}, Case{10000, 32767}, Case{20000, 32767},
                         Case{-4096, -32768}, Case{-10000, -32768}, Case{-20000, -32768}})
        EXPECT_EQ(Oki32Sample(c.estimate * 65536), c.sample) << c.estimate;
}

} // namespace
} // namespace sndwarp::test
