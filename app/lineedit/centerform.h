#pragma once
// Where a window (dialog, chooser, tool window) goes over the main window, inside the
// screen; app/widgets/centerform.h moves a real window there.

namespace tolmar {

struct FormRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const FormRect&, const FormRect&) = default;
};

// Centred over `main`, then moved inside `screen`; the right and bottom edges win, so a
// window larger than the screen ends flush with its bottom and right edges.
constexpr FormRect CenterForm(const FormRect& main, int width, int height, const FormRect& screen)
{
    FormRect w{0, 0, width, height};
    w.top = (main.height - height) / 2 + main.top;
    w.left = (main.width - width) / 2 + main.left;
    if (w.top < screen.top)
        w.top = screen.top;
    if (w.left < screen.left)
        w.left = screen.left;
    if (w.top + height > screen.top + screen.height)
        w.top = screen.top + screen.height - height;
    if (w.left + width > screen.left + screen.width)
        w.left = screen.left + screen.width - width;
    return w;
}

} // namespace tolmar
