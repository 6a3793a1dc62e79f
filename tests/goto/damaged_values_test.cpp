// The Goto searches run over lines whose records hold values a file may bring (any code,
// any name with its NUL) without an internal error: nothing a file contains ends the
// program.
#include "app/goto/gotosearch.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

TEST(DamagedValues, EverySearchRunsOverAnyStoredValue)
{
    auto state = std::make_unique<EditorState>();
    Application& app = state->app;
    test::MakeEveryFunctionApp(app);
    const std::vector<ParmBuffer> original(app.FuncParmBuffer.begin(), app.FuncParmBuffer.begin() + app.LineCount);
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        for (int line = 0; line < app.LineCount; ++line) {
            app.FuncParmBuffer[line] = original[line];
            test::DamageLine(app, line, random);
        }
        const int line = static_cast<int>(random() % app.LineCount);
        state->GotoFuncNo = app.Lines[line].FuncNo;
        state->GotoVarKey = app.PrgHdr_Variable[random() % 8];
        state->GotoLabelKey = test::Label("L" + std::to_string(random() % 56));
        state->GotoPathKey = {static_cast<Long>(65 + random() % 5), app.PrgHdr_PathVariable[random() % kPathTypes].Name};
        for (GotoKind kind : {GotoKind::Function, GotoKind::Variable, GotoKind::Label, GotoKind::Path}) {
            const std::string error = test::ProgramErrorOf([&] { FindGotoMatch(*state, kind, 0); });
            ASSERT_EQ(error, "") << "round " << round << ", kind " << static_cast<int>(kind);
        }
    }
}

} // namespace
} // namespace tolmar
