#include "speechlists.h"

#include "app/model/fileerrors.h"
#include "app/qtui.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tolmar {

SpeechFileLists::SpeechFileLists(const QString& pattern) : patterns_(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {}

QStringList SpeechFileLists::Drives()
{
    QStringList drives;
    for (const QFileInfo& d : QDir::drives())
        drives << d.absoluteFilePath();
    return drives;
}

QString SpeechFileLists::DriveOf(const QString& path) const
{
    const QString clean = QDir::fromNativeSeparators(path);
    for (const QString& d : Drives())
        if (clean.startsWith(d, Qt::CaseInsensitive))
            return d;
    return {};
}

QStringList SpeechFileLists::FolderChain() const
{
    QStringList chain;
    if (folder_.isEmpty())
        return chain;
    QDir dir(folder_);
    do
        chain.prepend(dir.absolutePath());
    while (dir.cdUp());
    return chain;
}

QStringList SpeechFileLists::Subfolders() const
{
    QStringList folders;
    if (folder_.isEmpty())
        return folders;
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        folders << dir.absoluteFilePath(name);
    return folders;
}

void SpeechFileLists::ReadFiles()
{
    // Without QDir::CaseSensitive the patterns match "*.WAV" and "*.wav" alike.
    files_ = folder_.isEmpty() ? QStringList()
                               : QDir(folder_).entryList(patterns_, QDir::Files, QDir::Name | QDir::IgnoreCase);
    listIndex_ = files_.isEmpty() ? -1 : 0;
}

void SpeechFileLists::SetListIndex(int index)
{
    listIndex_ = index >= 0 && index < files_.size() ? index : -1;
}

QString SpeechFileLists::SelectedFile() const
{
    return listIndex_ >= 0 ? files_[listIndex_] : QString();
}

QString SpeechFileLists::SelectedPath() const
{
    return JoinPath(folder_, SelectedFile());
}

int SpeechFileLists::ChooseDrive(const QString& drive)
{
    const QString d = DriveOf(drive);
    if (d.isEmpty() || !QDir(d).isReadable()) {
        drive_ = drive;
        return feDeviceUnavailable;
    }
    if (d == drive_)
        return 0;
    drive_ = d;
    // The drive's current folder: the process's own when it lies on that drive.
    const QString current = QDir::currentPath();
    return ChooseFolder(current.startsWith(d, Qt::CaseInsensitive) ? current : d);
}

int SpeechFileLists::ChooseFolder(const QString& folder)
{
    const QFileInfo info(QDir::fromNativeSeparators(folder));
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return fePathNotFound;
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    ReadFiles();
    return 0;
}

int SpeechFileLists::MoveTo(const QString& folder)
{
    const QString clean = QDir::fromNativeSeparators(folder);
    const QString d = DriveOf(clean);
    if (d.isEmpty() || !QDir(d).isReadable())
        return feDeviceUnavailable;
    if (const int error = ChooseDrive(d))
        return error;
    QDir::setCurrent(drive_);
    if (const int error = ChooseFolder(clean))
        return error;
    QDir::setCurrent(folder_);
    return 0;
}

void SpeechFileLists::Reread()
{
    const QString selected = SelectedFile();
    ReadFiles();
    if (!selected.isEmpty())
        SelectName(selected);
}

void SpeechFileLists::SelectName(const QString& name)
{
    if (files_.isEmpty())
        return;
    const qsizetype found = files_.indexOf(name);
    listIndex_ = found >= 0 ? static_cast<int>(found) : 0;
}

QString SpeechFileLists::StoredName() const
{
    return JoinPath(folder_, SelectedFile());
}

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

StoredFileName SplitStoredName(const QString& stored, const QString& programFolder)
{
    const QString name = stored.isEmpty() ? programFolder : stored;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    StoredFileName split;
    split.folder = slash < 0 ? QStringLiteral("/") : name.left(slash + 1);
    split.plainName = name.mid(slash + 1);
    return split;
}

bool ShowStoredFile(SpeechFileLists& lists, const StoredFileName& stored, const QString& programFolder)
{
    if (lists.MoveTo(stored.folder) != 0) {
        lists.MoveTo(programFolder);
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
    return s.value(QLatin1String(key)).toString();
}

void WriteSoundSetting(const char* key, const QString& value)
{
    QSettings s(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QLatin1String(key), value);
}

} // namespace tolmar
