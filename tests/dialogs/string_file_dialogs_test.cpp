// Trim, Len, Right, Left and In String, Check Path, Check File and Delete File driven as a
// user drives them. Record images are written out byte by byte from the record layouts:
// a Long is four bytes, low byte first; a text field is the text, one NUL, then blanks.
#include "app/dialogs/variables/filechecks.h"
#include "app/dialogs/variables/strings.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"
#include "tests/support/stored_texts.h"

#include <functional>
#include <optional>

namespace tolmar {
namespace {

using test::RecordImage;

// Action texts in list lines are padded to the width of "Leading & trailing " (21 characters):
// "A=Leading" is 9 characters plus these 12 blanks, and "A=Trailing" is 10 plus the 11 below.
const std::string kBlanks12(12, ' ');
const std::string kBlanks11(11, ' ');

// Fixture that adds String and path variables to the dialog fixture's own, then drives each dialog
// from a table of cases. Each case opens a fresh dialog, acts as the user, presses OK, and
// compares both the list text handed back and the bytes of the working record.
class StringFileDialogs : public test::DialogTest {
protected:
    StringFileDialogs()
    {
        // Besides the fixture's PRICE, COUNT, NAME and AMOUNT: String variables that the
        // sorted lists show as CITY, NAME, TEXT and the unsorted ones as NAME, TEXT, CITY.
        Declare(4, dtString, "TEXT");
        // CITY sits in the highest slot, so sorted lists put it first and slot-order lists put it
        // last. New Trim, Right and Left lines therefore default to CITY, while the file name box
        // of Check File and Delete File defaults to NAME.
        Declare(5, dtString, "CITY");
        // Path variables of the types Export, Message and General; the Message ones in slot
        // order MsgDir, Alpha.
        DeclarePath('B', 0, "MsgDir");
        // Alpha sorts before MsgDir but has the later slot, so the Message list can only show
        // MsgDir first if it is in slot order, as the path tests below expect.
        DeclarePath('B', 1, "Alpha");
        // The record images write these types as the Longs 69 for General ('E'), 66 for Message
        // ('B') and 65 for Export ('A'), the character codes of the letters. No 'C' (Number) or
        // 'D' (Voice) path variable is declared here.
        DeclarePath('E', 0, "GenDir");
        DeclarePath('A', 0, "ExpDir");
    }

    // One case of a dialog's table: a new line or Modify of a stored line, what the user
    // does, and what OK hands back.
    template <class D>
    struct Case {
        // Shown by SCOPED_TRACE, so a failure names the case.
        const char* name;
        // Left empty, the case opens a new line instead.
        std::optional<typename D::Record> stored; // Modify of a line labelled "MOD"
        // Runs on the open dialog before OK is pressed; an empty lambda tests the dialog exactly
        // as it opens.
        std::function<void(D&)> user;
        // The list text OK must hand back. For Modify, ExpectAccepted also gets the label "MOD".
        std::string parms;
        // Compared byte for byte with the working record of the dialog's own function number after
        // OK.
        RecordImage image;
    };

    // Cases share one fixture, so a case sees whatever earlier cases left in the working records.
    // Each case's image must therefore be complete, and it is checked against the record the
    // dialog just wrote.
    template <class D>
    void Run(const std::vector<Case<D>>& cases)
    {
        for (const Case<D>& c : cases) {
            SCOPED_TRACE(c.name);
            auto d = c.stored ? OpenModify<D>(*c.stored, "MOD") : OpenNew<D>();
            c.user(*d);
            ExpectAccepted(*d, c.stored ? "MOD" : "", c.parms);
            EXPECT_EQ(WorkingImage<typename D::Record>(d->Form().funcNo), c.image.bytes);
        }
    }

    // Clearing first makes the keys replace the box's text rather than add to it. TypeText sends
    // them through the box's key filter, so refused keys drop out, unlike SetText, which the tests
    // use for pasted text that only OK checks.
    static void Type(ComboBox& box, const std::string& text, test::RecordingMessages& m)
    {
        box.SetText({});
        box.TypeText(text, m);
    }
    // Builds a reference of the given type to any name, declared or not, so a stored record can
    // point at a variable such as "GONE" that no list holds.
    static Variable Named(Long type, const std::string& name) { return Constant(type, name); }
    // List texts and items carry trailing padding (see the path type box below), so comparisons
    // drop it first.
    static std::string Shown(const ComboBox& c) { return RTrimBlanks(c.text); }
    static std::vector<std::string> Items(const ComboBox& c)
    {
        std::vector<std::string> items;
        for (const std::string& i : c.items)
            items.push_back(RTrimBlanks(i));
        return items;
    }
};

using Strings = std::vector<std::string>;

// ---- Trim String ----
TEST_F(StringFileDialogs, TrimStringWritesItsActionAndOperands)
{
    // Action 1 shows as "Trailing". The source is a typed text, not a variable.
    TrimStrParm typed;
    typed.Action = 1;
    typed.Var = {Var("NAME"), Constant(dtStringConst, "abc")};
    // Action 7 matches no option and GONE is no declared String. On Modify the dialog falls back
    // to Leading and to CITY, the first sorted String, but keeps the typed source "abc".
    TrimStrParm damaged = typed;
    damaged.Action = 7;
    damaged.Var[0] = Named(dtString, "GONE");
    Run<frmTrimStr>({
        {"new line as it opens", {}, [](frmTrimStr&) {},
         "CITY = TRIM( CITY )  A=Leading & trailing ", RecordImage().Long(2).Var(2, "CITY").Var(2, "CITY")},
        {"leading, a typed text kept as typed", {}, [&](frmTrimStr& d) {
             // Option 0 is Leading. It is written as Long(0), replacing the default 2.
             d.optAction_Click(0);
             d.cboResult.Select(IndexOf(d.cboResult, "NAME"));
             // The blanks are kept both in the list text, "TRIM(   hi  )" being "( " + "  hi " + "
             // )", and in the record.
             Type(d.cboSource, "  hi ", messages);
         },
         "NAME = TRIM(   hi  )  A=Leading" + kBlanks12, RecordImage().Long(0).Var(2, "NAME").Var(10, "  hi ")},
        {"trailing, an empty typed text", {}, [&](frmTrimStr& d) {
             d.optAction_Click(1);
             // An empty typed text is accepted and written as an empty text operand.
             Type(d.cboSource, "", messages);
         },
         "CITY = TRIM(  )  A=Trailing" + kBlanks11, RecordImage().Long(1).Var(2, "CITY").Var(10, "")},
        {"quotes and a 28th character cannot be typed", {}, [&](frmTrimStr& d) {
             // The key filter drops the quote, and of the 28 x's only 27 get in. The case shows
             // that 27 characters is the most the source box takes.
             Type(d.cboSource, "\"" + std::string(28, 'x'), messages);
         },
         "CITY = TRIM( " + std::string(27, 'x') + " )  A=Leading & trailing ",
         RecordImage().Long(2).Var(2, "CITY").Var(10, std::string(27, 'x'))},
        {"modify keeps a typed text", typed, [](frmTrimStr&) {},
         "NAME = TRIM( abc )  A=Trailing" + kBlanks11, RecordImage().Long(1).Var(2, "NAME").Var(10, "abc")},
        {"modify of an action and a result no list has", damaged, [](frmTrimStr&) {},
         "CITY = TRIM( abc )  A=Leading" + kBlanks12, RecordImage().Long(0).Var(2, "CITY").Var(10, "abc")},
    });
}

// A new Trim line opens on option 2, Leading & trailing. This matches the Long(2) that opens a new
// line's image above.
TEST_F(StringFileDialogs, TrimStringShowsOneActionAndOffersStringsOnly)
{
    auto d = OpenNew<frmTrimStr>();
    EXPECT_FALSE(d->optAction[0].checked);
    EXPECT_FALSE(d->optAction[1].checked);
    EXPECT_TRUE(d->optAction[2].checked);
    // Clicking one option unchecks the default, so only one action is ever shown checked.
    d->optAction_Click(1);
    EXPECT_EQ(SelectedOption(d->optAction), 1);
    EXPECT_FALSE(d->optAction[2].checked);
    // Neither box offers the Long variables COUNT and AMOUNT. Both list Strings only, sorted.
    EXPECT_EQ(Items(d->cboResult), (Strings{"CITY", "NAME", "TEXT"}));
    EXPECT_EQ(Items(d->cboSource), (Strings{"CITY", "NAME", "TEXT"}));

    TrimStrParm stored;
    stored.Var = {Var("TEXT"), Constant(dtStringConst, "typed")};
    auto m = OpenModify<frmTrimStr>(stored);
    EXPECT_EQ(Shown(m->cboResult), "TEXT");
    // A typed operand comes back as text with no list index (-1), not matched to a list item.
    EXPECT_EQ(m->cboSource.text, "typed");
    EXPECT_EQ(m->cboSource.listIndex, -1);
}

// Pasting skips the key filter, so OK itself must refuse what the field cannot hold. A 28th
// character and a tab are refused, and 27 characters pass.
TEST_F(StringFileDialogs, TrimStringRefusesATextItsFieldCannotHold)
{
    auto d = OpenNew<frmTrimStr>();
    d->cboSource.SetText(std::string(28, 'p')); // pasted
    ExpectRefused(*d, d->cboSource);
    d->cboSource.SetText("tab\there");
    ExpectRefused(*d, d->cboSource);
    d->cboSource.SetText(std::string(27, 'p'));
    ExpectAccepted(*d, "", "CITY = TRIM( " + std::string(27, 'p') + " )  A=Leading & trailing ");
}

// ---- Len String ----
TEST_F(StringFileDialogs, LenStringWritesALongResultOfAText)
{
    // A Long result and a typed text source.
    LenStrParm stored;
    stored.Var = {Var("COUNT"), Constant(dtStringConst, "x y")};
    Run<frmLenStr>({
        {"new line as it opens", {}, [](frmLenStr&) {}, "AMOUNT = LEN( CITY )", RecordImage().Var(0, "AMOUNT").Var(2, "CITY")},
        {"a typed text", {}, [&](frmLenStr& d) {
             // The result box of Len lists only Long variables. AMOUNT sorts first and is the
             // new-line default, as the case above shows.
             d.cboResult.Select(IndexOf(d.cboResult, "COUNT"));
             Type(d.cboSource, "Hello world", messages);
         },
         "COUNT = LEN( Hello world )", RecordImage().Var(0, "COUNT").Var(10, "Hello world")},
        {"a chosen String", {}, [&](frmLenStr& d) { d.cboSource.Select(IndexOf(d.cboSource, "TEXT")); },
         "AMOUNT = LEN( TEXT )", RecordImage().Var(0, "AMOUNT").Var(2, "TEXT")},
        {"modify keeps a typed text", stored, [](frmLenStr&) {}, "COUNT = LEN( x y )", RecordImage().Var(0, "COUNT").Var(10, "x y")},
    });
}

TEST_F(StringFileDialogs, LenStringOffersLongResultsAndStringTexts)
{
    auto d = OpenNew<frmLenStr>();
    EXPECT_EQ(Items(d->cboResult), (Strings{"AMOUNT", "COUNT"}));
    EXPECT_EQ(Items(d->cboSource), (Strings{"CITY", "NAME", "TEXT"}));
    // A control character pasted into the source is refused when OK is pressed.
    d->cboSource.SetText("bell\a");
    ExpectRefused(*d, d->cboSource);
}

// ---- Right, Left and In String ----
TEST_F(StringFileDialogs, RightAndLeftStringTakeACount)
{
    // The third operand is a typed Long constant. The same record type serves Right, Left and In
    // String.
    SubStrParm typed;
    typed.Var = {Var("TEXT"), Constant(dtStringConst, "abc"), Constant(dtLongConst, "12")};
    Run<frmRightStr>({
        {"new line as it opens", {}, [](frmRightStr&) {}, "CITY = RIGHT( CITY , AMOUNT )",
         RecordImage().Var(2, "CITY").Var(2, "CITY").Var(0, "AMOUNT")},
        {"a typed count", {}, [&](frmRightStr& d) {
             d.cboResult.Select(IndexOf(d.cboResult, "NAME"));
             d.cboText.Select(IndexOf(d.cboText, "NAME"));
             // A typed count is written as a typed Long constant, not as a variable.
             Type(d.cboSecond, "3", messages);
         },
         "NAME = RIGHT( NAME , 3 )", RecordImage().Var(2, "NAME").Var(2, "NAME").Var(8, "3")},
        {"a count of 0", {}, [&](frmRightStr& d) { Type(d.cboSecond, "0", messages); },
         "CITY = RIGHT( CITY , 0 )", RecordImage().Var(2, "CITY").Var(2, "CITY").Var(8, "0")},
        {"no minus sign, point or letter in a count", {}, [&](frmRightStr& d) { Type(d.cboSecond, "-5.x", messages); },
         "CITY = RIGHT( CITY , 5 )", RecordImage().Var(2, "CITY").Var(2, "CITY").Var(8, "5")},
        {"a tenth digit cannot be typed", {}, [&](frmRightStr& d) { Type(d.cboSecond, "1234567890", messages); },
         "CITY = RIGHT( CITY , 123456789 )", RecordImage().Var(2, "CITY").Var(2, "CITY").Var(8, "123456789")},
        {"modify keeps typed operands", typed, [](frmRightStr&) {}, "TEXT = RIGHT( abc , 12 )",
         RecordImage().Var(2, "TEXT").Var(10, "abc").Var(8, "12")},
    });
    // Left String shares Right's operand handling; only the function name in the list text
    // differs.
    Run<frmLeftStr>({
        {"a count typed with leading zeros", {}, [&](frmLeftStr& d) {
             Type(d.cboText, "Hello", messages);
             // Leading zeros are dropped from a typed count: "007" is written as "7".
             Type(d.cboSecond, "007", messages);
         },
         "CITY = LEFT( Hello , 7 )", RecordImage().Var(2, "CITY").Var(10, "Hello").Var(8, "7")},
        {"a chosen count", {}, [&](frmLeftStr& d) { d.cboSecond.Select(IndexOf(d.cboSecond, "COUNT")); },
         "CITY = LEFT( CITY , COUNT )", RecordImage().Var(2, "CITY").Var(2, "CITY").Var(0, "COUNT")},
        {"modify keeps typed operands", typed, [](frmLeftStr&) {}, "TEXT = LEFT( abc , 12 )",
         RecordImage().Var(2, "TEXT").Var(10, "abc").Var(8, "12")},
    });
}

TEST_F(StringFileDialogs, InStringTakesASecondText)
{
    // In String's second operand is a text, and its result a Long.
    SubStrParm typed;
    typed.Var = {Var("COUNT"), Constant(dtStringConst, "abc"), Constant(dtStringConst, "b")};
    Run<frmInStr>({
        {"new line as it opens", {}, [](frmInStr&) {}, "AMOUNT = INSTR( CITY , CITY )",
         RecordImage().Var(0, "AMOUNT").Var(2, "CITY").Var(2, "CITY")},
        {"typed texts", {}, [&](frmInStr& d) {
             Type(d.cboText, "Hello", messages);
             // Minus and point pass here because this operand is a text, unlike a Right or Left
             // count, which keeps digits only.
             Type(d.cboSecond, "l-l.", messages);
         },
         "AMOUNT = INSTR( Hello , l-l. )", RecordImage().Var(0, "AMOUNT").Var(10, "Hello").Var(10, "l-l.")},
        {"an empty second text", {}, [&](frmInStr& d) { Type(d.cboSecond, "", messages); },
         "AMOUNT = INSTR( CITY ,  )", RecordImage().Var(0, "AMOUNT").Var(2, "CITY").Var(10, "")},
        {"modify keeps typed operands", typed, [](frmInStr&) {}, "COUNT = INSTR( abc , b )",
         RecordImage().Var(0, "COUNT").Var(10, "abc").Var(10, "b")},
    });
}

TEST_F(StringFileDialogs, TheTwoOperandFunctionsOfferTheirOwnTypes)
{
    // The result and second boxes switch type between Right and In: Right returns a String and
    // takes a Long count, while In returns a Long and takes a second String.
    auto right = OpenNew<frmRightStr>();
    EXPECT_EQ(Items(right->cboResult), (Strings{"CITY", "NAME", "TEXT"}));
    EXPECT_EQ(Items(right->cboText), (Strings{"CITY", "NAME", "TEXT"}));
    EXPECT_EQ(Items(right->cboSecond), (Strings{"AMOUNT", "COUNT"}));
    auto in = OpenNew<frmInStr>();
    EXPECT_EQ(Items(in->cboResult), (Strings{"AMOUNT", "COUNT"}));
    EXPECT_EQ(Items(in->cboText), (Strings{"CITY", "NAME", "TEXT"}));
    EXPECT_EQ(Items(in->cboSecond), (Strings{"CITY", "NAME", "TEXT"}));

    SubStrParm typed;
    typed.Var = {Var("TEXT"), Constant(dtStringConst, "abc"), Constant(dtLongConst, "7")};
    // Left shows both typed operands as plain text with no list index.
    auto m = OpenModify<frmLeftStr>(typed);
    EXPECT_EQ(m->cboText.text, "abc");
    EXPECT_EQ(m->cboText.listIndex, -1);
    EXPECT_EQ(m->cboSecond.text, "7");
    EXPECT_EQ(m->cboSecond.listIndex, -1);
}

// With both operands bad, OK names the text box first. Only when the text is fixed does it move on
// to the count.
TEST_F(StringFileDialogs, RightStringRefusesInTheOrderOfItsOperands)
{
    auto d = OpenNew<frmRightStr>();
    d->cboText.SetText(std::string(28, 't')); // pasted, too long
    d->cboSecond.SetText({});
    ExpectRefused(*d, d->cboText);
    d->cboText.SetText("text");
    ExpectRefused(*d, d->cboSecond); // no count
    // Pasted counts are not filtered by key, so OK refuses a point or letters itself.
    d->cboSecond.SetText("1.5");
    ExpectRefused(*d, d->cboSecond);
    d->cboSecond.SetText("abc");
    ExpectRefused(*d, d->cboSecond);
    d->cboSecond.SetText("4");
    ExpectAccepted(*d, "", "CITY = RIGHT( text , 4 )");

    auto in = OpenNew<frmInStr>();
    // In's second text refuses control characters just as a first text does.
    in->cboSecond.SetText("a\x01");
    ExpectRefused(*in, in->cboSecond);
}

TEST_F(StringFileDialogs, CancelAfterARefusalHandsNothingBack)
{
    SubStrParm stored;
    stored.Var = {Var("TEXT"), Var("NAME"), Constant(dtLongConst, "2")};
    auto d = OpenModify<frmLeftStr>(stored, "KEEP");
    // Saved so the test can show that Cancel leaves the text handed in unchanged.
    const std::string incoming = state->CurParmText;
    // A changed label followed by a refused OK must not leak into the current line once the user
    // cancels.
    d->txtLabel.SetText("NEW");
    d->cboSecond.SetText({});
    ExpectRefused(*d, d->cboSecond);
    d->CancelClick();
    EXPECT_FALSE(d->IsOpen());
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, incoming);
    // The current line's label stays empty. Neither the typed NEW nor anything else is written
    // there.
    EXPECT_EQ(state->CurLine.Label, FixedText<16>{});

    auto t = OpenNew<frmTrimStr>();
    // Clicking Leading and then cancelling must not reach function 44's working record.
    t->optAction_Click(0);
    t->CancelClick();
    EXPECT_FALSE(state->ParmOK);
    // The record still holds action 2 and two empty operands coded -1, not the clicked action 0.
    EXPECT_EQ(WorkingImage<TrimStrParm>(44), RecordImage().Long(2).Var(-1, "").Var(-1, "").bytes);
}

// ---- Check Path ----
TEST_F(StringFileDialogs, CheckPathWritesThePathAndTheLabelsElseFirst)
{
    // Labels[0] is the ELSE label and Labels[1] the THEN label. The image writes LOOP before END,
    // while the list text reads "THEN END ELSE LOOP".
    CheckPathParm stored;
    stored.PathType = 'E';
    stored.PathVar.set("GenDir");
    stored.Labels = {FixedText<16>::of("LOOP"), FixedText<16>::of("END")};
    stored.LabelLines = {4, 7};
    // Message has MsgDir and Alpha but no "Gone". On Modify the dialog falls back to MsgDir, the
    // first in slot order, and keeps the labels and their line numbers.
    CheckPathParm gone = stored;
    gone.PathType = 'B';
    gone.PathVar.set("Gone");
    Run<frmCheckPath>({
        {"new line with a THEN label", {}, [&](frmCheckPath& d) { d.cboThen.TypeText("NODIR", messages); },
         "Export:  IF ExpDir DO NOT EXISTS THEN NODIR",
         RecordImage().Long(65).Text("ExpDir", 28).Text("", 16).Text("NODIR", 16).Long(-1).Long(-1)},
        {"another type and path variable, only an ELSE label", {}, [&](frmCheckPath& d) {
             d.SelectPathType(IndexOf(d.paths.cboPathType, "Message"));
             d.paths.cboPathVar.Select(IndexOf(d.paths.cboPathVar, "Alpha"));
             // With no THEN label the list text reads "THEN CONTINUE".
             d.cboElse.TypeText("GOON", messages);
         },
         "Message:  IF Alpha DO NOT EXISTS THEN CONTINUE ELSE GOON",
         RecordImage().Long(66).Text("Alpha", 28).Text("GOON", 16).Text("", 16).Long(-1).Long(-1)},
        {"labels stored without their blanks", {}, [&](frmCheckPath& d) {
             // The blanks around the typed label are trimmed: "  END " is stored and shown as
             // "END".
             d.cboThen.TypeText("  END ", messages);
             d.cboElse.Select(IndexOf(d.cboElse, "LOOP"));
         },
         "Export:  IF ExpDir DO NOT EXISTS THEN END ELSE LOOP",
         RecordImage().Long(65).Text("ExpDir", 28).Text("LOOP", 16).Text("END", 16).Long(-1).Long(-1)},
        {"modify keeps the line numbers beside the labels", stored, [](frmCheckPath&) {},
         "General:  IF GenDir DO NOT EXISTS THEN END ELSE LOOP",
         RecordImage().Long(69).Text("GenDir", 28).Text("LOOP", 16).Text("END", 16).Long(4).Long(7)},
        {"modify of a path variable no longer declared", gone, [](frmCheckPath&) {},
         "Message:  IF MsgDir DO NOT EXISTS THEN END ELSE LOOP",
         RecordImage().Long(66).Text("MsgDir", 28).Text("LOOP", 16).Text("END", 16).Long(4).Long(7)},
    });
}

TEST_F(StringFileDialogs, CheckPathListsTypesSortedAndPathVariablesInSlotOrder)
{
    auto d = OpenNew<frmCheckPath>();
    EXPECT_EQ(Items(d->paths.cboPathType), (Strings{"Export", "General", "Message"}));
    // The type box shows the name with its trailing padding, which Items and Shown strip.
    EXPECT_EQ(d->paths.cboPathType.text, "Export         "); // the name with its padding
    EXPECT_EQ(Items(d->paths.cboPathVar), (Strings{"ExpDir"}));
    // Choosing a type refills the variable list in slot order and selects its first entry. The
    // empty label boxes are left as they are.
    d->SelectPathType(IndexOf(d->paths.cboPathType, "Message"));
    EXPECT_EQ(Items(d->paths.cboPathVar), (Strings{"MsgDir", "Alpha"}));
    EXPECT_EQ(Shown(d->paths.cboPathVar), "MsgDir");
    EXPECT_EQ(d->cboThen.text, "");
    EXPECT_EQ(d->cboElse.text, "");

    CheckPathParm stored;
    stored.PathType = 'B';
    stored.PathVar.set("Alpha");
    // Only the THEN label is set. It shows even though no line number is stored beside it.
    stored.Labels[1].set("NOLINE");
    auto m = OpenModify<frmCheckPath>(stored);
    EXPECT_EQ(Shown(m->paths.cboPathType), "Message");
    EXPECT_EQ(Shown(m->paths.cboPathVar), "Alpha");
    EXPECT_EQ(m->cboThen.text, "NOLINE");
}

TEST_F(StringFileDialogs, CheckPathRefusesInOrder)
{
    CheckPathParm stored;
    stored.PathType = 'C'; // no Number path variable is declared
    stored.PathVar.set("NumDir");
    auto d = OpenModify<frmCheckPath>(stored);
    // An undeclared stored type leaves the type box unselected and the variable list empty.
    EXPECT_EQ(d->paths.cboPathType.listIndex, -1);
    EXPECT_EQ(d->paths.cboPathVar.ListCount(), 0);
    // A missing label is refused before the missing path type.
    ExpectRefused(*d, d->cboThen); // no label
    d->cboThen.SetText("  ");
    d->cboElse.SetText(" ");
    // Labels of blanks only count as none, and the THEN box is cleared to "".
    ExpectRefused(*d, d->cboThen);
    EXPECT_EQ(d->cboThen.text, "");
    d->cboThen.SetText("NODIR");
    ExpectRefused(*d, d->paths.cboPathType); // no path type
    d->SelectPathType(IndexOf(d->paths.cboPathType, "General"));
    // Label fields are 16 bytes, text plus one NUL, so 16 characters is one too many.
    d->cboElse.SetText(std::string(16, 'E')); // pasted, too long
    ExpectRefused(*d, d->cboElse);
    d->cboElse.SetText({});
    d->cboThen.SetText("NO\tDIR");
    ExpectRefused(*d, d->cboThen);
    d->cboThen.SetText("NODIR");
    // Selecting General picks its only variable, GenDir.
    ExpectAccepted(*d, "", "General:  IF GenDir DO NOT EXISTS THEN NODIR");
}

// ---- Check File and Delete File ----
TEST_F(StringFileDialogs, CheckFileWritesTheFolderAndTheFileName)
{
    FileCheckParm stored;
    stored.PathType = 'E';
    stored.PathVar.set("GenDir");
    // The file name is a typed text, blank included.
    stored.FileVar = Constant(dtStringConst, "a b.vox");
    stored.Labels = {FixedText<16>::of("THERE"), FixedText<16>::of("")};
    Run<frmCheckFile>({
        {"new line with a THEN label", {}, [&](frmCheckFile& d) { d.cboThen.TypeText("NOFILE", messages); },
         "Export\\ExpDir:  IF NAME DO NOT EXISTS THEN NOFILE",
         RecordImage().Long(65).Text("ExpDir", 28).Var(2, "NAME").Text("", 16).Text("NOFILE", 16).Long(-1).Long(-1)},
        {"a typed name, only an ELSE label", {}, [&](frmCheckFile& d) {
             d.SelectPathType(IndexOf(d.paths.cboPathType, "Message"));
             // The file name box has no key filter, so characters the string dialogs drop are kept
             // here.
             Type(d.cboFileVar, "report\"1\".wav", messages); // no filter: quotes too
             d.cboElse.TypeText("DONE", messages);
         },
         "Message\\MsgDir:  IF report\"1\".wav DO NOT EXISTS THEN CONTINUE ELSE DONE",
         RecordImage().Long(66).Text("MsgDir", 28).Var(10, "report\"1\".wav").Text("DONE", 16).Text("", 16).Long(-1).Long(-1)},
        {"an empty typed name", {}, [&](frmCheckFile& d) {
             // An empty typed file name is accepted and shown as an empty gap in the list text.
             Type(d.cboFileVar, "", messages);
             d.cboThen.TypeText("X", messages);
         },
         "Export\\ExpDir:  IF  DO NOT EXISTS THEN X",
         RecordImage().Long(65).Text("ExpDir", 28).Var(10, "").Text("", 16).Text("X", 16).Long(-1).Long(-1)},
        {"modify keeps a typed name", stored, [](frmCheckFile&) {},
         "General\\GenDir:  IF a b.vox DO NOT EXISTS THEN CONTINUE ELSE THERE",
         RecordImage().Long(69).Text("GenDir", 28).Var(10, "a b.vox").Text("THERE", 16).Text("", 16).Long(-1).Long(-1)},
    });
}

TEST_F(StringFileDialogs, DeleteFileNamesTheFileAfterItsFolder)
{
    FileCheckParm stored;
    stored.PathType = 'B';
    stored.PathVar.set("Alpha");
    stored.FileVar = Var("TEXT");
    stored.Labels = {FixedText<16>::of("DONE"), FixedText<16>::of("FAIL")};
    stored.LabelLines = {2, 3};
    Run<frmDeleteFile>({
        {"a chosen name, only an ELSE label", {}, [&](frmDeleteFile& d) {
             d.SelectPathType(IndexOf(d.paths.cboPathType, "Message"));
             d.cboFileVar.Select(IndexOf(d.cboFileVar, "CITY"));
             d.cboElse.TypeText("DONE", messages);
         },
         "Message\\MsgDir\\CITY:  IF THE FILE WASN'T DELETED THEN CONTINUE ELSE DONE",
         RecordImage().Long(66).Text("MsgDir", 28).Var(2, "CITY").Text("DONE", 16).Text("", 16).Long(-1).Long(-1)},
        {"a General path", {}, [&](frmDeleteFile& d) {
             d.SelectPathType(IndexOf(d.paths.cboPathType, "General"));
             d.cboThen.TypeText("ERR", messages);
         },
         "General\\GenDir\\NAME:  IF THE FILE WASN'T DELETED THEN ERR",
         RecordImage().Long(69).Text("GenDir", 28).Var(2, "NAME").Text("", 16).Text("ERR", 16).Long(-1).Long(-1)},
        {"modify as stored", stored, [](frmDeleteFile&) {},
         "Message\\Alpha\\TEXT:  IF THE FILE WASN'T DELETED THEN FAIL ELSE DONE",
         RecordImage().Long(66).Text("Alpha", 28).Var(2, "TEXT").Text("DONE", 16).Text("FAIL", 16).Long(2).Long(3)},
    });
}

TEST_F(StringFileDialogs, TheFileNameBoxOffersStringsInSlotOrder)
{
    auto d = OpenNew<frmDeleteFile>();
    // The file name box lists Strings in slot order, not sorted, and opens on the first of them.
    EXPECT_EQ(Items(d->cboFileVar), (Strings{"NAME", "TEXT", "CITY"}));
    EXPECT_EQ(Shown(d->cboFileVar), "NAME");

    FileCheckParm gone;
    gone.PathType = 'A';
    gone.PathVar.set("ExpDir");
    // An undeclared file variable falls back to NAME on Modify, and OK then writes NAME.
    gone.FileVar = Named(dtString, "GONE");
    gone.Labels[1].set("X");
    auto m = OpenModify<frmCheckFile>(gone);
    EXPECT_EQ(Shown(m->cboFileVar), "NAME");
    ExpectAccepted(*m, "", "Export\\ExpDir:  IF NAME DO NOT EXISTS THEN X");
}

TEST_F(StringFileDialogs, CheckFileRefusesInOrder)
{
    FileCheckParm stored;
    stored.PathType = 'D'; // no Voice path variable is declared
    stored.PathVar.set("VoiceDir");
    stored.FileVar = Var("NAME");
    auto d = OpenModify<frmCheckFile>(stored);
    // Missing label first, then the undeclared type 'D', as with Check Path.
    ExpectRefused(*d, d->cboThen);
    d->cboThen.SetText("NOFILE");
    ExpectRefused(*d, d->paths.cboPathType);
    d->SelectPathType(IndexOf(d->paths.cboPathType, "Export"));
    // Typing stops at 27 characters, so the box ends one short of the 28 sent.
    Type(d->cboFileVar, std::string(28, 'f'), messages); // the 28th key is refused
    EXPECT_EQ(d->cboFileVar.text.size(), 27u);
    d->cboFileVar.SetText(std::string(28, 'f')); // put in otherwise: OK checks it
    d->cboElse.SetText(std::string(16, 'E'));
    // With the name and the ELSE label both too long, the file name is refused first.
    ExpectRefused(*d, d->cboFileVar);
    // Type clears the box first, so this control character is the whole name, and OK refuses it.
    Type(d->cboFileVar, "a\x01", messages);
    ExpectRefused(*d, d->cboFileVar);
    Type(d->cboFileVar, std::string(27, 'f'), messages);
    // Once the name fits, the 16-character ELSE label is the next refusal.
    ExpectRefused(*d, d->cboElse);
    d->cboElse.SetText("OK");
    ExpectAccepted(*d, "", "Export\\ExpDir:  IF " + std::string(27, 'f') + " DO NOT EXISTS THEN NOFILE ELSE OK");

    auto del = OpenNew<frmDeleteFile>();
    // A label of one blank is refused like an empty one, and the box is emptied.
    del->cboThen.SetText(" ");
    ExpectRefused(*del, del->cboThen);
    EXPECT_EQ(del->cboThen.text, "");
}

// ---- The every-function application ----
TEST(StringFileLines, AnUnchangedLineComesBackWithItsListText)
{
    // The lines of the every-function application, their list texts written out by hand.
    const std::vector<std::pair<int, std::string>> lines{
        {44, "Text = TRIM( Name )  A=Leading" + kBlanks12},
        {45, "Digits = LEN( Name )"},
        {46, "Text = RIGHT( Name , 3 )"},
        {47, "Text = LEFT( Name , 3 )"},
        {48, "Counter = INSTR( Name , son )"},
        {49, "Message:  IF MsgDir DO NOT EXISTS THEN L0 ELSE L49"},
        {50, "Voice\\VoiceDir:  IF FileName DO NOT EXISTS THEN L0 ELSE L50"},
        {51, "Voice\\VoiceDir\\FileName:  IF THE FILE WASN'T DELETED THEN L0 ELSE L51"},
    };
    // Each function gets a fresh editor and application. Its line is opened for editing and
    // accepted unchanged, and the test checks the list text and that the rewritten record matches
    // the bytes stored for that line.
    for (const auto& [funcNo, parms] : lines) {
        SCOPED_TRACE(funcNo);
        auto state = std::make_unique<EditorState>();
        test::MakeEveryFunctionApp(state->app);
        test::RecordingMessages messages;
        const int line = test::LineOfFunction(state->app, funcNo);
        state->EditLine = true;
        // The dialog starts from the function's name as its text, as the editor would hand it in.
        state->CurParmText = NullToSpace(Names().FuncName[funcNo].view());
        LineEditContext context{*state, messages, line};
        auto dialog = MakeDialogModel(funcNo, context);
        dialog->Load();
        // ASSERT leaves the whole test on a refusal, so later functions go unchecked after a
        // failure.
        ASSERT_TRUE(dialog->OkClick());
        // Each function's line in that application carries the label L followed by its function
        // number, for example L44.
        const std::string label = "L" + std::to_string(funcNo);
        EXPECT_EQ(state->CurParmText, test::EditFixture::ListText(funcNo, label, parms));
        // Only the first FuncRecLen bytes of the line's buffer belong to the record, so only those
        // are compared.
        std::vector<Byte> written(FuncRecLen(funcNo));
        WriteImage(state->app.Working[funcNo], written.data());
        const auto& buffer = state->app.FuncParmBuffer[line];
        EXPECT_EQ(written, std::vector<Byte>(buffer.begin(), buffer.begin() + FuncRecLen(funcNo)));
    }
}

// A new line meets whatever the declarations hold, and Modify whatever the record holds;
// neither ends the program, and an accepted OK never names a path type outside the table.
TEST(StringFileLines, DamagedValuesNeverEndTheProgram)
{
    // 300 rounds for each of the 8 functions, alternating Modify and new line.
    constexpr int kRounds = 300;
    for (const int funcNo : {44, 45, 46, 47, 48, 49, 50, 51}) {
        auto state = std::make_unique<EditorState>();
        test::MakeEveryFunctionApp(state->app);
        const int line = test::LineOfFunction(state->app, funcNo);
        // An intact copy that every round restores from, so damage never builds up across rounds.
        const auto original = std::make_unique<Application>(state->app);
        // A fixed seed per function makes failures repeat. For function 44 it is 44 × 7919 =
        // 348436.
        std::mt19937 random(static_cast<unsigned>(funcNo) * 7919u);
        for (int round = 0; round < kRounds; ++round) {
            // The record, both declaration tables and the lines are all restored before new damage
            // is applied.
            state->app.FuncParmBuffer[line] = original->FuncParmBuffer[line];
            state->app.PrgHdr_Variable = original->PrgHdr_Variable;
            state->app.PrgHdr_PathVariable = original->PrgHdr_PathVariable;
            std::copy_n(original->Lines.begin(), original->LineCount, state->app.Lines.begin());
            // Even rounds damage the stored record and open Modify. Odd rounds open a new line,
            // which sees only the damaged names.
            const bool modify = round % 2 == 0;
            if (modify)
                test::DamageLine(state->app, line, random);
            test::DamageSomeNames(state->app, random);
            test::RecordingMessages messages;
            state->EditLine = modify;
            state->CurParmText = NullToSpace(Names().FuncName[funcNo].view());
            LineEditContext context{*state, messages, line};
            bool accepted = false;
            // ProgramErrorOf returns an empty string when the code inside ends without a program
            // error.
            const std::string error = test::ProgramErrorOf([&] {
                auto dialog = MakeDialogModel(funcNo, context);
                dialog->Load();
                // Without a THEN label every path dialog is refused at its first check. Giving it
                // one lets OK reach the path type and file checks.
                if (auto* paths = dynamic_cast<PathCheckDialog*>(dialog.get()))
                    paths->cboThen.SetText("T");
                accepted = dialog->OkClick();
            });
            // The record's bytes are printed so a failing round can be rebuilt.
            ASSERT_EQ(error, "") << "function " << funcNo << (modify ? " modify, record " : " new line, record ")
                                 << test::RecordHex(state->app, line);
            // Function 49 writes a Check Path record, and 50 and 51 write file check records. Only
            // accepted ones are checked against the letters 'A' to 'E'.
            if (accepted && funcNo >= 49) {
                const Long type = funcNo == 49 ? state->app.WorkingParm<CheckPathParm>(49).PathType
                                               : state->app.WorkingParm<FileCheckParm>(funcNo).PathType;
                EXPECT_GE(type, 'A');
                EXPECT_LE(type, 'E');
            }
        }
    }
}

} // namespace
} // namespace tolmar
