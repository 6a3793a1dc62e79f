/*
 * Centres a top-level window over the main window, or over the screen when there is none, by
 * gathering Qt geometry and passing it to the rectangle overload of CenterForm.
 */
#include "app/widgets/centerform.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tolmar {

void CenterForm(QWidget* window)
{
    QWidget* main = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    // A window that is itself the active window has nothing to centre over, so the screen is used.
    if (main == window)
        main = nullptr;
    QScreen* screen = main ? main->screen() : window->screen();
    if (!screen)
        return;
    const QRect s = screen->availableGeometry();
    const QRect m = main ? main->frameGeometry() : s;
    window->adjustSize();
    // adjustSize comes first so the size fits the laid-out contents; the larger of frame and
    // client size is used.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    const FormRect r = CenterForm({m.left(), m.top(), m.width(), m.height()}, size.width(), size.height(),
                                  {s.left(), s.top(), s.width(), s.height()});
    window->move(r.left, r.top);
}

} // namespace tolmar
