/*
 * Implements the control models. A text box runs each typed key through its KeyFilter, then edits
 * its text and selection. A combo box adds an entry list and a selected index on top of the text.
 * A list box keeps one selected flag per entry, parallel to its items. Typing or setting text in a
 * combo drops its selected entry, and Select copies the entry's text into the text part.
 */
#include "app/lineedit/controls.h"

#include "app/model/messages.h"

#include <algorithm>

namespace tolmar {
namespace {

// Adds 32 to the byte, so 'A' (65) becomes 'a' (97) and 0xC0 becomes 0xE0.
unsigned char FoldCase(unsigned char c)
{
    // ASCII and the Latin-1 letters À..Þ (without ×) fold onto their small forms.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    return c;
}

} // namespace

// Compares byte by byte after folding, with bytes as unsigned, so Latin-1 letters sort after all
// ASCII ones and "abc" sorts before "abcd".
bool ListOrderLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldCase(static_cast<unsigned char>(x)) < FoldCase(static_cast<unsigned char>(y));
    });
}

bool TextBox::Type(unsigned char ch, MessageSink& messages)
{
    // The text and selection are public fields and can drift apart. Clamping here keeps the
    // filter, erase and replace within the text.
    selStart = std::min(selStart, text.size());
    selLength = std::min(selLength, text.size() - selStart);
    switch (filter.Judge(text, selStart, selLength, ch)) {
    case KeyResult::Refuse:
        messages.Beep();
        return false;
    case KeyResult::Swallow:
        return false;
    case KeyResult::Accept:
        break;
    }
    // Backspace removes the selection, or else the character before the caret, moving the caret
    // back one.
    if (ch == kBackspace) {
        if (selLength > 0)
            text.erase(selStart, selLength);
        else if (selStart > 0)
            text.erase(--selStart, 1);
    } else {
        // Text "abc" with selStart 1 and selLength 2 becomes "aX", with the caret at 2.
        text.replace(selStart, selLength, 1, static_cast<char>(ch));
        ++selStart;
    }
    selLength = 0;
    return true;
}

void TextBox::TypeText(const std::string& s, MessageSink& messages)
{
    // Each result is ignored: a refused character beeps and the rest are still typed.
    for (char c : s)
        Type(static_cast<unsigned char>(c), messages);
}

void TextBox::SetText(std::string s)
{
    text = std::move(s);
    selStart = text.size();
    selLength = 0;
}

void ComboBox::Clear()
{
    items.clear();
    listIndex = -1;
    TextBox::SetText({});
}

int ComboBox::AddItem(const std::string& item)
{
    // Unsorted lists append. upper_bound puts the new entry after every entry that compares equal
    // to it.
    auto at = items.end();
    if (sorted)
        at = std::upper_bound(items.begin(), items.end(), item, ListOrderLess);
    const int index = static_cast<int>(at - items.begin());
    items.insert(at, item);
    // Keeps the same entry selected: with entry 2 selected, an insert at 1 or 2 moves the
    // selection to 3.
    if (listIndex >= index)
        ++listIndex;
    return index;
}

void ComboBox::Select(int i)
{
    // An out-of-range index clears the selection and leaves the text as it was.
    if (i < 0 || i >= ListCount()) {
        listIndex = -1;
        return;
    }
    listIndex = i;
    TextBox::SetText(items[i]);
}

bool ComboBox::Type(unsigned char ch, MessageSink& messages)
{
    // Only an accepted key drops the selected entry; a refused or swallowed one keeps it.
    if (!TextBox::Type(ch, messages))
        return false;
    listIndex = -1;
    return true;
}

void ComboBox::TypeText(const std::string& s, MessageSink& messages)
{
    // TextBox::Type is not virtual, so this loop has to be repeated here to reach ComboBox::Type.
    for (char c : s)
        Type(static_cast<unsigned char>(c), messages);
}

void ComboBox::SetText(std::string s)
{
    listIndex = -1;
    TextBox::SetText(std::move(s));
}

void ListBox::Insert(int at, std::string item)
{
    items.insert(items.begin() + at, std::move(item));
    // Brings `selected` to the old entry count first, so the new flag lands beside its item even
    // if the two were out of step. `at` must lie in 0..count.
    selected.resize(items.size() - 1);
    selected.insert(selected.begin() + at, false);
}

void ListBox::Remove(int at)
{
    items.erase(items.begin() + at);
    selected.resize(items.size() + 1);
    selected.erase(selected.begin() + at);
}

void ListBox::Clear()
{
    items.clear();
    selected.clear();
    listIndex = -1;
}

void ListBox::Select(int index)
{
    // Every flag is cleared first, so at most the chosen entry stays selected.
    ClearListBoxSelection(*this);
    listIndex = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    if (listIndex >= 0)
        selected[listIndex] = true;
}

void ClearListBoxSelection(ListBox& list)
{
    // assign also resizes the flags to the item count.
    list.selected.assign(list.items.size(), false);
}

} // namespace tolmar
