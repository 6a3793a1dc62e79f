#pragma once
// A folder list as the Define Path Variables dialog and the sound tools show it: each
// folder indented by its depth below the root.
#include <QElapsedTimer>
#include <QListWidget>

namespace tolmar {

class FolderListWidget : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Typed letters find the next folder whose name starts with them, as in the
    // platform's folder lists; the indentation in front of a name does not count.
    void keyboardSearch(const QString& search) override;

private:
    QString typed_;
    QElapsedTimer sinceLastKey_;
};

// Fills a folder list: the way down from the root (chain, full paths), each folder
// indented by its depth and the last one current, then the subfolders one step deeper.
// Each entry keeps its full path as its Qt::UserRole data.
void ShowFolders(QListWidget& list, const QStringList& chain, const QStringList& subfolders);

} // namespace tolmar
