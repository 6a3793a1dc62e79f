#include "folderlistwidget.h"

#include <QApplication>

#include <algorithm>

namespace tolmar {

void FolderListWidget::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || count() == 0)
        return;
    // Keys typed in quick succession extend the name looked for; a pause starts anew.
    const bool continuing = sinceLastKey_.isValid() && sinceLastKey_.elapsed() <= QApplication::keyboardInputInterval();
    sinceLastKey_.start();
    typed_ = continuing ? typed_ + search : search;
    // A continued name may still match the current folder; a new one looks past it.
    const int start = std::max(0, currentRow() + (continuing ? 0 : 1));
    for (int n = 0; n < count(); ++n) {
        QListWidgetItem* entry = item((start + n) % count());
        if (entry->text().trimmed().startsWith(typed_, Qt::CaseInsensitive)) {
            setCurrentItem(entry);
            scrollToItem(entry);
            return;
        }
    }
}

} // namespace tolmar
