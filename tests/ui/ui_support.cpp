/*
 * Implements the test helpers declared in ui_support.h: a file chooser that answers from a queue,
 * line-edit steps that always produce a Remark line, a way to empty the settings store, writers
 * that build an Application in memory and save it through SaveFile, and the main-window fixture.
 * MainWindowTest::SetUp clears the settings before it builds the window, so each window starts
 * from defaults. Open pushes a path onto the chooser's queue and then clicks File item 1, whose
 * dialog takes that path back off the queue.
 */
#include "ui_support.h"

#include "app/model/appfile.h"
#include "app/model/nametables.h"
#include "every_function.h"
#include "fake_view.h"

#include <QSettings>

namespace tolmar::test {

// Every call records the folder the dialog started in, even when it cancels. Answers are used
// front first, and an empty or missing answer returns false without touching path.
bool ScriptedFiles::Answer(const QString& folder, QString& path)
{
    folders.push_back(PathFromQt(folder));
    if (answers.empty())
        return false;
    const std::string answer = answers.front();
    answers.pop_front();
    if (answer.empty())
        return false;
    path = PathToQt(answer);
    return true;
}

// Acts as though the user chose function 13 in the chooser; setting accept to false makes the
// choice look cancelled.
void RemarkSteps::ShowFunctionChooser()
{
    state_.FuncSelected = accept;
    state_.CurLine.FuncNo = 13;
    state_.CurLine.FuncName = Names().FuncName[13];
    state_.CurParmText = "Remark";
}

void RemarkSteps::GetFuncParm(int)
{
    // The parameter text is tab-separated, and its first field, the label, is empty to match the
    // cleared Label.
    state_.ParmOK = accept;
    state_.CurLine.Label.set("");
    state_.CurParmText = "\t\tRemark\tnew line";
}

void ClearSettings()
{
    QSettings store(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    // sync writes the cleared store out before any window or later QSettings reads it.
    store.clear();
    store.sync();
}

namespace {

void Write(Application& app, const std::string& path)
{
    FakeView view;
    ASSERT_TRUE(SaveFile(app, view, path, true, 0, app.LineCount - 1)) << path;
}

} // namespace

void WriteApplicationFile(const std::string& path, int lines)
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    for (int i = 0; i < lines; ++i)
        AppendLine(*app, 13, "");
    Write(*app, path);
}

void WriteEveryFunctionFile(const std::string& path)
{
    auto app = std::make_unique<Application>();
    MakeEveryFunctionApp(*app);
    Write(*app, path);
}

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // The store is cleared before the window is built, because the window reads the settings when
    // it is made.
    ClearSettings();
    w = MakeWindow();
}

std::unique_ptr<frmEdit> MainWindowTest::MakeWindow()
{
    auto window = std::make_unique<frmEdit>();
    window->SetMessageSink(&messages);
    window->SetFileChooser(&files);
    return window;
}

void MainWindowTest::Open(const std::string& path)
{
    files.answers.push_back(path);
    w->mnuFileItem_Click(1);
}

void MainWindowTest::SelectRows(std::initializer_list<int> rows)
{
    // Clearing first leaves only the listed rows selected.
    w->lstEdit()->clearSelection();
    for (int row : rows)
        w->lstEdit()->item(row)->setSelected(true);
}

std::vector<std::string> MainWindowTest::Titles() const
{
    std::vector<std::string> titles;
    for (const ShownMessage& m : messages.shown)
        titles.push_back(m.title);
    return titles;
}

} // namespace tolmar::test
