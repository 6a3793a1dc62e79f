#pragma once
// Models of the controls a command dialog shows: a text box, a combo box (sorted or in
// filling order, editable or list-only), a check box and a multi-selection list. The
// dialog models hold these and nothing of the widget toolkit, so tests drive a dialog
// the way a user does (select, type, click) and the Qt views only mirror them.
//
// Texts are single-byte (Latin-1), as the records hold them.
#include "app/lineedit/keyfilters.h"

#include <string>
#include <vector>

namespace tolmar {

class MessageSink;

struct Control {
    bool enabled = true;
};

// A text box or the text part of an editable combo: its text, the selection the key
// filters look at, and the filter its key presses pass through.
struct TextBox : Control {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    KeyFilter filter;

    TextBox() = default;
    explicit TextBox(KeyFilter keyFilter) : filter(keyFilter) {}

    // The user types one character at the caret (over the selection): the filter decides;
    // a refused key beeps. Returns true when the character was inserted.
    bool Type(unsigned char ch, MessageSink& messages);
    // Types every character of `s` in turn.
    void TypeText(const std::string& s, MessageSink& messages);
    // Text put in by pasting or by the program: no filter (the readers check it).
    void SetText(std::string s);
    void SelectAll() { selStart = 0; selLength = text.size(); }
};

struct CheckBox : Control {
    bool checked = false;
};

// A combo box. `listIndex` is the selected entry (-1 none); `text` is what its text part
// shows: the selected entry's text, or what was typed into an editable combo.
struct ComboBox : TextBox {
    bool sorted = false;
    bool editable = false;
    std::vector<std::string> items;
    int listIndex = -1;

    ComboBox() = default;
    ComboBox(bool sortedList, bool editableText) : sorted(sortedList), editable(editableText) {}

    void Clear();
    // Adds an entry where the list puts it (sorted lists: alphabetically without regard
    // to letter case, after equal entries) and returns its index.
    int AddItem(const std::string& item);
    // Selects entry i (-1: none, text kept); the text becomes the entry's text.
    void Select(int i);
    // The user types into the text part: no entry stays selected.
    bool Type(unsigned char ch, MessageSink& messages);
    void TypeText(const std::string& s, MessageSink& messages);
    // Text set by the program or pasted: no entry stays selected.
    void SetText(std::string s);
    int ListCount() const { return static_cast<int>(items.size()); }
};

// A list box with multiple selection.
struct ListBox : Control {
    std::vector<std::string> items;
    std::vector<bool> selected;
    int listIndex = -1;

    // The edits a dialog makes to its own list keep `selected` entry for entry with `items`.
    void Insert(int at, std::string item); // at the end when `at` is the entry count
    void Remove(int at);
    void Clear();
    // Makes entry `index` the one selected and current entry; -1 (or an index outside the
    // list) leaves none.
    void Select(int index);
};

// Deselects every item.
void ClearListBoxSelection(ListBox& list);

// The ordering of sorted lists: letter case ignored, Latin-1 letters included.
bool ListOrderLess(const std::string& a, const std::string& b);

} // namespace tolmar
