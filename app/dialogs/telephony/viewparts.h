#pragma once
// What the views of the telephony and speech dialogs share.
#include "app/dialogs/dialogview.h"

#include <QLineEdit>

namespace tolmar {

// A box for a number of at most `digits` digits.
inline QLineEdit* NarrowText(CommandDialogView& v, TextBox& box, int digits)
{
    QLineEdit* edit = v.Text(box);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 2, QChar('0'))) + 12);
    return edit;
}

} // namespace tolmar
