#pragma once
// The drive, folder and file lists of the Convert and Listen windows, on the real file
// system. The drives are the file system roots. The user's own choices in the lists
// leave the process's current folder alone; when a window moves the lists to a folder
// itself, the current drive and folder follow, as they always have in these windows.
#include "app/widgets/folderlists.h"
#include "app/model/messages.h"

#include <QString>
#include <QStringList>

namespace tolmar {

class SpeechFileLists {
public:
    // pattern: "*.wav" or several patterns joined by ';', matched without regard to case.
    explicit SpeechFileLists(const QString& pattern);

    QStringList Drives() const { return lists_.Drives(); }
    const QString& Drive() const { return drive_; }
    const QString& Folder() const { return lists_.Folder(); }
    // The folder list: the folders from the drive's root down to the shown folder, then
    // the shown folder's subfolders (full paths).
    QStringList FolderChain() const { return lists_.FolderChain(); }
    QStringList Subfolders() const { return lists_.Subfolders(); }
    const QStringList& Files() const { return files_; }
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    // The selected file's name without folder; "" when none.
    QString SelectedFile() const;
    // The selected file's full name.
    QString SelectedPath() const;

    // Another drive chosen: the folder list shows that drive's current folder. Returns 0
    // or a file error code; on a failure the drive list shows the chosen drive and the
    // folder and file lists stay where they were.
    int ChooseDrive(const QString& drive);
    // Another folder chosen: the file list shows it with its first file selected.
    int ChooseFolder(const QString& folder);
    // The window moves the lists to a folder: drive, current drive, folder, current
    // folder, files. Returns 0 or the code of the failing step (68 no such drive, 76 no
    // such folder); the lists keep what the steps before it set.
    int MoveTo(const QString& folder);
    // Selects the entry equal to name (exact, letter case counting), else the first one.
    void SelectName(const QString& name);

    // The stored form: the folder joined with the selected file, or the folder and "/".
    QString StoredName() const;

private:
    void ReadFiles();

    QStringList patterns_;
    FolderLists lists_;
    QString drive_; // the drive list's own text: a chosen drive that failed stays shown
    QStringList files_;
    int listIndex_ = -1;
};

// Folder and name joined by exactly one "/"; an empty name gives the folder and "/".
QString JoinPath(const QString& folder, const QString& name);

// A stored full file name split for the opening of a window: the folder before its last
// "/" (with the "/" kept) and the plain name after it. Nothing stored stands for the
// start folder itself, with no name.
struct StoredFileName {
    QString folder;
    QString plainName;
};
StoredFileName SplitStoredName(const QString& stored, const QString& startFolder);

// The opening of a window's side: the lists move to the stored folder and select the
// stored file. When the folder cannot be shown they move to the start folder with its
// first file selected instead; returns false then.
bool ShowStoredFile(SpeechFileLists& lists, const StoredFileName& stored, const QString& startFolder);

// A drive chosen by the user, with the disk error message under `title` and its Retry.
void ChangeDrive(SpeechFileLists& lists, MessageSink& ui, const std::string& title, const QString& drive);

// The three settings of the sound tools in the editor's settings section.
QString ReadSoundSetting(const char* key);
void WriteSoundSetting(const char* key, const QString& value);

} // namespace tolmar
