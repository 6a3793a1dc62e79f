#pragma once
// The arrow keys of a group of option buttons, as in any option group: an arrow key
// chooses the next or the previous button, round the group, and gives it the focus.
#include <span>

class QKeyEvent;
class QObject;
class QRadioButton;

namespace tolmar {

// Handles `key` pressed on `watched`, one of `buttons`; false for any other key or object.
bool ChooseByArrow(std::span<QRadioButton* const> buttons, const QObject* watched, const QKeyEvent& key);

} // namespace tolmar
