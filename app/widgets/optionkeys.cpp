/*
 * Each button is watched as an event filter and connected to `FollowChoice` through its toggled
 * signal, so a choice by any means (click, arrow key, code with signals on) moves the group's Tab
 * stop, while arrow presses are caught here before the button sees them.
 */
#include "optionkeys.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace tolmar {

OptionGroupKeys::OptionGroupKeys(std::vector<QRadioButton*> buttons, QObject* parent,
                                 std::function<void(const QKeyEvent&)> otherKey)
    : QObject(parent), buttons_(std::move(buttons)), otherKey_(std::move(otherKey))
{
    for (QRadioButton* button : buttons_) {
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, [this] { FollowChoice(); });
    }
    // Run once at construction so that a choice already made before the buttons were handed in
    // sets the Tab stops.
    FollowChoice();
}

void OptionGroupKeys::FollowChoice()
{
    const bool chosen = std::any_of(buttons_.begin(), buttons_.end(), [](QRadioButton* b) { return b->isChecked(); });
    for (QRadioButton* button : buttons_)
        button->setFocusPolicy(!chosen || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
    if (event->type() != QEvent::KeyPress || at == buttons_.end())
        return QObject::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const int step = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right ? 1
        : key.key() == Qt::Key_Up || key.key() == Qt::Key_Left            ? -1
                                                                          : 0;
    if (step == 0) {
        if (otherKey_)
            otherKey_(key);
        // Returning false still lets the button handle the key itself after `otherKey_`.
        return false;
    }
    const int n = static_cast<int>(buttons_.size());
    // Wraps round the group: with three buttons, Up on the first gives (0 - 1 + 3) % 3 = 2, the
    // last.
    QRadioButton* next = buttons_[static_cast<std::size_t>((int(at - buttons_.begin()) + step + n) % n)];
    next->setFocus(Qt::OtherFocusReason);
    // `click()` checks the button and fires toggled, so `FollowChoice` makes it the Tab stop.
    next->click();
    return true;
}

} // namespace tolmar
