// The Goto searches and dialogs run over lines whose records hold values a file may
// bring (any code, any name with its NUL; names and labels ending in a blank or holding
// a NUL) without an internal error: nothing a file contains ends the program.
#include "app/goto/gotodialogs.h"
#include "app/goto/gotosearch.h"
#include "tests/goto/gotofixture.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolmar {
namespace {

TEST(DamagedValues, EverySearchRunsOverAnyStoredValue)
{
    auto state = std::make_unique<EditorState>();
    Application& app = state->app;
    test::MakeEveryFunctionApp(app);
    const auto original = std::make_unique<Application>(app);
    std::mt19937 random(5);
    test::FakeLineList lines;
    test::RecordingMessages messages;
    for (int round = 0; round < 300; ++round) {
        app.PrgHdr_Variable = original->PrgHdr_Variable;
        app.PrgHdr_PathVariable = original->PrgHdr_PathVariable;
        std::copy_n(original->Lines.begin(), original->LineCount, app.Lines.begin());
        for (int line = 0; line < app.LineCount; ++line) {
            app.FuncParmBuffer[line] = original->FuncParmBuffer[line];
            test::DamageLine(app, line, random);
        }
        test::DamageSomeNames(app, random);
        const int line = static_cast<int>(random() % app.LineCount);
        state->GotoFuncNo = app.Lines[line].FuncNo;
        state->GotoVarKey = app.PrgHdr_Variable[random() % 8];
        state->GotoLabelKey = test::Label("L" + std::to_string(random() % 56));
        state->GotoPathKey = {static_cast<Long>(65 + random() % 5), app.PrgHdr_PathVariable[random() % kPathTypes].Name};
        for (GotoKind kind : {GotoKind::Function, GotoKind::Variable, GotoKind::Label, GotoKind::Path}) {
            const std::string error = test::ProgramErrorOf([&] { FindGotoMatch(*state, kind, 0); });
            ASSERT_EQ(error, "") << "round " << round << ", kind " << static_cast<int>(kind);
        }
        // The Goto dialogs offer what the lines and declarations hold and search for it.
        const auto choose = [&](GotoListModel& d) {
            if (!d.Items().empty())
                d.SetCurrent(static_cast<int>(random() % d.Items().size()));
            d.Ok();
        };
        const std::string error = test::ProgramErrorOf([&] {
            GotoLabelModel label(*state, lines, messages);
            label.Activate();
            choose(label);
            GotoLabelParmModel labelParm(*state, lines, messages);
            labelParm.Activate();
            choose(labelParm);
            GotoFunctionModel function(*state, lines, messages);
            choose(function);
            GotoVariableModel variable(*state, lines, messages);
            choose(variable);
            GotoPathModel path(*state, lines, messages);
            if (!path.PathTypes().empty())
                path.ChoosePathType(static_cast<int>(random() % path.PathTypes().size()));
            choose(path);
        });
        ASSERT_EQ(error, "") << "round " << round << ", the Goto dialogs";
    }
}

} // namespace
} // namespace tolmar
