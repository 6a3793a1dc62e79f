// The Edit commands on the lines: list texts renumbered, records and buffers moved with
// their lines, the flags, and what the main window is told.
#include "app/lineedit/linecommands.h"
#include "tests/lineedit/lineedit_fixture.h"
#include "tests/support/fake_view.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tolmar {
namespace {

using test::EditFixture;

// Stands for the chooser and the Delay dialog: the user picks Delay (or cancels) and
// types a delay and a label (or cancels).
class ScriptedSteps : public LineEditSteps {
public:
    explicit ScriptedSteps(EditorState& st) : st_(st) {}
    // choose false acts as Cancel in the chooser, accept false as Cancel in the dialog; dialogs
    // counts every dialog call, cancelled ones included.
    bool choose = true;
    bool accept = true;
    Long delay = 0;
    std::string label;
    int dialogs = 0;

    void ShowFunctionChooser() override
    {
        // Cleared first, so a cancelled choice leaves no function selected.
        st_.FuncSelected = false;
        if (!choose)
            return;
        st_.FuncSelected = true;
        // Always picks function 4, Delay, and sets the parameter text to its name.
        st_.CurLine.FuncNo = 4;
        st_.CurLine.FuncName = Names().FuncName[4];
        st_.CurParmText = NullToSpace(Names().FuncName[4].view());
    }
    void GetFuncParm(int funcNo) override
    {
        ++dialogs;
        // Cleared first, so a cancel or any function other than 4 reports failure to the command.
        st_.ParmOK = false;
        if (!accept || funcNo != 4)
            return;
        st_.CurLine.Label.set(label);
        // The delay goes into the working parameter record of function 4, from which the command
        // fills the line's buffer.
        st_.app.WorkingParm<DelayParm>(4).Delay = delay;
        // Builds the list text the way the test expects the real dialog to build it: the label,
        // then the delay followed by "ms".
        st_.CurParmText = EditFixture::ListText(4, label, std::to_string(delay) + "ms");
        st_.ParmOK = true;
    }

private:
    EditorState& st_;
};

class EditCommands : public ::testing::Test, public EditFixture {
protected:
    test::FakeView view;
    // Initialised after the EditFixture base, so *state already exists when the steps bind to it.
    ScriptedSteps steps{*state};

    // Lines L0.. of Delay with delays 100, 101, ... as Add makes them.
    void MakeLines(int n)
    {
        for (int i = 0; i < n; ++i)
            Add(100 + i, "L" + std::to_string(i));
        // Clears the traces of the setup Adds, and sets Changed false and Compiled true, so a test
        // can see which flags its own command changes.
        view.events.clear();
        view.selectedLine = -1;
        steps.dialogs = 0;
        app.Changed = false;
        app.Compiled = true;
    }
    void Add(Long delay, const std::string& label)
    {
        steps.delay = delay;
        steps.label = label;
        EditAdd(*state, view, steps);
    }
    // The delay as a Long read from the start of the line's parameter buffer.
    Long BufferDelay(int line) const { return GetLong(app.FuncParmBuffer[line].data()); }
    // Each line i as "label:delay" from its record and buffer, and its list item agreeing.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < app.LineCount; ++i) {
            const std::string label = app.Lines[i].Label.value();
            const std::string item = LineItemText(i, ListText(4, label, std::to_string(BufferDelay(i)) + "ms"));
            EXPECT_EQ(app.ListItems[i], item) << "line " << i;
            out.push_back(label + ":" + std::to_string(BufferDelay(i)));
        }
        EXPECT_EQ(app.ListItems.size(), static_cast<std::size_t>(app.LineCount));
        return out;
    }
};

TEST_F(EditCommands, AddAppendsTheLineAndSelectsIt)
{
    Add(250, "START");
    // Item format: four-digit line number, label, padded function name and parameter text,
    // separated by tabs.
    EXPECT_EQ(app.ListItems, std::vector<std::string>{"0000\tSTART\tDelay            \t250ms"});
    EXPECT_EQ(app.Lines[0].FuncNo, 4);
    EXPECT_EQ(app.Lines[0].Label, FixedText<16>::of("START"));
    EXPECT_EQ(BufferDelay(0), 250);
    EXPECT_TRUE(app.Changed);
    EXPECT_FALSE(app.Compiled);
    // Add leaves EditLine false, whereas Modify sets it.
    EXPECT_FALSE(state->EditLine);
    // View calls in order: the list is rebuilt, the new line is selected, then the menus are
    // updated.
    EXPECT_EQ(view.events, (std::vector<std::string>{"lines", "select 0", "menus"}));
    Add(5, "");
    // An empty label leaves an empty field between the tabs.
    EXPECT_EQ(app.ListItems[1], "0001\t\tDelay            \t5ms");
    EXPECT_EQ(view.selectedLine, 1);
}

TEST_F(EditCommands, CancelInTheChooserOrTheDialogChangesNothing)
{
    MakeLines(2);
    steps.choose = false;
    Add(7, "X");
    EXPECT_EQ(steps.dialogs, 0);
    steps.choose = true;
    steps.accept = false;
    // With accept false, Add, Modify and Insert each open the dialog once, making 3 calls, and
    // none of them changes a line, a flag or the view.
    Add(7, "X");
    EditModify(*state, view, steps, {1, {1}});
    EditInsert(*state, view, steps, {1, {1}});
    EXPECT_EQ(steps.dialogs, 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"L0:100", "L1:101"}));
    EXPECT_FALSE(app.Changed);
    EXPECT_TRUE(app.Compiled);
    EXPECT_TRUE(view.events.empty());
}

TEST_F(EditCommands, InsertPutsTheLineBeforeTheCurrentOneAndMovesTheRestDown)
{
    MakeLines(5);
    steps.delay = 999;
    steps.label = "NEW";
    EditInsert(*state, view, steps, {3, {3}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"L0:100", "L1:101", "L2:102", "NEW:999", "L3:103", "L4:104"}));
    // The selection follows the line that was current, now at index 4.
    EXPECT_EQ(view.selectedLine, 4); // the line that was current
    EXPECT_TRUE(app.Changed);
    EXPECT_FALSE(app.Compiled);
    EXPECT_EQ(view.events.back(), "menus");
    // Without a current line nothing happens.
    EditInsert(*state, view, steps, {-1, {}});
    EXPECT_EQ(app.LineCount, 6);
}

TEST_F(EditCommands, ModifyReplacesTheCurrentLineOnly)
{
    MakeLines(3);
    steps.delay = 42;
    steps.label = "MID";
    EditModify(*state, view, steps, {1, {0, 1, 2}});
    EXPECT_TRUE(state->EditLine);
    EXPECT_EQ(state->CurLine.FuncNo, 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"L0:100", "MID:42", "L2:102"}));
    // Unlike Add, Modify does not update the menus.
    EXPECT_EQ(view.events, (std::vector<std::string>{"lines", "select 1"}));
    EXPECT_TRUE(app.Changed);
}

struct DeleteCase {
    std::vector<int> selected;
    std::vector<std::string> remaining;
    // Lines expected to remain, and the line expected to be selected afterwards.
    int selectedAfter; // -1: no line left
};

// Names each case by its selected lines in the test output.
void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << "delete";
    for (int i : c.selected)
        *os << " " << i;
}

class EditDeleteTable : public EditCommands, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EditDeleteTable, RemovesTheSelectedLinesAndRenumbers)
{
    const DeleteCase& c = GetParam();
    MakeLines(5);
    // The current line is the first selected one, or 0 when none is selected; an empty selection
    // still counts as a change and updates the menus.
    EditDelete(*state, view, {c.selected.empty() ? 0 : c.selected[0], c.selected});
    EXPECT_EQ(Lines(), c.remaining);
    EXPECT_EQ(view.selectedLine, c.selectedAfter);
    EXPECT_TRUE(app.Changed);
    EXPECT_FALSE(app.Compiled);
    EXPECT_EQ(view.events.back(), "menus");
}

INSTANTIATE_TEST_SUITE_P(Cases, EditDeleteTable, ::testing::Values(
    DeleteCase{{1, 3}, {"L0:100", "L2:102", "L4:104"}, 1},
    DeleteCase{{4}, {"L0:100", "L1:101", "L2:102", "L3:103"}, 3},
    DeleteCase{{3, 4}, {"L0:100", "L1:101", "L2:102"}, 2},
    DeleteCase{{0}, {"L1:101", "L2:102", "L3:103", "L4:104"}, 0},
    DeleteCase{{}, {"L0:100", "L1:101", "L2:102", "L3:103", "L4:104"}, 0},
    DeleteCase{{0, 1, 2, 3, 4}, {}, -1}));

TEST_F(EditCommands, DeleteResetsTheFreedBufferToTheInitialRecord)
{
    MakeLines(3);
    EditDelete(*state, view, {1, {1}});
    EXPECT_EQ(BufferDelay(2), 10); // the initial Delay record, no stale 102
}

TEST_F(EditCommands, ClearEmptiesTheApplicationAndLeavesItUnchanged)
{
    MakeLines(3);
    Declare(0, dtLong, "COUNT");
    state->FileTitle = "demo.tlq";
    // Removes lines and declarations, sets both Changed and Compiled to false, and keeps the file
    // title.
    EditClear(*state, view);
    EXPECT_EQ(app.LineCount, 0);
    EXPECT_TRUE(app.ListItems.empty());
    EXPECT_TRUE(app.PrgHdr_Variable[0].Name.isEmpty());
    EXPECT_FALSE(app.Changed);
    EXPECT_FALSE(app.Compiled);
    EXPECT_EQ(state->FileTitle, "demo.tlq");
    EXPECT_EQ(view.events, (std::vector<std::string>{"lines", "menus"}));
}

TEST_F(EditCommands, AddAndInsertStopAtTheLineLimit)
{
    MakeLines(1);
    // Pretends the application is full; neither Add nor Insert then reaches the chooser's dialog.
    app.LineCount = kMaxLines;
    EditAdd(*state, view, steps);
    EditInsert(*state, view, steps, {0, {0}});
    EXPECT_EQ(steps.dialogs, 0);
}

} // namespace
} // namespace tolmar
