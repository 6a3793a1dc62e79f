#include "optionkeys.h"

#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace tolmar {

bool ChooseByArrow(std::span<QRadioButton* const> buttons, const QObject* watched, const QKeyEvent& key)
{
    const int step = key.key() == Qt::Key_Down || key.key() == Qt::Key_Right ? 1
        : key.key() == Qt::Key_Up || key.key() == Qt::Key_Left            ? -1
                                                                          : 0;
    const auto at = std::find(buttons.begin(), buttons.end(), watched);
    if (step == 0 || at == buttons.end())
        return false;
    const int n = static_cast<int>(buttons.size());
    QRadioButton* next = buttons[static_cast<std::size_t>((int(at - buttons.begin()) + step + n) % n)];
    next->setFocus(Qt::OtherFocusReason);
    next->click();
    return true;
}

} // namespace tolmar
