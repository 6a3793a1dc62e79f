#pragma once
// Enter in the sound tools' windows, which have no default button: it presses the button
// that has the focus and nothing else, so a list, combo box or scroll bar that leaves the
// key alone does not press a button (Convert, Play, Exit) for the user.
class QDialog;
class QKeyEvent;

namespace tolmar {

// True when event was Enter and has been dealt with.
bool PressFocusedButtonOnEnter(QDialog& window, QKeyEvent* event);

} // namespace tolmar
