// Every dialog, opened for Modify on its line of the every-function application and
// accepted unchanged, writes back exactly the record it loaded (and the list text the
// line holds, where it holds one): no field is dropped, moved or normalised on the way. The working record is reset between load and OK, so a
// field the dialog shows but does not write shows up as a difference (the line numbers
// beside labels, which no dialog writes, are -1 in both).
#include "app/dialogs/dialogtable.h"
#include "app/model/image.h"
#include "app/model/nametables.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"
#include "tests/support/stored_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

TEST(DialogRoundTrip, AnUnchangedLineComesBackByteForByte)
{
    for (const int funcNo : DialogFunctions()) {
        auto state = std::make_unique<EditorState>();
        test::MakeEveryFunctionApp(state->app);
        test::RecordingMessages messages;
        const int line = test::LineOfFunction(state->app, funcNo);
        ASSERT_GE(line, 0) << funcNo;
        state->EditLine = true;
        state->CurLine.FuncNo = static_cast<Integer>(funcNo);
        state->CurParmText = NullToSpace(Names().FuncName[funcNo].view());
        LineEditContext context{*state, messages, line};
        std::unique_ptr<CommandDialog> dialog = MakeDialogModel(funcNo, context);
        dialog->Load();
        state->app.Working[funcNo] = state->app.Initial[funcNo];
        ASSERT_TRUE(dialog->OkClick()) << "function " << funcNo << " refused its own line";
        std::vector<Byte> written(FuncRecLen(funcNo));
        WriteImage(state->app.Working[funcNo], written.data());
        const auto& buffer = state->app.FuncParmBuffer[line];
        EXPECT_EQ(written, std::vector<Byte>(buffer.begin(), buffer.begin() + FuncRecLen(funcNo))) << "function " << funcNo;
        EXPECT_EQ(state->CurLine.Label, state->app.Lines[line].Label) << "function " << funcNo;
        // A line whose item carries its parameter text gets exactly that text back.
        if (!test::StoredParameterText(state->app, line).empty())
            EXPECT_EQ(test::Number4(line) + state->CurParmText, state->app.ListItems[line]) << "function " << funcNo;
        EXPECT_TRUE(messages.shown.empty()) << "function " << funcNo;
        EXPECT_EQ(messages.beeps, 0);
    }
}

} // namespace
} // namespace tolmar
