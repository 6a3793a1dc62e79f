/*
 * Presses the focused button, if it is enabled, on Return or keypad Enter and accepts the key
 * either way; other keys go back to the caller.
 */
#include "enterkey.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

namespace tolmar {

bool PressFocusedButtonOnEnter(QDialog& window, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(window.focusWidget()); button && button->isEnabled())
        button->click();
    event->accept();
    return true;
}

} // namespace tolmar
