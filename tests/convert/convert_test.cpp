// _Convert through libsndwarp.so on real files: every result code and what it leaves on
// disk, target names, wave headers, and whole conversions between the formats.
#include "io_faults.h"
#include "sndwarp.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <cstddef>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace sndwarp::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own TempDir. TearDown clears any read or write failure armed with FailNthRead
// or FailNthWrite, so one left behind by a failed assertion does not reach the next test.
class ConvertTest : public ::testing::Test {
protected:
    void TearDown() override { ClearIoFaults(); }

    std::string Path(const std::string& name) const { return dir / name; }

    std::string WriteWave(const std::string& name, const WaveSpec& spec)
    {
        WriteFile(Path(name), spec.Build());
        return Path(name);
    }

    // A 16-bit spec at the given rate with the samples as its data; every other field keeps
    // WaveSpec's default.
    static WaveSpec Wave16(const std::vector<std::int16_t>& samples, std::uint32_t rate = 8000)
    {
        WaveSpec w;
        w.rate = rate;
        w.data = SampleBytes(samples);
        return w;
    }

    TempDir dir;
};

// Takes plain ints so the argument tables can hold them, and narrows each one to the std::int16_t
// that _Convert takes.
int Convert(const std::string& source, int sourceFormat, int sourceKHz, const std::string& target, int targetFormat,
            int targetKHz)
{
    return _Convert(source.c_str(), static_cast<std::int16_t>(sourceFormat), static_cast<std::int16_t>(sourceKHz),
                    target.c_str(), static_cast<std::int16_t>(targetFormat), static_cast<std::int16_t>(targetKHz));
}

// A wave target after a refused source: created, holding the header as first written,
// with both sizes 0; any other target: created and empty.
void ExpectFreshTarget(const std::string& target, bool wave)
{
    ASSERT_TRUE(fs::exists(target));
    const Bytes b = ReadFile(target);
    if (!wave) {
        EXPECT_TRUE(b.empty());
        return;
    }
    // Only the 44-byte header, with no data after it.
    ASSERT_EQ(b.size(), 44u);
    // In the 44-byte wave header, offset 4 is the RIFF size and offset 40 the data size.
    EXPECT_EQ(Get32(b, 4), 0u);
    EXPECT_EQ(Get32(b, 40), 0u);
}

// --- The library ----------------------------------------------------------------------

// The editor loads the library by name and resolves one plain symbol; nothing else of it
// is visible from outside.
TEST(SndwarpLibrary, ExportsOnlyTheEntryPoint)
{
    // RTLD_NOLOAD only returns a handle if the process has already loaded the library, so the
    // library the test is linked against is the one examined.
    void* library = ::dlopen("libsndwarp.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << ::dlerror();
    // ConvertSymbol must resolve to the very function this test calls directly.
    EXPECT_EQ(::dlsym(library, ConvertSymbol), reinterpret_cast<void*>(&_Convert));
    // These two mangled names must not be exported.
    EXPECT_EQ(::dlsym(library, "_ZN7sndwarp12SNQ_LogErrorESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
    EXPECT_EQ(::dlsym(library, "_ZN7sndwarp16SNQ_CompressULAWEPNS_12ControlBlockEPKtjPjPtjS4_"), nullptr);
    ::dlclose(library);
}

// --- Arguments ------------------------------------------------------------------------

struct ArgumentCase {
    int sourceFormat, sourceKHz, targetFormat, targetKHz, result;
};

TEST_F(ConvertTest, RefusesFormatsAndRatesInOrderWithoutTouchingAFile)
{
    const std::string source = WriteWave("in.wav", Wave16(Speechlike(100)));
    const Bytes before = ReadFile(source);
    // The rows show the order of the checks: source format, then target format, then source rate,
    // then target rate. {5, 16, 9, 8} has a bad source rate and an unknown target format, yet
    // gives ResultTargetFormat.
    const ArgumentCase cases[] = {
        {9, 8, 6, 8, ResultSourceFormat},  {-1, 8, 6, 8, ResultSourceFormat}, {9, 16, 9, 16, ResultSourceFormat},
        {5, 8, 9, 8, ResultTargetFormat},  {5, 8, -1, 8, ResultTargetFormat}, {5, 16, 9, 8, ResultTargetFormat},
        {5, 16, 6, 8, ResultSourceRate},   {4, 0, 6, 8, ResultSourceRate},    {5, 16, 4, 12, ResultSourceRate},
        {5, 8, 5, 12, ResultTargetRate},   {6, 8, 4, -8, ResultTargetRate},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(source, c.sourceFormat, c.sourceKHz, Path("out.x"), c.targetFormat, c.targetKHz), c.result)
            << c.sourceFormat << "/" << c.sourceKHz << " -> " << c.targetFormat << "/" << c.targetKHz;
        // Checked after every row: a refused argument leaves no target file behind.
        EXPECT_FALSE(fs::exists(Path("out.x")));
    }
    // The source stays byte for byte as it was.
    EXPECT_EQ(ReadFile(source), before);
}

TEST_F(ConvertTest, IgnoresTheRateArgumentsOfHeaderlessFormats)
{
    const Bytes samples = SampleBytes(Speechlike(500));
    WriteFile(Path("in.lin"), samples);
    // Rates matter only to the wave formats: a 99 kHz source and a 44 kHz target still copy the
    // linear samples unchanged.
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 99, Path("out.lin"), FormatLinear16, 44), ResultOk);
    EXPECT_EQ(ReadFile(Path("out.lin")), samples);
}

// --- Opening the files ----------------------------------------------------------------

TEST_F(ConvertTest, AMissingOrEmptySourceNameGivesTwoAndCreatesNoTarget)
{
    EXPECT_EQ(Convert(Path("missing.lin"), FormatLinear16, 8, Path("out.ulw"), FormatULaw, 8), ResultOpenSource);
    // An empty source name is refused like a missing file, and neither call leaves a target
    // behind.
    EXPECT_EQ(Convert("", FormatULaw, 8, Path("out.ulw"), FormatULaw, 8), ResultOpenSource);
    EXPECT_FALSE(fs::exists(Path("out.ulw")));
}

// The names are held whole, not in fixed 80-character fields: a path as long as a folder
// below the home folder easily has converts, by a given target name and by the
// generated one.
TEST_F(ConvertTest, NamesOfAnyLengthAreConverted)
{
    // Folder names of 120 and 100 characters push the source path past 250 characters.
    const fs::path deep = dir.path() / std::string(120, 'd') / std::string(100, 'e');
    fs::create_directories(deep);
    const std::string source = (deep / "welcome prompt.lin").string();
    ASSERT_GT(source.size(), 250u);
    WriteFile(source, SampleBytes({1000, -1000}));

    const std::string target = (deep / "welcome prompt copy.lin").string();
    EXPECT_EQ(Convert(source, FormatLinear16, 8, target, FormatLinear16, 8), ResultOk);
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    // An empty target name is built from the source's, with .lin replaced by .ULW.
    EXPECT_EQ(Convert(source, FormatLinear16, 8, "", FormatULaw, 8), ResultOk);
    // Two samples become two u-law bytes.
    EXPECT_EQ(fs::file_size(deep / "welcome prompt.ULW"), 2u);
}

TEST_F(ConvertTest, ATargetThatCannotBeOpenedGivesFourAndCreatesNothing)
{
    WriteFile(Path("in.lin"), SampleBytes(Speechlike(100)));
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("no/such/folder.ulw"), FormatULaw, 8), ResultOpenTarget);
    // The missing folders are not created.
    EXPECT_FALSE(fs::exists(Path("no")));
    fs::create_directory(Path("folder"));
    // A folder given as the target cannot be opened for writing either.
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("folder"), FormatULaw, 8), ResultOpenTarget);
}

TEST_F(ConvertTest, ASourceNamedAsItsOwnTargetIsRefusedAndKeptWhole)
{
    const std::string source = WriteWave("in.wav", Wave16(Speechlike(3000)));
    const Bytes before = ReadFile(source);
    // A hard link names the same file by another path, so comparing the names alone would not
    // catch it.
    fs::create_hard_link(source, Path("link.wav"));
    // The same path, the path with ./ in it, and the hard link are each refused as the source
    // itself.
    for (const std::string& target : {source, Path("./in.wav"), Path("link.wav")}) {
        EXPECT_EQ(Convert(source, FormatWave16, 8, target, FormatWave8, 8), ResultOpenTarget) << target;
        EXPECT_EQ(ReadFile(source), before) << target;
    }
}

// --- Reading and writing --------------------------------------------------------------

TEST_F(ConvertTest, ASourceThatCannotBeReadGivesThreeAndLeavesAFreshTarget)
{
    // A folder named as the source gets past opening and fails on reading, after the target has
    // been created.
    fs::create_directory(Path("folder.lin"));
    EXPECT_EQ(Convert(Path("folder.lin"), FormatLinear16, 8, Path("out.ulw"), FormatULaw, 8), ResultReadSource);
    ExpectFreshTarget(Path("out.ulw"), false);
    // With a wave source the read fails on the header, and the wave target keeps the header as
    // first written.
    EXPECT_EQ(Convert(Path("folder.lin"), FormatWave16, 8, Path("out.wav"), FormatWave16, 8), ResultReadSource);
    ExpectFreshTarget(Path("out.wav"), true);
}

TEST_F(ConvertTest, AReadFailingInTheLoopKeepsTheBlocksWrittenBeforeIt)
{
    // 16-bit at 8 kHz is read in blocks of 32768 bytes; after the two reads of the header,
    // the fourth read is the second block.
    const auto samples = Speechlike(40000);
    const std::string source = WriteWave("in.wav", Wave16(samples));
    FailNthRead(source, 4);
    EXPECT_EQ(Convert(source, FormatWave16, 8, Path("out.wav"), FormatWave16, 8), ResultReadSource);
    const Bytes out = ReadFile(Path("out.wav"));
    // Only the first block of 32768 bytes follows the header.
    ASSERT_EQ(out.size(), 44u + 32768u);
    EXPECT_EQ(Get32(out, 40), 32768u); // the header tells what the file holds
    // The kept block is the first 16384 samples, in order.
    EXPECT_EQ(BytesToSamples(out, 44), std::vector<std::int16_t>(samples.begin(), samples.begin() + 16384));
}

TEST_F(ConvertTest, AWriteFailureGivesFive)
{
    WriteFile(Path("in.lin"), SampleBytes(Speechlike(100)));
    // /dev/full opens but fails every write, for a plain target and for a wave target alike.
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, "/dev/full", FormatULaw, 8), ResultWriteTarget);
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, "/dev/full", FormatWave8, 8), ResultWriteTarget);
}

TEST_F(ConvertTest, AWriteFailingInTheLoopKeepsTheBlocksWrittenBeforeIt)
{
    const auto samples = Speechlike(40000);
    WriteFile(Path("in.lin"), SampleBytes(samples));
    WriteFile(Path("out.lin"), {});
    // The second write fails, so the first block of 16384 samples is all that stays.
    FailNthWrite(Path("out.lin"), 2);
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out.lin"), FormatLinear16, 8), ResultWriteTarget);
    EXPECT_EQ(BytesToSamples(ReadFile(Path("out.lin"))),
              std::vector<std::int16_t>(samples.begin(), samples.begin() + 16384));

    WriteFile(Path("out.wav"), {});
    FailNthWrite(Path("out.wav"), 3); // the header, the first block, then the second block
    EXPECT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out.wav"), FormatWave16, 8), ResultWriteTarget);
    const Bytes out = ReadFile(Path("out.wav"));
    // The data size at offset 40 counts only the one block that made it to disk.
    ASSERT_EQ(out.size(), 44u + 32768u);
    EXPECT_EQ(Get32(out, 40), 32768u);
}

// --- Wave source headers --------------------------------------------------------------

struct HeaderCase {
    const char* what;
    Bytes file;
    int failingRead; // 0: none
    int result;
};

// Starts from a spec with 100 samples and lets a captureless lambda change it; such a lambda
// converts to the function pointer.
WaveSpec With(void (*change)(WaveSpec&))
{
    WaveSpec w;
    w.data = SampleBytes(Speechlike(100));
    change(w);
    return w;
}

std::vector<HeaderCase> RefusedHeaders()
{
    const Bytes valid = With([](WaveSpec&) {}).Build();
    // A fact chunk of four bytes before the data, used by the cases that fail reads around it.
    const Bytes withFact = With([](WaveSpec& w) { w.chunksBeforeData = {{"fact", {1, 0, 0, 0}}}; }).Build();
    // Files shorter than 36 bytes have no full header. Past that, failingRead picks which read of
    // the source fails, and the chunk where it fails decides the result.
    return {
        {"empty file", {}, 0, ResultWaveMissingHeader},
        {"16 bytes", Bytes(valid.begin(), valid.begin() + 16), 0, ResultWaveMissingHeader},
        {"35 bytes", Bytes(valid.begin(), valid.begin() + 35), 0, ResultWaveMissingHeader},
        {"first read fails", valid, 1, ResultReadSource},
        {"format tag 3", With([](WaveSpec& w) { w.formatTag = 3, w.bits = 8; }).Build(), 0, ResultWaveNotPcm},
        {"12 bits", With([](WaveSpec& w) { w.bits = 12; }).Build(), 0, ResultWaveBits},
        {"stereo 12 bits", With([](WaveSpec& w) { w.bits = 12, w.channels = 2; }).Build(), 0, ResultWaveBits},
        {"stereo", With([](WaveSpec& w) { w.channels = 2, w.rate = 22050; }).Build(), 0, ResultWaveNotMono},
        {"48 kHz", With([](WaveSpec& w) { w.rate = 48000; }).Build(), 0, ResultWaveRate},
        {"extra format bytes unreadable", With([](WaveSpec& w) { w.formatExtra = {0, 0}; }).Build(), 2,
         ResultWaveFormatChunk},
        {"chunk header unreadable", valid, 2, ResultWaveChunkHeader},
        {"fact unreadable", withFact, 3, ResultWaveFact},
        {"identifier after fact unreadable", withFact, 4, ResultWaveNoData},
        {"size after fact unreadable", withFact, 5, ResultWaveNoDataSize},
        {"LIST chunk", With([](WaveSpec& w) { w.chunksBeforeData = {{"LIST", {1, 2}}}; }).Build(), 0, ResultWaveNoData},
        {"two fact chunks", With([](WaveSpec& w) { w.chunksBeforeData = {{"fact", {1, 0, 0, 0}}, {"fact", {1, 0, 0, 0}}}; }).Build(),
         0, ResultWaveNoData},
        {"ends after the format chunk", Bytes(valid.begin(), valid.begin() + 36), 0, ResultWaveNoData},
        {"ends inside the fact chunk", Bytes(withFact.begin(), withFact.begin() + 46), 0, ResultWaveNoData},
        {"format size of 4 GB", With([](WaveSpec& w) { w.formatExtra = {1, 2, 3}; }).Build(), 0, ResultWaveNoData},
    };
}

TEST_F(ConvertTest, RefusedHeadersGiveTheirResultAndLeaveAFreshTarget)
{
    auto cases = RefusedHeaders();
    // A format chunk claiming nearly 4 GB of extra bytes is skipped to the end of the file.
    Bytes& huge = cases.back().file;
    // Bytes 16 to 19 are the format chunk's little-endian size, which here becomes 0xFFFFFFF0.
    huge[16] = 0xF0, huge[17] = huge[18] = huge[19] = 0xFF;
    // Each header is tried against a wave target and against a u-law target, since the two leave
    // different fresh targets.
    for (const bool waveTarget : {true, false}) {
        for (const auto& c : cases) {
            const std::string source = Path("in.wav");
            const std::string target = Path(waveTarget ? "out.wav" : "out.ulw");
            WriteFile(source, c.file);
            WriteFile(target, Bytes(100, 7)); // an existing target is truncated all the same
            if (c.failingRead != 0)
                FailNthRead(source, c.failingRead);
            EXPECT_EQ(Convert(source, FormatWave16, 8, target, waveTarget ? FormatWave8 : FormatULaw, 8), c.result)
                << c.what;
            // Cleared every round so that a fault armed for a read that never came does not carry
            // into the next case.
            ClearIoFaults();
            ExpectFreshTarget(target, waveTarget);
        }
    }
}

TEST_F(ConvertTest, AcceptsTheHeaderVariantsAWaveFileMayHave)
{
    const auto samples = Speechlike(100);
    const Bytes expected = SampleBytes(samples);
    // A non-empty file replaces the built spec. The case passes only if the call succeeds and the
    // samples come out unchanged.
    const auto accepted = [&](void (*change)(WaveSpec&), Bytes file = {}) {
        WaveSpec w = Wave16(samples);
        change(w);
        WriteFile(Path("in.wav"), file.empty() ? w.Build() : file);
        const int result = Convert(Path("in.wav"), FormatWave16, 8, Path("out.lin"), FormatLinear16, 8);
        return result == ResultOk && ReadFile(Path("out.lin")) == expected;
    };
    EXPECT_TRUE(accepted([](WaveSpec& w) { w.formatExtra = {0, 0}; }));
    // 300 extra format bytes are skipped.
    EXPECT_TRUE(accepted([](WaveSpec& w) { w.formatExtra = Bytes(300, 9); }));
    EXPECT_TRUE(accepted([](WaveSpec& w) { w.chunksBeforeData = {{"fact", {100, 0, 0, 0}}}; }));
    // A fact chunk of 1000 bytes is skipped whole.
    EXPECT_TRUE(accepted([](WaveSpec& w) { w.chunksBeforeData = {{"fact", Bytes(1000, 1)}}; }));
    // A chunk after the data is left alone.
    EXPECT_TRUE(accepted([](WaveSpec& w) { w.trailing = {'L', 'I', 'S', 'T', 2, 0, 0, 0, 1, 2}; }));
    Bytes notRiff = Wave16(samples).Build();
    // The first four bytes are not checked against RIFF.
    std::copy_n("JUNK", 4, notRiff.begin());
    EXPECT_TRUE(accepted([](WaveSpec&) {}, notRiff));
}

TEST_F(ConvertTest, TheHeaderDecidesTheSampleWidthAndRate)
{
    const auto samples = Speechlike(2000);
    WriteWave("in16.wav", Wave16(samples, 22050));
    // Passed as 8-bit at 8 kHz, read as the 16-bit 22 kHz file it is.
    EXPECT_EQ(Convert(Path("in16.wav"), FormatWave8, 8, Path("a.wav"), FormatWave16, 22), ResultOk);
    // The header's 16-bit width and 22050 Hz rate are used, and the samples come out as they went
    // in.
    EXPECT_EQ(BytesToSamples(ReadFile(Path("a.wav")), 44), samples);

    WaveSpec eight;
    eight.bits = 8;
    // 8-bit wave data is unsigned, and (b − 128) · 256 gives the expected -32768, 0, 32512 and
    // 256.
    eight.data = {0, 128, 255, 129};
    WriteWave("in8.wav", eight);
    // Passed as 16-bit at 44 kHz, the file is still read by its own 8-bit header.
    EXPECT_EQ(Convert(Path("in8.wav"), FormatWave16, 44, Path("b.lin"), FormatLinear16, 8), ResultOk);
    EXPECT_EQ(BytesToSamples(ReadFile(Path("b.lin"))), (std::vector<std::int16_t>{-32768, 0, 32512, 256}));
}

// --- How much is converted ------------------------------------------------------------

TEST_F(ConvertTest, ConvertsTheDataSizeOrToTheEndOfAShorterFile)
{
    const auto samples = Speechlike(1000);
    // 4000 bytes is twice the 2000 in the file, and the two large claims sit at and near 2^32.
    // Each conversion stops at the end of the file.
    for (const std::int64_t claimed : {std::int64_t{4000}, std::int64_t{0x80000000}, std::int64_t{0xFFFFFFFF}}) {
        WaveSpec w = Wave16(samples);
        w.dataSize = claimed;
        WriteWave("in.wav", w);
        EXPECT_EQ(Convert(Path("in.wav"), FormatWave16, 8, Path("out.lin"), FormatLinear16, 8), ResultOk) << claimed;
        EXPECT_EQ(BytesToSamples(ReadFile(Path("out.lin"))), samples) << claimed;
    }
    WaveSpec w = Wave16(samples);
    w.dataSize = 600; // 300 samples, then bytes of a trailing chunk
    WriteWave("in.wav", w);
    EXPECT_EQ(Convert(Path("in.wav"), FormatWave16, 8, Path("out.lin"), FormatLinear16, 8), ResultOk);
    EXPECT_EQ(BytesToSamples(ReadFile(Path("out.lin"))), std::vector<std::int16_t>(samples.begin(), samples.begin() + 300));
}

TEST_F(ConvertTest, DropsTheOddLastByteAndTheOddLastCode)
{
    Bytes odd = SampleBytes({100, 200, 300});
    // Three samples plus a stray byte make 7 bytes.
    odd.push_back(0x55);
    WriteFile(Path("in.lin"), odd);
    ASSERT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out.lin"), FormatLinear16, 8), ResultOk);
    EXPECT_EQ(BytesToSamples(ReadFile(Path("out.lin"))), (std::vector<std::int16_t>{100, 200, 300}));

    // Three samples make one u-law word: the third code is never written.
    ASSERT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out.ulw"), FormatULaw, 8), ResultOk);
    EXPECT_EQ(ReadFile(Path("out.ulw")).size(), 2u);

    // An 8-bit wave source of three samples is read as one word of two.
    WaveSpec eight;
    eight.bits = 8;
    eight.data = {10, 20, 30};
    WriteWave("in8.wav", eight);
    ASSERT_EQ(Convert(Path("in8.wav"), FormatWave8, 8, Path("out8.wav"), FormatWave8, 8), ResultOk);
    eight.data = {10, 20};
    // The output is exactly what a two-sample 8-bit wave builds, header sizes included.
    EXPECT_EQ(ReadFile(Path("out8.wav")), eight.Build());
}

TEST_F(ConvertTest, WritesTheSizesIntoAWaveTarget)
{
    WriteFile(Path("in.lin"), SampleBytes(Speechlike(1000)));
    ASSERT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out8.wav"), FormatWave8, 8), ResultOk);
    Bytes out = ReadFile(Path("out8.wav"));
    // 1000 one-byte samples after the 44-byte header, and the RIFF size is 1044 − 8 = 1036.
    EXPECT_EQ(out.size(), 1044u);
    EXPECT_EQ(Get32(out, 40), 1000u);
    EXPECT_EQ(Get32(out, 4), 1036u);

    // An 11 kHz target must carry 11025 in its header.
    ASSERT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out16.wav"), FormatWave16, 11), ResultOk);
    out = ReadFile(Path("out16.wav"));
    WaveSpec header;
    header.rate = 11025;
    header.data.assign(out.begin() + 44, out.end());
    // Rebuilding a spec around the written data compares every header field, not only the two
    // sizes.
    EXPECT_EQ(out, header.Build());
}

TEST_F(ConvertTest, AnEmptySourceGivesAnEmptyTarget)
{
    WriteFile(Path("empty.ulw"), {});
    ASSERT_EQ(Convert(Path("empty.ulw"), FormatULaw, 8, Path("out.alw"), FormatALaw, 8), ResultOk);
    EXPECT_TRUE(ReadFile(Path("out.alw")).empty());
    ASSERT_EQ(Convert(Path("empty.ulw"), FormatULaw, 8, Path("out.wav"), FormatWave8, 8), ResultOk);
    const Bytes out = ReadFile(Path("out.wav"));
    ASSERT_EQ(out.size(), 44u);
    // An empty wave still has a RIFF size of 36: the 44-byte header less its first 8 bytes.
    EXPECT_EQ(Get32(out, 4), 36u);
    EXPECT_EQ(Get32(out, 40), 0u);
}

// --- Target names and repeated calls --------------------------------------------------

TEST_F(ConvertTest, AnEmptyTargetNameTakesTheTargetFormatsExtension)
{
    WriteWave("hello.wav", Wave16(Speechlike(100)));
    // hello.wav becomes hello.O32: the source's extension is replaced by the target format's, in
    // upper case.
    EXPECT_EQ(Convert(Path("hello.wav"), FormatWave16, 8, "", FormatOki32, 8), ResultOk);
    EXPECT_TRUE(fs::exists(Path("hello.O32")));

    WriteFile(Path("noext"), SampleBytes(Speechlike(100)));
    EXPECT_EQ(Convert(Path("noext"), FormatLinear16, 8, "", FormatULaw, 8), ResultOk);
    // A name without an extension gets one appended.
    EXPECT_TRUE(fs::exists(Path("noext.ULW")));

    // A dot in a folder's name is not the file's extension.
    fs::create_directory(Path("my.dir"));
    WriteFile(Path("my.dir/noext"), SampleBytes(Speechlike(100)));
    EXPECT_EQ(Convert(Path("my.dir/noext"), FormatLinear16, 8, "", FormatALaw, 8), ResultOk);
    EXPECT_TRUE(fs::exists(Path("my.dir/noext.ALW")));
}

TEST_F(ConvertTest, TruncatesAnExistingTarget)
{
    // 100000 bytes of ones that must not survive past the 100 new bytes.
    WriteFile(Path("out.ulw"), Bytes(100000, 1));
    WriteFile(Path("in.lin"), SampleBytes(Speechlike(100)));
    ASSERT_EQ(Convert(Path("in.lin"), FormatLinear16, 8, Path("out.ulw"), FormatULaw, 8), ResultOk);
    // 100 samples, one u-law byte each.
    EXPECT_EQ(ReadFile(Path("out.ulw")).size(), 100u);
}

TEST_F(ConvertTest, TheSameCallTwiceGivesTheSameFile)
{
    WriteWave("in.wav", Wave16(Speechlike(100000), 44100));
    ASSERT_EQ(Convert(Path("in.wav"), FormatWave16, 44, Path("a.ulw"), FormatULaw, 8), ResultOk);
    ASSERT_EQ(Convert(Path("in.wav"), FormatWave16, 44, Path("b.ulw"), FormatULaw, 8), ResultOk);
    const Bytes a = ReadFile(Path("a.ulw"));
    // 100000 samples at 44.1 kHz are about 18140 at 8 kHz, so more than 18000 bytes shows that the
    // whole file was resampled.
    EXPECT_GT(a.size(), 18000u);
    EXPECT_EQ(a, ReadFile(Path("b.ulw")));
}

// --- Whole conversions ----------------------------------------------------------------

TEST_F(ConvertTest, PcmFormatsRoundTripThroughLinear)
{
    Bytes codes;
    for (int i = 0; i < 256; ++i)
        codes.push_back(static_cast<std::uint8_t>(i == 0x7F ? 0xFF : i)); // u-law's -0 comes back as +0
    for (int format : {FormatULaw, FormatALaw}) {
        WriteFile(Path("in.pcm"), codes);
        // Each code goes through a 16-bit wave and back, and all 256 must return unchanged.
        ASSERT_EQ(Convert(Path("in.pcm"), format, 8, Path("lin.wav"), FormatWave16, 8), ResultOk);
        ASSERT_EQ(Convert(Path("lin.wav"), FormatWave16, 8, Path("back.pcm"), format, 8), ResultOk);
        EXPECT_EQ(ReadFile(Path("back.pcm")), codes) << format;
    }
}

// The amplitudes of two tones in a signal and what is left of it without them, found by
// fitting a sine and a cosine of each frequency (so a delay does not matter).
struct ToneFit {
    double amplitude[2];
    double residualDb; // energy left over relative to the tones' energy
};

// Removes the two tones one after the other by projecting onto a sine and a cosine of each. skip
// samples are cut from both ends: 16000 samples with skip 100 leave 15800.
ToneFit FitTones(const std::vector<std::int16_t>& s, const double (&w)[2], std::size_t skip)
{
    const std::size_t n = s.size() - 2 * skip;
    std::vector<double> rest(s.begin() + static_cast<std::ptrdiff_t>(skip), s.end() - static_cast<std::ptrdiff_t>(skip));
    ToneFit fit{};
    double tones = 0;
    for (int k = 0; k < 2; ++k) {
        double c = 0;
        double si = 0;
        for (std::size_t i = 0; i < n; ++i) {
            c += rest[i] * std::cos(w[k] * static_cast<double>(i));
            si += rest[i] * std::sin(w[k] * static_cast<double>(i));
        }
        // The factor 2/n turns the sums into amplitudes: over many periods, a sine of amplitude A
        // gives si close to A.
        c *= 2.0 / static_cast<double>(n);
        si *= 2.0 / static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i)
            rest[i] -= c * std::cos(w[k] * static_cast<double>(i)) + si * std::sin(w[k] * static_cast<double>(i));
        fit.amplitude[k] = std::hypot(c, si);
        // A tone of amplitude A carries A²/2 of power per sample.
        tones += fit.amplitude[k] * fit.amplitude[k] / 2;
    }
    double left = 0;
    for (double r : rest)
        left += r * r;
    // The mean leftover power over the tones' power, in dB: -35 means the remainder is about
    // 1/3160 of the tones.
    fit.residualDb = 10 * std::log10(left / static_cast<double>(n) / tones);
    return fit;
}

// Up and back down again, tones below 3.7 kHz come through at their level with little
// else added, at every rate.
TEST_F(ConvertTest, RateConversionsThereAndBackKeepTheSignal)
{
    const double w[2] = {0.31, 1.37}; // about 395 Hz and 1744 Hz at 8 kHz
    std::vector<std::int16_t> tones(16000);
    for (std::size_t i = 0; i < tones.size(); ++i)
        tones[i] = static_cast<std::int16_t>(8000 * std::sin(w[0] * static_cast<double>(i)) +
                                             6000 * std::sin(w[1] * static_cast<double>(i)));
    WriteWave("in.wav", Wave16(tones));
    for (int khz : {11, 22, 44}) {
        // Up to khz, then back down to 8 kHz.
        ASSERT_EQ(Convert(Path("in.wav"), FormatWave16, 8, Path("up.wav"), FormatWave16, khz), ResultOk);
        ASSERT_EQ(Convert(Path("up.wav"), FormatWave16, khz, Path("back.lin"), FormatLinear16, 8), ResultOk);
        const auto back = BytesToSamples(ReadFile(Path("back.lin")));
        // The two resamplings may gain or lose up to 2 samples.
        EXPECT_NEAR(static_cast<double>(back.size()), 16000, 2) << khz;
        const ToneFit fit = FitTones(back, w, 100);
        // Each tone must come back within 1% of its amplitude.
        EXPECT_NEAR(fit.amplitude[0], 8000, 80) << khz;
        EXPECT_NEAR(fit.amplitude[1], 6000, 60) << khz;
        EXPECT_LT(fit.residualDb, -35) << khz;
    }
}

} // namespace
} // namespace sndwarp::test
