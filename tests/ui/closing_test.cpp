// The compile and save questions before an application is closed, the window closed or
// the program left.
#include "ui_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolmar::test {
namespace {

// The path and " ?" follow the carriage return in the shown text, as the first test checks.
const std::string kCompileQuestion =
    "Voice/Response Application file must be compiled successfully before it can be used by the Tolrun program. "
    "Compile changed file: \r";

class ClosingTest : public MainWindowTest {
protected:
    // Opens a file of three lines, saved and not compiled.
    void OpenUncompiled()
    {
        path = Path("demo.tlq");
        WriteApplicationFile(path, 3);
        Open(path);
        w->show();
    }
    // The same application, compiled and changed since.
    void OpenCompiledAndChanged()
    {
        OpenUncompiled();
        // The flags are set directly, so the close sees a compiled, changed application without
        // running the compiler.
        w->application().Compiled = true;
        w->application().Changed = true;
    }
    qint64 FileSize() const { return QFileInfo(ToQt(path)).size(); }
    std::string path;
};

// Answering No to the compile question closes the window, and no save question follows for an
// unchanged file.
TEST_F(ClosingTest, UnchangedUncompiledAsksOnlyToCompile)
{
    OpenUncompiled();
    messages.answers = {MsgResult::No};
    EXPECT_TRUE(w->close());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kCompileQuestion + path + " ?");
    EXPECT_EQ(messages.shown[0].title, "Confirm Unload");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
}

TEST_F(ClosingTest, CancelAtTheCompileQuestionKeepsTheWindowOpen)
{
    OpenUncompiled();
    messages.answers = {MsgResult::Cancel};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
}

struct SaveAnswerCase {
    const char* name;
    MsgResult answer;
    bool closes;
    bool saved;
};

class SaveAnswerTest : public ClosingTest, public ::testing::WithParamInterface<SaveAnswerCase> {};

// With Yes the file is written and the window closes, with No it closes and the file stays as it
// was, and with Cancel it stays open and the file is unchanged.
TEST_P(SaveAnswerTest, ExitWithACompiledButChangedApplication)
{
    OpenCompiledAndChanged();
    // Without a change to a line, a save could write the same bytes, and the comparison below
    // could not tell Yes from No.
    w->application().Lines[0].Label.set("Start"); // so a save writes another file
    const QByteArray before = [&] { QFile f(ToQt(path)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    messages.answers = {GetParam().answer};
    // Menu item 9 asks its question under the title Confirm Exit.
    w->mnuFileItem_Click(9);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changed and successfully compiled file: \r" + path + " ?");
    EXPECT_EQ(messages.shown[0].title, "Confirm Exit");
    EXPECT_EQ(w->isVisible(), !GetParam().closes);
    QFile f(ToQt(path));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll() != before, GetParam().saved);
}

// The name generator makes each case's name its answer, so the instances are named Yes, No and
// Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, SaveAnswerTest,
                         ::testing::Values(SaveAnswerCase{"Yes", MsgResult::Yes, true, true},
                                           SaveAnswerCase{"No", MsgResult::No, true, false},
                                           SaveAnswerCase{"Cancel", MsgResult::Cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Item 6 asks the compile question under Confirm Close, but the save question after it keeps the
// title Confirm Exit; after two No answers the application is unloaded: the title is Untitled and
// the list is empty.
TEST_F(ClosingTest, SaveQuestionIsTitledConfirmExitAlsoForClose)
{
    OpenUncompiled();
    w->application().Changed = true;
    messages.answers = {MsgResult::No, MsgResult::No};
    w->mnuFileItem_Click(6);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Confirm Close", "Confirm Exit"}));
    EXPECT_EQ(messages.shown[1].text, "Save changed, but uncompiled file: \r" + path + " ?");
    EXPECT_EQ(w->state().FileTitle, "Untitled");
    EXPECT_EQ(w->lstEdit()->count(), 0);
}

TEST_F(ClosingTest, SuccessfulCompileLeadsToTheCompiledSaveQuestion)
{
    OpenUncompiled(); // Remark lines compile as they stand
    // Yes compiles, Ok dismisses the compile report and Yes saves.
    messages.answers = {MsgResult::Yes, MsgResult::Ok, MsgResult::Yes};
    w->mnuFileItem_Click(6);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Confirm Close", "Compile Information", "Confirm Exit"}))
        << messages.shown.back().text;
    EXPECT_EQ(messages.shown[2].text, "Save changed and successfully compiled file: \r" + path + " ?");
    EXPECT_EQ(w->state().FileTitle, "Untitled");
    // The compiled application was saved: opened again, it asks nothing more.
    Open(path);
    EXPECT_TRUE(w->application().Compiled);
}

// After the compile error, item 9 stops and the application stays loaded, while item 6 goes on to
// a save question that names the failed compile.
TEST_F(ClosingTest, FailedCompileEndsExitButNotClose)
{
    path = Path("bad.tlq");
    WriteEveryFunctionFile(path);
    Open(path);
    w->show();
    // Lines whose variables are no longer declared do not compile.
    w->application().PrgHdr_Variable.fill(EmptyVariable);
    messages.answers = {MsgResult::Yes, MsgResult::Ok};
    w->mnuFileItem_Click(9);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Confirm Exit", "Compilation Error"}));
    EXPECT_EQ(w->state().FileTitle, "bad.tlq") << "the editor stays open with the application";

    // Titles then lists only the messages of the second run.
    messages.shown.clear();
    w->application().Changed = true;
    messages.answers = {MsgResult::Yes, MsgResult::Ok, MsgResult::No};
    w->mnuFileItem_Click(6);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Confirm Close", "Compilation Error", "Confirm Exit"}));
    // rfind from position 0 returns 0 only when the text starts with the phrase.
    EXPECT_EQ(messages.shown[2].text.rfind("Save changed, but unsuccessfully compiled file: ", 0), 0u);
    EXPECT_EQ(w->state().FileTitle, "Untitled");
}

TEST_F(ClosingTest, FailedSaveKeepsTheWindowOpen)
{
    QDir(dir.path()).mkdir(QStringLiteral("gone"));
    path = Path("gone/demo.tlq");
    WriteApplicationFile(path, 3);
    Open(path);
    w->show();
    w->application().Changed = true;
    // The folder is removed after the file is opened, so saving can no longer create the file.
    QDir(ToQt(Path("gone"))).removeRecursively();

    // No to compiling and Yes to saving; a third message or more means the failed save was
    // reported, and the application keeps its changes and its path.
    messages.answers = {MsgResult::No, MsgResult::Yes};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_GE(messages.shown.size(), 3u) << "the save reported its failure";
    EXPECT_TRUE(w->application().Changed);
    EXPECT_EQ(w->state().FilePath, path);
}

TEST_F(ClosingTest, ApplicationWithoutLinesClosesWithoutQuestions)
{
    // Item 0 gives a new application without lines, which closes without a question even when
    // marked changed.
    w->mnuFileItem_Click(0);
    w->application().Changed = true;
    w->show();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClosingTest, NeverSavedNewApplicationWithLinesIsAskedAbout)
{
    // The folder for new applications is the test folder, so the save answered Yes writes temp.tlq
    // there.
    w->settings().SetApplPathName(FromQt(dir.path()));
    w->mnuFileItem_Click(0);
    RemarkSteps steps(w->state());
    w->SetLineEditSteps(&steps);
    // Edit item 0, driven by RemarkSteps, adds one line, so the new application has something to
    // ask about.
    w->mnuEditItem_Click(0);
    w->show();
    messages.answers = {MsgResult::No, MsgResult::Yes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Confirm Unload", "Confirm Exit"}));
    EXPECT_TRUE(QFile::exists(ToQt(Path("temp.tlq"))));
}

} // namespace
} // namespace tolmar::test
