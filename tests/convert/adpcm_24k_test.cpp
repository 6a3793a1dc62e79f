// Rhetorex 24K and OKI 24K: the 32K cores at 6 kHz behind the 8-to-6 and 6-to-8 kHz
// converters.
#include "adpcm_support.h"
#include "codecs.h"
#include "resample.h"

#include <string>

namespace sndwarp::test {
namespace {

// Checks each 24K codec against its parts: compressing must equal an 8-to-6 kHz conversion
// followed by the matching 32K core, and expanding must equal the 32K decoder followed by a 6-to-8
// kHz conversion. A Codec24 row holds the 24K functions and its 32K core's functions, so every
// parameterized test runs alike on Rhetorex and OKI. Blocks come from Create with 0 for
// compressing and 1 for expanding. Each stage call reports the input words it used and the output
// words it wrote within the capacity passed, and the tests hold it to both counts.
struct Codec24 {
    std::string Name;
    BlockPtr (*Create)(int type);
    StageFunction* Compress;
    StageFunction* Expand;
    BlockPtr (*CreateCore)(int type);
    StageFunction* CompressCore;
    StageFunction* ExpandCore;
};

const Codec24 kRhetorex24{"Rhetorex24",     SNQ_Rhet24Create,   SNQ_CompressRhet24, SNQ_ExpandRhet24,
                          SNQ_Rhet32Create, SNQ_CompressRhet32, SNQ_ExpandRhet32};
const Codec24 kOki24{"Oki24",         SNQ_OKI24Create,   SNQ_CompressOki24, SNQ_ExpandOki24,
                     SNQ_Oki32Create, SNQ_CompressOki32, SNQ_ExpandOki32};

// A conversion's block: 16384 samples at 8 kHz read, capacities of twice what it makes.
constexpr std::uint32_t kBlockSamples = 16384;
constexpr std::uint32_t kBlockWords = 3072;

class Adpcm24 : public testing::TestWithParam<const Codec24*> {};

TEST_P(Adpcm24, BlocksOf16384SamplesAre3072WordsAndComeBackWhole)
{
    const Codec24& codec = *GetParam();
    // Silence and a varied signal, three blocks of each.
    for (const Samples16& input : {Samples16(3 * kBlockSamples, 0), VariedSignal(3 * kBlockSamples)}) {
        const BlockPtr compress = codec.Create(0);
        const Words words = RunStage(codec.Compress, compress.get(), AsWords(input), kBlockSamples, 0.375);
        ASSERT_EQ(words.size(), 3 * kBlockWords);

        const BlockPtr expand = codec.Create(1);
        for (std::size_t block = 0; block < 3; ++block) {
            Words out(2 * kBlockSamples);
            std::uint32_t used = 0, written = 0;
            // Each block expands on its own to exactly 16384 samples, so no sample is held back
            // between calls.
            codec.Expand(expand.get(), words.data() + block * kBlockWords, kBlockWords, &used, out.data(),
                         2 * kBlockSamples, &written);
            EXPECT_EQ(used, kBlockWords);
            EXPECT_EQ(written, kBlockSamples) << "block " << block;
        }
    }
}

TEST_P(Adpcm24, CallsOf1000_999And998SamplesLoseNoneAndCodeExactlyWhatTheConverterMakes)
{
    const Codec24& codec = *GetParam();
    const Samples16 input = VariedSignal(2997);
    const std::uint32_t calls[] = {1000, 999, 998};
    // The converter's counts for these calls: 750 + 750 + 748 = 2248 samples at 6 kHz from 2997 at
    // 8 kHz.
    const std::uint32_t expected6k[] = {750, 750, 748};

    // What the two halves make on their own: the converter over the same calls, then the
    // 32K core over its samples in the same calls.
    const BlockPtr converter = SNQ_ConvertCreate(Row08to06);
    // A separate converter and core fed the same calls make the expected words, so the 24K
    // compressor must match them call by call, including the partial word at each call's end.
    const BlockPtr core = codec.CreateCore(0);
    const BlockPtr compress = codec.Create(0);
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        Words at6k(1000);
        std::uint32_t used = 0, made = 0;
        SNQ_Convert08to06(converter.get(), AsWords(input).data() + start, calls[i], &used, at6k.data(), 1000, &made);
        ASSERT_EQ(made, expected6k[i]);
        // 750 codes fill 188 words, well inside the 400 given.
        Words expected(400), actual(400);
        std::uint32_t expectedWords = 0, actualWords = 0;
        codec.CompressCore(core.get(), at6k.data(), made, &used, expected.data(), 400, &expectedWords);

        codec.Compress(compress.get(), AsWords(input).data() + start, calls[i], &used, actual.data(), 400,
                       &actualWords);
        EXPECT_EQ(used, calls[i]) << "call " << i;
        ASSERT_EQ(actualWords, expectedWords) << "call " << i;
        EXPECT_EQ(actual, expected) << "call " << i;
        start += calls[i];
    }
}

TEST_P(Adpcm24, CallsOfAnySizeTakeTheirWholeInput)
{
    const Codec24& codec = *GetParam();
    const Words input = AsWords(VariedSignal(20000));
    for (std::size_t callSize : {1, 2, 3, 5, 7, 13, 4099}) {
        // A fresh compressor for each size, so no state carries over from the last size.
        const BlockPtr compress = codec.Create(0);
        RunStage(codec.Compress, compress.get(), input, callSize, 0.375);
    }
}

TEST_P(Adpcm24, ExpandingIsThe32KDecoderFollowedByTheConverterTo8kHz)
{
    const Codec24& codec = *GetParam();
    const BlockPtr compress = codec.Create(0);
    const Words words = RunStage(codec.Compress, compress.get(), AsWords(VariedSignal(20000)), 4096, 0.375);

    const BlockPtr core = codec.CreateCore(1);
    const Words at6k = RunStage(codec.ExpandCore, core.get(), words, words.size(), 4);
    const BlockPtr converter = SNQ_ConvertCreate(Row06to08);
    // The expected output is the whole core decoding followed by the converter; the 24K expander
    // must give exactly this.
    const Words expected = RunStage(SNQ_Convert06to08, converter.get(), at6k, at6k.size(), 1.5);

    const BlockPtr expand = codec.Create(1);
    // Whole pieces of the OKI decoder per call, so that both ways cut it alike.
    EXPECT_EQ(RunStage(codec.Expand, expand.get(), words, 24 * 50, 5.4), expected);
}

TEST_P(Adpcm24, AnExpanderShortOfCapacityTakesOnlyTheWordsItCanDeliverWhole)
{
    const Codec24& codec = *GetParam();
    const BlockPtr compress = codec.Create(0);
    const Words words = RunStage(codec.Compress, compress.get(), AsWords(VariedSignal(2400)), 2400, 0.375);
    const BlockPtr once = codec.Create(1);
    // One call with room enough gives the total that the capped calls below must add up to.
    const std::size_t total = RunStage(codec.Expand, once.get(), words, words.size(), 5.4).size();

    const BlockPtr expand = codec.Create(1);
    std::size_t delivered = 0;
    std::size_t next = 0;
    // Capacities run 10, 20, 30, 40, 13, 23, 33, 43, 16 and so on, always between 10 and 46.
    for (std::uint32_t capacity = 10; next < words.size(); capacity = capacity % 37 + 10) {
        // One guard word past the capacity, preset to 0xeeee, shows any write beyond it.
        Words out(capacity + 1, 0xeeee);
        std::uint32_t used = 0, written = 0;
        codec.Expand(expand.get(), words.data() + next, static_cast<std::uint32_t>(words.size() - next), &used,
                     out.data(), capacity, &written);
        ASSERT_LE(written, capacity);
        ASSERT_EQ(out[capacity], 0xeeee);
        // Each call must take some input, or the loop would never end.
        ASSERT_GT(used, 0u);
        next += used;
        delivered += written;
    }
    // Every sample of every word taken came out: none was left in the converter.
    EXPECT_EQ(delivered, total);
}

TEST_P(Adpcm24, ACompressorShortOfCapacityWritesNoFurther)
{
    const Codec24& codec = *GetParam();
    const BlockPtr compress = codec.Create(0);
    const Words input = AsWords(VariedSignal(1000));
    Words out(11, 0xeeee);
    std::uint32_t used = 0, written = 0;
    codec.Compress(compress.get(), input.data(), 1000, &used, out.data(), 10, &written);
    EXPECT_LE(written, 10u);
    EXPECT_EQ(out[10], 0xeeee);
    // Ten words hold forty 6 kHz codes, about 53 samples at 8 kHz, so used lies above 40 yet far
    // below 1000.
    EXPECT_GT(used, 40u);
    EXPECT_LT(used, 1000u);
}

// Tests are named after the codec's Name field.
INSTANTIATE_TEST_SUITE_P(Codecs, Adpcm24, testing::Values(&kRhetorex24, &kOki24),
                         [](const auto& info) { return info.param->Name; });

} // namespace
} // namespace sndwarp::test
