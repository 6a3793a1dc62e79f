/*
 * Tracks a drive and a folder on the real file system and lists, through QDir, the roots, the
 * chain down to the shown folder, its subfolders and its files. SetDrive and SetFolder each check
 * their target and return kNoDisk or kNoPath without changing anything. On success they also move
 * the process's current folder. Show runs the two in that order, and the constructor starts at the
 * current folder.
 */
#include "app/widgets/folderlists.h"

#include <QDir>
#include <QFileInfo>

namespace tolmar {

FolderLists::FolderLists()
{
    Show(QDir::currentPath());
}

QStringList FolderLists::Drives() const
{
    QStringList drives;
    for (const QFileInfo& d : QDir::drives())
        drives << d.absoluteFilePath();
    return drives;
}

QString FolderLists::DriveOf(const QString& path) const
{
    const QString clean = QDir::fromNativeSeparators(path);
    for (const QString& d : Drives()) {
        // Case is ignored and the first root that prefixes the path wins; with a single root "/",
        // every absolute path matches it.
        if (clean.startsWith(d, Qt::CaseInsensitive))
            return d;
    }
    return {};
}

QStringList FolderLists::ChainOf(const QString& folder)
{
    QStringList chain;
    if (folder.isEmpty())
        return chain;
    QDir dir(folder);
    // Each step up is prepended, so the chain runs from the root down; cdUp fails at the root and
    // ends the loop, e.g. /a/b gives /, /a, /a/b.
    do
        chain.prepend(dir.absolutePath());
    while (dir.cdUp());
    return chain;
}

QStringList FolderLists::SubfoldersOf(const QString& folder)
{
    QStringList folders;
    if (folder.isEmpty())
        return folders;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        folders << dir.absoluteFilePath(name);
    return folders;
}

QStringList FolderLists::Files() const
{
    if (folder_.isEmpty())
        return {};
    return QDir(folder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int FolderLists::SetDrive(const QString& drive)
{
    const QString d = DriveOf(drive);
    if (d.isEmpty() || !QDir(d).isReadable())
        return kNoDisk;
    // Choosing the drive already shown keeps the folder where it is.
    if (d == drive_)
        return 0;
    drive_ = d;
    // The folder list shows the drive's current folder: the program's own when it is on
    // that drive, else the root.
    const QString current = QDir::currentPath();
    folder_ = current.startsWith(d, Qt::CaseInsensitive) ? current : d;
    QDir::setCurrent(folder_);
    return 0;
}

int FolderLists::SetFolder(const QString& folder)
{
    const QFileInfo info(QDir::fromNativeSeparators(folder));
    if (folder.isEmpty() || !info.isDir())
        return kNoPath;
    // The folder is kept absolute and cleaned, so ChainOf and StoredFolder always see one form of
    // it.
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    QDir::setCurrent(folder_);
    return 0;
}

int FolderLists::Show(const QString& folder)
{
    // A SetFolder failure after a successful SetDrive leaves the drive, and the current folder it
    // set, in place.
    if (const int error = SetDrive(folder))
        return error;
    return SetFolder(folder);
}

QString FolderLists::StoredFolder() const
{
    QString stored = QDir::toNativeSeparators(folder_);
    // A root that already ends in the separator gets none added; any other folder gets exactly
    // one.
    if (!stored.endsWith(QDir::separator()))
        stored += QDir::separator();
    return stored;
}

} // namespace tolmar
