#pragma once
// The drive, folder and file lists of the Define Path Variables dialog, on the real file
// system. The drives are the file system roots (one "/" on Linux). Moving the lists also
// moves the program's current folder, as browsing in that dialog always has.
#include "app/model/fileerrors.h"

#include <QString>
#include <QStringList>

namespace tolmar {

class FolderLists {
public:
    // The lists start at the program's current folder, as the platform's lists do.
    FolderLists();

    // The failures of moving the lists, by the codes the path and file error messages know.
    static constexpr int kNoDisk = feDeviceUnavailable;
    static constexpr int kNoPath = fePathNotFound;

    QStringList Drives() const;
    const QString& Drive() const { return drive_; }
    const QString& Folder() const { return folder_; }
    // The folder list: the folders from the drive's root down to the shown folder, then
    // the shown folder's subfolders (full paths).
    QStringList FolderChain() const { return ChainOf(folder_); }
    QStringList Subfolders() const { return SubfoldersOf(folder_); }
    // The same of any folder, for lists that only follow a folder shown elsewhere.
    static QStringList ChainOf(const QString& folder);
    static QStringList SubfoldersOf(const QString& folder);
    // The file list: every file of the shown folder, by name.
    QStringList Files() const;

    // Each returns 0 or the failure code; on a failure the lists stay where they were.
    int SetDrive(const QString& drive);
    int SetFolder(const QString& folder);
    // A stored folder: its drive first, then the folder.
    int Show(const QString& folder);

    // The folder as a path variable stores it: native separators, ending with one.
    QString StoredFolder() const;

private:
    QString DriveOf(const QString& path) const;

    QString drive_;
    QString folder_;
};

} // namespace tolmar
