// The six Goto dialogs driven as a user drives them.
#include "gotofixture.h"

#include "app/goto/gotodialogs.h"

#include <QString>

#include <algorithm>

namespace tolmar::test {
namespace {

using GotoDialogTest = GotoTest;

int IndexOf(const std::vector<std::string>& items, const std::string& item)
{
    const auto at = std::find(items.begin(), items.end(), item);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

struct LineNoCase {
    const char* text;
    int selected; // -1: beeps and stays open
    friend void PrintTo(const LineNoCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class GotoLineNoTest : public GotoTest, public ::testing::WithParamInterface<LineNoCase> {};

TEST_P(GotoLineNoTest, SelectsTheNumberedLineOrBeeps)
{
    state->app.LineCount = 14;
    GotoLineNoModel dlg(*state, lines, messages);
    dlg.SetText(GetParam().text);
    dlg.Ok();
    if (GetParam().selected >= 0) {
        EXPECT_TRUE(dlg.Closed());
        EXPECT_EQ(lines.selected, std::set<int>{GetParam().selected});
        EXPECT_EQ(messages.beeps, 0);
    } else {
        EXPECT_FALSE(dlg.Closed());
        EXPECT_TRUE(lines.selected.empty());
        EXPECT_EQ(messages.beeps, 1);
    }
    // A rejected number is expected to produce only the beep, never a message box.
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, GotoLineNoTest,
                         ::testing::Values(LineNoCase{"7", 7}, LineNoCase{"0012", 12}, LineNoCase{"13", 13},
                                           LineNoCase{"14", -1}, LineNoCase{"", -1}, LineNoCase{"-", 0},
                                           LineNoCase{"-1", -1}, LineNoCase{"2.5", 2}, LineNoCase{"3.5", 4},
                                           LineNoCase{"999999999", -1}));

TEST_F(GotoDialogTest, GotoLineNumberInAnApplicationWithoutLinesAlwaysBeeps)
{
    // With no lines, even 0 is out of range.
    state->app.LineCount = 0;
    GotoLineNoModel dlg(*state, lines, messages);
    dlg.SetText("0");
    dlg.Ok();
    EXPECT_FALSE(dlg.Closed());
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(GotoDialogTest, GotoLabelGoesToTheLastLineBearingTheLabel)
{
    // The line of function 9 gets L4 as a second label, so the list holds "L4" twice.
    state->app.Lines[LineOf(9)].Label.set("L4"); // L4 now stands on two lines
    GotoLabelModel dlg(*state, lines, messages);
    dlg.Activate();
    EXPECT_EQ(std::count(dlg.Items().begin(), dlg.Items().end(), "L4"), 2);
    // Activate is expected to leave the first item current.
    EXPECT_EQ(dlg.Current(), 0);
    // IndexOf picks the first of the two equal items, yet the test expects the line of function 9
    // to be selected, so the choice of entry does not decide which labelled line is found.
    dlg.SetCurrent(IndexOf(dlg.Items(), "L4"));
    dlg.Ok();
    EXPECT_TRUE(dlg.Closed());
    EXPECT_EQ(lines.selected, Only(9));
}

TEST_F(GotoDialogTest, LabelParameterGoesToTheFirstJumpAndKeepsAKeyThatNoLineJumpsTo)
{
    GotoLabelParmModel dlg(*state, lines, messages);
    dlg.Activate();
    dlg.SetCurrent(IndexOf(dlg.Items(), "L9"));
    dlg.Ok();
    EXPECT_TRUE(dlg.Closed());
    EXPECT_EQ(lines.selected, Only(3)); // Condition jumps to L9; line L9 itself is Gosub
    // A successful search stores the chosen label as the key used by Next.
    EXPECT_EQ(state->GotoLabelKey, Label("L9"));

    GotoLabelParmModel again(*state, lines, messages);
    again.Activate();
    // No line jumps to L1, so the search fails: the not-found message is shown, the dialog stays
    // open and the earlier selection stays.
    again.SetCurrent(IndexOf(again.Items(), "L1"));
    again.Ok();
    ExpectNotFound("Selected label L1 not found.");
    EXPECT_FALSE(again.Closed());
    EXPECT_EQ(lines.selected, Only(3));
    again.Cancel();
    EXPECT_EQ(state->GotoLabelKey, Label("L1")); // Next looks for it again
}

TEST_F(GotoDialogTest, LabelDialogsWithoutLabelledLinesSaySoAndClose)
{
    // With every label cleared, Activate is expected to show the error box and close the dialog
    // before anything can be chosen.
    for (int i = 0; i < state->app.LineCount; ++i)
        state->app.Lines[i].Label.set("");
    GotoLabelModel dlg(*state, lines, messages);
    dlg.Activate();
    EXPECT_TRUE(dlg.Closed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Can't find any labels.");
    EXPECT_EQ(messages.shown[0].title, "Goto Label Error");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
}

TEST_F(GotoDialogTest, GotoFunctionOffersTheFunctionsInUse)
{
    {
        GotoFunctionModel dlg(*state, lines, messages);
        EXPECT_EQ(dlg.Items().size(), 50u); // 52 functions in use, without 54 and 55
        EXPECT_EQ(IndexOf(dlg.Items(), "Prototype"), -1);
        // The order is checked case-insensitively, with each name read as Latin-1.
        EXPECT_TRUE(std::is_sorted(dlg.Items().begin(), dlg.Items().end(), [](auto& a, auto& b) {
            return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) < 0;
        }));
        dlg.SetCurrent(IndexOf(dlg.Items(), "Goto"));
        dlg.Ok();
        EXPECT_TRUE(dlg.Closed());
        // Choosing "Goto" stores function number 10 and selects the line of that function.
        EXPECT_EQ(state->GotoFuncNo, 10);
        EXPECT_EQ(lines.selected, Only(10));
    }
    // With hidden functions shown, the two left out above (54 and 55) join the list.
    state->HiddenFuncsFlag = true;
    GotoFunctionModel hidden(*state, lines, messages);
    EXPECT_EQ(hidden.Items().size(), 52u);

    state->app.LineCount = 0;
    // With no lines the function dialog closes already at construction, without Activate.
    GotoFunctionModel none(*state, lines, messages);
    EXPECT_TRUE(none.Closed());
    EXPECT_EQ(messages.shown.at(0).text, "Can't find any functions.");
    none.Ok(); // nothing to choose: nothing happens
    // Ok on the closed dialog chooses nothing, so the key from the first dialog stays.
    EXPECT_EQ(state->GotoFuncNo, 10);
}

TEST_F(GotoDialogTest, GotoVariableShowsTheTypeAndFindsOnlyTheVariableOfThatType)
{
    // "son" is declared, but lines hold it only as a typed String constant.
    state->app.PrgHdr_Variable[10] = TypedConstant(dtString, "son");
    GotoVariableModel dlg(*state, lines, messages);
    // The declaration placed at index 10 makes the eleventh item.
    EXPECT_EQ(dlg.Items().size(), 11u);
    EXPECT_EQ(dlg.Current(), 0);
    EXPECT_EQ(dlg.DataType(), dtDouble); // Amount
    dlg.SetCurrent(IndexOf(dlg.Items(), "son"));
    EXPECT_EQ(dlg.DataType(), dtString);
    dlg.Ok();
    // The search gives no match for "son", so the not-found message is shown and the dialog stays
    // open.
    ExpectNotFound("Selected variable son not found.");
    EXPECT_FALSE(dlg.Closed());

    dlg.SetCurrent(IndexOf(dlg.Items(), "Counter"));
    EXPECT_EQ(dlg.DataType(), dtLong);
    dlg.Ok();
    EXPECT_TRUE(dlg.Closed());
    EXPECT_EQ(state->GotoVarKey, DeclaredVariable(state->app, "Counter"));
    // The line of function 0 is expected to be the one that uses Counter.
    EXPECT_EQ(lines.selected, Only(0));
}

TEST_F(GotoDialogTest, GotoPathListsTheTypesThatHavePathVariables)
{
    for (int t : {0, 2, 4}) // keep Message and Voice
        for (int slot = 0; slot < kPathSlots; ++slot)
            state->app.PathVar(t, slot) = EmptyPathVariable;
    state->app.PathVar(1, 0) = EmptyPathVariable;
    // Type 1 is expected to list VoiceDir although its slot 0 is free, so listing does not stop at
    // the first empty slot.
    state->app.PathVar(1, 5) = {FixedText<260>::of("/msg"), FixedText<28>::of("VoiceDir")}; // behind a free slot 0
    GotoPathModel dlg(*state, lines, messages);
    // Types 0, 2 and 4 have no path variables and are expected to be left out.
    EXPECT_EQ(dlg.PathTypes(), (std::vector<std::string>{"Message", "Voice"}));
    EXPECT_EQ(dlg.CurrentPathType(), 0);
    EXPECT_EQ(dlg.Items(), std::vector<std::string>{"VoiceDir"});
    dlg.Ok(); // a Message path variable VoiceDir: no line uses it
    ExpectNotFound("Selected path variable VoiceDir not found.");
    // The stored type is 66 for Message, the second type. Voice, the fourth, gives 68 below: in
    // each case 65 plus the type's index.
    EXPECT_EQ(state->GotoPathKey.Type, 66);

    dlg.ChoosePathType(1);
    dlg.Ok();
    EXPECT_TRUE(dlg.Closed());
    EXPECT_EQ(state->GotoPathKey.Type, 68);
    EXPECT_EQ(lines.selected, Only(16)); // Say Number plays from its voice folder
}

TEST_F(GotoDialogTest, KeyDialogsWithNothingToOfferSaySoAndClose)
{
    // With no declarations at all, both dialogs close at construction, and their two messages
    // appear in construction order.
    state->app.PrgHdr_Variable.fill(EmptyVariable);
    state->app.PrgHdr_PathVariable.fill(EmptyPathVariable);
    GotoVariableModel vars(*state, lines, messages);
    GotoPathModel paths(*state, lines, messages);
    EXPECT_TRUE(vars.Closed() && paths.Closed());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Can't find any variables.");
    EXPECT_EQ(messages.shown[1].text, "Can't find any path variables.");
    // Ok on these closed dialogs is expected to change neither the key nor the selection.
    vars.Ok();
    paths.Ok();
    EXPECT_EQ(state->GotoVarKey, EmptyVariable);
    EXPECT_TRUE(lines.selected.empty());
}

} // namespace
} // namespace tolmar::test
