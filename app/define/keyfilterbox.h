#pragma once
// A line edit whose typed characters pass a key filter: a refused character beeps and is
// dropped, as is every character without a single-byte form. Enter, Backspace and the
// editing keys go their usual way (Enter presses the dialog's default button).
#include "app/lineedit/keyfilters.h"

class QLineEdit;

namespace tolmar {

void FilterKeys(QLineEdit* box, KeyFilter filter);

} // namespace tolmar
