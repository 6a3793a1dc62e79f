#pragma once
// The application with a line of every function, inside an editor state, with a line
// list whose selection the Goto commands move.
#include "app/goto/gotosearch.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace tolmar::test {

class FakeLineList : public GotoLineList {
public:
    std::set<int> selected;
    int FirstSelectedLine() const override { return selected.empty() ? -1 : *selected.begin(); }
    void SelectOnlyLine(int line) override { selected = {line}; }
};

class GotoTest : public ::testing::Test {
protected:
    void SetUp() override { MakeEveryFunctionApp(state->app); }

    int LineOf(int funcNo) const { return LineOfFunction(state->app, funcNo); }

    // Declares the Long variable "Probe" and makes the Random and the Get Channel No.
    // lines use it, so that exactly these two lines use it whatever else the fixture holds.
    Variable DeclareProbe()
    {
        const Variable probe{dtLong, FixedText<28>::of("Probe")};
        Application& app = state->app;
        app.PrgHdr_Variable[10] = probe;
        for (int funcNo : {11, 41}) {
            LoadFuncParm(app, LineOf(funcNo));
            if (funcNo == 11)
                app.WorkingParm<RandomParm>(funcNo).Var = probe;
            else
                app.WorkingParm<ChannelNoParm>(funcNo).Var = probe;
            UpdateFuncParm(app, LineOf(funcNo), funcNo);
        }
        return probe;
    }
    std::set<int> Only(int funcNo) const { return {LineOf(funcNo)}; }
    void ExpectNotFound(const std::string& text) const
    {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].title, "Not Found");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
    }

    std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
    FakeLineList lines;
    RecordingMessages messages;
};

} // namespace tolmar::test
