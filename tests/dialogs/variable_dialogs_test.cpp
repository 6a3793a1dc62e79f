// Assign Path, Calculate, Random, Get Date, Get Time, Get Day Of Week and Variable
// Export driven as a user drives them. Expected records are written out byte by byte:
// a Long as four bytes, low byte first; a text field as its text, one NUL and blanks.
#include "app/dialogs/variables/assignpath.h"
#include "app/dialogs/variables/calculate.h"
#include "app/dialogs/variables/dates.h"
#include "app/dialogs/variables/random.h"
#include "app/dialogs/variables/varexport.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/stored_texts.h"

#include <algorithm>
#include <functional>

namespace tolmar {
namespace {

using test::DialogTest;
using test::Field;

// A Long as four bytes, low byte first, as a string so it can be joined with other images.
std::string L(std::int64_t n) { return test::LongBytes(n); }
// A variable image: its type code as a Long, then its name in a 28-byte text field; codes 0, 1 and
// 2 here go with AMOUNT or COUNT, PRICE and NAME, and 8, 9 and 10 with typed Long, Double and
// String constants.
std::string V(Long type, const std::string& name) { return L(type) + Field(name, 28); }
// The image of an unused variable slot: type -1 and an empty name.
const std::string kNoVar = V(-1, "");
// A label reference: the label in a 16-byte text field followed by the Long -1.
std::string LabelRefImage(const std::string& label) { return Field(label, 16) + L(-1); }

// Gives a record's bytes as a string so it can be compared with images built from L, V and Field.
template <class R>
std::string Image(const R& record)
{
    const std::vector<Byte> bytes = ImageOf(record);
    return {bytes.begin(), bytes.end()};
}

// One case of a dialog's table: the line it opens (new, or Modify of a stored record),
// what the user does, and the record bytes and parameter text that OK hands back.
template <class D>
struct Case {
    // Passed to SCOPED_TRACE, so a failure names its case.
    std::string name;
    bool modify = false;
    // Read only when modify is true; new lines start from the function's initial record.
    typename D::Record stored{};
    // May be empty: OK is then pressed on the dialog exactly as opened.
    std::function<void(D&, test::RecordingMessages&)> user;
    std::string bytes;
    std::string parms;
};

class VariableDialogs : public DialogTest {
protected:
    template <class D>
    void Run(const std::vector<Case<D>>& cases)
    {
        for (const Case<D>& c : cases) {
            SCOPED_TRACE(c.name);
            auto d = c.modify ? OpenModify<D>(c.stored, "LBL") : OpenNew<D>();
            if (c.user)
                c.user(*d, messages);
            ExpectAccepted(*d, c.modify ? "LBL" : "", c.parms);
            // The record is read back under the form's own function number, so each dialog is
            // checked against its own record type.
            const std::vector<Byte> image = ImageOf(app.WorkingParm<typename D::Record>(d->Form().funcNo));
            EXPECT_EQ(std::string(image.begin(), image.end()), c.bytes);
        }
    }
    // After refused OKs too, Cancel leaves the record as the dialog loaded it (the line's,
    // or the initial record for a new line) and hands nothing back.
    template <class D>
    void ExpectCancelWritesNothing(D& d)
    {
        using R = typename D::Record;
        const int funcNo = d.Form().funcNo;
        std::vector<Byte> loaded = ImageOf(app.InitialParm<R>(funcNo));
        // For a Modify line the expected record is the line's own parameter buffer, cut to the
        // function's record length, not the initial record.
        if (state->EditLine) {
            const auto& buffer = app.FuncParmBuffer[context_.listIndex];
            loaded.assign(buffer.begin(), buffer.begin() + FuncRecLen(funcNo));
        }
        // Taken before Cancel so the test can show that the parameter text is left as it was.
        const std::string before = state->CurParmText;
        d.CancelClick();
        EXPECT_FALSE(d.IsOpen());
        EXPECT_FALSE(state->ParmOK);
        EXPECT_EQ(state->CurParmText, before);
        EXPECT_EQ(ImageOf(app.WorkingParm<R>(funcNo)), loaded);
    }
    // Two path variables for each of the types 'A', 'B' and 'E'; the dialogs list them in name
    // order, so ARCHIVE comes before EXPDIR.
    void DeclarePaths()
    {
        DeclarePath('A', 0, "EXPDIR");
        DeclarePath('A', 1, "ARCHIVE");
        DeclarePath('B', 0, "MSGDIR");
        DeclarePath('B', 1, "ALTMSG");
        DeclarePath('E', 0, "GEN");
        DeclarePath('E', 1, "BIN");
    }
    // Selects an entry by its text, as a user picking from the list would.
    static void Choose(ComboBox& c, const std::string& text) { c.Select(IndexOf(c, text)); }
    // Clears a box (a combo's text too, so no entry stays chosen) and types into it.
    template <class Box>
    static void Retype(Box& box, const std::string& text, test::RecordingMessages& m)
    {
        // Emptying with SetText skips the key filter, so the filter applies only to the text typed
        // next.
        box.SetText({});
        box.TypeText(text, m);
    }
};

// Strips the trailing blanks that pad some list entries.
std::vector<std::string> Trimmed(const std::vector<std::string>& items)
{
    std::vector<std::string> out;
    for (const std::string& s : items)
        out.push_back(RTrimBlanks(s));
    return out;
}
using Texts = std::vector<std::string>;

// ---- Assign Path ----
AssignPathParm StoredPath(Long type, const std::string& target, const std::string& source)
{
    AssignPathParm r;
    r.PathType = type;
    r.PathVar = {FixedText<28>::of(target), FixedText<28>::of(source)};
    return r;
}

TEST_F(VariableDialogs, AssignPathWritesTheTypeAndBothPathVariables)
{
    DeclarePaths();
    using C = Case<frmAssignPa>;
    Run<frmAssignPa>({
        C{"new line unchanged: the first listed type, its first path variable twice", false, {}, nullptr,
          L(65) + Field("ARCHIVE", 28) + Field("ARCHIVE", 28), "Export:  ARCHIVE = ARCHIVE"},
        C{"new line, Message chosen", false, {},
          [](frmAssignPa& d, auto&) {
              d.SelectPath(IndexOf(d.cboPath, "Message"));
              // Only the target is chosen; the source stays at the first Message variable, ALTMSG.
              Choose(d.cboPathVar[0], "MSGDIR");
          },
          L(66) + Field("MSGDIR", 28) + Field("ALTMSG", 28), "Message:  MSGDIR = ALTMSG"},
        C{"modify unchanged", true, StoredPath(69, "GEN", "BIN"), nullptr,
          L(69) + Field("GEN", 28) + Field("BIN", 28), "General:  GEN = BIN"},
        C{"modify of names no longer declared: the first of the type", true, StoredPath(66, "OLD", "GONE"), nullptr,
          L(66) + Field("ALTMSG", 28) + Field("ALTMSG", 28), "Message:  ALTMSG = ALTMSG"},
        C{"modify, the type changed", true, StoredPath(69, "GEN", "BIN"),
          [](frmAssignPa& d, auto&) { d.SelectPath(IndexOf(d.cboPath, "Export")); },
          L(65) + Field("ARCHIVE", 28) + Field("ARCHIVE", 28), "Export:  ARCHIVE = ARCHIVE"},
    });
}

TEST_F(VariableDialogs, AssignPathListsTheDeclaredTypesAndRefillsBothVariablesWithTheType)
{
    DeclarePaths();
    auto d = OpenModify<frmAssignPa>(StoredPath(69, "GEN", "BIN"));
    // Types are listed by name, not by their letter codes, and only those with declared path
    // variables appear.
    EXPECT_EQ(Trimmed(d->cboPath.items), (Texts{"Export", "General", "Message"}));
    EXPECT_EQ(RTrimBlanks(d->cboPath.text), "General");
    // Only type 'E' variables are offered, in name order.
    EXPECT_EQ(d->cboPathVar[0].items, (Texts{"BIN", "GEN"}));
    EXPECT_EQ(d->cboPathVar[0].text, "GEN");
    EXPECT_EQ(d->cboPathVar[1].text, "BIN");
    d->SelectPath(IndexOf(d->cboPath, "Message"));
    for (const ComboBox& c : d->cboPathVar) {
        EXPECT_EQ(c.items, (Texts{"ALTMSG", "MSGDIR"}));
        EXPECT_EQ(c.listIndex, 0);
    }
    ExpectCancelWritesNothing(*d);
}

// Without a chosen type the record would hold path type 0 and the list text would name
// a type past its table.
TEST_F(VariableDialogs, AssignPathRefusesOkWhileNoPathTypeIsChosen)
{
    DeclarePaths();
    // 'C' has no declared path variable, and 7 and 0 match no type at all, so no type is selected
    // and both variable lists stay empty.
    for (const Long stored : {Long{'C'}, Long{7}, Long{0}}) {
        auto d = OpenModify<frmAssignPa>(StoredPath(stored, "NUM", "NUM"));
        EXPECT_EQ(d->cboPath.listIndex, -1) << stored;
        EXPECT_TRUE(d->cboPathVar[0].items.empty());
        ExpectRefused(*d, d->cboPath);
        d->SelectPath(IndexOf(d->cboPath, "General"));
        // No label was given to OpenModify, so "" comes back; choosing General fills both
        // variables with BIN, its first variable in name order.
        ExpectAccepted(*d, "", "General:  BIN = BIN");
    }
}

// ---- Calculate ----
CalculateParm StoredCalculation(const Variable& result, const Variable& op1, Long op, const Variable& op2,
                                const std::string& label = "")
{
    CalculateParm r;
    r.Var = {result, op1, op2};
    r.Operator = op;
    r.OnError.Label.set(label);
    return r;
}

TEST_F(VariableDialogs, CalculateWritesResultOperandsOperatorAndLabel)
{
    using C = Case<frmCalculate>;
    const Variable price = Var("PRICE"), name = Var("NAME");
    Run<frmCalculate>({
        C{"new line unchanged: the first variable everywhere, plus", false, {}, nullptr,
          V(0, "AMOUNT") + V(0, "AMOUNT") + V(0, "AMOUNT") + L(0) + LabelRefImage(""), "AMOUNT = AMOUNT + AMOUNT"},
        C{"Double result, typed operand, power, variable operand, error label", false, {},
          [](frmCalculate& d, auto& m) {
              d.SelectResult(IndexOf(d.cboResult, "PRICE"));
              // Typed into a Double operand, "2.50" is stored as the Double constant "2.5", its
              // trailing zero dropped.
              Retype(d.cboOperand1, "2.50", m);
              // Index 4 is ^, which exists only in the Double operator list.
              d.cboOperator.Select(4);
              Choose(d.cboOperand2, "COUNT");
              d.cboLabel.TypeText("ERR", m);
          },
          V(1, "PRICE") + V(9, "2.5") + V(0, "COUNT") + L(4) + LabelRefImage("ERR"), "PRICE = 2.5 ^ COUNT E=ERR"},
        C{"Long result: leading zeros dropped, a negative constant", false, {},
          [](frmCalculate& d, auto& m) {
              d.SelectResult(IndexOf(d.cboResult, "COUNT"));
              // "007" is stored and shown as 7; index 3 is the divide operator.
              Retype(d.cboOperand1, "007", m);
              d.cboOperator.Select(3);
              Retype(d.cboOperand2, "-3", m);
          },
          V(0, "COUNT") + V(8, "7") + V(8, "-3") + L(3) + LabelRefImage(""), "COUNT = 7 / -3"},
        C{"String result: always code 5, String constants, an empty one too", false, {},
          [](frmCalculate& d, auto& m) {
              d.SelectResult(IndexOf(d.cboResult, "NAME"));
              // The trailing blank of "Hi " is kept, and an empty String constant is accepted and
              // leaves nothing after the &.
              Retype(d.cboOperand1, "Hi ", m);
              Retype(d.cboOperand2, "", m);
          },
          V(2, "NAME") + V(10, "Hi ") + V(10, "") + L(5) + LabelRefImage(""), "NAME = Hi  &"},
        C{"modify unchanged", true, StoredCalculation(price, Constant(9, "1.5"), 2, Var("COUNT"), "LOOP"), nullptr,
          V(1, "PRICE") + V(9, "1.5") + V(0, "COUNT") + L(2) + LabelRefImage("LOOP"), "PRICE = 1.5 * COUNT E=LOOP"},
        C{"modify of a String result with a Double operand", true, StoredCalculation(name, price, 5, name), nullptr,
          V(2, "NAME") + V(1, "PRICE") + V(2, "NAME") + L(5) + LabelRefImage(""), "NAME = PRICE & NAME"},
        C{"modify of a stored operator past the list: the first", true, StoredCalculation(price, price, 77, price),
          nullptr, V(1, "PRICE") + V(1, "PRICE") + V(1, "PRICE") + L(0) + LabelRefImage(""), "PRICE = PRICE + PRICE"},
    });
}

TEST_F(VariableDialogs, CalculateRefusesBadOperandsAndLabelsInOrder)
{
    auto d = OpenNew<frmCalculate>(); // a Long result
    d->cboOperand1.SetText({});
    // Pasted, so no filter stops the point; both operands are now unfit for a Long result.
    d->cboOperand2.SetText("1.5"); // pasted: no Long
    // Operand 1 is checked first, so the empty box is named before the bad operand 2.
    ExpectRefused(*d, d->cboOperand1);
    d->cboOperand1.TypeText("1.5", messages); // the point cannot be typed
    // The point is dropped, leaving the Long 15.
    EXPECT_EQ(d->cboOperand1.text, "15");
    ExpectRefused(*d, d->cboOperand2);
    d->cboOperand2.SetText("2");
    // Sixteen characters leave no room for the NUL in the 16-byte label field, so the label is
    // refused once both operands pass.
    d->cboLabel.SetText(std::string(16, 'L'));
    ExpectRefused(*d, d->cboLabel);
    ExpectCancelWritesNothing(*d);

    auto s = OpenNew<frmCalculate>();
    s->SelectResult(IndexOf(s->cboResult, "NAME"));
    // A String constant fills a 28-byte field with its NUL, so 27 characters is the limit.
    s->cboOperand1.SetText(std::string(28, 'x')); // one more than the field holds
    ExpectRefused(*s, s->cboOperand1);
    s->cboOperand1.SetText(std::string(27, 'x'));
    // A tab is refused even in a String constant.
    s->cboOperand2.SetText("tab\there");
    ExpectRefused(*s, s->cboOperand2);
    s->cboOperand2.SetText("ok");
    ExpectAccepted(*s, "", "NAME = " + std::string(27, 'x') + " & ok");
}

TEST_F(VariableDialogs, CalculateOperandAndOperatorListsFollowTheResultsType)
{
    const Texts longDouble{"AMOUNT", "COUNT", "PRICE"};
    const Texts all{"AMOUNT", "COUNT", "NAME", "PRICE"};
    const Texts longOps{"+", "-", "*", "/"};
    const Texts doubleOps{"+", "-", "*", "/", "^"};
    // Checks both operand lists and texts together, and the operator list with its shown entry.
    const auto expectLists = [](const frmCalculate& d, const Texts& operands, const std::string& shown,
                                const Texts& ops, const std::string& op) {
        EXPECT_EQ(d.cboOperand1.items, operands);
        EXPECT_EQ(d.cboOperand2.items, operands);
        EXPECT_EQ(d.cboOperand1.text, shown);
        EXPECT_EQ(d.cboOperand2.text, shown);
        EXPECT_EQ(d.cboOperator.items, ops);
        EXPECT_EQ(d.cboOperator.text, op);
    };
    {
        SCOPED_TRACE("new line, Long result");
        auto d = OpenNew<frmCalculate>();
        expectLists(*d, longDouble, "AMOUNT", longOps, "+");
        d->cboOperator.Select(3);
        d->cboOperand1.SetText("5");
        SCOPED_TRACE("to another Long: operands and operator stay");
        // Between two Long results the operand texts and the operator are kept.
        d->SelectResult(IndexOf(d->cboResult, "COUNT"));
        EXPECT_EQ(d->cboOperand1.text, "5");
        EXPECT_EQ(d->cboOperand2.text, "AMOUNT");
        EXPECT_EQ(d->cboOperator.text, "/");
        SCOPED_TRACE("to a Double: Long and Double variables, the operator kept");
        d->SelectResult(IndexOf(d->cboResult, "PRICE"));
        // For a Double result, operands are reset to the new result variable and the operator / is
        // kept.
        expectLists(*d, longDouble, "PRICE", doubleOps, "/");
        d->cboOperator.Select(4);
        SCOPED_TRACE("Double to Long with ^: Long variables only, plus");
        // ^ has no place in the Long list, so the operator falls back to plus and the operands
        // reset to AMOUNT.
        d->SelectResult(IndexOf(d->cboResult, "AMOUNT"));
        expectLists(*d, Texts{"AMOUNT", "COUNT"}, "AMOUNT", longOps, "+");
        SCOPED_TRACE("to a String: every variable, only &");
        d->SelectResult(IndexOf(d->cboResult, "NAME"));
        expectLists(*d, all, "NAME", Texts{"&"}, "&");
    }
    {
        SCOPED_TRACE("modify: Long and String results");
        // A stored Double operand and the constant 4 are shown as stored under a Long result.
        auto l = OpenModify<frmCalculate>(StoredCalculation(Var("COUNT"), Var("PRICE"), 1, Constant(8, "4")));
        EXPECT_EQ(l->cboOperand1.items, longDouble);
        EXPECT_EQ(l->cboOperand1.text, "PRICE");
        EXPECT_EQ(l->cboOperand2.text, "4");
        EXPECT_EQ(l->cboOperator.text, "-");
        auto s = OpenModify<frmCalculate>(StoredCalculation(Var("NAME"), Var("PRICE"), 0, Constant(10, "x")));
        EXPECT_EQ(s->cboOperand1.items, all);
        EXPECT_EQ(s->cboOperand2.items, all);
        EXPECT_EQ(s->cboOperand1.text, "PRICE");
        EXPECT_EQ(s->cboOperand2.text, "x");
        EXPECT_EQ(s->cboOperator.items, Texts{"&"});
    }
    {
        SCOPED_TRACE("new line, String result first");
        // ABC sorts before AMOUNT, so a new line takes it as the result and its type sets the
        // lists.
        Declare(4, dtString, "ABC");
        auto d = OpenNew<frmCalculate>();
        expectLists(*d, Texts{"ABC", "AMOUNT", "COUNT", "NAME"}, "ABC", Texts{"&"}, "&");
        d->cboOperand1.SetText({});
        // Unlike a Long operand, a String operand takes the point.
        d->cboOperand1.TypeText("a.b", messages); // a String takes any name character
        EXPECT_EQ(d->cboOperand1.text, "a.b");
    }
    {
        SCOPED_TRACE("new line, Double result first");
        Declare(4, dtDouble, "ABC");
        auto d = OpenNew<frmCalculate>();
        // With a Double first, the ^ operator is offered and plus is preselected.
        expectLists(*d, Texts{"ABC", "AMOUNT", "COUNT", "PRICE"}, "ABC", doubleOps, "+");
    }
}

// ---- Random ----
RandomParm StoredRandom(const Variable& v, Long lower, Long upper)
{
    RandomParm r;
    r.Var = v;
    r.Lower = lower;
    r.Upper = upper;
    return r;
}

TEST_F(VariableDialogs, RandomWritesTheVariableAndItsBounds)
{
    using C = Case<frmRandom>;
    const auto bounds = [](std::string lower, std::string upper) {
        // Builds a user step that empties both bound boxes and types the given bounds through the
        // filter.
        return [lower, upper](frmRandom& d, auto& m) {
            Retype(d.txtLower, lower, m);
            Retype(d.txtUpper, upper, m);
        };
    };
    Run<frmRandom>({
        C{"new line, the widest bounds", false, {}, bounds("0", "32767"), V(0, "AMOUNT") + L(0) + L(32767),
          "0 <= AMOUNT <= 32767"},
        C{"leading zeros dropped", false, {},
          [bounds](frmRandom& d, auto& m) {
              bounds("007", "10")(d, m);
              Choose(d.cboVariable, "COUNT");
          },
          V(0, "COUNT") + L(7) + L(10), "7 <= COUNT <= 10"},
        C{"modify unchanged", true, StoredRandom(Var("COUNT"), 1, 6), nullptr, V(0, "COUNT") + L(1) + L(6),
          "1 <= COUNT <= 6"},
        C{"modify of a variable no longer a Long: the first Long", true, StoredRandom(Var("PRICE"), 2, 3), nullptr,
          V(0, "AMOUNT") + L(2) + L(3), "2 <= AMOUNT <= 3"},
    });
}

TEST_F(VariableDialogs, RandomRefusesMissingAndWrongBoundsInOrder)
{
    auto d = OpenNew<frmRandom>();
    EXPECT_EQ(d->txtLower.text, "");
    EXPECT_EQ(d->txtUpper.text, "");
    // Both bounds open empty, and OK names the lower box first.
    ExpectRefused(*d, d->txtLower);
    struct Bounds {
        std::string lower, upper;
        bool upperRefused;
    };
    // A missing, equal, smaller or too large upper bound, or one ending in a newline, is refused
    // at the upper box; a lower bound with letters, a sign or six digits is refused at the lower
    // box.
    for (const Bounds& b : {Bounds{"5", "", true}, Bounds{"5", "5", true}, Bounds{"9", "3", true},
                            Bounds{"0", "32768", true}, Bounds{"abc", "9", false}, Bounds{"-1", "9", false},
                            Bounds{"123456", "9", false}, Bounds{"1", "9\n", true}}) {
        SCOPED_TRACE(b.lower + " " + b.upper);
        d->txtLower.SetText(b.lower); // pasted: no filter
        d->txtUpper.SetText(b.upper);
        // The cast gives both branches of ?: one type, Control.
        ExpectRefused(*d, b.upperRefused ? static_cast<const Control&>(d->txtUpper) : d->txtLower);
    }
    // Only digits can be typed, five at most.
    Retype(d->txtLower, "-1.5", messages);
    EXPECT_EQ(d->txtLower.text, "15");
    Retype(d->txtUpper, "987654", messages);
    EXPECT_EQ(d->txtUpper.text, "98765");
    // The lower bound 15 now passes, but 98765 is above 32767, so the upper box is named.
    ExpectRefused(*d, d->txtUpper);
    ExpectCancelWritesNothing(*d);
}

// ---- Get Date, Get Time, Get Day Of Week ----
ChoiceVarParm StoredChoice(Long choice, const Variable& v)
{
    ChoiceVarParm r;
    r.Choice = choice;
    r.Var = v;
    return r;
}

TEST_F(VariableDialogs, GetDateWritesTheFormatWithItsBlanks)
{
    using C = Case<frmGetDate>;
    Run<frmGetDate>({
        C{"new line unchanged", false, {}, nullptr, L(0) + V(0, "AMOUNT"), "AMOUNT=YYYYMMDD "},
        C{"DD into a String", false, {},
          [](frmGetDate& d, auto&) {
              // Index 8, the last format, is DD; a String variable is allowed.
              d.cboFormat.Select(8);
              Choose(d.cboVariable, "NAME");
          },
          L(8) + V(2, "NAME"), "NAME=DD       "},
        C{"modify unchanged", true, StoredChoice(4, Var("COUNT")), nullptr, L(4) + V(0, "COUNT"), "COUNT=YYMM     "},
        C{"modify of a format past the table: the first", true, StoredChoice(9, Var("COUNT")), nullptr,
          L(0) + V(0, "COUNT"), "COUNT=YYYYMMDD "},
        C{"modify of a Double variable: the first Long or String", true, StoredChoice(2, Var("PRICE")), nullptr,
          L(2) + V(0, "AMOUNT"), "AMOUNT=YYYY     "},
    });
    auto d = OpenNew<frmGetDate>();
    EXPECT_EQ(d->cboFormat.items, (Texts{"YYYYMMDD ", "YYYYMM   ", "YYYY     ", "YYMMDD   ", "YYMM     ", "YY       ",
                                         "MMDD     ", "MM       ", "DD       "}));
    EXPECT_EQ(d->cboVariable.items, (Texts{"AMOUNT", "COUNT", "NAME"}));
    ExpectCancelWritesNothing(*d);
}

TEST_F(VariableDialogs, GetTimeOffersTheTenFormatsInTableOrder)
{
    using C = Case<frmGetTime>;
    Run<frmGetTime>({
        C{"new line unchanged", false, {}, nullptr, L(0) + V(0, "AMOUNT"), "AMOUNT=HHMMSSXX "},
        C{"MMSS", false, {},
          [](frmGetTime& d, auto&) {
              // MMSS is the tenth entry, stored as code 9.
              d.cboFormat.Select(IndexOf(d.cboFormat, "MMSS"));
              Choose(d.cboVariable, "COUNT");
          },
          L(9) + V(0, "COUNT"), "COUNT=MMSS     "},
        C{"modify unchanged", true, StoredChoice(6, Var("NAME")), nullptr, L(6) + V(2, "NAME"), "NAME=XX       "},
        C{"modify of a negative format: the first", true, StoredChoice(-1, Var("NAME")), nullptr,
          L(0) + V(2, "NAME"), "NAME=HHMMSSXX "},
    });
    auto d = OpenNew<frmGetTime>();
    EXPECT_EQ(Trimmed(d->cboFormat.items),
              (Texts{"HHMMSSXX", "HHMMSS", "HHMM", "HH", "MM", "SS", "XX", "SSXX", "MMSSXX", "MMSS"}));
    ExpectCancelWritesNothing(*d);
}

TEST_F(VariableDialogs, GetDayOfWeekWritesTheNumbering)
{
    using C = Case<frmGetDayOfWeek>;
    Run<frmGetDayOfWeek>({
        C{"new line unchanged: Monday first", false, {}, nullptr, L(0) + V(0, "AMOUNT"),
          "AMOUNT   1=Monday, 2=Tuesday ... 7=Sunday"},
        C{"Sunday first", false, {},
          [](frmGetDayOfWeek& d, auto&) {
              // Numbering 1 starts the week on Sunday.
              d.SelectNumbering(1);
              Choose(d.cboVariable, "NAME");
          },
          L(1) + V(2, "NAME"), "NAME   1=Sunday, 2=Monday ... 7=Saturday"},
        C{"modify unchanged", true, StoredChoice(1, Var("COUNT")), nullptr, L(1) + V(0, "COUNT"),
          "COUNT   1=Sunday, 2=Monday ... 7=Saturday"},
        C{"modify of a choice past the two: Monday first", true, StoredChoice(2, Var("COUNT")), nullptr,
          L(0) + V(0, "COUNT"), "COUNT   1=Monday, 2=Tuesday ... 7=Sunday"},
    });
    auto m = OpenModify<frmGetDayOfWeek>(StoredChoice(1, Var("COUNT")));
    // The option buttons follow the stored choice, and selecting one clears the other.
    EXPECT_FALSE(m->optNumbering[0].checked);
    EXPECT_TRUE(m->optNumbering[1].checked);
    m->SelectNumbering(0);
    EXPECT_TRUE(m->optNumbering[0].checked);
    EXPECT_FALSE(m->optNumbering[1].checked);
    ExpectCancelWritesNothing(*m);
}

// ---- Variable Export ----
std::string ExportImage(const std::vector<std::pair<Long, std::string>>& exported, Long separator, Long delimiter,
                        const std::string& path, const std::string& file, const std::string& label)
{
    std::string image;
    // Always 25 variable slots; unused ones take the empty-variable image.
    for (std::size_t k = 0; k < 25; ++k)
        image += k < exported.size() ? V(exported[k].first, exported[k].second) : kNoVar;
    // Then separator and delimiter codes, the path name in a 28-byte field, the file variable
    // image and the error label.
    return image + L(separator) + L(delimiter) + Field(path, 28) + file + LabelRefImage(label);
}

void ExpectWarning(const test::ShownMessage& m, const std::string& text, const std::string& title, MsgButtons buttons)
{
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.buttons, buttons);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
}

void Add(frmVarExp& d, const std::string& name)
{
    const std::vector<std::string>& items = d.lstVariable.items;
    const auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end()) << "no defined variable " << name;
    // Selecting the entry first is needed, since Add takes whatever is selected in the defined
    // list.
    d.lstVariable_Click(static_cast<int>(it - items.begin()));
    d.cmdAdd_Click();
}

VarExpParm StoredExport(const std::vector<Variable>& exported, Long separator, Long delimiter, const Variable& file)
{
    VarExpParm r;
    for (std::size_t k = 0; k < exported.size(); ++k)
        r.ExpVar[k] = exported[k];
    r.FieldSeparator = separator;
    r.TextDelimiter = delimiter;
    // Every stored export uses EXPDIR as its path.
    r.ExportPath.set("EXPDIR");
    r.FileVar = file;
    return r;
}

TEST_F(VariableDialogs, VariableExportWritesTheListInOrderAndItsSettings)
{
    DeclarePaths();
    using C = Case<frmVarExp>;
    Run<frmVarExp>({
        C{"new line, one variable, the rest as offered", false, {},
          [](frmVarExp& d, auto&) { Add(d, "NAME"); },
          ExportImage({{2, "NAME"}}, 0, 0, "ARCHIVE", V(0, "AMOUNT"), ""),
          "ARCHIVE\\AMOUNT Exp=NAME  FS=,  TD=\""},
        C{"typed file name, separator ;, no delimiter", false, {},
          [](frmVarExp& d, auto& m) {
              Add(d, "COUNT");
              Add(d, "PRICE");
              d.cboFieldSeparator.Select(1);
              d.cboTextDelimiter.Select(2);
              Choose(d.cboPathVar, "EXPDIR");
              // A typed file name is stored as a String constant, code 10.
              Retype(d.cboVariable, "OUT.TXT", m);
              d.cboLabel.TypeText("ERR", m);
          },
          ExportImage({{0, "COUNT"}, {1, "PRICE"}}, 1, 2, "EXPDIR", V(10, "OUT.TXT"), "ERR"),
          "EXPDIR\\OUT.TXT Exp=COUNT & PRICE  FS=;  TD=None E=ERR"},
        C{"Space and a double quote; a file name of blanks", false, {},
          [](frmVarExp& d, auto& m) {
              Add(d, "AMOUNT");
              d.cboFieldSeparator.Select(2);
              // The two blanks are kept, not trimmed, and accepted as a file name.
              Retype(d.cboVariable, "  ", m);
          },
          ExportImage({{0, "AMOUNT"}}, 2, 0, "ARCHIVE", V(10, "  "), ""), "ARCHIVE\\   Exp=AMOUNT  FS=Space  TD=\""},
        C{"modify unchanged, exported names no longer declared keep their types", true,
          StoredExport({Var("NAME"), Constant(1, "GONE"), Var("COUNT")}, 3, 1, Var("NAME")), nullptr,
          ExportImage({{2, "NAME"}, {1, "GONE"}, {0, "COUNT"}}, 3, 1, "EXPDIR", V(2, "NAME"), ""),
          "EXPDIR\\NAME Exp=NAME & GONE & COUNT  FS=Tab  TD='"},
        C{"modify of a separator and a delimiter past their tables: the first", true,
          StoredExport({Var("NAME")}, 5, -1, Constant(10, "F")), nullptr,
          ExportImage({{2, "NAME"}}, 0, 0, "EXPDIR", V(10, "F"), ""), "EXPDIR\\F Exp=NAME  FS=,  TD=\""},
    });
}

TEST_F(VariableDialogs, VariableExportOpensWithTheDefinedListAndItsTypes)
{
    DeclarePaths();
    auto d = OpenNew<frmVarExp>();
    EXPECT_EQ(d->lstVariable.items, (Texts{"AMOUNT", "COUNT", "NAME", "PRICE"}));
    // The hidden type list runs parallel to the names, each code padded with a blank.
    EXPECT_EQ(d->lstDataType.items, (Texts{" 0", " 0", " 2", " 1"}));
    EXPECT_EQ(d->lstVariable.listIndex, 0);
    EXPECT_TRUE(d->optDataType[0].checked);
    EXPECT_TRUE(d->lstExpVariable.items.empty());
    EXPECT_FALSE(d->cmdDelete.enabled);
    EXPECT_EQ(d->cboFieldSeparator.items, (Texts{",", ";", "Space", "Tab", "None"}));
    EXPECT_EQ(d->cboTextDelimiter.items, (Texts{"\"", "'", "None"}));
    EXPECT_EQ(d->cboPathVar.items, (Texts{"ARCHIVE", "EXPDIR"}));
    EXPECT_EQ(d->cboVariable.items, (Texts{"AMOUNT", "COUNT", "NAME", "PRICE"}));
    EXPECT_EQ(d->cboLabel.text, "");

    // The six option buttons are one group.
    d->lstVariable_Click(3);
    EXPECT_TRUE(d->optDataType[1].checked);
    Add(*d, "NAME");
    // Adding NAME checks the String export option and clears the defined-type option, since all
    // six form one group.
    EXPECT_TRUE(d->optExpDataType[2].checked);
    EXPECT_FALSE(d->optDataType[1].checked);
    d->lstVariable_Click(1);
    EXPECT_TRUE(d->optDataType[0].checked);
    EXPECT_FALSE(d->optExpDataType[2].checked);
}

TEST_F(VariableDialogs, VariableExportInsertsBeforeTheSelectedEntryAndRefusesDuplicates)
{
    DeclarePaths();
    auto d = OpenNew<frmVarExp>();
    Add(*d, "COUNT");
    Add(*d, "PRICE");
    // Selecting an export entry enables Delete, and the next Add inserts before that entry.
    d->lstExpVariable_Click(1);
    EXPECT_TRUE(d->cmdDelete.enabled);
    Add(*d, "NAME");
    EXPECT_EQ(d->lstExpVariable.items, (Texts{"COUNT", "NAME", "PRICE"}));
    EXPECT_EQ(d->lstExpDataType.items, (Texts{" 0", " 2", " 1"}));
    // After the insert nothing is selected and focus goes back to the defined list.
    EXPECT_EQ(d->SelectedExport(), -1);
    EXPECT_EQ(d->Focus(), &d->lstVariable);
    Add(*d, "AMOUNT"); // nothing selected: appended
    EXPECT_EQ(d->lstExpVariable.items, (Texts{"COUNT", "NAME", "PRICE", "AMOUNT"}));

    d->lstExpVariable_Click(0);
    // A duplicate is refused wherever it stands, with a warning and the list left unchanged.
    Add(*d, "NAME"); // wherever it stands
    ASSERT_EQ(messages.shown.size(), 1u);
    ExpectWarning(messages.shown[0], "Variable NAME exist already.", "Variable add error", MsgButtons::Ok);
    EXPECT_EQ(d->lstExpVariable.items, (Texts{"COUNT", "NAME", "PRICE", "AMOUNT"}));

    // A double click on a defined variable adds it; on an export entry it only unselects.
    d->lstExpVariable_Click(1);
    d->lstExpVariable_DblClick();
    EXPECT_EQ(d->SelectedExport(), -1);
    // ZED sorts after the four fixture variables, so it is at index 4.
    Declare(9, dtLong, "ZED");
    auto e = OpenNew<frmVarExp>();
    e->lstVariable_DblClick(4);
    EXPECT_EQ(e->lstExpVariable.items, (Texts{"ZED"}));
    ExpectAccepted(*e, "", "ARCHIVE\\AMOUNT Exp=ZED  FS=,  TD=\"");
}

TEST_F(VariableDialogs, VariableExportDeleteAndClear)
{
    DeclarePaths();
    auto d = OpenNew<frmVarExp>();
    Add(*d, "COUNT");
    Add(*d, "NAME");
    // With no entry selected, Delete only beeps.
    d->cmdDelete_Click(); // nothing selected
    EXPECT_EQ(messages.beeps, 1);
    d->lstExpVariable_Click(0);
    d->cmdDelete_Click();
    EXPECT_EQ(d->lstExpVariable.items, (Texts{"NAME"}));
    EXPECT_EQ(d->lstExpDataType.items, (Texts{" 2"}));
    EXPECT_FALSE(d->cmdDelete.enabled);
    EXPECT_EQ(d->Focus(), &d->lstVariable);

    // The first Clear is answered Cancel and keeps the list; the second is answered Ok and empties
    // it.
    messages.answers = {MsgResult::Cancel, MsgResult::Ok};
    d->cmdClear_Click();
    EXPECT_EQ(d->lstExpVariable.items, (Texts{"NAME"}));
    d->lstExpVariable_Click(0);
    d->cmdClear_Click();
    ASSERT_EQ(messages.shown.size(), 2u);
    ExpectWarning(messages.shown[0], "Clear all the export variables ?", "Confirm clear", MsgButtons::OkCancel);
    EXPECT_TRUE(d->lstExpVariable.items.empty());
    EXPECT_TRUE(d->lstExpDataType.items.empty());
    EXPECT_FALSE(d->cmdDelete.enabled);
    // With no export variable left, OK is refused at the export list.
    ExpectRefused(*d, d->lstExpVariable); // an empty export list
    ExpectCancelWritesNothing(*d);
}

TEST_F(VariableDialogs, VariableExportTakesTwentyFiveVariablesAndNoMore)
{
    DeclarePaths();
    // Twenty-two more Longs make 26 defined variables, one more than the 25 slots.
    for (int k = 0; k < 22; ++k)
        Declare(10 + k, dtLong, "V" + std::to_string(10 + k));
    auto d = OpenNew<frmVarExp>();
    ASSERT_EQ(d->lstVariable.items.size(), 26u);
    for (int k = 0; k < 26; ++k) {
        d->lstVariable_Click(k);
        d->cmdAdd_Click();
    }
    EXPECT_EQ(d->lstExpVariable.items.size(), 25u);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Only the 26th Add fails, with one warning.
    ExpectWarning(messages.shown[0], "Maximum number of export variables are  25", "Export variable add error",
                  MsgButtons::Ok);
    ASSERT_TRUE(d->OkClick());
    const VarExpParm& r = app.WorkingParm<VarExpParm>(17);
    // The 25th slot holds V30, the last one added before the limit.
    EXPECT_EQ(Image(r.ExpVar[24]), V(0, "V30")); // AMOUNT, COUNT, NAME, PRICE, then V10 to V30
    EXPECT_EQ(Image(r.ExpVar[0]), V(0, "AMOUNT"));
}

TEST_F(VariableDialogs, VariableExportRefusesOkInOrder)
{
    DeclarePaths();
    auto d = OpenNew<frmVarExp>();
    d->cboVariable.SetText({});
    d->cboLabel.SetText(std::string(16, 'L'));
    // Both the file name and the label are bad, but an empty export list is checked first.
    ExpectRefused(*d, d->lstExpVariable);
    Add(*d, "NAME");
    // Then the file name is checked: empty, too long for its field, or holding a control
    // character.
    ExpectRefused(*d, d->cboVariable); // an empty file name
    d->cboVariable.SetText(std::string(28, 'f'));
    ExpectRefused(*d, d->cboVariable); // longer than its field
    d->cboVariable.SetText("a\x01");
    ExpectRefused(*d, d->cboVariable); // a control character
    d->cboVariable.SetText(std::string(27, 'f'));
    // The label is checked only after the file name passes.
    ExpectRefused(*d, d->cboLabel);
    d->cboLabel.SetText(" END ");
    // The label text handed back comes from txtLabel, taken unfiltered with its quote, while the "
    // END " in cboLabel is stored trimmed to END.
    d->txtLabel.TypeText("a\"b", messages); // no filter in this dialog's label box
    ExpectAccepted(*d, "a\"b", "ARCHIVE\\" + std::string(27, 'f') + " Exp=NAME  FS=,  TD=\" E=END");
}

} // namespace
} // namespace tolmar
