#pragma once
// The keys of a group of option buttons, as in any option group: the group is one Tab
// stop, the chosen button (every button while none is chosen, so that the group can still
// be reached), and an arrow key chooses the next or the previous button, round the group,
// and gives it the focus. Without this Tab stops at every button and the arrows move the
// focus without choosing, so a keyboard user can leave a choice the focus is not on.
#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QRadioButton;

namespace tolmar {

class OptionGroupKeys : public QObject {
public:
    // `otherKey` hears every other key pressed on a button, before the button does.
    OptionGroupKeys(std::vector<QRadioButton*> buttons, QObject* parent,
                    std::function<void(const QKeyEvent&)> otherKey = {});

    // Makes the chosen button the group's Tab stop. It runs by itself whenever a button is
    // toggled; a view that sets the buttons with their signals blocked calls it after.
    void FollowChoice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QRadioButton*> buttons_;
    std::function<void(const QKeyEvent&)> otherKey_;
};

} // namespace tolmar
