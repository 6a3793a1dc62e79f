// The Compile command as the main window reaches it: from the Compile menu and from
// the question asked before an uncompiled application is closed.
#include "app/frmedit.h"
#include "compiler_test_support.h"
#include "tests/support/core_support.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace tolmar::test {
namespace {

// Drives the Compile command through a real frmEdit whose message boxes go to a RecordingMessages
// sink, so each test reads back the boxes shown and supplies the answers to questions. SetUp fills
// the window's state as a file read would leave it, with the every-function application, then
// refreshes the lines and menus so the Compile item reflects that state. Each test either triggers
// the menu action or calls QuerySaveFile, then checks Compiled, Changed, the box titles and texts,
// and the list selection.
class CompileFromWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.SetMessageSink(&messages);
        EditorState& s = window.state();
        MakeEveryFunctionApp(s.app);
        s.FileTitle = "EVERY.tlq";
        s.FilePath = "/apps/EVERY.tlq";
        // The state is set before LinesChanged and UpdateMenus run, because the menu test requires
        // the Compile item to be enabled already.
        s.Phase = EditorPhase::FileRead;
        window.LinesChanged();
        window.UpdateMenus();
    }
    // messages is declared after window, so it is destroyed first; clearing the sink here keeps
    // the window from holding a dangling pointer.
    void TearDown() override { window.SetMessageSink(nullptr); }

    Application& app() { return window.application(); }

    ProgramErrorCatcher noProgramEnd;
    frmEdit window;
    RecordingMessages messages;
};

TEST_F(CompileFromWindow, MenuCompilesAndShowsTheSuccessBox)
{
    ASSERT_TRUE(window.mnuCompile()->isEnabled());
    window.mnuCompile()->trigger();

    EXPECT_TRUE(app().Compiled);
    EXPECT_TRUE(app().Changed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Successfully compilation...");
    EXPECT_EQ(messages.shown[0].title, "Compile Information");
}

TEST_F(CompileFromWindow, MenuFailureSelectsTheOffendingLineAlone)
{
    // Points function 10's label operand at a label no line bears, so the compile fails on row 10;
    // rows 3 and 40 are selected first to show that the failure replaces the selection.
    Edit<LabelRef>(10, [](auto& r) { r.Label.set("Nope"); })(app());
    window.lstEdit()->item(3)->setSelected(true);
    window.lstEdit()->item(40)->setSelected(true);
    window.mnuCompile()->trigger();

    EXPECT_FALSE(app().Compiled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Compilation Error - GetLineNo");
    const QList<QListWidgetItem*> selected = window.lstEdit()->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(window.lstEdit()->row(selected[0]), 10);
}

TEST_F(CompileFromWindow, ClosingQuestionCompilesOnYes)
{
    messages.answers = {MsgResult::Yes, MsgResult::Ok, MsgResult::No}; // compile, its box, do not save
    bool cancel = false;
    window.QuerySaveFile("Close", cancel);

    EXPECT_FALSE(cancel);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].title, "Confirm Close");
    EXPECT_EQ(messages.shown[1].title, "Compile Information");
    // The save question follows from the compile's result.
    EXPECT_EQ(messages.shown[2].text.rfind("Save changed and successfully compiled file: ", 0), 0u)
        << messages.shown[2].text;
}

TEST_F(CompileFromWindow, ClosingQuestionAfterAFailedCompile)
{
    Edit<LabelRef>(10, [](auto& r) { r.Label.set("Nope"); })(app());
    // A failed compile leaves Changed as it was, so it is set here for the save question to be
    // asked.
    app().Changed = true;
    // Compile; the error box; then cancel at the save question.
    messages.answers = {MsgResult::Yes, MsgResult::Ok, MsgResult::Cancel};
    bool cancel = false;
    window.QuerySaveFile("Close", cancel);

    // The Cancel answer at the save question comes back through cancel.
    EXPECT_TRUE(cancel);
    EXPECT_FALSE(app().Compiled);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[1].title, "Compilation Error - GetLineNo");
    EXPECT_EQ(messages.shown[2].text.rfind("Save changed, but unsuccessfully compiled file: ", 0), 0u)
        << messages.shown[2].text;
}

} // namespace
} // namespace tolmar::test
