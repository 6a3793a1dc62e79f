#include "app/widgets/folderlistwidget.h"

#include <QApplication>
#include <QDir>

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

void ShowFolders(QListWidget& list, const QStringList& chain, const QStringList& subfolders)
{
    list.clear();
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QString name = i == 0 ? QDir::toNativeSeparators(chain[i]) : QDir(chain[i]).dirName();
        auto* item = new QListWidgetItem(QString(i * 2, QLatin1Char(' ')) + name, &list);
        item->setData(Qt::UserRole, chain[i]);
        if (i == chain.size() - 1)
            list.setCurrentItem(item);
    }
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(QString(chain.size() * 2, QLatin1Char(' ')) + QDir(sub).dirName(), &list);
        item->setData(Qt::UserRole, sub);
    }
}

} // namespace tolmar
