// The command dialog frame, seen through the smallest dialogs: the label box, OK,
// Cancel, and what a new line and Modify start from. The keys that reach OK and Cancel
// (Enter, Escape) are the view's, tested in views_test.cpp.
#include "app/dialogs/telephony/onevalue.h"
#include "app/dialogs/variables/jumps.h"
#include "tests/dialogs/dialog_fixture.h"

namespace tolmar {
namespace {

using test::DialogTest;

using Frame = DialogTest;

TEST_F(Frame, ANewLineWithoutLabelBeginsWithTwoTabs)
{
    auto d = OpenNew<frmDelay>();
    EXPECT_EQ(d->txtLabel.text, "");
    ExpectAccepted(*d, "", "10ms");
    EXPECT_EQ(state->CurLine.Label.view(), std::string("\0               ", 16));
    EXPECT_EQ(state->CurParmText.substr(0, 2), "\t\t");
}

TEST_F(Frame, TheLabelIsTypedThroughItsFilterAndStoredWithoutOuterBlanks)
{
    auto d = OpenNew<frmDelay>();
    d->txtLabel.TypeText(" WAIT\"ING_FOR_ALL", messages); // quote refused, 15 at most
    EXPECT_EQ(d->txtLabel.text, " WAITING_FOR_AL");
    d->txtLabel.Type(13, messages); // Enter in the label box does nothing
    EXPECT_TRUE(d->IsOpen());
    ExpectAccepted(*d, "WAITING_FOR_AL", "10ms");
}

TEST_F(Frame, ALabelThatDoesNotFitIsRefusedHoweverItArrived)
{
    auto d = OpenNew<frmDelay>();
    d->txtLabel.SetText(std::string(16, 'L')); // pasted
    ExpectRefused(*d, d->txtLabel);
    d->txtLabel.SetText("TAB\tBED");
    ExpectRefused(*d, d->txtLabel);
    d->txtLabel.SetText(std::string(15, 'L'));
    ExpectAccepted(*d, std::string(15, 'L'), "10ms");
}

TEST_F(Frame, CancelHandsNothingBackAndAClosedDialogTakesNoOk)
{
    state->ParmOK = true;
    auto d = OpenNew<frmDelay>();
    EXPECT_FALSE(state->ParmOK); // cleared on load
    const std::string before = state->CurParmText;
    d->txtDelay.SetText("77");
    d->CancelClick();
    EXPECT_FALSE(d->IsOpen());
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, before);
    EXPECT_FALSE(d->OkClick());
    EXPECT_FALSE(state->ParmOK);
}

TEST_F(Frame, ModifyShowsTheLineAndANewLineStartsFromTheInitialRecord)
{
    LabelRef compiled;
    compiled.Label.set("LOOP");
    compiled.LineNo = 1; // resolved by a compile
    auto modify = OpenModify<frmGoto>(compiled, "BACK");
    EXPECT_EQ(modify->txtLabel.text, "BACK");
    EXPECT_EQ(modify->cboLabel.text, "LOOP");
    ExpectAccepted(*modify, "BACK", "LOOP");
    EXPECT_EQ(app.WorkingParm<LabelRef>(10).LineNo, 1); // the dialog leaves the line number alone

    auto fresh = OpenNew<frmGoto>();
    EXPECT_EQ(fresh->txtLabel.text, "");
    EXPECT_EQ(fresh->cboLabel.text, "");
    fresh->cboLabel.Select(IndexOf(fresh->cboLabel, "END"));
    ExpectAccepted(*fresh, "", "END");
    EXPECT_EQ(app.WorkingParm<LabelRef>(10).LineNo, -1); // not the other line's number
}

TEST_F(Frame, APathPairKeepsTypeAndVariableInStepAndRefusesAnEmptyChoice)
{
    DeclarePath('B', 0, "PROMPTS");
    DeclarePath('B', 1, "ALERTS");
    DeclarePath('E', 0, "TOOLS");
    PathPair pair;
    pair.Fill(app, 'B', FixedText<28>::of("ALERTS"));
    EXPECT_EQ(RTrimBlanks(pair.cboPathType.text), "Message");
    EXPECT_EQ(pair.cboPathVar.items, (std::vector<std::string>{"ALERTS", "PROMPTS"}));
    EXPECT_EQ(pair.cboPathVar.text, "ALERTS");

    pair.cboPathType.Select(IndexOf(pair.cboPathType, "General"));
    pair.PathTypeClick(app);
    EXPECT_EQ(pair.cboPathVar.text, "TOOLS");
    Long type = 0;
    FixedText<28> name;
    EXPECT_EQ(pair.Read(app, type, name), nullptr);
    EXPECT_EQ(type, 'E');
    EXPECT_EQ(name, FixedText<28>::of("TOOLS"));

    // A line whose path type has no path variables any more: nothing chosen, nothing stored.
    pair.Fill(app, 'D', FixedText<28>::of("VOICES"));
    EXPECT_EQ(pair.cboPathType.listIndex, -1);
    EXPECT_EQ(pair.cboPathVar.ListCount(), 0);
    EXPECT_EQ(pair.Read(app, type, name), &pair.cboPathType);
    EXPECT_EQ(type, 'E');

    // A path type no dialog writes (a damaged file): nothing chosen, not an internal error.
    EXPECT_EQ(test::ProgramErrorOf([&] { pair.Fill(app, 70, FixedText<28>::of("TOOLS")); }), "");
    EXPECT_EQ(pair.cboPathType.listIndex, -1);
    EXPECT_EQ(pair.Read(app, type, name), &pair.cboPathType);
}

} // namespace
} // namespace tolmar
