/*
 * A single-selection list that reports the user's row changes as chosen and stays silent while
 * ShowFiles refills it from code.
 */
#include "app/widgets/filelistwidget.h"

namespace tolmar {

FileListWidget::FileListWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            emit chosen(row);
    });
}

void FileListWidget::ShowFiles(const QStringList& names, int current)
{
    // clear, addItems and setCurrentRow all move the current row, so chosen is muted for the whole
    // refill.
    showing_ = true;
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << item(i)->text();
    // The list is rebuilt only when the names differ, so the scroll position survives a refresh.
    if (shown != names) {
        clear();
        addItems(names);
    }
    if (currentRow() != current) {
        setCurrentRow(current);
        if (current >= 0)
            scrollToItem(item(current));
    }
    if (current < 0)
        clearSelection();
    showing_ = false;
}

} // namespace tolmar
