// The File menu, the recent files and the questions asked before an application is closed.
#include "app/frmedit.h"

#include "app/linelist.h"
#include "app/model/appfile.h"
#include "app/qtui.h"

#include <QFile>
#include <QFileInfo>

namespace tolmar {

namespace {

// The title of an editor with no file. InitEditor sets it, and MayReplaceApplication lets any
// application replace an editor with this title.
const std::string kUntitled = "Untitled";

// The name of a file behind its folder.
std::string TitleOf(const std::string& path)
{
    // Only '/' separates folders here, so a path without one is returned whole as its own title;
    // "/a/b/x.tlq" gives "x.tlq".
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Whether New, Open or a recent file may replace what the editor holds. The answer is yes when
// nothing is named or no line is listed. Otherwise a message names the open file and the answer is
// no, so a named application with lines must be closed first.
bool frmEdit::MayReplaceApplication()
{
    EditorState& s = *state_;
    if (s.FileTitle == kUntitled || lstEdit_->count() == 0)
        return true;
    ShowMessage("File " + s.FileTitle + " is already open.", "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

// Runs the open or save chooser, starting in the stored application folder. On cancel it returns
// false and leaves title and path untouched; otherwise it fills in the full path and takes its
// last component as the title.
bool frmEdit::ChooseApplicationFile(bool save, std::string& title, std::string& path)
{
    const QString folder = PathToQt(settings_.ApplPathName());
    QString chosen;
    const bool ok = save ? files_->ChooseSave(this, folder, chosen) : files_->ChooseOpen(this, folder, chosen);
    if (!ok)
        return false;
    path = PathFromQt(chosen);
    title = TitleOf(path);
    return true;
}

// The last folder becomes the chosen file's, without a trailing "/", and is stored.
void frmEdit::SetApplPathFrom(const std::string& path, const std::string& title)
{
    // Cuts the title and the slash before it off the path: "/a/b/x.tlq" with "x.tlq" keeps 10 - 5
    // - 1 = 4 characters, "/a/b".
    settings_.SetApplPathName(path.substr(0, path.size() - title.size() - 1));
    settings_.SaveApplPath();
}

void frmEdit::mnuFileItem_Click(int Index)
{
    EditorState& s = *state_;
    switch (Index) {
    case FileItem::New: {
        if (!MayReplaceApplication())
            return;
        // A new application is named temp.tlq in the application folder, with a slash added when
        // the folder lacks one. HasFile stays false until a save writes the file.
        s.FileTitle = "temp.tlq";
        std::string folder = settings_.ApplPathName();
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        s.FilePath = folder + s.FileTitle;
        s.HasFile = false;
        NewFile(s.FileTitle);
        break;
    }
    case FileItem::Open: {
        if (!MayReplaceApplication())
            return;
        std::string title, path;
        if (!ChooseApplicationFile(false, title, path))
            return;
        // The folder is stored before the open, so it is kept even when OpenFile fails.
        SetApplPathFrom(path, title);
        OpenApplication(title, path);
        break;
    }
    case FileItem::Save:
        // Save writes every line, 0 to count - 1, to the current path.
        if (SaveFile(s.app, *this, s.FilePath, true, 0, lstEdit_->count() - 1))
            s.HasFile = true;
        break;
    case FileItem::SaveAs: {
        std::string title, path;
        if (!ChooseApplicationFile(true, title, path))
            return;
        // The chosen folder is stored even if the save below fails.
        SetApplPathFrom(path, title);
        // The application takes the new name only once its file exists under it.
        if (!SaveFile(s.app, *this, path, true, 0, lstEdit_->count() - 1))
            return;
        s.FileTitle = title;
        s.FilePath = path;
        s.HasFile = true;
        SetCaption(s.FileTitle);
        break;
    }
    case FileItem::SavePartAs: { // from the first to the last selected line
        int first = -1, last = 0;
        for (int i = 0; i < lstEdit_->count(); ++i) {
            QListWidgetItem* item = lstEdit_->item(i);
            if (!item->isSelected())
                continue;
            if (first == -1)
                first = i;
            else
                item->setSelected(false);
            last = i;
        }
        // Without a selected line there is no range to write.
        if (first < 0)
            return;
        std::string title, path;
        if (!ChooseApplicationFile(true, title, path))
            return;
        // The application keeps its own name and path; the part goes only to the chosen file.
        SaveFile(s.app, *this, path, false, first, last);
        break;
    }
    case FileItem::Insert: {
        std::string title, path;
        if (!ChooseApplicationFile(false, title, path))
            return;
        // The file's lines are inserted at the list's current index.
        InsertFile(s.app, *this, title, path, ListIndex());
        UpdateMenus();
        break;
    }
    case FileItem::Close: {
        // The cancel flag is not read here; on Cancel, QuerySaveFile simply returns without
        // closing.
        bool cancel = false;
        QuerySaveFile("Close", cancel);
        break;
    }
    case FileItem::Delete: {
        if (ShowMessage("Delete file: " + s.FilePath + " ?", "Confirm delete", MsgButtons::OkCancel,
                        MsgIcon::Exclamation) != MsgResult::Ok)
            return;
        // If the file can't be removed, the editor keeps its contents. Only a removed file resets
        // the editor to an empty, untitled one.
        if (!QFile::remove(PathToQt(s.FilePath)))
            return;
        InitEditor();
        break;
    }
    case FileItem::Exit: {
        bool cancel = false;
        QuerySaveFile("Exit", cancel);
        break;
    }
    default:
        break;
    }
}

void frmEdit::mnuFileArray_Click(int Index)
{
    // The recent files count from 1, as their captions do.
    if (Index < 1 || Index > static_cast<int>(mnuFileArray_.size()) || !mnuFileArray_[Index - 1])
        return;
    if (!MayReplaceApplication())
        return;
    // The full path is held in the menu action's data, and the title is taken from it.
    const std::string path = PathFromQt(mnuFileArray_[Index - 1]->data().toString());
    OpenApplication(TitleOf(path), path);
}

// OpenFile receives the current title and path along with the new ones. Only a successful open
// marks the editor as holding a read file and refreshes the menus.
void frmEdit::OpenApplication(const std::string& title, const std::string& path)
{
    EditorState& s = *state_;
    if (OpenFile(s.app, *this, s.FileTitle, s.FilePath, title, path)) {
        s.HasFile = true;
        s.Phase = EditorPhase::FileRead;
        UpdateMenus();
    }
}

// Asks up to two questions before Close or Exit, then acts. First it asks whether to compile an
// uncompiled application, then whether to save a changed one. Each question is asked only when
// there is a path and at least one line. Cancel at either question sets Cancel and returns before
// anything is closed.
void frmEdit::QuerySaveFile(const std::string& Action, bool& Cancel)
{
    EditorState& s = *state_;
    Application& app = s.app;
    const bool hasLines = lstEdit_->count() > 0;
    bool compileAsked = false;

    if (!app.Compiled && !s.FilePath.empty() && hasLines) {
        const MsgResult answer = ShowMessage(
            "Voice/Response Application file must be compiled successfully before it can be used by the Tolrun "
            "program. Compile changed file: \r" + s.FilePath + " ?",
            "Confirm " + Action, MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Cancel) {
            Cancel = true;
            return;
        }
        if (answer == MsgResult::Yes) {
            compileAsked = true;
            // Compiling updates app.Compiled, which picks the wording of the save question below.
            // On Exit, a compile that still fails ends the method here, and the window stays open.
            mnuCompile_Click();
            if (Action == "Exit" && !app.Compiled)
                return;
        }
    }

    if (app.Changed && !s.FilePath.empty() && hasLines) {
        // Three wordings: compiled; compile attempted here but failed; compile not attempted.
        const char* lead = app.Compiled     ? "Save changed and successfully compiled file: "
                           : compileAsked   ? "Save changed, but unsuccessfully compiled file: "
                                            : "Save changed, but uncompiled file: ";
        const MsgResult answer = ShowMessage(std::string(lead) + "\r" + s.FilePath + " ?", "Confirm Exit",
                                             MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        if (answer == MsgResult::Cancel) {
            Cancel = true;
            return;
        }
        if (answer == MsgResult::Yes) {
            mnuFileItem_Click(FileItem::Save);
            // The save reported its failure; closing now would lose the work.
            if (app.Changed) {
                Cancel = true;
                return;
            }
        }
    }

    // Reached when no question was cancelled. Close resets to an empty untitled editor; Exit saves
    // the settings and closes the window.
    if (Action == "Close") {
        InitEditor();
    } else if (Action == "Exit") {
        writeSettings();
        // Set before close() so that the close that follows is marked as confirmed.
        closingConfirmed_ = true;
        close();
    }
}

// Empties the list and the application data under the given caption and phase. Both InitEditor and
// NewFile use it.
void frmEdit::EmptyEditor(const std::string& title, EditorPhase phase)
{
    SetCaption(title);
    state_->Phase = phase;
    lstEdit_->clear();
    ClearApplication(state_->app);
    UpdateMenus();
}

void frmEdit::InitEditor()
{
    // An empty path makes QuerySaveFile skip both questions.
    state_->FileTitle = kUntitled;
    state_->FilePath.clear();
    state_->HasFile = false;
    EmptyEditor(state_->FileTitle, EditorPhase::NoApplication);
}

void frmEdit::NewFile(const std::string& title)
{
    EmptyEditor(title, EditorPhase::NewApplication);
}

} // namespace tolmar
