// u-law, A-law and wave sample codecs, the copy stage and the control-block checks.
#include "codecs.h"
#include "pcm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace sndwarp {
namespace {

struct StageResult {
    std::vector<std::uint16_t> out;
    std::uint32_t used = 0;
};

// Runs one call of a stage over all of in, with room for capacity words, and expects the stage to
// return 1. It returns the output trimmed to the reported count, along with the reported number of
// input words used.
StageResult RunStage(StageFunction* stage, ControlBlock* block, const std::vector<std::uint16_t>& in,
                std::uint32_t capacity = 1000)
{
    StageResult r;
    // The 0xDEAD fill marks untouched words, so the check below can see a write past the reported
    // count.
    r.out.assign(capacity, 0xDEAD);
    // Both counts start at 12345, not 0, so a stage that never stores them fails the empty-input
    // test instead of passing by chance.
    std::uint32_t written = 12345;
    r.used = 12345;
    EXPECT_EQ(stage(block, in.data(), static_cast<std::uint32_t>(in.size()), &r.used, r.out.data(), capacity, &written),
              1);
    // When the stage filled all of out, there is no word after the count to inspect.
    if (written < capacity) {
        EXPECT_EQ(r.out[written], 0xDEAD) << "wrote beyond its count";
    }
    r.out.resize(written);
    return r;
}

std::vector<std::uint16_t> Words(std::initializer_list<int> samples)
{
    std::vector<std::uint16_t> w;
    for (int s : samples)
        w.push_back(static_cast<std::uint16_t>(s));
    return w;
}

// The file bytes of packed words, in file order.
std::vector<std::uint8_t> FileBytes(const std::vector<std::uint16_t>& words)
{
    std::vector<std::uint8_t> b(words.size() * 2);
    // Copies the words' memory bytes unchanged, so each packed word yields its two codes in the
    // order the stage stored them.
    std::memcpy(b.data(), words.data(), b.size());
    return b;
}

// A stage and the block it runs on.
struct StageOf {
    BlockPtr (*create)(int);
    int type;
    StageFunction* stage;
};

struct CodeVector {
    int sample;
    int code;
};

TEST(ULaw, EncodesAndDecodesTheGivenVectors)
{
    // 32635 already encodes to the top code 0x80, like 32767, and 0x80 decodes to 32124. Silence
    // is 0xFF.
    for (auto [sample, code] : {CodeVector{0, 0xFF}, {32767, 0x80}, {32635, 0x80}, {-32768, 0x00}, {-1, 0x7F}})
        EXPECT_EQ(LinearToULaw(static_cast<std::int16_t>(sample)), code) << sample;
    for (auto [sample, code] : {CodeVector{0, 0xFF}, {32124, 0x80}, {-32124, 0x00}})
        EXPECT_EQ(ULawToLinear(static_cast<std::uint8_t>(code)), sample) << code;
}

TEST(ALaw, EncodesAndDecodesTheGivenVectorsWithItsOwnSign)
{
    for (auto [sample, code] :
         {CodeVector{0, 0x55}, {-1, 0xD5}, {32767, 0x2A}, {-32767, 0xAA}, {-32768, 0xAA}})
        EXPECT_EQ(LinearToALaw(static_cast<std::int16_t>(sample)), code) << sample;
    // Decoding gives a level inside the code's step, so 0x55, which 0 encodes to, decodes to 8
    // rather than 0.
    for (auto [sample, code] : {CodeVector{8, 0x55}, {-8, 0xD5}, {32256, 0x2A}, {-32256, 0xAA}})
        EXPECT_EQ(ALawToLinear(static_cast<std::uint8_t>(code)), sample) << code;
}

// The compressor's code for every 16-bit sample, against the rule level by level: the
// highest level whose lower bound the magnitude reaches, and the step within it.
TEST(ALaw, EncodesEverySampleByItsLevel)
{
    struct Level {
        int from, base, shift;
    };
    constexpr Level kLevels[] = {{16384, 96, 10}, {8192, 80, 9}, {4096, 64, 8}, {2048, 48, 7},
                                 {1024, 32, 6},   {512, 16, 5},  {0, 0, 4}};
    for (int sample = -32768; sample <= 32767; ++sample) {
        // -32768 is treated as 32767, so it shares -32767's code 0xAA.
        const int m = sample == -32768 ? 32767 : std::abs(sample);
        int v = 0;
        // Levels run from the highest bound down, so the first match is the level. For example,
        // 5000 reaches 4096, so v = 64 + (5000 >> 8) = 64 + 19 = 83.
        for (const Level& level : kLevels) {
            if (m >= level.from) {
                v = level.base + (m >> level.shift);
                break;
            }
        }
        // Negatives add the sign bit 128, and then every code is XORed with 0x55. For -1, v = 0
        // and the code is 128 ^ 0x55 = 0xD5.
        const int code = ((sample < 0 ? 128 : 0) + v) ^ 0x55;
        ASSERT_EQ(LinearToALaw(static_cast<std::int16_t>(sample)), code) << sample;
    }
}

// Every code's decoded level encodes back to the same code: the segment and mantissa
// layouts of the two directions agree everywhere, not only at the vectors.
TEST(PcmCodes, EveryDecodedLevelEncodesBackToItsCode)
{
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        if (code != 0x7F) { // u-law's negative zero decodes to 0, which is code FF
            EXPECT_EQ(LinearToULaw(ULawToLinear(c)), code);
        }
        // A-law has no exception here: all 256 codes, both zeros included, must come back.
        EXPECT_EQ(LinearToALaw(ALawToLinear(c)), code);
    }
}

TEST(PcmCodes, AreMonotonicInTheSample)
{
    int lastU = ULawToLinear(LinearToULaw(-32768));
    int lastA = ALawToLinear(LinearToALaw(-32768));
    // Each round-tripped value must not fall below the one before it. ASSERT stops at the first
    // breach instead of reporting thousands.
    for (int s = -32767; s <= 32767; ++s) {
        const int u = ULawToLinear(LinearToULaw(static_cast<std::int16_t>(s)));
        const int a = ALawToLinear(LinearToALaw(static_cast<std::int16_t>(s)));
        ASSERT_GE(u, lastU) << s;
        ASSERT_GE(a, lastA) << s;
        lastU = u;
        lastA = a;
    }
}

TEST(Wave8, EncodesAndDecodesTheGivenVectors)
{
    BlockPtr b = SNQ_WaveCreate(0);
    // Each byte is the sample rounded to the nearest 256th plus 128, clamped to 255. So 127 stays
    // at 128, 128 reaches 129, and 32640 and 32767 both hit 255.
    const auto out = RunStage(SNQ_LintoWave8, b.get(), Words({0, 127, 128, -32768, 32767, 32640}));
    EXPECT_EQ(FileBytes(out.out), (std::vector<std::uint8_t>{128, 128, 129, 0, 255, 255}));

    BlockPtr d = SNQ_WaveCreate(0);
    // The expected samples take the low byte of each word first. 0xFF00 gives 00 then FF, each
    // decoded as (b - 128) * 256, so -32768 then 32512.
    const auto samples = RunStage(SNQ_Wave8toLin, d.get(), {0xFF00, 0x8001});
    EXPECT_EQ(samples.out, Words({-32768, 32512, -32512, 0}));
}

TEST(PcmStages, PutTheFirstCodeIntoTheFirstByte)
{
    BlockPtr u = SNQ_PCMCreate(0);
    // Two samples fill one word, and the first sample's code lands in the first file byte.
    EXPECT_EQ(FileBytes(RunStage(SNQ_CompressULAW, u.get(), Words({0, 32767})).out), (std::vector<std::uint8_t>{0xFF, 0x80}));
    BlockPtr a = SNQ_PCMCreate(2);
    EXPECT_EQ(FileBytes(RunStage(SNQ_CompressALAW, a.get(), Words({0, -1})).out), (std::vector<std::uint8_t>{0x55, 0xD5}));

    BlockPtr ue = SNQ_PCMCreate(1);
    std::vector<std::uint16_t> word(1);
    const std::uint8_t bytes[] = {0x80, 0x00};
    // The word is built from the bytes 80 then 00, so the first decoded sample is 0x80's level.
    std::memcpy(word.data(), bytes, 2);
    EXPECT_EQ(RunStage(SNQ_ExpandULAW, ue.get(), word).out, Words({32124, -32124}));
}

TEST(PcmStages, ULawDropsACodeLeftOverAtTheEndOfACall)
{
    BlockPtr b = SNQ_PCMCreate(0);
    // Three samples fill one word and leave a third code over. used still counts all three, but
    // that code is gone, and the next call starts a fresh word.
    const auto first = RunStage(SNQ_CompressULAW, b.get(), Words({0, 0, -1}));
    EXPECT_EQ(first.used, 3u);
    EXPECT_EQ(FileBytes(first.out), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    const auto second = RunStage(SNQ_CompressULAW, b.get(), Words({32767, -32768}));
    EXPECT_EQ(FileBytes(second.out), (std::vector<std::uint8_t>{0x80, 0x00}));
}

TEST(PcmStages, ALawDropsACodeLeftOverAtTheEndOfACall)
{
    BlockPtr b = SNQ_PCMCreate(2);
    EXPECT_EQ(RunStage(SNQ_CompressALAW, b.get(), Words({0, 0, -1})).out.size(), 1u);
    EXPECT_EQ(FileBytes(RunStage(SNQ_CompressALAW, b.get(), Words({32767, 0})).out),
              (std::vector<std::uint8_t>{0x2A, 0x55}));
}

TEST(PcmStages, Wave8PairsALeftOverCodeWithTheNextCall)
{
    BlockPtr b = SNQ_WaveCreate(0);
    // Unlike the law stages, the odd code 255 from 32767 is kept in the block. It becomes the
    // first byte of the next call's word, ahead of the 129 from 256.
    const auto first = RunStage(SNQ_LintoWave8, b.get(), Words({0, -32768, 32767}));
    const auto second = RunStage(SNQ_LintoWave8, b.get(), Words({256}));
    EXPECT_EQ(FileBytes(first.out), (std::vector<std::uint8_t>{128, 0}));
    EXPECT_EQ(FileBytes(second.out), (std::vector<std::uint8_t>{255, 129}));
}

TEST(PcmStages, ExpandersGiveTwoSamplesPerWordAndReadNoFurther)
{
    for (auto [create, type, stage] : {StageOf{SNQ_PCMCreate, 1, SNQ_ExpandULAW}, {SNQ_PCMCreate, 3, SNQ_ExpandALAW},
                                       {SNQ_WaveCreate, 0, SNQ_Wave8toLin}}) {
        BlockPtr b = create(type);
        std::vector<std::uint16_t> in{1, 2, 3, 4, 5, 0x7777};
        std::uint32_t used = 0;
        std::uint32_t written = 0;
        std::vector<std::uint16_t> out(20, 0xDEAD);
        // Only five of the six words are offered. used = 5 shows 0x7777 was not taken, and the
        // sentinel at out[10] shows nothing past ten samples was written.
        stage(b.get(), in.data(), 5, &used, out.data(), 20, &written);
        EXPECT_EQ(used, 5u);
        EXPECT_EQ(written, 10u);
        EXPECT_EQ(out[10], 0xDEAD);

        // A capacity reached in the middle of a word counts only the whole words.
        stage(b.get(), in.data(), 5, &used, out.data(), 3, &written);
        EXPECT_EQ(written, 3u);
        EXPECT_EQ(used, 1u);
    }
}

TEST(PcmStages, EightBitRoundTripsKeepEveryCode)
{
    std::vector<std::uint16_t> words;
    for (int i = 0; i < 128; ++i)
        words.push_back(static_cast<std::uint16_t>((2 * i) | (2 * i + 1) << 8));
    struct RoundTrip {
        StageOf expand;
        StageOf compress;
    };
    for (auto [expand, compress] : {RoundTrip{{SNQ_PCMCreate, 1, SNQ_ExpandULAW}, {SNQ_PCMCreate, 0, SNQ_CompressULAW}},
                                    {{SNQ_PCMCreate, 3, SNQ_ExpandALAW}, {SNQ_PCMCreate, 2, SNQ_CompressALAW}},
                                    {{SNQ_WaveCreate, 0, SNQ_Wave8toLin}, {SNQ_WaveCreate, 0, SNQ_LintoWave8}}}) {
        BlockPtr e = expand.create(expand.type);
        BlockPtr c = compress.create(compress.type);
        const auto samples = RunStage(expand.stage, e.get(), words);
        const auto back = RunStage(compress.stage, c.get(), samples.out);
        auto expected = words;
        if (expand.stage == SNQ_ExpandULAW) // negative zero comes back as positive zero
            expected[63] = static_cast<std::uint16_t>(0x7E | 0xFF << 8);
        EXPECT_EQ(back.out, expected);
    }
}

TEST(PcmStages, SixteenBitWaveRoundTripIsExact)
{
    BlockPtr b = SNQ_WaveCreate(1);
    const auto in = Words({0, 1, -1, 32767, -32768, 12345});
    const auto lin = RunStage(SNQ_Wave16toLin, b.get(), in);
    EXPECT_EQ(RunStage(SNQ_LintoWave16, b.get(), lin.out).out, in);
}

TEST(Stages, WithNoInputStoreZeroAndWriteNothing)
{
    for (auto [create, type, stage] :
         {StageOf{SNQ_PCMCreate, 0, SNQ_CompressULAW}, {SNQ_PCMCreate, 1, SNQ_ExpandULAW},
          {SNQ_PCMCreate, 2, SNQ_CompressALAW}, {SNQ_PCMCreate, 3, SNQ_ExpandALAW}, {SNQ_WaveCreate, 0, SNQ_LintoWave8},
          {SNQ_WaveCreate, 0, SNQ_Wave8toLin}, {SNQ_WaveCreate, 1, SNQ_LintoWave16},
          {SNQ_WaveCreate, 1, SNQ_Wave16toLin}}) {
        BlockPtr b = create(type);
        // An empty input must overwrite the 12345 preset with 0 and write no word.
        const auto r = RunStage(stage, b.get(), {});
        EXPECT_EQ(r.used, 0u);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Stages, CopyStopsAtItsCapacity)
{
    // CopyStage takes no block. With room for 4, it copies the first 4 of 10 words and reports 4
    // used.
    const auto r = RunStage(CopyStage, nullptr, Words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 4);
    EXPECT_EQ(r.used, 4u);
    EXPECT_EQ(r.out, Words({1, 2, 3, 4}));
}

using StagesDeathTest = ::testing::Test;

TEST_F(StagesDeathTest, ABlockOfAnotherKindEndsTheProcess)
{
    // A type-1 block, the kind the u-law expander runs on, given to the compressor must end the
    // process with code 1. stderr must carry this exact one-line message.
    EXPECT_EXIT(
        {
            BlockPtr b = SNQ_PCMCreate(1);
            RunStage(SNQ_CompressULAW, b.get(), Words({1, 2}));
        },
        ::testing::ExitedWithCode(1),
        "^CONVERT\\.lib error: SNQ_CompressULAW\\(\\) has been passed an invalid control block\\.\n$");
    EXPECT_EXIT(
        {
            BlockPtr b = SNQ_WaveCreate(0);
            RunStage(SNQ_Wave16toLin, b.get(), Words({1}));
        },
        ::testing::ExitedWithCode(1), "SNQ_Wave16toLin\\(\\) has been passed an invalid control block\\.");
}

TEST_F(StagesDeathTest, AnUnknownCreateTypeEndsTheProcess)
{
    // The tests above use PCM types 0 to 3 and WAVE types 0 and 1. The next type of each must exit
    // with code 1.
    EXPECT_EXIT(SNQ_PCMCreate(4), ::testing::ExitedWithCode(1),
                "CONVERT\\.lib error: SNQ_PCMCreate\\(\\) has been passed an invalid PCM type\n");
    EXPECT_EXIT(SNQ_WaveCreate(2), ::testing::ExitedWithCode(1),
                "CONVERT\\.lib error: SNQ_WaveCreate\\(\\) has been passed an invalid WAVE type\n");
}

} // namespace
} // namespace sndwarp
