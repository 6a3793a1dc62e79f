#pragma once
// The Goto searches: the four search keys of the editor state (function, variable,
// goto label, path variable), which lines match them, and the Next search that repeats
// the last search of a kind from the selected line on, wrapping to the top.
#include "app/editorstate.h"
#include "app/model/messages.h"

#include <string>

namespace tolmar {

enum class GotoKind { Function, Variable, Label, Path };

// The line list as the Goto commands see it.
class GotoLineList {
public:
    virtual ~GotoLineList() = default;
    // The lowest selected line, -1 when none is selected (several may be).
    virtual int FirstSelectedLine() const = 0;
    // Deselects every line and selects `line` alone, as the current line, scrolled into view.
    virtual void SelectOnlyLine(int line) = 0;
};

// Whether the key of a kind was set by its Goto dialog.
bool GotoKeySet(const EditorState& state, GotoKind kind);

// The first line from `first` up to the last line that matches the key of the kind, or
// -1. The parameter searches use the working records as scratch, hence not const.
int FindGotoMatch(EditorState& state, GotoKind kind, int first);

// The name a "not found" message gives for the key of the kind.
std::string GotoKeyName(const EditorState& state, GotoKind kind);

// The "Not Found" box: OK button, no icon.
void ShowNotFound(MessageSink& sink, const std::string& text);

enum class NextResult { KeyNotSet, Found, NotFound };

// Next search: from the line after the first selected one (or from line 0 when none is
// selected), continuing at line 0 when nothing follows. A match becomes the only selected
// line; no match shows "Not Found" and leaves the selection. A key that is not set does
// nothing here: the caller opens the kind's Goto dialog instead.
NextResult NextSearch(EditorState& state, GotoKind kind, GotoLineList& lines, MessageSink& sink);

} // namespace tolmar
