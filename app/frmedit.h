#pragma once
// The main window: the list of script lines under its column header, the whole menu bar,
// the window placement and the questions asked before an application is closed. It owns
// the editor state and is the EditorView through which the file routines, the edit
// commands and the compiler reach the screen.
//
// The handlers of the menus live in files by menu, so that each command group can be
// worked on alone: frmedit_file.cpp (File menu, closing questions), frmedit_edit.cpp (Edit
// menu and the line list's keys), frmedit_define.cpp (Define menu), frmedit_goto.cpp (Goto
// menu), frmedit_tools.cpp (Recording, Listen, Convert).
#include "app/editorstate.h"
#include "app/menuitems.h"
#include "app/menustate.h"
#include "app/model/editorview.h"
#include "app/model/speechformat.h"
#include "app/settings.h"

#include <QListWidget>
#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QMenu;

namespace tolmar {

class FileChooser;
class LineEditSteps;
class HelpViewer;
class LineList;
class ColumnHeader;

class frmEdit : public QMainWindow, public EditorView {
    Q_OBJECT
public:
    explicit frmEdit(QWidget* parent = nullptr);
    ~frmEdit() override;

    // What the commands work on.
    EditorState& state() { return *state_; }
    Application& application() { return state_->app; }
    QListWidget* lstEdit() const;
    // The current line (the item with the focus), -1 when the list is empty.
    int ListIndex() const;
    EditorView& view() { return *this; }
    EditorSettings& settings() { return settings_; }


    // Sets every menu item's enabled state from the editor state: the one place that does.
    void UpdateMenus();
    const MenuStates& menuStates() const { return menuStates_; }

    // Seams for tests: message boxes and file dialogs answered without a screen. The
    // window does not own them; nullptr restores the real ones.
    void SetMessageSink(MessageSink* sink);
    void SetFileChooser(FileChooser* chooser);
    // The function chooser and the command dialogs as the Edit commands reach them.
    void SetLineEditSteps(LineEditSteps* steps) { editSteps_ = steps; }

    // The menu bar as the handlers and the tests address it, by the indexes of the menus
    // (named in menuitems.h).
    QAction* mnuFileItem(int index) const { return mnuFileItem_[index]; }
    QAction* mnuEditItem(int index) const { return mnuEditItem_[index]; }
    QAction* mnuDefineItem(int index) const { return mnuDefineItem_[index]; }
    QAction* mnuSpeechItem(int index) const { return mnuSpeechItem_[index]; }
    QAction* mnuGotoItem(int index) const { return mnuGotoItem_[index]; }
    QAction* mnuHelpItem(int index) const { return mnuHelpItem_[index]; }
    QMenu* mnuFile() const { return mnuFile_; }
    QMenu* mnuEdit() const { return mnuEdit_; }
    QMenu* mnuDefine() const { return mnuDefine_; }
    QMenu* mnuGoto() const { return mnuGoto_; }
    QMenu* mnuHelp() const { return mnuHelp_; }
    QAction* mnuCompile() const { return mnuCompile_; }
    QAction* mnuPrint() const { return mnuPrint_; }
    QAction* mnuRecording() const { return mnuRecording_; }
    QAction* mnuListen() const { return mnuListen_; }
    QAction* mnuConvert() const { return mnuConvert_; }
    // The recent-file items below Exit, in menu order (slots left empty have none).
    QList<QAction*> recentFileItems() const;

    // File menu (frmedit_file.cpp).
    void mnuFileItem_Click(int Index);
    void mnuFileArray_Click(int Index);
    // The compile and save questions before Action ("Close", "Exit", "Unload"); Cancel is
    // only ever set to true.
    void QuerySaveFile(const std::string& Action, bool& Cancel);
    // Close and Delete: no application, named "Untitled".
    void InitEditor();
    void NewFile(const std::string& title);

    // Edit menu and the line list's keys (frmedit_edit.cpp).
    void mnuEditItem_Click(int Index);
    void lstEdit_DblClick();
    void lstEdit_KeyDown(int KeyCode);
    void lstEdit_KeyPress(int KeyAscii);

    // Define menu (frmedit_define.cpp) and its Speech Formats submenu (frmedit.cpp).
    void mnuDefineItem_Click(int Index);
    void mnuSpeechItem_Click(int Index);

    // Goto menu (frmedit_goto.cpp).
    void mnuGotoItem_Click(int Index);

    // Compile and Print (frmedit.cpp).
    void mnuCompile_Click();
    void mnuPrint_Click();

    // Sound tools (frmedit_tools.cpp).
    void mnuRecording_Click();
    void mnuListen_Click();
    void mnuConvert_Click();

    // Help menu (frmedit.cpp).
    void mnuHelpItem_Click(int Index);
    HelpViewer& helpViewer();

    // EditorView.
    MsgResult ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons,
                          MsgIcon icon) override;
    void Beep() override;
    void SetCaption(const std::string& fileTitle) override;
    void LinesChanged() override;
    void MenusChanged() override;
    void AddRecentFile(const std::string& path) override;
    void SetBusy(bool busy) override;
    void SelectLine(int line) override;

    // The placement the window would store now (state, top, left, width, height in twips).
    WindowPlacement CurrentPlacement() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createActions();
    void createMenus();
    void readSettings();
    // Neither maximised nor minimised.
    bool IsNormal() const;
    void LoadRecentFiles();
    void ShowSpeechFormat();
    // Shut-down: stores the window placement and closes the help windows.
    void writeSettings();
    // One-file rule of New, Open and the recent files: false (after the box) when refused.
    bool MayReplaceApplication();
    bool ChooseApplicationFile(bool save, std::string& title, std::string& path);
    // Clear and New both leave an empty editor; they differ only in the phase after it.
    void EmptyEditor(const std::string& title, EditorPhase phase);
    void SetApplPathFrom(const std::string& path, const std::string& title);
    // Open and the recent files: reads the file; the editor then holds it.
    void OpenApplication(const std::string& title, const std::string& path);
    // Once no modal window is left over it, the window takes the keyboard back for the
    // line list.
    void TakeKeyboardForLines();

    std::unique_ptr<EditorState> state_;
    EditorSettings settings_;
    MenuStates menuStates_;

    LineList* lstEdit_ = nullptr;
    ColumnHeader* lblBar_ = nullptr;

    std::array<QAction*, FileItem::Count> mnuFileItem_{};
    std::array<QAction*, EditItem::Count> mnuEditItem_{};
    std::array<QAction*, DefineItem::Count> mnuDefineItem_{};
    std::array<QAction*, kSpeechItemCount> mnuSpeechItem_{};
    std::array<QAction*, GotoItem::Count> mnuGotoItem_{};
    std::array<QAction*, HelpItem::Count> mnuHelpItem_{};
    std::array<QAction*, 4> mnuFileArray_{};
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuEdit_ = nullptr;
    QMenu* mnuDefine_ = nullptr;
    QMenu* mnuSpeech_ = nullptr;
    QMenu* mnuGoto_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuCompile_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuRecording_ = nullptr;
    QAction* mnuListen_ = nullptr;
    QAction* mnuConvert_ = nullptr;

    std::unique_ptr<MessageSink> ownMessages_;
    std::unique_ptr<FileChooser> ownFiles_;
    MessageSink* messages_ = nullptr;
    FileChooser* files_ = nullptr;
    LineEditSteps* editSteps_ = nullptr;
    std::unique_ptr<HelpViewer> help_;

    // The last normal rectangle, stored for a window closed minimised.
    QRect normalRect_;
    bool closingConfirmed_ = false;
    int busyDepth_ = 0;
};

} // namespace tolmar
