// The ADPCM formats through the library's entry point: the codecs' vectors as files,
// the 24K file sizes, and round trips between every pair of formats.
#include "adpcm_support.h"
#include "sndwarp.h"
#include "sound_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace sndwarp::test {
namespace {

class AdpcmFiles : public testing::Test {
protected:
    // dir_ belongs to the fixture, and gtest builds a new fixture for each test, so the fixed file
    // names below never meet across tests.
    std::string Path(const std::string& name) const { return dir_ / name; }

    // Writes samples as a 16-bit linear file (8 kHz, no header).
    std::string Linear(const std::string& name, const Samples16& samples) const
    {
        WriteFile(Path(name), SampleBytes(samples));
        return Path(name);
    }

    static std::int16_t Convert(const std::string& source, std::int16_t sourceFormat, const std::string& target,
                                std::int16_t targetFormat)
    {
        // Both rates are fixed at 8 kHz. These tests use only headerless sources and targets,
        // whose rate arguments the library ignores.
        return _Convert(source.c_str(), sourceFormat, 8, target.c_str(), targetFormat, 8);
    }

private:
    TempDir dir_;
};

class AdpcmVectorFiles : public AdpcmFiles, public testing::WithParamInterface<CodecVector> {};

TEST_P(AdpcmVectorFiles, CodeToTheirBytesAndDecodeToTheirSamples)
{
    const CodecVector& v = GetParam();
    // The 32K vectors must come out of the full conversion path exactly as the codecs give them.
    ASSERT_EQ(Convert(Linear("in.lin", v.Input), FormatLinear16, Path("coded"), v.Format), ResultOk);
    EXPECT_EQ(ReadFile(Path("coded")), v.Coded);

    // The expected bytes are written to a separate file, so decoding is checked from the vector
    // itself even if the encoded file differs.
    WriteFile(Path("vector"), v.Coded);
    ASSERT_EQ(Convert(Path("vector"), v.Format, Path("out.lin"), FormatLinear16), ResultOk);
    const Samples16 decoded = BytesToSamples(ReadFile(Path("out.lin")));
    // Two samples per coded byte: the 8 bytes of Oki32Level1000 give 16 samples.
    ASSERT_EQ(decoded.size(), 2 * v.Coded.size());
    // Only the first DecodedStart.size() samples are compared. For the three vectors shown that is
    // every decoded sample.
    EXPECT_EQ(Samples16(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(v.DecodedStart.size())),
              v.DecodedStart);
}

INSTANTIATE_TEST_SUITE_P(Codecs, AdpcmVectorFiles, testing::ValuesIn(CodecVectors()), VectorName);

struct Size24 {
    std::size_t Samples; // at 8 kHz
    std::size_t Bytes; // of the 24K file: 6 kHz samples at four to a word
    std::size_t SamplesBack; // what the 24K file decodes to at 8 kHz
};

class Adpcm24Files : public AdpcmFiles,
                     public testing::WithParamInterface<std::tuple<std::int16_t, Size24>> {};

// Checks the coded file's size and also what decoding that file gives back at 8 kHz.
TEST_P(Adpcm24Files, HaveThreeCodesForFourSamples)
{
    const auto [format, size] = GetParam();
    ASSERT_EQ(Convert(Linear("in.lin", VariedSignal(size.Samples)), FormatLinear16, Path("f.24k"), format), ResultOk);
    EXPECT_EQ(std::filesystem::file_size(Path("f.24k")), size.Bytes);
    ASSERT_EQ(Convert(Path("f.24k"), format, Path("back.lin"), FormatLinear16), ResultOk);
    EXPECT_EQ(std::filesystem::file_size(Path("back.lin")), 2 * size.SamplesBack);
}

// Worked sizes: 16384 samples give 12288 at 6 kHz, 3072 words and 6144 bytes. 1000 give 750 at 6
// kHz, 188 words and 376 bytes, and those decode to (4·752+1)/3 = 1003 samples.
INSTANTIATE_TEST_SUITE_P(Sizes, Adpcm24Files,
                         testing::Combine(testing::Values(FormatRhetorex24, FormatOki24),
                                          testing::Values(Size24{16384, 6144, 16384}, Size24{40000, 15000, 40000},
                                                          Size24{2997, 1124, 2997}, Size24{1000, 376, 1003})));

// The size of a file holding n samples at 8 kHz, as the library writes it.
std::size_t FileSize(std::int16_t format, std::size_t n)
{
    // The 6 kHz sample count: n = 1000 gives 750, and n = 2997 gives (8991+3)/4 = 2248.
    const std::size_t at6k = (3 * n + 3) / 4;
    switch (format) {
    case FormatRhetorex32:
    case FormatOki32:
        // Four codes to a 16-bit word, with a partial last word kept whole: n = 5 gives 2 words,
        // so 4 bytes.
        return 2 * ((n + 3) / 4);
    case FormatRhetorex24:
    case FormatOki24:
        // The same word packing, applied to the 6 kHz count.
        return 2 * ((at6k + 3) / 4);
    case FormatWave8:
        return 44 + 2 * (n / 2); // an odd last sample is never written, as with u-law and A-law
    case FormatWave16:
        return 44 + 2 * n;
    case FormatLinear16:
        return 2 * n;
    default:
        // Left here are u-law and A-law: one byte a sample, written in whole words only, so an odd
        // count loses its last sample.
        return 2 * (n / 2);
    }
}

// The number of 8 kHz samples a file of that size decodes to.
std::size_t SamplesIn(std::int16_t format, std::size_t bytes)
{
    switch (format) {
    case FormatRhetorex32:
    case FormatOki32:
        // Two codes a byte.
        return 2 * bytes;
    case FormatRhetorex24:
    case FormatOki24:
        // 376 bytes give (4·752+1)/3 = 1003 samples, three more than the 1000 that went in.
        return (4 * (2 * bytes) + 1) / 3; // four 6 kHz samples a word, then a new 6-to-8 kHz converter
    case FormatWave8:
        // One byte a sample after the 44-byte header.
        return bytes - 44;
    case FormatWave16:
        return (bytes - 44) / 2;
    case FormatLinear16:
        return bytes / 2;
    default:
        // u-law and A-law: one sample a byte.
        return bytes;
    }
}

// PairName indexes its names by these values, so the formats must be 0 to 8 in exactly this order.
constexpr std::array<std::int16_t, 9> kFormats = {FormatRhetorex32, FormatRhetorex24, FormatULaw,
                                                  FormatALaw,       FormatWave8,      FormatWave16,
                                                  FormatLinear16,   FormatOki32,      FormatOki24};

class AdpcmFormatPairs : public AdpcmFiles,
                         public testing::WithParamInterface<std::tuple<std::int16_t, std::int16_t>> {};

TEST_P(AdpcmFormatPairs, RoundTripWithTheSizesOfTheirFormats)
{
    const auto [from, to] = GetParam();
    // 20001 is odd and not a multiple of four. Formats that write only whole words drop a sample,
    // and the four-code formats pad their last word.
    ASSERT_EQ(Convert(Linear("master.lin", VariedSignal(20001)), FormatLinear16, Path("a"), from), ResultOk);
    // n is read back from the first file rather than taken as 20001. u-law keeps 20000 samples,
    // while Rhetorex 32K writes 10002 bytes, which decode to 20004.
    const std::size_t n = SamplesIn(from, std::filesystem::file_size(Path("a")));

    ASSERT_EQ(Convert(Path("a"), from, Path("b"), to), ResultOk);
    const std::size_t bytes = std::filesystem::file_size(Path("b"));
    EXPECT_EQ(bytes, FileSize(to, n));

    ASSERT_EQ(Convert(Path("b"), to, Path("c"), from), ResultOk);
    // The return size is predicted from the middle file, not from n, because each hop may pad or
    // drop samples.
    EXPECT_EQ(std::filesystem::file_size(Path("c")), FileSize(from, SamplesIn(to, bytes)));
}

std::string PairName(const testing::TestParamInfo<std::tuple<std::int16_t, std::int16_t>>& info)
{
    static const char* const names[] = {"Rhetorex32", "Rhetorex24", "ULaw",   "ALaw", "Wave8",
                                        "Wave16",     "Linear16",   "Oki32", "Oki24"};
    return std::string(names[std::get<0>(info.param)]) + "To" + names[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Formats, AdpcmFormatPairs,
                         testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kFormats)), PairName);

class AdpcmFromWaveRates : public AdpcmFiles, public testing::WithParamInterface<std::tuple<std::int16_t, int>> {};

TEST_P(AdpcmFromWaveRates, ResampleToTheSamplesTheyCode)
{
    const auto [format, khz] = GetParam();
    // Only 11, 22 and 44 are passed in, so the last arm stands for 44.
    const std::uint32_t rate = khz == 11 ? 11025 : khz == 22 ? 22050 : 44100;
    WaveSpec wave;
    wave.rate = rate;
    // Three seconds of tones at the wave's own rate.
    wave.data = SampleBytes(Tones(3 * rate, 8000));
    WriteFile(Path("in.wav"), wave.Build());
    const auto fromWave = [this, khz](std::int16_t to, const std::string& target) {
        // The source rate is passed as khz, and the target is always at 8 kHz.
        return _Convert(Path("in.wav").c_str(), FormatWave16, static_cast<std::int16_t>(khz), target.c_str(), to, 8);
    };
    ASSERT_EQ(fromWave(FormatLinear16, Path("at8k.lin")), ResultOk);
    // The resampled length is measured from a linear conversion, not computed. FileSize then turns
    // it into the size the coded file must have.
    const std::size_t at8k = std::filesystem::file_size(Path("at8k.lin")) / 2;
    ASSERT_EQ(fromWave(format, Path("coded")), ResultOk);
    EXPECT_EQ(std::filesystem::file_size(Path("coded")), FileSize(format, at8k));
}

INSTANTIATE_TEST_SUITE_P(Formats, AdpcmFromWaveRates,
                         testing::Combine(testing::Values(FormatRhetorex32, FormatRhetorex24, FormatOki32, FormatOki24),
                                          testing::Values(11, 22, 44)));

class AdpcmAnyBytes : public AdpcmFiles, public testing::WithParamInterface<std::int16_t> {};

TEST_P(AdpcmAnyBytes, DecodeWholeAndAnOddLastByteIsDropped)
{
    const std::int16_t format = GetParam();
    Noise noise;
    // 10001 bytes, so the odd last byte is dropped and 10000 are decoded.
    Bytes garbage(10001);
    for (std::uint8_t& b : garbage)
        b = static_cast<std::uint8_t>(noise.Next() * 128 + 128);
    WriteFile(Path("garbage"), garbage);
    ASSERT_EQ(Convert(Path("garbage"), format, Path("out.lin"), FormatLinear16), ResultOk);
    // For the 24K formats, 10000 bytes give (4·20000+1)/3 = 26667 samples.
    EXPECT_EQ(std::filesystem::file_size(Path("out.lin")), 2 * SamplesIn(format, 10000));
}

INSTANTIATE_TEST_SUITE_P(Formats, AdpcmAnyBytes,
                         testing::Values(FormatRhetorex32, FormatRhetorex24, FormatOki32, FormatOki24));

// Signal to noise ratio in decibels of `decoded` against `original`, at the delay of up
// to 40 samples that suits it best (the rate converters' filters delay the signal).
double SignalToNoise(const Samples16& original, const Samples16& decoded)
{
    // -100 dB is what is returned if no delay gives a higher ratio.
    double best = -100;
    for (std::size_t delay = 0; delay <= 40; ++delay) {
        double signal = 0, noise = 0;
        // The first 500 samples are left out of both sums, and the loop stops where either signal
        // runs out.
        for (std::size_t i = 500; i + delay < decoded.size() && i < original.size(); ++i) {
            const double d = decoded[i + delay] - original[i];
            signal += static_cast<double>(original[i]) * original[i];
            noise += d * d;
        }
        // The noise is floored at 1 so that an exact match gives a finite ratio instead of a
        // division by zero.
        best = std::max(best, 10 * std::log10(signal / std::max(noise, 1.0)));
    }
    return best;
}

class AdpcmQuality : public AdpcmFiles, public testing::WithParamInterface<std::tuple<std::int16_t, double>> {};

TEST_P(AdpcmQuality, TonesComeBackClean)
{
    const auto [format, decibels] = GetParam();
    const Samples16 tones = Tones(16000, 8000);
    ASSERT_EQ(Convert(Linear("in.lin", tones), FormatLinear16, Path("coded"), format), ResultOk);
    ASSERT_EQ(Convert(Path("coded"), format, Path("back.lin"), FormatLinear16), ResultOk);
    // The decoded file is compared at whatever delay up to 40 samples suits it best.
    EXPECT_GT(SignalToNoise(tones, BytesToSamples(ReadFile(Path("back.lin")))), decibels);
}

// The 24K formats are allowed 2 dB less than the 32K ones.
INSTANTIATE_TEST_SUITE_P(Formats, AdpcmQuality,
                         testing::Values(std::tuple{FormatRhetorex32, 20.0}, std::tuple{FormatOki32, 20.0},
                                         std::tuple{FormatRhetorex24, 18.0}, std::tuple{FormatOki24, 18.0}));

} // namespace
} // namespace sndwarp::test
