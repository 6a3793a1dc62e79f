#pragma once
// Places a real window (dialog, chooser, tool window) over the main window.
#include "app/lineedit/centerform.h"

class QWidget;

namespace tolmar {

// Moves `window` centred over its parent's top-level window (else the active window)
// and inside that window's screen.
void CenterForm(QWidget* window);

} // namespace tolmar
