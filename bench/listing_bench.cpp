// The listing of a full application is written fast: 9999 lines cycling through every
// function, every field of every record set so that every optional line is printed,
// and every declaration table full. The goal is under 100 ms for making the listing
// and writing its file.
#include "app/listing/listingtext.h"
#include "app/model/filesystem.h"
#include "app/model/nametables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace tolmar;

// Every text field gets a name, every number 1 (a valid index in every name table).
template <class T>
void Fill(T& value, const std::string& name)
{
    if constexpr (std::is_same_v<T, Long>) {
        value = 1;
    } else if constexpr (image_detail::IsFixedText<T>::value) {
        value.set(name);
    } else if constexpr (image_detail::IsArray<T>::value) {
        for (auto& element : value)
            Fill(element, name);
    } else {
        T::fields(value, [&](const char*, auto& field) { Fill(field, name); });
    }
}

std::unique_ptr<Application> FullApplication()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    for (int k = 0; k < kMaxVariables; ++k)
        app->PrgHdr_Variable[k] = {dtLong, FixedText<28>::of("Variable" + std::to_string(k))};
    for (DBTable& table : app->PrgHdr_DBTable)
        Fill(table, "Table");
    for (PathVariable& path : app->PrgHdr_PathVariable)
        Fill(path, "PathVariable");

    std::vector<int> functions;
    for (int n = 0; n < kFuncCount; ++n) {
        if (IsFunctionNumber(n))
            functions.push_back(n);
    }
    for (int line = 0; line < kMaxLines; ++line) {
        const int funcNo = functions[static_cast<std::size_t>(line) % functions.size()];
        std::visit([&](auto& r) {
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(r)>, std::monostate>)
                Fill(r, "L" + std::to_string(line % 997));
        }, app->Working[funcNo]);
        FuncLine& l = app->Lines[line];
        l.Label.set("L" + std::to_string(line));
        l.FuncNo = static_cast<Integer>(funcNo);
        l.FuncName = Names().FuncName[funcNo];
        UpdateFuncParm(*app, line, funcNo);
    }
    app->LineCount = kMaxLines;
    return app;
}

void BM_WriteListing9999Lines(benchmark::State& state)
{
    const auto app = FullApplication();
    const std::string file = (std::filesystem::temp_directory_path()
                              / ("tolmar_listing_bench_" + std::to_string(::getpid()) + ".TXT")).string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = listing::ListingFileText(listing::MakeListing(*app, "/apps/FULL.tlq", "14.12.2026 15:00"));
        std::unique_ptr<ReplacementFile> out;
        if (OsFileSystem().Create(file, out) || out->Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})
            || out->Commit()) {
            state.SkipWithError("the listing file could not be written");
            break;
        }
        bytes = text.size();
    }
    std::filesystem::remove(file);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteListing9999Lines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
