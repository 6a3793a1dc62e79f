// The Next searches of the Goto menu over an application with a line of every function.
#include "gotofixture.h"

#include "app/model/appfile.h"
#include "tests/support/fake_view.h"

#include <QTemporaryDir>

namespace tolmar::test {
namespace {

using NextSearchTest = GotoTest;

TEST_F(NextSearchTest, NextFindsTheFollowingUseAndWrapsToTheTop)
{
    // DeclareProbe makes exactly the lines of functions 11 and 41 use Probe. From 11 the search
    // moves to 41, and the next search wraps to 11 without showing any message.
    state->GotoVarKey = DeclareProbe();
    lines.selected = Only(11);
    EXPECT_EQ(NextSearch(*state, GotoKind::Variable, lines, messages), NextResult::Found);
    EXPECT_EQ(lines.selected, Only(41));
    NextSearch(*state, GotoKind::Variable, lines, messages);
    EXPECT_EQ(lines.selected, Only(11));
    NextSearch(*state, GotoKind::Variable, lines, messages);
    EXPECT_EQ(lines.selected, Only(41));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NextSearchTest, TheOnlyUseIsFoundAgainAndStandsAloneInTheSelection)
{
    state->GotoVarKey = DeclareProbe();
    // Random no longer uses it; Get Channel No. is the only line that does.
    LoadFuncParm(state->app, LineOf(11));
    state->app.WorkingParm<RandomParm>(11).Var = DeclaredVariable(state->app, "Counter");
    UpdateFuncParm(state->app, LineOf(11), 11);
    // The search starts after the first selected line (0) and replaces the whole three-line
    // selection with only the line found.
    lines.selected = {0, LineOf(41), LineOf(45)};
    NextSearch(*state, GotoKind::Variable, lines, messages);
    EXPECT_EQ(lines.selected, Only(41));
}

TEST_F(NextSearchTest, TheSearchStartsAfterTheFirstSelectedLineOrAtTheTop)
{
    // L9 is a target of Condition (3) and Wait for Key (20).
    state->GotoLabelKey = Label("L9");
    // The first selected line is that of function 2, so the search starts after it and reaches
    // Condition (3) before Wait for Key (20).
    lines.selected = {LineOf(2), LineOf(25)};
    NextSearch(*state, GotoKind::Label, lines, messages);
    EXPECT_EQ(lines.selected, Only(3));
    lines.selected.clear();
    state->GotoFuncNo = 20;
    NextSearch(*state, GotoKind::Function, lines, messages);
    EXPECT_EQ(lines.selected, Only(20));
}

TEST_F(NextSearchTest, PathVariablesAreFoundByTypeAndName)
{
    // Type 68 with VoiceDir: starting after the line of function 17, the next use is on the line
    // of function 18.
    state->GotoPathKey = {68, FixedText<28>::of("VoiceDir")};
    lines.selected = Only(17);
    NextSearch(*state, GotoKind::Path, lines, messages);
    EXPECT_EQ(lines.selected, Only(18));
    // The same name under another type is another path variable.
    state->GotoPathKey.Type = 66;
    NextSearch(*state, GotoKind::Path, lines, messages);
    // The Next message says "path", where the dialog says "path variable".
    ExpectNotFound("Selected path VoiceDir not found.");
    EXPECT_EQ(lines.selected, Only(18));
}

struct NotFoundCase {
    GotoKind kind;
    const char* text;
    friend void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << c.text; }
};

class NextNotFoundTest : public GotoTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(NextNotFoundTest, NoMatchNamesTheKeyAndKeepsTheSelection)
{
    state->GotoFuncNo = 10;
    state->GotoVarKey = TypedConstant(dtLong, "Unused");
    state->GotoLabelKey = Label("L10");
    state->GotoPathKey = {65, FixedText<28>::of("ExpDir")};
    state->app.LineCount = 0; // an application without lines (a file that holds none)
    lines.selected = {3};
    // With no lines, every kind of search fails. The message names the key, and function 10
    // appears by its name, Goto.
    EXPECT_EQ(NextSearch(*state, GetParam().kind, lines, messages), NextResult::NotFound);
    ExpectNotFound(GetParam().text);
    EXPECT_EQ(lines.selected, std::set<int>{3});
}

INSTANTIATE_TEST_SUITE_P(Kinds, NextNotFoundTest,
                         ::testing::Values(NotFoundCase{GotoKind::Function, "Selected function Goto not found."},
                                           NotFoundCase{GotoKind::Variable, "Selected variable Unused not found."},
                                           NotFoundCase{GotoKind::Label, "Selected label L10 not found."},
                                           NotFoundCase{GotoKind::Path, "Selected path ExpDir not found."}));

TEST_F(NextSearchTest, AKeyThatIsNotSetLeavesTheSearchToTheDialog)
{
    for (GotoKind kind : {GotoKind::Function, GotoKind::Variable, GotoKind::Label, GotoKind::Path}) {
        lines.selected = {4};
        // A fresh editor state has no keys set, so each kind reports KeyNotSet without a message
        // and leaves the selection as it is.
        EXPECT_EQ(NextSearch(*state, kind, lines, messages), NextResult::KeyNotSet);
        EXPECT_EQ(lines.selected, std::set<int>{4});
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NextSearchTest, TheKeysSurviveClosingAndOpeningAnotherApplication)
{
    state->GotoVarKey = DeclaredVariable(state->app, "Keys");
    state->GotoFuncNo = 7;
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/other.tlq").toStdString();
    FakeView view;
    // All lines, from 0 to LineCount - 1, are saved so that the same application can be opened
    // again.
    ASSERT_TRUE(SaveFile(state->app, view, path, true, 0, state->app.LineCount - 1));

    ClearApplication(state->app); // New and Close empty the application, not the keys
    // The emptied application has no line using Keys. The not-found message this shows is cleared
    // before the next check.
    EXPECT_EQ(NextSearch(*state, GotoKind::Variable, lines, messages), NextResult::NotFound);
    ASSERT_TRUE(OpenFile(state->app, view, state->FileTitle, state->FilePath, "other.tlq", path));
    messages.shown.clear();
    lines.selected.clear();
    // After the file is reopened, the keys kept in the editor state find their lines again: Keys
    // on the line of function 7.
    EXPECT_EQ(NextSearch(*state, GotoKind::Variable, lines, messages), NextResult::Found);
    EXPECT_EQ(lines.selected, Only(7));
    EXPECT_EQ(NextSearch(*state, GotoKind::Function, lines, messages), NextResult::Found);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace tolmar::test
