#pragma once
// The drive list, folder list and file list of one side of the Convert window or of the
// Listen window, mirroring a SpeechFileLists. The user's choices go to the callbacks;
// Refresh shows the model again.
#include "speechlists.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;

namespace tolmar {

class FileListsView : public QWidget {
    Q_OBJECT
public:
    explicit FileListsView(SpeechFileLists& lists, QWidget* parent = nullptr);

    void Refresh();

    QComboBox* drv = nullptr;
    QListWidget* dir = nullptr;
    QListWidget* fil = nullptr;

    std::function<void(const QString& drive)> OnDrive;
    std::function<void(const QString& folder)> OnFolder;
    std::function<void()> OnDoubleClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpeechFileLists& lists_;
};

} // namespace tolmar
