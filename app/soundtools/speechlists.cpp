/*
 * Keeps a folder's speech file names beside a drive and folder list, filtering by ";"-separated
 * patterns and tracking one selected entry. Drive and folder choices go through lists_ and reread
 * the names only on success; MoveTo rereads them even after a failing step. Free helpers join and
 * split stored paths, restore a stored file's folder and selection, retry a drive change after the
 * user's answer, and read or write strings in the "Settings" group of QSettings.
 */
#include "speechlists.h"

#include "app/model/fileerrors.h"
#include "app/qtui.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tolmar {

namespace {

// The folder lists move the current folder with every step; the user's own choices in
// these windows must leave it where it is.
class CurrentFolderKept {
public:
    // The destructor puts back the folder that was current when the object was made.
    ~CurrentFolderKept() { QDir::setCurrent(saved_); }

private:
    QString saved_ = QDir::currentPath();
};

} // namespace

// A pattern such as "*.wav;*.vox;" gives two patterns, because the empty part after the last ";"
// is dropped.
SpeechFileLists::SpeechFileLists(const QString& pattern)
    : patterns_(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)), drive_(lists_.Drive())
{
}

void SpeechFileLists::ReadFiles()
{
    // Without QDir::CaseSensitive the patterns match "*.WAV" and "*.wav" alike.
    files_ = Folder().isEmpty() ? QStringList()
                                : QDir(Folder()).entryList(patterns_, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The first name becomes selected, or -1 when the list is empty.
    listIndex_ = files_.isEmpty() ? -1 : 0;
}

void SpeechFileLists::SetListIndex(int index)
{
    listIndex_ = index >= 0 && index < files_.size() ? index : -1;
}

QString SpeechFileLists::SelectedFile() const
{
    // Empty when nothing is selected, so SelectedPath is then the folder followed by "/".
    return listIndex_ >= 0 ? files_[listIndex_] : QString();
}

QString SpeechFileLists::SelectedPath() const
{
    return JoinPath(Folder(), SelectedFile());
}

int SpeechFileLists::ChooseDrive(const QString& drive)
{
    const CurrentFolderKept kept;
    const QString before = lists_.Drive();
    // On failure drive_ holds the requested drive, while lists_ keeps its own drive.
    if (const int error = lists_.SetDrive(drive)) {
        drive_ = drive;
        return error;
    }
    drive_ = lists_.Drive();
    // The names are reread only when the drive really changed.
    if (drive_ != before)
        ReadFiles();
    return 0;
}

int SpeechFileLists::ChooseFolder(const QString& folder)
{
    const CurrentFolderKept kept;
    if (const int error = lists_.SetFolder(folder))
        return error;
    ReadFiles();
    return 0;
}

int SpeechFileLists::MoveTo(const QString& folder)
{
    // Each step that succeeds before a failing one stays done, current folder included.
    const int error = lists_.Show(folder);
    drive_ = lists_.Drive();
    ReadFiles();
    return error;
}

void SpeechFileLists::SelectName(const QString& name)
{
    if (files_.isEmpty())
        return;
    // An exact, case-sensitive match is selected, and a missing name selects the first entry.
    const qsizetype found = files_.indexOf(name);
    listIndex_ = found >= 0 ? static_cast<int>(found) : 0;
}

QString SpeechFileLists::StoredName() const
{
    return JoinPath(Folder(), SelectedFile());
}

QString JoinPath(const QString& folder, const QString& name)
{
    // "/a" or "/a/" with "b" both give "/a/b". An empty folder gives "/b".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

StoredFileName SplitStoredName(const QString& stored, const QString& startFolder)
{
    // "/data/v/hi.vox" splits into "/data/v/" and "hi.vox". A name without "/" gets the folder
    // "/", and an empty stored name gives startFolder with an empty plain name.
    const QString name = stored.isEmpty() ? JoinPath(startFolder, QString()) : stored;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    StoredFileName split;
    split.folder = slash < 0 ? QStringLiteral("/") : name.left(slash + 1);
    split.plainName = name.mid(slash + 1);
    return split;
}

bool ShowStoredFile(SpeechFileLists& lists, const StoredFileName& stored, const QString& startFolder)
{
    if (lists.MoveTo(stored.folder) != 0) {
        // The return to startFolder is not checked, and the caller gets false either way.
        lists.MoveTo(startFolder);
        return false;
    }
    lists.SelectName(stored.plainName);
    return true;
}

void ChangeDrive(SpeechFileLists& lists, MessageSink& ui, const std::string& title, const QString& drive)
{
    for (;;) {
        const int error = lists.ChooseDrive(drive);
        if (error == 0)
            return;
        // faRetry repeats the drive change, faNotMine adds a message of its own, and any other
        // answer gives up silently.
        const FileErrorAnswer answer = FileErrorMessage(ui, title, error);
        if (answer == faRetry)
            continue;
        if (answer == faNotMine)
            ui.ShowMessage("The drive " + FromQt(drive) + " cannot be shown.", title, MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return;
    }
}

QString ReadSoundSetting(const char* key)
{
    QSettings s(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    s.beginGroup(QStringLiteral("Settings"));
    // A missing key reads as an empty string.
    return s.value(QLatin1String(key)).toString();
}

void WriteSoundSetting(const char* key, const QString& value)
{
    QSettings s(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QLatin1String(key), value);
}

} // namespace tolmar
