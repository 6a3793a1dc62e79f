#pragma once
// The one key adapter between a Qt line edit and the key filter of the box it shows: every
// filtered box of the command dialogs, the Define dialogs and the tool windows passes its
// typed characters through here.
//
// The rule: a key pressed with Alt, Ctrl or Meta is no character. Alt and a letter chooses
// the control that letter underlines before the box sees the key; one that reaches the box
// underlines nothing and is dropped without a sound. Ctrl and Meta keys (copy, paste, undo)
// go their way, and so do Backspace, Enter and the editing keys. A character outside
// Latin-1 is refused with a beep, since no field can hold it. Every other character goes
// to the filter, which accepts, drops or refuses it.
#include "app/lineedit/keyfilters.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace tolmar {

// True when the key was taken (dropped, or refused after `beep`); false lets it through.
bool FilterKey(const QLineEdit& box, const KeyFilter& filter, const QKeyEvent& key, const std::function<void()>& beep);

// Passes the box's typed characters through `filter` for good; refused keys beep. The box
// takes no more than the filter's limit, pasted text included.
void FilterKeys(QLineEdit* box, KeyFilter filter);

// Keeps the box's maximum length at the filter's limit, so that a paste takes only what
// fits, as typing does. A longer text that the program put in (a damaged file's value,
// which the readers refuse) is not cut short: while the box holds `textLength`
// characters, it takes that many, and the limit returns as the user shortens the text.
void HoldLengthLimit(QLineEdit& box, const KeyFilter& filter, std::size_t textLength);

} // namespace tolmar
