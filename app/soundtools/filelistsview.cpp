#include "filelistsview.h"

#include "app/widgets/folderlistwidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace tolmar {

FileListsView::FileListsView(SpeechFileLists& lists, QWidget* parent) : QWidget(parent), lists_(lists)
{
    drv = new QComboBox;
    drv->addItems(lists.Drives());
    dir = new FolderListWidget;
    fil = new QListWidget;
    fil->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(drv, 0, 0);
    grid->addWidget(dir, 1, 0);
    grid->addWidget(fil, 0, 1, 2, 1);

    connect(drv, &QComboBox::activated, this, [this](int i) {
        if (OnDrive)
            OnDrive(drv->itemText(i));
    });
    // A folder is opened by a double-click or Enter, as in the platform's folder lists.
    connect(dir, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (OnFolder)
            OnFolder(item->data(Qt::UserRole).toString());
    });
    dir->installEventFilter(this);
    fil->installEventFilter(this);
    connect(fil, &QListWidget::currentRowChanged, this, [this](int row) { lists_.SetListIndex(row); });
    connect(fil, &QListWidget::itemDoubleClicked, this, [this] {
        if (OnDoubleClick)
            OnDoubleClick();
    });
}

// A list passes Enter on to its window, where it would press the window's default button
// (Convert, Play). Enter opens the chosen folder in the folder list and does nothing in
// the file list.
bool FileListsView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == dir || watched == fil) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == dir && dir->currentItem())
                emit dir->itemActivated(dir->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileListsView::Refresh()
{
    {
        const QSignalBlocker block(drv);
        const int index = drv->findText(lists_.Drive());
        if (index < 0 && !lists_.Drive().isEmpty())
            drv->addItem(lists_.Drive());
        drv->setCurrentIndex(drv->findText(lists_.Drive()));
    }
    ShowFolders(*dir, lists_.FolderChain(), lists_.Subfolders());
    const QSignalBlocker block(fil);
    if (fil->count() != lists_.Files().size() || [&] {
            for (int i = 0; i < fil->count(); ++i)
                if (fil->item(i)->text() != lists_.Files()[i])
                    return true;
            return false;
        }()) {
        fil->clear();
        fil->addItems(lists_.Files());
    }
    fil->setCurrentRow(lists_.ListIndex());
    if (lists_.ListIndex() < 0)
        fil->clearSelection();
}

} // namespace tolmar
