// The dispatcher: every function's definition checks, their messages and order, and the
// hand-over to the dialog.
#include "app/lineedit/dispatch.h"
#include "tests/lineedit/lineedit_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace tolmar {
namespace {

using test::EditFixture;

// Records each function number handed to the dialog, in call order, instead of opening a dialog.
class FakeDialogs : public CommandDialogs {
public:
    std::vector<int> shown;
    void ShowDialog(int funcNo) override { shown.push_back(funcNo); }
};

// Message codes: T table; variables a any, o Long or String, l Long, s String, b Long and
// String; path types P (A to E), Q (A to D), A, B, C, D, E.
const std::map<std::string, std::pair<std::string, std::string>>& MessageOf()
{
    // Maps each code to its message text and its title; the static map is built on the first call
    // only.
    static const std::map<std::string, std::pair<std::string, std::string>> m = {
        {"T", {"Define a Database table name before using this function.", "Database table name Define Error"}},
        {"a", {"Define a long, double or string variable before using this function.", "Variable Define Error"}},
        {"o", {"Define a long or string variable before using this function.", "Variable Define Error"}},
        {"l", {"Define a long variable before using this function.", "Variable Define Error"}},
        {"s", {"Define a string variable before using this function.", "Variable Define Error"}},
        {"b", {"Define a long and string variable before using this function.", "Variable Define Error"}},
        {"P", {"Define a export, message, number, voice or general path variable before using this function.", "Path Variable Define Error"}},
        {"Q", {"Define a export, message, number or voice path variable before using this function.", "Path Variable Define Error"}},
        {"A", {"Define a export path variable before using this function.", "Path Variable Define Error"}},
        {"B", {"Define a message path variable before using this function.", "Path Variable Define Error"}},
        {"C", {"Define a number path variable before using this function.", "Path Variable Define Error"}},
        {"D", {"Define a voice path variable before using this function.", "Path Variable Define Error"}},
        {"E", {"Define a general path variable before using this function.", "Path Variable Define Error"}},
    };
    return m;
}

// Every function, with the messages an application without declarations gets, in order.
const std::map<int, std::string> kChecks = {
    {0, "a"}, {1, "P"}, {2, "a"}, {3, "a"}, {4, ""}, {5, "o"}, {6, "o"}, {7, "a"}, {8, "o"}, {9, ""},
    {10, ""}, {11, "l"}, {12, "s B"}, {13, ""}, {14, ""}, {15, ""}, {16, "a C"}, {17, "a A"}, {18, "D"},
    {19, ""}, {20, ""}, {21, "s B"}, {24, "T"}, {25, "T"}, {26, "T"}, {27, "T"}, {28, "T"}, {29, "T"},
    {30, "T"}, {31, "T"}, {32, "T"}, {33, "T"}, {34, "T"}, {36, "o"}, {37, "o"}, {38, "T l"}, {39, "T l"},
    {40, "T"}, {41, "l"}, {43, ""}, {44, "s"}, {45, "b"}, {46, "b"}, {47, "b"}, {48, "b"}, {49, "P"},
    {50, "s P"}, {51, "s Q"}, {52, "l"}, {53, "s E"}, {54, "l"}, {55, "T l P"},
};

TEST(DefinitionChecks, EveryFunctionWithoutDeclarationsGetsItsMessagesInOrder)
{
    // 52 entries: the numbers 0 to 55 without 22, 23, 35 and 42.
    ASSERT_EQ(kChecks.size(), 52u);
    for (const auto& [funcNo, codes] : kChecks) {
        // A fresh fixture and fake for each function, so messages and dialogs do not carry over
        // from the one before.
        EditFixture f;
        FakeDialogs dialogs;
        // Set to true first, so the later check shows that GetFuncParm clears it, even for
        // functions handed to the dialog, since the fake never sets it.
        f.state->ParmOK = true;
        GetFuncParm(*f.state, f.messages, dialogs, funcNo);
        std::vector<std::string> expected;
        // Splits the codes on blanks; for function 55, "T l P" yields three expected messages:
        // table, Long variable, then path of types A to E.
        std::istringstream in(codes);
        for (std::string code; in >> code;)
            expected.push_back(code);
        ASSERT_EQ(f.messages.shown.size(), expected.size()) << "function " << funcNo;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const auto& [text, title] = MessageOf().at(expected[k]);
            EXPECT_EQ(f.messages.shown[k].text, text) << "function " << funcNo;
            EXPECT_EQ(f.messages.shown[k].title, title);
            EXPECT_EQ(f.messages.shown[k].icon, MsgIcon::Exclamation);
            EXPECT_EQ(f.messages.shown[k].buttons, MsgButtons::Ok);
        }
        EXPECT_FALSE(f.state->ParmOK) << "function " << funcNo;
        // A function that shows no message is handed to the dialog exactly once; any message means
        // it is not handed over at all.
        EXPECT_EQ(dialogs.shown, expected.empty() ? std::vector<int>{funcNo} : std::vector<int>{}) << "function " << funcNo;
    }
}

TEST(DefinitionChecks, EveryFunctionOpensWhenEverythingIsDeclared)
{
    EditFixture f;
    // One Long, one String, a path of each type A to E and a table satisfy every check in kChecks.
    f.Declare(0, dtLong, "L");
    f.Declare(1, dtString, "S");
    for (char t = 'A'; t <= 'E'; ++t)
        f.DeclarePath(t, 0, std::string("P") + t);
    f.DeclareTable(0, "T");
    FakeDialogs dialogs;
    // The same fixture and fake serve all 52 calls, so 52 entries in dialogs means that each call
    // reached the dialog.
    for (const auto& entry : kChecks)
        GetFuncParm(*f.state, f.messages, dialogs, entry.first);
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_EQ(dialogs.shown.size(), 52u);
}

TEST(DefinitionChecks, CountOnlyTheKindsTheFunctionNeeds)
{
    EditFixture f;
    FakeDialogs dialogs;
    f.Declare(0, dtLong, "COUNT");
    // Code b needs a Long and a String; with only the Long, one message is shown and no dialog
    // opens.
    GetFuncParm(*f.state, f.messages, dialogs, 45); // Len String: a Long is not enough
    EXPECT_EQ(f.messages.shown.size(), 1u);
    f.Declare(1, dtString, "TEXT");
    GetFuncParm(*f.state, f.messages, dialogs, 45);
    EXPECT_EQ(dialogs.shown, std::vector<int>{45});

    // Only a general path: Delete File (export to voice) refuses, Check File opens.
    f.DeclarePath('E', 0, "TOOLS");
    f.messages.shown.clear();
    // Function 51 takes path types A to D only, so the general path E leaves one message even
    // though a String is now declared.
    GetFuncParm(*f.state, f.messages, dialogs, 51);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].title, "Path Variable Define Error");
    // Function 50 takes path types A to E, so the E path together with the String lets it open.
    GetFuncParm(*f.state, f.messages, dialogs, 50);
    EXPECT_EQ(dialogs.shown, (std::vector<int>{45, 50}));

    // A Double alone does not serve Wait for Call's identification numbers.
    EditFixture g;
    g.Declare(0, dtDouble, "RATE");
    // With the flag false, the failing check returns false without showing anything; with it true,
    // the same failure shows one message.
    EXPECT_FALSE(DefinedVar(g.app, g.messages, false, 19));
    EXPECT_TRUE(g.messages.shown.empty());
    EXPECT_FALSE(DefinedVar(g.app, g.messages, true, 19));
    EXPECT_EQ(g.messages.shown.size(), 1u);
    // Function 53 needs a general path, which f declares as E in slot 0.
    EXPECT_TRUE(DefinedPath(f.app, f.messages, true, 53));
}

TEST(DefinitionChecks, TheRecordCountsNeedATableAndALongVariableEachOnItsOwn)
{
    const auto& [tableText, tableTitle] = MessageOf().at("T");
    const auto& [longText, longTitle] = MessageOf().at("l");
    // Functions 38 and 39 both have the codes "T l": the table check comes before the Long check.
    for (const int funcNo : {38, 39}) {
        // A Double and a String do not count as the Long that receives the number.
        EditFixture f;
        FakeDialogs dialogs;
        f.Declare(0, dtDouble, "RATE");
        f.Declare(1, dtString, "NAME");
        f.DeclareTable(0, "Customers");
        // The table is present, so only the Long message is shown.
        GetFuncParm(*f.state, f.messages, dialogs, funcNo);
        ASSERT_EQ(f.messages.shown.size(), 1u) << funcNo;
        EXPECT_EQ(f.messages.shown[0].text, longText);
        EXPECT_EQ(f.messages.shown[0].title, longTitle);
        EXPECT_TRUE(dialogs.shown.empty());

        EditFixture g;
        g.Declare(0, dtLong, "COUNT");
        // The Long is present and there is no table, so only the table message is shown.
        GetFuncParm(*g.state, g.messages, dialogs, funcNo);
        ASSERT_EQ(g.messages.shown.size(), 1u) << funcNo;
        EXPECT_EQ(g.messages.shown[0].text, tableText);
        EXPECT_EQ(g.messages.shown[0].title, tableTitle);
        EXPECT_TRUE(dialogs.shown.empty());

        g.DeclareTable(3, "Orders"); // any slot
        GetFuncParm(*g.state, g.messages, dialogs, funcNo);
        // The dialogs fake is new for each function and empty until now, so this call is its only
        // entry.
        EXPECT_EQ(dialogs.shown, std::vector<int>{funcNo});
    }
}

TEST(Dispatch, ImpossibleFunctionNumbersAreInternalErrors)
{
    EditFixture f;
    FakeDialogs dialogs;
    // Function numbers outside the dispatcher's range end in a program error with this exact text;
    // the number is written with a blank before 22 where -1 has its minus.
    EXPECT_EQ(test::ProgramErrorOf([&] { GetFuncParm(*f.state, f.messages, dialogs, 22); }),
              "Illegal Function Number  22 in Global GetFuncParm.");
    EXPECT_EQ(test::ProgramErrorOf([&] { GetFuncParm(*f.state, f.messages, dialogs, -1); }),
              "Illegal Function Number -1 in Global GetFuncParm.");
    // Function 4 has no variable check in kChecks, and DefinedVar rejects it as illegal.
    EXPECT_EQ(test::ProgramErrorOf([&] { DefinedVar(f.app, f.messages, true, 4); }),
              "Illegal Function Number  4 in Global DefinedVar.");
    // Function 0 has no path check, and DefinedPath rejects it as illegal.
    EXPECT_EQ(test::ProgramErrorOf([&] { DefinedPath(f.app, f.messages, true, 0); }),
              "Illegal Function Number  0 in Global DefinedPath.");
}

} // namespace
} // namespace tolmar
