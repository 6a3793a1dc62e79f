#include "app/widgets/keyadapter.h"

#include "app/qtui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tolmar {

namespace {

class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QLineEdit* box, KeyFilter filter) : QObject(box), box_(box), filter_(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        return FilterKey(*box_, filter_, *static_cast<QKeyEvent*>(event), [] { QApplication::beep(); });
    }

private:
    QLineEdit* box_;
    KeyFilter filter_;
};

} // namespace

bool FilterKey(const QLineEdit& box, const KeyFilter& filter, const QKeyEvent& key, const std::function<void()>& beep)
{
    const QString typed = key.text();
    const Qt::KeyboardModifiers mods = key.modifiers();
    // An Alt key that reaches the box chose no control; the line edit would type its
    // letter, so it is dropped. Ctrl and Meta keys are the box's own editing commands.
    if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)))
        return !typed.isEmpty() && typed[0].isPrint();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) || typed.size() != 1 || !typed[0].isPrint())
        return false;
    KeyResult result = KeyResult::Refuse;
    if (typed[0].unicode() <= 0xFF) {
        const std::size_t selLength = static_cast<std::size_t>(box.selectedText().size());
        const int selStart = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        result = filter.Judge(FromQt(box.text()), static_cast<std::size_t>(selStart), selLength,
                              static_cast<unsigned char>(typed[0].unicode()));
    }
    if (result == KeyResult::Refuse)
        beep();
    return result != KeyResult::Accept;
}

void FilterKeys(QLineEdit* box, KeyFilter filter)
{
    HoldLengthLimit(*box, filter, 0);
    box->installEventFilter(new KeyFilterObject(box, filter));
}

void HoldLengthLimit(QLineEdit& box, const KeyFilter& filter, std::size_t textLength)
{
    constexpr std::size_t kUnlimited = 32767; // a line edit's own default
    const std::size_t limit = filter.LengthLimit();
    const int length = static_cast<int>(limit == 0 ? kUnlimited : std::min(kUnlimited, std::max(limit, textLength)));
    if (box.maxLength() == length)
        return;
    // A new maximum sets the text again, which would put the caret at its end.
    const int caret = box.cursorPosition();
    box.setMaxLength(length);
    box.setCursorPosition(caret);
}

} // namespace tolmar
