#pragma once
// A file list as the speech dialogs show it: the files of one folder that match the list's
// pattern, one of them current. Typed letters find the next file whose name starts with
// them (the list view's own type-ahead). A user's choice is reported by `chosen`, a double
// click by `doubleClicked`; showing the list from code reports nothing.
#include <QListWidget>

namespace tolmar {

class FileListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit FileListWidget(QWidget* parent = nullptr);

    // Shows `names` with entry `current` (-1 none) current; unchanged entries are kept, so
    // the list does not jump back to its top while the user scrolls.
    void ShowFiles(const QStringList& names, int current);

signals:
    void chosen(int row);

private:
    bool showing_ = false;
};

} // namespace tolmar
