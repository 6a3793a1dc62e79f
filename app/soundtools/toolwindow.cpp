/*
 * A dialog base that runs its unload callback on every path that closes it, through done(), and
 * lets Enter press only the focused, enabled button.
 */
#include "toolwindow.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <utility>

namespace tolmar {

SoundToolWindow::SoundToolWindow(std::function<void()> unload, QWidget* parent)
    : QDialog(parent), unload_(std::move(unload))
{
}

void SoundToolWindow::done(int r)
{
    // The model unloads before QDialog::done hides the window and ends any exec loop.
    unload_();
    QDialog::done(r);
}

void SoundToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && button->isEnabled())
        button->click();
    // Taken even when no button was pressed, so QDialog never looks for a default button.
    event->accept();
}

} // namespace tolmar
