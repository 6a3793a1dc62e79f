// A full application compiles fast: 9999 lines, every one with label operands and most
// with variable, path or table operands too. The goal is under 50 ms per compile.
#include "app/compiler/compiler.h"
#include "app/model/nametables.h"
#include "tests/support/silent_view.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tolmar;

using test::SilentView;

std::string LabelOf(int line) { return "L" + std::to_string(line); }

Variable Declared(Long type, const char* name)
{
    Variable v;
    v.Type = type;
    v.Name.set(name);
    return v;
}

// Each line jumps to lines spread over the whole application.
void AddLine(Application& app, int line)
{
    const auto target = [line](int k) { return LabelOf((line * 7919 + k * 104729) % kMaxLines); };
    const Variable counter = Declared(dtLong, "Counter");
    int funcNo = 0;
    // Lines rotate through five parameter kinds. Each case fills only the working record of
    // `funcNo`; the line is set and `UpdateFuncParm` called after the switch, so that call sees
    // these operands.
    switch (line % 5) {
    case 0: {
        funcNo = 10;
        app.WorkingParm<LabelRef>(funcNo).Label.set(target(0));
        break;
    }
    case 1: {
        funcNo = 3;
        auto& r = app.WorkingParm<ConditionParm>(funcNo);
        r.Var = {counter, Declared(dtLong, "Limit")};
        r.Labels = {FixedText<16>::of(target(0)), FixedText<16>::of(target(1))};
        break;
    }
    case 2: {
        funcNo = 20;
        auto& r = app.WorkingParm<WaitForKeyParm>(funcNo);
        // Nineteen labels, each a different target.
        for (int k = 0; k < 19; ++k)
            r.Labels[k].set(target(k));
        break;
    }
    case 3: {
        funcNo = 55;
        auto& r = app.WorkingParm<PrototypeParm>(funcNo);
        r.Func = counter;
        for (int k = 0; k < 8; ++k) {
            // Odd slots use the string `Name`, even slots the long `Counter`, so both declared
            // types are looked up.
            r.Var[k] = k % 2 ? Declared(dtString, "Name") : counter;
            r.Labels[k].set(target(k));
        }
        r.PathType = 'E';
        for (auto& p : r.PathVar)
            p.set("General");
        r.TableName.set("Customers");
        break;
    }
    default: {
        funcNo = 7;
        auto& r = app.WorkingParm<GetKeysParm>(funcNo);
        r.Var = Declared(dtString, "Name");
        r.OnHangup.Label.set(target(0));
        r.OnError.Label.set(target(1));
        r.OnTimeout.Label.set(target(2));
        break;
    }
    }
    FuncLine& l = app.Lines[line];
    l.Label.set(LabelOf(line));
    l.FuncNo = static_cast<Integer>(funcNo);
    l.FuncName = Names().FuncName[funcNo];
    UpdateFuncParm(app, line, funcNo);
}

std::unique_ptr<Application> FullApplication()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    const char* names[] = {"Counter", "Limit", "Name"};
    const Long types[] = {dtLong, dtLong, dtString};
    // The used names sit at the end of a full declaration table, as far from a scan as they can be.
    for (int i = 0; i < kMaxVariables; ++i)
        app->PrgHdr_Variable[i] = Declared(dtDouble, ("Filler" + std::to_string(i)).c_str());
    // Overwrites the last three fillers, at kMaxVariables - 3 to kMaxVariables - 1.
    for (int i = 0; i < 3; ++i)
        app->PrgHdr_Variable[kMaxVariables - 3 + i] = Declared(types[i], names[i]);
    // 'E' - 'A' is 4, the path letter set as `PathType` in case 3, named "General" to match
    // `PathVar`.
    app->PathVar('E' - 'A', 0).Name.set("General");
    DBTable& table = app->PrgHdr_DBTable[0];
    table.Name.set("Customers");
    // The table's fields carry the names and types of the declared `Name` and `Counter`.
    table.Field[0] = Declared(dtString, "Name");
    table.Field[1] = Declared(dtLong, "Counter");
    for (int line = 0; line < kMaxLines; ++line)
        AddLine(*app, line);
    app->LineCount = kMaxLines;
    return app;
}

void BM_CompileFullApplication(benchmark::State& state)
{
    auto app = FullApplication();
    SilentView view;
    // One compile before timing: a failing application would time only the error path.
    if (!CompileFile(*app, view)) {
        state.SkipWithError("the benchmark application does not compile");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CompileFile(*app, view));
    // Counts lines as items, so the report gives lines compiled per second.
    state.SetItemsProcessed(state.iterations() * kMaxLines);
}
BENCHMARK(BM_CompileFullApplication)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
