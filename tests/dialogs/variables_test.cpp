// Assign, Condition, Goto, Gosub, Return and Remark driven as a user drives them.
#include "app/dialogs/variables/assign.h"
#include "app/dialogs/variables/condition.h"
#include "app/dialogs/variables/jumps.h"
#include "app/dialogs/variables/remark.h"
#include "tests/dialogs/dialog_fixture.h"

namespace tolmar {
namespace {

using test::DialogTest;

// ---- Assign ----
struct AssignCase {
    // Name of the variable chosen as the assignment target, looked up by its text in the target
    // list.
    std::string target;
    std::string source; // "=NAME" chooses a variable, anything else is typed
    // Typed into the error label box; an empty text leaves the E= part out of the list text.
    std::string errorLabel;
    // When false, the test expects OK to be refused with the focus on the source box, and it
    // checks nothing more.
    bool accepted;
    // Expected list text after OK. A typed constant appears as the dialog normalises it, so "007"
    // becomes "7" and "0.5" becomes ".5".
    std::string parms;
    Long storedType; // of the source
    // Operand text as stored in the record. This can differ from the list text: "Hi there  " keeps
    // its trailing blanks here, while the list text trims them.
    std::string storedName;
};
// googletest calls this to name a failing case, printed as target = 'source'.
void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.target << " = '" << c.source << "'"; }

class AssignDialog : public DialogTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignDialog, TakesAVariableOrAConstantOfTheTargetsType)
{
    // Each case drives the dialog in the order a user would: target first, then source, then error
    // label, then OK.
    const AssignCase& c = GetParam();
    auto d = OpenNew<frmAssign>();
    d->SelectTarget(IndexOf(d->cboTarget, c.target));
    // rfind at position 0 tests for a leading '='. With one, the rest names a variable picked by
    // list index; without one, the box is cleared and the text is typed key by key, so the source
    // filter of the chosen target applies to each character.
    if (c.source.rfind('=', 0) == 0) {
        d->cboSource.Select(IndexOf(d->cboSource, c.source.substr(1)));
    } else {
        d->cboSource.SetText({});
        d->cboSource.TypeText(c.source, messages);
    }
    d->cboLabel.TypeText(c.errorLabel, messages);
    if (!c.accepted) {
        ExpectRefused(*d, d->cboSource);
        return;
    }
    // Only accepted cases get this far. Comparing record images checks operand types and error
    // label byte for byte, not just the list text.
    ExpectAccepted(*d, "", c.parms);
    AssignParm expected;
    expected.Var[0] = Var(c.target);
    expected.Var[1] = Constant(c.storedType, c.storedName);
    expected.OnError.Label.set(c.errorLabel);
    EXPECT_EQ(WorkingImage<AssignParm>(0), ImageOf(expected));
}

// "1.5" into COUNT stores 15 because the Long filter drops the point. An empty numeric source is
// refused, while an empty String source is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, AssignDialog, ::testing::Values(
    AssignCase{"COUNT", "12", "", true, "COUNT = 12", dtLongConst, "12"},
    AssignCase{"COUNT", "007", "ERR", true, "COUNT = 7 E=ERR", dtLongConst, "7"},
    AssignCase{"COUNT", "1.5", "", true, "COUNT = 15", dtLongConst, "15"}, // the point cannot be typed
    AssignCase{"COUNT", "", "", false, "", 0, ""},
    AssignCase{"PRICE", "1.50", "", true, "PRICE = 1.5", dtDoubleConst, "1.5"},
    AssignCase{"PRICE", "0.5", "", true, "PRICE = .5", dtDoubleConst, ".5"},
    AssignCase{"PRICE", "", "", false, "", 0, ""},
    AssignCase{"NAME", "", "", true, "NAME =", dtStringConst, ""},
    AssignCase{"NAME", "Hi there  ", "", true, "NAME = Hi there", dtStringConst, "Hi there  "},
    AssignCase{"NAME", "=COUNT", "ERR", true, "NAME = COUNT E=ERR", dtLong, "COUNT"},
    AssignCase{"COUNT", "=NAME", "", true, "COUNT = NAME", dtString, "NAME"}));

TEST_F(DialogTest, AssignFiltersTheSourceByTheTargetChosenLast)
{
    auto d = OpenNew<frmAssign>();
    // A new Assign starts with the first sorted variable as both target and source.
    EXPECT_EQ(RTrimBlanks(d->cboTarget.text), "AMOUNT"); // the first of the sorted list
    EXPECT_EQ(RTrimBlanks(d->cboSource.text), "AMOUNT");
    d->SelectTarget(IndexOf(d->cboTarget, "PRICE"));
    d->cboSource.SetText({});
    d->cboSource.TypeText("1.5", messages);
    // Changing the target leaves the typed "1.5" in the box, so OK is now checked against the Long
    // rules and refused.
    d->SelectTarget(IndexOf(d->cboTarget, "COUNT")); // 1.5 is no Long
    ExpectRefused(*d, d->cboSource);
    d->cboSource.TypeText("x", messages); // a letter is refused in a Long
    // The refused letter leaves the text unchanged. After NAME becomes the target, the same key is
    // appended.
    EXPECT_EQ(d->cboSource.text, "1.5");
    d->SelectTarget(IndexOf(d->cboTarget, "NAME"));
    d->cboSource.TypeText("x", messages);
    EXPECT_EQ(d->cboSource.text, "1.5x");
}

TEST_F(DialogTest, AssignModifyShowsTheStoredOperands)
{
    AssignParm stored;
    stored.Var[0] = Var("PRICE");
    stored.Var[1] = Constant(dtDoubleConst, "2.25");
    stored.OnError.Label.set("LOOP");
    auto d = OpenModify<frmAssign>(stored, "SET");
    EXPECT_EQ(RTrimBlanks(d->cboTarget.text), "PRICE");
    EXPECT_EQ(d->cboSource.text, "2.25");
    // A stored constant fills the text only: no list entry is selected.
    EXPECT_EQ(d->cboSource.listIndex, -1);
    EXPECT_EQ(d->cboLabel.text, "LOOP");
    ExpectAccepted(*d, "SET", "PRICE = 2.25 E=LOOP");
    // Accepting without edits writes back an image equal to the stored one.
    EXPECT_EQ(WorkingImage<AssignParm>(0), ImageOf(stored));
}

// ---- Condition ----
TEST_F(DialogTest, ConditionNeedsAThenLabelAndOffersOperatorsByType)
{
    auto d = OpenNew<frmCondition>();
    EXPECT_EQ(RTrimBlanks(d->cboOperand1.text), "AMOUNT");
    EXPECT_EQ(RTrimBlanks(d->cboOperand2.text), "AMOUNT"); // operand 1 itself
    EXPECT_EQ(d->cboOperator.ListCount(), 6);
    // Operand 2 lists only variables compatible with the numeric operand 1.
    EXPECT_EQ(d->cboOperand2.ListCount(), 3); // Long and Double variables
    ExpectRefused(*d, d->cboThen);
    // A Then label of blanks only is refused, and the box is left empty.
    d->cboThen.SetText("   ");
    ExpectRefused(*d, d->cboThen);
    EXPECT_EQ(d->cboThen.text, "");

    // Operator 3 is chosen first so that switching to a String operand shows the operator list
    // shrinking to "=" and "<>" and the choice falling back to "=".
    d->cboOperator.Select(3);
    d->SelectOperand1(IndexOf(d->cboOperand1, "NAME"));
    EXPECT_EQ(d->cboOperator.items, (std::vector<std::string>{"=", "<>"}));
    EXPECT_EQ(d->cboOperator.text, "=");
    EXPECT_EQ(d->cboOperand2.ListCount(), 1);
    EXPECT_EQ(RTrimBlanks(d->cboOperand2.text), "NAME");
    d->cboOperator.Select(1);
    d->cboOperand2.SetText({});
    d->cboThen.Select(IndexOf(d->cboThen, "END"));
    // Empty String operand 2 leaves two spaces between "<>" and THEN.
    ExpectAccepted(*d, "", "IF NAME <>  THEN END");
    ConditionParm expected;
    expected.Var[0] = Var("NAME");
    expected.Var[1] = Constant(dtStringConst, "");
    expected.Operator = 1;
    expected.Labels[0].set("END");
    EXPECT_EQ(WorkingImage<ConditionParm>(3), ImageOf(expected));
}

TEST_F(DialogTest, ConditionChecksOperandTwoBeforeTheLabelAndKeepsLineNumbers)
{
    ConditionParm stored;
    stored.Var[0] = Var("PRICE");
    stored.Var[1] = Constant(dtDoubleConst, "1.5");
    stored.Operator = 5;
    stored.Labels[0].set("LOOP");
    stored.Labels[1].set("END");
    // Line numbers of the Then and Else labels; the image comparison below shows accepting keeps
    // them.
    stored.LabelLines = {1, 3};
    auto d = OpenModify<frmCondition>(stored, "TEST");
    EXPECT_EQ(d->cboOperand2.text, "1.5");
    EXPECT_EQ(d->cboOperator.text, ">=");
    EXPECT_EQ(d->cboElse.text, "END");
    ExpectAccepted(*d, "TEST", "IF PRICE >= 1.5 THEN LOOP ELSE END");
    EXPECT_EQ(WorkingImage<ConditionParm>(3), ImageOf(stored));

    auto again = OpenModify<frmCondition>(stored, "TEST");
    // Both boxes are emptied, and the focus landing on operand 2 shows it is checked before the
    // Then label.
    again->cboOperand2.SetText("");
    again->cboThen.SetText("");
    ExpectRefused(*again, again->cboOperand2);

    // A String condition stored with "<" shows "=".
    stored.Var[0] = Var("NAME");
    stored.Var[1] = Var("NAME");
    // Operator 2 is outside the String operators "=" and "<>", so the dialog shows "=".
    stored.Operator = 2;
    auto text = OpenModify<frmCondition>(stored);
    EXPECT_EQ(text->cboOperator.text, "=");
}

// ---- Goto, Gosub, Return ----
struct JumpCase {
    // 10 opens Goto, 9 opens Gosub, and any other number opens Return, which has no label box.
    int funcNo;
    std::string label, error; // typed into the label and error boxes
    bool accepted;
    std::string parms;
};
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.funcNo << " '" << c.label << "' '" << c.error << "'"; }

class JumpDialogs : public DialogTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpDialogs, WriteTheirLabels)
{
    const JumpCase& c = GetParam();
    std::unique_ptr<CommandDialog> d;
    // Stays null for Return. That is why every refused case below uses 10 or 9, since
    // ExpectRefused dereferences it.
    ComboBox* labelBox = nullptr;
    ComboBox* errorBox = nullptr;
    switch (c.funcNo) {
    case 10: { auto g = OpenNew<frmGoto>(); labelBox = &g->cboLabel; d = std::move(g); break; }
    case 9: { auto g = OpenNew<frmGosub>(); labelBox = &g->cboLabel; errorBox = &g->cboError; d = std::move(g); break; }
    default: { auto r = OpenNew<frmReturn>(); errorBox = &r->cboError; d = std::move(r); break; }
    }
    if (labelBox)
        labelBox->TypeText(c.label, messages);
    if (errorBox)
        errorBox->TypeText(c.error, messages);
    if (!c.accepted) {
        ExpectRefused(*d, *labelBox);
        return;
    }
    ExpectAccepted(*d, "", c.parms);
}

// Typed labels lose surrounding blanks: "  LOOP " becomes "LOOP". Of 17 typed characters, 15 are
// kept. Return's error label " ERR" keeps its leading blank in the list text.
INSTANTIATE_TEST_SUITE_P(Cases, JumpDialogs, ::testing::Values(
    JumpCase{10, "  LOOP ", "", true, "LOOP"},
    JumpCase{10, "", "", false, ""},
    JumpCase{10, "  ", "", false, ""},
    JumpCase{10, "ABCDEFGHIJKLMNOPQ", "", true, "ABCDEFGHIJKLMNO"}, // a 16th character cannot be typed
    JumpCase{9, "SUB", "", true, "SUB"},
    JumpCase{9, "SUB", "ERR", true, "SUB E=ERR"},
    JumpCase{9, "", "ERR", false, ""},
    JumpCase{14, "", "", true, ""},
    JumpCase{14, "", " ERR", true, " E=ERR"}));

TEST_F(DialogTest, ReturnKeepsItsReservedFieldAndGosubItsLineNumbers)
{
    ReturnParm stored;
    stored.Reserved = 77;
    stored.OnError.Label.set("ERR");
    auto r = OpenModify<frmReturn>(stored);
    EXPECT_EQ(r->cboError.text, "ERR");
    r->cboError.SetText({});
    ExpectAccepted(*r, "", "");
    EXPECT_EQ(app.WorkingParm<ReturnParm>(14).Reserved, 77);

    GosubParm sub;
    sub.GosubLabel.Label.set("LOOP");
    sub.GosubLabel.LineNo = 1;
    auto g = OpenModify<frmGosub>(sub);
    // SetText bypasses the keystroke filter, so the overlong label is caught only when OK is
    // pressed.
    g->cboError.SetText(std::string(16, 'E')); // pasted: too long for a label
    ExpectRefused(*g, g->cboError);
    g->cboError.SetText("END");
    ExpectAccepted(*g, "", "LOOP E=END");
    EXPECT_EQ(app.WorkingParm<GosubParm>(9).GosubLabel.LineNo, 1);
    // The stored Gosub line number is kept. The newly entered error label END reads -1.
    EXPECT_EQ(app.WorkingParm<GosubParm>(9).OnError.LineNo, -1);
}

// ---- Remark ----
TEST_F(DialogTest, RemarkStoresItsTextAsTyped)
{
    auto d = OpenNew<frmRemark>();
    // 13 is Enter: with an empty box the handler returns false and the dialog stays open.
    EXPECT_FALSE(d->txtRemark_KeyPress(13)); // Enter in an empty box: the dialog stays
    EXPECT_TRUE(d->IsOpen());
    d->txtRemark.TypeText(" Say \"hello\"  ", messages);
    EXPECT_TRUE(d->txtRemark_KeyPress(13)); // Enter with text accepts like OK
    EXPECT_FALSE(d->IsOpen());
    // Quotes and leading and trailing blanks reach both the list text and the record unchanged.
    EXPECT_EQ(state->CurParmText, ListText(13, "", " Say \"hello\"  "));
    RemarkParm expected;
    expected.Text.set(" Say \"hello\"  ");
    EXPECT_EQ(WorkingImage<RemarkParm>(13), ImageOf(expected));
}

TEST_F(DialogTest, RemarkTakesFiftyOneCharactersAndRefusesMore)
{
    RemarkParm stored;
    stored.Text.set("old note ");
    auto d = OpenModify<frmRemark>(stored, "NOTE");
    EXPECT_EQ(d->txtRemark.text, "old note ");
    d->txtRemark.SetText({});
    // Typing stops at 51 characters, but a pasted 52 is refused only on OK, as is the control
    // character \a.
    d->txtRemark.TypeText(std::string(52, 'r'), messages);
    EXPECT_EQ(d->txtRemark.text.size(), 51u);
    d->txtRemark.SetText(std::string(52, 'r')); // pasted
    ExpectRefused(*d, d->txtRemark);
    d->txtRemark.SetText("bell\a");
    ExpectRefused(*d, d->txtRemark);
    d->txtRemark.SetText(std::string(51, 'r'));
    ExpectAccepted(*d, "NOTE", std::string(51, 'r'));

    // A new, empty remark is accepted with an empty list text.
    auto empty = OpenNew<frmRemark>();
    ExpectAccepted(*empty, "", "");
}

} // namespace
} // namespace tolmar
