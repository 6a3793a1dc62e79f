// Rhetorex 32K and OKI 32K vectors that take the step index (OKI) and the step state
// (Rhetorex) to the top of their tables and back to the bottom: through the encoder
// from full-scale square waves and silence, and through the decoder from codes chosen
// to climb and come down again. The numbers come from adpcm32_vectors.py beside this
// file, which works them out from the codecs' arithmetic with the tables typed in anew
// and checks that every OKI step, and every Rhetorex level but one, changes them when it
// is off by one; the codecs' own tables take no part, so an entry mistyped there fails.
#include "adpcm_support.h"
#include "codecs.h"

#include <string>

namespace sndwarp::test {
namespace {


// The 64 bytes the OKI 32K encoder must write for the 128 samples of SquareThenSilence(24, 104,
// 4), two samples to a byte. The comparison is byte for byte, so the order of the two codes inside
// each byte is fixed as well.
const Bytes kOkiCoded = {
    0x77, 0x77, 0xFF, 0xE8, 0x77, 0x78, 0xFF, 0xE8, 0x77, 0x78, 0xFF, 0xE8, 0x73, 0x00, 0x88, 0x00,
    0x88, 0x00, 0x88, 0x00, 0x80, 0x88, 0x00, 0x80, 0x80, 0x88, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80,
    0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
};
// What kOkiCoded decodes to: 128 samples, two for each byte. The decoder is fed these expected
// bytes, not the encoder's output, so it is checked even when encoding goes astray.
const Samples16 kOkiDecoded = {
    240, 750, 1838, 4186, -872, -11732, -31912, -32768, -12300, 10976, 32767, 32704,
    11538, -11744, -31920, -32768, -12308, 10968, 32767, 32696, 11530, -11752, -31928, -32768,
    -12316, -1456, -46, 1234, 66, -996, -38, 836, 36, -692, -38, 558,
    8, -486, -40, 368, -4, 328, 20, -264, -12, 214, -2, 182,
    2, 156, 8, -122, -10, 90, -10, 72, -8, 64, -2, 52,
    -8, 42, -6, 32, -6, 26, -8, 20, -10, 6, 20, -4,
    8, -8, 8, -8, 8, -8, 8, -8, 8, -8, 8, -8,
    16, -16, 16, -16, 16, -16, 16, -16, 16, -16, 16, -16,
    672, -16, 16, -16, 16, -16, 16, -16, 16, -16, 16, -16,
    16, -16, 16, -16, 16, -16, 16, -16, 16, -16, 16, -16,
    16, -16, 16, -16, 16, -16, 16, -16,
};
// 60 bytes that only the second test uses. They are decoded and never encoded, so no input signal
// has to produce them.
const Bytes kOkiChosenCodes = {
    0x7F, 0x7F, 0x7F, 0x79, 0x99, 0x91, 0x91, 0x99, 0x11, 0x99, 0x11, 0x99, 0x11, 0x99, 0x11, 0x99,
    0x11, 0x99, 0x11, 0x99, 0x11, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0xF7, 0xF7,
    0xF7, 0xF1, 0x11, 0x19, 0x19, 0x11, 0x91, 0x99, 0x11, 0x99, 0x11, 0x99, 0x11, 0x99, 0x11, 0x99,
    0x11, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91,
};
// 120 samples, two for each of the 60 chosen bytes, in the order the decoder writes them.
const Samples16 kOkiChosenDecoded = {
    240, -270, 822, -1540, 3510, -7356, 15920, 11264, 7030, 3178, -322, 2852,
    -42, 2580, 188, -1988, -18, 1770, 136, -1346, -6, 1216, 102, -916,
    0, 836, 72, -618, 2, 570, 48, -424, 4, 390, 30, -298,
    -14, 248, 8, -212, -18, 156, -14, 134, -8, 114, 0, 102,
    2, 84, 4, 68, 0, 56, 4, 48, 0, 48, 0, 48,
    -192, 318, -784, 1570, -3488, 7372, -15912, -11256, -7024, -3178, 314, -2868,
    16, -2612, -228, 1940, -38, 1754, 120, -1362, -22, 1200, 86, -932,
    -16, 820, 56, -634, -14, 554, 32, -440, -12, 374, 14, -314,
    -62, 200, -40, 178, -22, 156, -14, 134, -8, 114, 0, 102,
    2, 84, 4, 68, 0, 56, 4, 48, 0, 48, 0, 48,
};

// The 128 bytes the Rhetorex 32K encoder must write for the 256 samples of SquareThenSilence(64,
// 192, 8): 64 loud samples in half periods of 8, then 192 of silence.
const Bytes kRhetorexCoded = {
    0x77, 0x77, 0x77, 0x61, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xFF, 0xFF, 0x88, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
};
// 256 samples, two for each byte. In the long run of 32767, the largest 16-bit value, the expected
// output holds at the top of the range and does not wrap to negative values.
const Samples16 kRhetorexDecoded = {
    1382, 2084, 4183, 6174, 13121, 28200, 32767, 32354, 32767, 32767, 32767, 32767,
    32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
    32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
    32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
    32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
    32767, 32767, 32767, 32767, 29829, 26717, 23952, 5507, 1478, -133, 654, -405,
    527, -465, 246, -376, 305, -343, 321, -333, 324, -168, 261, -210,
    236, -222, 229, -225, 110, -182, 139, -165, 148, -159, 151, -75,
    123, -95, 110, -102, 106, -104, 104, -105, 48, -87, 61, -78,
    66, -75, 68, -73, 69, -72, 69, -36, 58, -44, 52, -48,
    49, -50, 48, -50, 48, -50, 47, -26, 40, -31, 36, -34,
    34, -35, 33, -35, 33, -35, 33, -35, 33, -35, 33, -15,
    28, -19, 25, -21, 23, -23, 21, -24, 21, -24, 21, -24,
    20, -24, 20, -24, 20, -24, 20, -24, 20, -24, 20, -24,
    20, -24, 20, -24, 20, -24, 20, -24, 20, -24, 20, -24,
    20, -24, 20, -24, 20, -24, 19, -24, 19, -24, 19, -24,
    19, -24, 19, -24, 19, -24, 19, -24, 19, -24, 19, -24,
    19, -24, 19, -24, 19, -24, 19, -24, 19, -24, 19, -24,
    19, -24, 19, -24, 19, -24, 18, -25, 18, -25, 18, -25,
    17, -25, 17, -25, 17, -25, 17, -25, 17, -25, 17, -25,
    17, -25, 17, -25, 17, -25, 17, -25, 17, -25, 17, -25,
    17, -25, 17, -25,
};
// 176 bytes that only the second test uses. They decode to the 352 samples below.
const Bytes kRhetorexChosenCodes = {
    0x01, 0xA3, 0xC5, 0xE0, 0x1A, 0x3C, 0x5E, 0x01, 0xA3, 0xC5, 0x8E, 0x1A, 0x3C, 0x58, 0xE1, 0xA3,
    0xC5, 0xE0, 0x1A, 0x3C, 0x5E, 0x01, 0xA3, 0xC5, 0xE0, 0x1A, 0x78, 0x92, 0xB3, 0xC5, 0xC5, 0xE8,
    0x1F, 0x01, 0x2B, 0xC5, 0xEA, 0x34, 0x5E, 0x09, 0xF8, 0x92, 0x3C, 0x56, 0x2B, 0x45, 0x68, 0xF0,
    0x91, 0xAB, 0x4D, 0xEA, 0x78, 0x3C, 0x56, 0x1A, 0xF3, 0x4D, 0x6F, 0x80, 0x08, 0x08, 0x08, 0x08,
    0x0F, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xF0, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x0E, 0x00, 0x08, 0x0F, 0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x78, 0x88, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0F, 0x00, 0x00, 0x80, 0x80, 0x80,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x87, 0x88, 0x88, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x78, 0x88, 0x88, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08,
    0x08, 0x78, 0x88, 0x88, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0x80, 0x80, 0x80, 0xF0, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
};
// 352 samples, two for each chosen byte. The list reaches 32767 and comes within a few hundred of
// -32768, so both ends of the sample range are in play.
const Samples16 kRhetorexChosenDecoded = {
    40, 130, -230, 344, -483, 654, -898, 12, 195, -335, 501, -700,
    947, -1301, -47, 270, -463, 688, -960, 1301, 62, -1960, 86, -684,
    937, -1318, 1785, 151, -2750, 27, -1012, 1323, -1876, 2538, -3500, -509,
    687, -1324, 1921, -2683, 3645, -5039, -790, 905, -1934, 2757, -3876, 5275,
    -7339, -1005, 1135, -2838, 12111, 2049, -1431, 4219, -5786, 3407, -6021, 7748,
    -8381, 12316, -17492, 782, -88, -26657, -560, 649, 6415, -9091, -13563, 16377,
    -25061, -2803, 12529, 19285, 26689, -23821, -2319, -2033, -32261, -1582, -7969, 13308,
    19822, -26816, 32686, 12319, 9629, -29081, 32212, 18300, 18424, 1460, -32590, -2077,
    -13329, 13048, -27207, -28383, 22271, -22824, -23077, -24918, 23826, 16766, 23829, -25891,
    25923, 20899, 23148, 2200, -32518, -32472, -2126, -10495, 19029, 32767, 10737, 3301,
    6856, -1087, 3088, -2811, 2712, -1426, 2236, -1917, 2018, -31324, -13424, 508,
    -1190, 2801, -1925, 2160, -1076, 1584, -1458, 1463, -1476, 727, -1103, 986,
    -1008, 1006, -32151, -13972, -1755, -861, 1394, -875, 1064, -1025, 517, -766,
    691, -703, 702, -367, 533, -479, 490, -488, 486, -11995, -5527, -1121,
    668, -333, 547, -18003, -8526, -1930, 859, -148, 624, -434, 491, -477,
    230, -366, 311, -330, 322, -325, 322, -163, 253, -214, 228, -223,
    224, -224, 8664, 4636, 1568, 43, 276, -210, 224, -221, 220, -221,
    219, -105, 175, -140, 156, -149, 151, -151, 149, -5944, -3482, -1483,
    -355, 242, -75, 191, -126, 160, -143, 150, -148, 147, -68, 120,
    -90, 106, -98, 101, -101, 99, -102, 4070, 2599, 1330, 527, 37,
    252, 0, 161, -61, 123, -85, 107, -94, 101, -98, 44, -84,
    56, -76, 61, -72, 64, -70, 65, -69, 2882, 1995, 1187, 623,
    238, -26, 144, -10, 106, -40, 85, -54, 75, -61, 70, -64,
    68, -66, 30, -59, 37, -54, 40, -52, 42, -50, 43, -49,
    44, -48, 2033, 1513, 1016, 638, 354, 140, -22, 97, -6, 76,
    -23, 63, -33, 55, -39, 50, -43, 47, -45, 46, -21, 40,
    -26, 36, -30, 33, -32, 32, -33, 31, -33, 31, -33, 31,
    -33, 31, -1355, -1069, -785, -553, -364, -210, -85, 18, -68, 1,
    -58, 9, -51, 15, -46, 19, -43, 22, -40, 24, -39, 25,
    -38, 26, -37, 6,
};

// `loud` samples of a full-scale square wave, `halfPeriod` up and `halfPeriod` down,
// then `quiet` samples of silence.
Samples16 SquareThenSilence(std::size_t loud, std::size_t quiet, std::size_t halfPeriod)
{
    // Every sample starts at 0, so only the first `loud` entries need setting and the rest are
    // already the silence.
    Samples16 s(loud + quiet, 0);
    for (std::size_t i = 0; i < loud; ++i)
        s[i] = (i / halfPeriod) % 2 == 0 ? 32767 : -32768;
    return s;
}

// One instance of the parameterised suite: a codec's entry points, its encoder input and the four
// expected tables.
struct Codec {
    std::string name;
    // Called with 0 for an encoding block and 1 for a decoding one, as Encode and Decode do.
    BlockPtr (*create)(int type);
    StageFunction* compress;
    StageFunction* expand;
    // Held by value because SquareThenSilence builds it in the instantiation. The four tables
    // below are references to the namespace-scope constants, which have static storage.
    Samples16 input;
    const Bytes& coded;
    const Samples16& decoded;
    const Bytes& chosenCodes;
    const Samples16& chosenDecoded;
};

// Each stage in one call, so the OKI decoder's pieces of 24 words start at the first word.
Bytes Encode(const Codec& c, const Samples16& samples)
{
    // A new block for every call, so no codec state carries over from one test or direction to
    // another.
    const BlockPtr block = c.create(0);
    // samples.size() as the call size makes RunStage call the stage just once. With 0.25 there is
    // room for one word per four samples plus RunStage's 8: 128 OKI samples give a capacity of 40
    // words, of which 32 (the 64 bytes) are filled.
    return AsBytes(RunStage(c.compress, block.get(), AsWords(samples), samples.size(), 0.25));
}

Samples16 Decode(const Codec& c, const Bytes& bytes)
{
    // Type 1 makes a decoding block; a block of the other direction ends the process, as the
    // blocks death test checks.
    const BlockPtr block = c.create(1);
    // FromBytes keeps only whole words, so an odd last byte would be lost here. Every table in
    // this file has an even length.
    const Words words = FromBytes(bytes);
    // Room for four samples per input word: the 32 words of kOkiCoded give a capacity of 136, and
    // 128 samples come out.
    return AsSamples(RunStage(c.expand, block.get(), words, words.size(), 4));
}

// Lets gtest print a parameter as the codec's name instead of dumping the struct's bytes.
void PrintTo(const Codec& c, std::ostream* os)
{
    *os << c.name;
}

class Adpcm32TopAndBack : public testing::TestWithParam<Codec> {};

TEST_P(Adpcm32TopAndBack, SquareWavesAndSilenceCodeToTheirBytesAndDecodeToTheirSamples)
{
    const Codec& c = GetParam();
    // The encode check and the decode check are independent, because Decode starts from the
    // expected bytes and not from what Encode returned.
    EXPECT_EQ(Encode(c, c.input), c.coded);
    EXPECT_EQ(Decode(c, c.coded), c.decoded);
}

TEST_P(Adpcm32TopAndBack, CodesUpAndDownTheTableDecodeToTheirSamples)
{
    const Codec& c = GetParam();
    // Only the decoder is checked here, since the chosen codes have no input signal to encode.
    EXPECT_EQ(Decode(c, c.chosenCodes), c.chosenDecoded);
}

// The lambda names each instance after Codec::name, so the tests show up as
// Codecs/Adpcm32TopAndBack.<test>/Oki32 and …/Rhetorex32.
INSTANTIATE_TEST_SUITE_P(Codecs, Adpcm32TopAndBack,
                         testing::Values(Codec{"Oki32", SNQ_Oki32Create, SNQ_CompressOki32, SNQ_ExpandOki32,
                                               SquareThenSilence(24, 104, 4), kOkiCoded, kOkiDecoded,
                                               kOkiChosenCodes, kOkiChosenDecoded},
                                         Codec{"Rhetorex32", SNQ_Rhet32Create, SNQ_CompressRhet32, SNQ_ExpandRhet32,
                                               SquareThenSilence(64, 192, 8), kRhetorexCoded, kRhetorexDecoded,
                                               kRhetorexChosenCodes, kRhetorexChosenDecoded}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sndwarp::test
