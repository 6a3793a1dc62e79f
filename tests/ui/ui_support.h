#pragma once
// A main window whose message boxes and file dialogs are answered by the test, and
// application files of a given size written through the real writer.
#include "app/frmedit.h"
#include "app/lineedit/linecommands.h"
#include "app/qtui.h"
#include "core_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

namespace tolmar::test {

// Answers the file dialogs from a script: an empty entry (or none) cancels.
class ScriptedFiles : public FileChooser {
public:
    std::deque<std::string> answers;
    std::vector<std::string> folders; // the folder each dialog started in
    bool ChooseOpen(QWidget*, const QString& folder, QString& path) override { return Answer(folder, path); }
    bool ChooseSave(QWidget*, const QString& folder, QString& path) override { return Answer(folder, path); }

private:
    bool Answer(const QString& folder, QString& path);
};

// Gives Add and Insert a Remark line without any dialog.
class RemarkSteps : public LineEditSteps {
public:
    explicit RemarkSteps(EditorState& state) : state_(state) {}
    bool accept = true;
    void ShowFunctionChooser() override;
    void GetFuncParm(int funcNo) override;

private:
    EditorState& state_;
};

// Empties the settings store.
void ClearSettings();

// Writes an application of `lines` Remark lines ("Remark" with the line number) to path.
void WriteApplicationFile(const std::string& path, int lines);
// Writes the application with a line of every function and its declarations.
void WriteEveryFunctionFile(const std::string& path);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::unique_ptr<frmEdit> MakeWindow();
    std::string Path(const std::string& name) const { return PathFromQt(dir.filePath(PathToQt(name))); }
    // Opens path through File > Open.
    void Open(const std::string& path);
    void SelectRows(std::initializer_list<int> rows);
    std::vector<std::string> Titles() const;

    QTemporaryDir dir;
    RecordingMessages messages;
    ScriptedFiles files;
    std::unique_ptr<frmEdit> w;
};

} // namespace tolmar::test
