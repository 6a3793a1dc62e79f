#pragma once
// The line list of the main window and its column header. The list shows each script
// line's text ("0000" number, then label, function and parameters separated by tabs)
// in columns at the list's tab stops; the header puts its words over those columns.
#include <QLabel>
#include <QListWidget>

#include <vector>

namespace tolmar {

// The tab stops of the line list, in dialog units (a quarter of the font's average
// character width each): where each column starts at the least; a column starts further
// right where the widest label or function name before it needs the room.
inline const std::vector<int> kLineListTabStops{25, 79, 150};

// The keys the edit commands listen to: the key codes of keyDown (Insert, Delete) and
// the character of keyPress (Return, for Enter too).
namespace ListKey {
enum : int { Return = 13, Insert = 45, Delete = 46 };
}

// Sets the tab stops (in dialog units) a list draws its columns at.
void SetListTabStops(QListWidget* list, const std::vector<int>& stops);

class LineList : public QListWidget {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);
    // The left edge of each column in pixels from the item's text start: 0 for the
    // first, then one per tab stop. Every line number, label and function name fits
    // whole in its column.
    std::vector<int> ColumnPixels() const;
    int TextIndent() const;

signals:
    // The ListKey keys; every other key is the list's own.
    void keyDown(int keyCode);
    void keyPress(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend void SetListTabStops(QListWidget* list, const std::vector<int>& stops);
    std::vector<int> MeasureColumns() const;

    std::vector<int> stops_;
    // The columns as last measured, in the font they were measured in.
    mutable QFont measuredFont_;
    mutable std::vector<int> columns_;
};

// The header above the line list: its caption as the text, each word drawn at the start
// of the list's column it names.
class ColumnHeader : public QLabel {
    Q_OBJECT
public:
    ColumnHeader(const QString& caption, const LineList* list, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LineList* list_;
};

} // namespace tolmar
