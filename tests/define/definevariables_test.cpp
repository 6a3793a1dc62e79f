// The Define Variables dialog driven as a user drives it.
#include "app/define/definevariables.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

using test::RecordingMessages;

// Each test gets a fresh Application and message recorder. The dialog model is built on both, so
// nothing carries over from one test to the next.
class DefineVariablesTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = std::make_unique<Application>();
    RecordingMessages messages;

    // Writes a table entry at any index, leaving gaps, so a test can show that the dialog reads
    // scattered entries and packs them together on OK.
    void Declare(int entry, Long type, const std::string& name)
    {
        app->PrgHdr_Variable[entry] = {type, FixedText<28>::of(name)};
    }
    Variable Entry(int i) const { return app->PrgHdr_Variable[i]; }
    static Variable Var(Long type, const std::string& name) { return {type, FixedText<28>::of(name)}; }

    // Fills the name box and then chooses the data type. Neither call adds the entry; only Add or
    // Ok does that.
    void Type(DefineVariablesModel& dlg, const std::string& name, Long type)
    {
        dlg.SetNameText(name);
        dlg.SetDataType(type);
    }
};

// Entries at indices 3, 7 and 499 come back sorted without regard to case (Alpha, mid, zeta), each
// type staying beside its name. OK then writes them to indices 0 to 2 and leaves every later entry
// empty.
TEST_F(DefineVariablesTest, OpeningListsEveryVariableAndOkRewritesAlphabeticallyWithoutGaps)
{
    Declare(3, dtString, "zeta");
    Declare(7, dtLong, "Alpha");
    Declare(499, dtDouble, "mid");
    DefineVariablesModel dlg(*app, messages);
    EXPECT_EQ(dlg.Names(), (std::vector<std::string>{"Alpha", "mid", "zeta"}));
    EXPECT_EQ(dlg.Companions(), (std::vector<Long>{dtLong, dtDouble, dtString}));
    // Nothing is selected at first. Clear is enabled because the list is not empty, but Add (empty
    // name), Modify and Delete (no selection) are not. The type starts at Long.
    EXPECT_EQ(dlg.Selected(), -1);
    EXPECT_TRUE(dlg.ClearEnabled());
    EXPECT_FALSE(dlg.AddEnabled() || dlg.ModifyEnabled() || dlg.DeleteEnabled());
    EXPECT_EQ(dlg.DataType(), dtLong);

    dlg.Ok();
    EXPECT_TRUE(dlg.Closed() && dlg.Accepted());
    EXPECT_EQ(Entry(0), Var(dtLong, "Alpha"));
    EXPECT_EQ(Entry(1), Var(dtDouble, "mid"));
    EXPECT_EQ(Entry(2), Var(dtString, "zeta"));
    for (int i = 3; i < kMaxVariables; ++i)
        ASSERT_EQ(Entry(i), EmptyVariable) << i;
    // Opening and OK without a change is no change.
    EXPECT_FALSE(app->Changed);
    EXPECT_TRUE(messages.shown.empty());
}

// Compiled is set first so the test can see that Add clears it while setting Changed.
TEST_F(DefineVariablesTest, AddListsSelectsAndMarksTheApplication)
{
    app->Compiled = true;
    DefineVariablesModel dlg(*app, messages);
    // Clear is disabled while the list is empty.
    EXPECT_FALSE(dlg.ClearEnabled());
    Type(dlg, "Count", dtDouble);
    EXPECT_TRUE(dlg.AddEnabled());
    dlg.Add();
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"Count"});
    EXPECT_EQ(dlg.Selected(), 0);
    // Add empties the name box, so Add stays disabled until something is typed again. The data
    // type keeps the value just used.
    EXPECT_EQ(dlg.NameText(), "");
    EXPECT_FALSE(dlg.AddEnabled());
    EXPECT_TRUE(dlg.ModifyEnabled() && dlg.DeleteEnabled() && dlg.ClearEnabled());
    EXPECT_EQ(dlg.DataType(), dtDouble);
    EXPECT_TRUE(app->Changed);
    EXPECT_FALSE(app->Compiled);

    // The sorted list places a new name without regard to case; the selection follows it.
    Type(dlg, "alpha", dtString);
    dlg.Add();
    EXPECT_EQ(dlg.Names(), (std::vector<std::string>{"alpha", "Count"}));
    EXPECT_EQ(dlg.Selected(), 0);
    EXPECT_EQ(dlg.DataType(), dtString);
    // Nothing is written before OK.
    EXPECT_EQ(Entry(0), EmptyVariable);
    dlg.Ok();
    EXPECT_EQ(Entry(0), Var(dtString, "alpha"));
    EXPECT_EQ(Entry(1), Var(dtDouble, "Count"));
}

struct RefusedAdd {
    const char* typed;
    const char* message; // "" for a refusal with a beep
    // Prints the typed text in quotes, with a tab shown as backslash-t, so the report of a failing
    // case stays on one readable line.
    friend void PrintTo(const RefusedAdd& c, std::ostream* os)
    {
        *os << '"';
        for (const char* p = c.typed; *p; ++p)
            *os << (*p == '\t' ? std::string("\\t") : std::string(1, *p));
        *os << '"';
    }
};

class DefineVariablesRefusalTest : public DefineVariablesTest, public ::testing::WithParamInterface<RefusedAdd> {};

// Every refused add still sets Changed: the press marks the application whether or not the name is
// taken.
TEST_P(DefineVariablesRefusalTest, RefusedNamesAddNothingAndStillMarkTheApplication)
{
    Declare(0, dtLong, "Count");
    DefineVariablesModel dlg(*app, messages);
    Type(dlg, GetParam().typed, dtString);
    dlg.Add();
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"Count"});
    EXPECT_TRUE(app->Changed);
    if (*GetParam().message) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, GetParam().message);
        EXPECT_EQ(messages.shown[0].title, "Variable add error");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
    } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(messages.beeps, 1);
    }
}

// Spaces around a name are trimmed before the duplicate check, so "Count  " and "  Count" both
// clash with Count. Blanks alone, a tab inside the name and a fifteen-character name are refused
// with only a beep.
INSTANTIATE_TEST_SUITE_P(Names, DefineVariablesRefusalTest,
                         ::testing::Values(RefusedAdd{"Count", "Variable Count exist already."},
                                           RefusedAdd{"Count  ", "Variable Count exist already."},
                                           RefusedAdd{"  Count", "Variable Count exist already."},
                                           RefusedAdd{"   ", ""},
                                           RefusedAdd{"Tab\tName", ""},
                                           RefusedAdd{"FifteenLetters1", ""}));

// The duplicate check compares with case, so "count" is added beside "Count". Written out, Count
// comes before count.
TEST_F(DefineVariablesTest, NamesDifferingInCaseAreTwoVariables)
{
    Declare(0, dtLong, "Count");
    DefineVariablesModel dlg(*app, messages);
    Type(dlg, "count", dtLong);
    dlg.Add();
    dlg.Ok();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Entry(0).Name.value() + Entry(1).Name.value(), "Countcount");
}

// 499 declared entries plus one added fill all 500 slots. A 501st is refused with a message naming
// the limit, and the double space is part of that text.
TEST_F(DefineVariablesTest, TheFiveHundredthIsAcceptedAndTheNextRefused)
{
    for (int i = 0; i < kMaxVariables - 1; ++i)
        Declare(i, dtLong, "V" + std::to_string(i));
    DefineVariablesModel dlg(*app, messages);
    Type(dlg, "Last", dtLong);
    dlg.Add();
    EXPECT_EQ(dlg.Names().size(), 500u);
    EXPECT_TRUE(messages.shown.empty());
    Type(dlg, "OneTooMany", dtLong);
    dlg.Add();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Maximum number of variables are  500");
    EXPECT_EQ(messages.shown[0].title, "Variable add error");
    // OK after the refusal still writes all 500 entries, leaving none empty.
    dlg.Ok();
    for (int i = 0; i < kMaxVariables; ++i)
        ASSERT_FALSE(Entry(i).Name.isEmpty()) << i;
}

// Modify moves the selected entry out of the list into the name box, with its type chosen. Add
// puts it back. The sorted list is Count, Text, so Select(1) picks Text.
TEST_F(DefineVariablesTest, ModifyPutsTheEntryBackWithItsTypeOrAnother)
{
    Declare(0, dtString, "Text");
    Declare(1, dtLong, "Count");
    DefineVariablesModel dlg(*app, messages);
    dlg.Select(1); // Text
    EXPECT_EQ(dlg.DataType(), dtString);
    dlg.Modify();
    EXPECT_EQ(dlg.NameText(), "Text");
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"Count"});
    EXPECT_EQ(dlg.Selected(), -1);
    EXPECT_FALSE(dlg.ModifyEnabled() || dlg.DeleteEnabled());
    EXPECT_TRUE(dlg.AddEnabled());
    dlg.Add();
    // A double-click behaves as Select followed by Modify.
    dlg.DoubleClick(0); // Count, by double-click, and given another type
    EXPECT_EQ(dlg.NameText(), "Count");
    dlg.SetDataType(dtDouble);
    // Ok first adds the name still waiting in the box, so Count is stored with the type chosen
    // after the double-click.
    dlg.Ok(); // OK adds the pending name
    EXPECT_EQ(Entry(0), Var(dtDouble, "Count"));
    EXPECT_EQ(Entry(1), Var(dtString, "Text"));
}

// Cancel leaves the variable table as it was. Changed and Compiled keep what the Modify press did
// to them.
TEST_F(DefineVariablesTest, CancelWritesNothingButKeepsTheMarksOfThePresses)
{
    Declare(0, dtLong, "Count");
    const auto before = app->PrgHdr_Variable;
    app->Compiled = true;
    DefineVariablesModel dlg(*app, messages);
    dlg.Select(0);
    dlg.Modify();
    dlg.Cancel();
    EXPECT_TRUE(dlg.Closed());
    EXPECT_FALSE(dlg.Accepted());
    EXPECT_EQ(app->PrgHdr_Variable, before);
    EXPECT_TRUE(app->Changed);
    EXPECT_FALSE(app->Compiled);
}

// Delete with no selection beeps but still sets Changed. Once the last entry is deleted, Clear,
// Modify and Delete are all disabled.
TEST_F(DefineVariablesTest, DeleteRemovesTheSelectedEntryOrBeeps)
{
    Declare(0, dtLong, "A");
    Declare(1, dtLong, "B");
    DefineVariablesModel dlg(*app, messages);
    dlg.Delete();
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(dlg.Names().size(), 2u);
    EXPECT_TRUE(app->Changed);
    dlg.Select(0);
    dlg.Delete();
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"B"});
    EXPECT_TRUE(dlg.ClearEnabled());
    dlg.Select(0);
    dlg.Delete();
    EXPECT_FALSE(dlg.ClearEnabled() || dlg.ModifyEnabled() || dlg.DeleteEnabled());
}

// With no answer queued, the question is not confirmed and the list is kept. The name box is still
// emptied and Changed is set.
TEST_F(DefineVariablesTest, ClearAsksFirst)
{
    Declare(0, dtLong, "A");
    DefineVariablesModel dlg(*app, messages);
    dlg.SetNameText("typed");
    dlg.Clear(); // answered with Cancel
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Clear all the variables ?");
    EXPECT_EQ(messages.shown[0].title, "Confirm clear");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dlg.Names().size(), 1u);
    EXPECT_EQ(dlg.NameText(), "");
    EXPECT_TRUE(app->Changed);

    // A queued Ok confirms the question and empties the list. OK then writes a table with every
    // entry empty.
    messages.answers.push_back(MsgResult::Ok);
    dlg.Clear();
    EXPECT_TRUE(dlg.Names().empty());
    EXPECT_FALSE(dlg.ClearEnabled());
    dlg.Ok();
    EXPECT_EQ(Entry(0), EmptyVariable);
}

// Ok with a name that Add would refuse shows Add's message and still closes. It writes the list
// without the refused name.
TEST_F(DefineVariablesTest, OkWithARefusedNameShowsAddsMessageAndWritesTheRest)
{
    Declare(0, dtLong, "Count");
    DefineVariablesModel dlg(*app, messages);
    Type(dlg, "Count", dtString);
    dlg.Ok();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Variable Count exist already.");
    EXPECT_TRUE(dlg.Closed());
    EXPECT_EQ(Entry(0), Var(dtLong, "Count"));
    EXPECT_EQ(Entry(1), EmptyVariable);
}

} // namespace
} // namespace tolmar
