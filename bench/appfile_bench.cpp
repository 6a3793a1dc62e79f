// Save and open of a 9999-line application against writing and reading the same bytes
// raw in the same process. Run by hand:
//   build/bin/appfile_bench --benchmark_min_time=1
// The goal is each file routine within three times its raw counterpart.
#include "app/model/appfile.h"
#include "app/model/nametables.h"
#include "tests/support/silent_view.h"
#include "tests/support/stored_texts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace tolmar;

// A message box would mean the routine failed, and then the times would mean nothing.
class NoView final : public test::SilentView {
public:
    MsgResult ShowMessage(const std::string& text, const std::string&, MsgButtons, MsgIcon) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
        std::abort();
    }
};

// 9999 lines cycling through every function, with its initial parameters.
std::unique_ptr<Application> LargeApplication()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    for (int i = 0; i < 20; ++i)
        app->PrgHdr_Variable[i] = {dtLong, FixedText<28>::of("Var" + std::to_string(i))};
    std::vector<int> functions;
    for (int f = 0; f < kFuncCount; ++f) {
        if (IsFunctionNumber(f))
            functions.push_back(f);
    }
    for (int i = 0; i < kMaxLines; ++i) {
        const int f = functions[i % functions.size()];
        app->Lines[i] = {FixedText<16>::of("L" + std::to_string(i)), static_cast<Integer>(f), Names().FuncName[f]};
        InitFuncParm(*app, i, f);
        app->ListItems.push_back(test::Number4(i) + "\tL" + std::to_string(i) + "\t" + Names().FuncName[f].value() + "\t");
    }
    app->LineCount = kMaxLines;
    return app;
}

const std::string kPath = "/tmp/tolmar_appfile_bench.tlq";
const std::string kRawPath = "/tmp/tolmar_appfile_bench.raw";

Application& Large()
{
    static const std::unique_ptr<Application> app = LargeApplication();
    return *app;
}

std::vector<std::uint8_t> SavedBytes()
{
    NoView view;
    SaveFile(Large(), view, kPath, true, 0, kMaxLines - 1);
    FileBytes bytes;
    OsFileSystem().Read(kPath, 1 << 30, bytes);
    return {bytes.begin(), bytes.end()};
}

void RawWrite(const std::vector<std::uint8_t>& bytes, bool synced)
{
    const std::string temp = kRawPath + ".new";
    const int fd = ::open((synced ? temp : kRawPath).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    if (synced) {
        ::fsync(fd);
        ::rename(temp.c_str(), kRawPath.c_str());
    }
    ::close(fd);
}

void BM_SaveFile(benchmark::State& state)
{
    NoView view;
    Application& app = Large();
    for (auto _ : state) {
        if (!SaveFile(app, view, kPath, true, 0, app.LineCount - 1))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(SavedBytes().size()));
}

// Writing the bytes of the same file in one call, without and with putting them on the
// disk and in place the way a save does.
void BM_RawWrite(benchmark::State& state)
{
    const auto bytes = SavedBytes();
    for (auto _ : state)
        RawWrite(bytes, state.range(0) != 0);
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_OpenFile(benchmark::State& state)
{
    const auto size = SavedBytes().size();
    NoView view;
    auto app = std::make_unique<Application>();
    for (auto _ : state) {
        std::string title = "Untitled", path;
        if (!OpenFile(*app, view, title, path, "bench.tlq", kPath))
            state.SkipWithError("open failed");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}

// Reading the same file into a buffer in one call: into a new buffer, as a reader that
// keeps nothing between files does (0), or into one kept from the last read (1).
void BM_RawRead(benchmark::State& state)
{
    RawWrite(SavedBytes(), false);
    std::vector<std::uint8_t> kept;
    for (auto _ : state) {
        std::vector<std::uint8_t> fresh;
        std::vector<std::uint8_t>& bytes = state.range(0) ? kept : fresh;
        const int fd = ::open(kRawPath.c_str(), O_RDONLY);
        bytes.resize(::lseek(fd, 0, SEEK_END));
        if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(SavedBytes().size()));
}

BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
