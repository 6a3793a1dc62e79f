/*
 * Attaches to a line edit an event filter, owned by the box, that passes each printable
 * single-character key press to a KeyFilter before the box receives it.
 */
#include "app/define/keyfilterbox.h"

#include "app/qtui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
        const QString key = static_cast<QKeyEvent*>(event)->text();
        // Keys with no printable text, such as Backspace, Enter and the arrow keys, are left to
        // the box.
        if (key.size() != 1 || !key[0].isPrint())
            return false;
        KeyResult result = KeyResult::Refuse;
        // A character above 0xFF is refused without asking the filter.
        if (key[0].unicode() <= 0xFF) {
            const std::size_t selLength = static_cast<std::size_t>(box_->selectedText().size());
            // With no selection, the filter gets the cursor position and a length of 0, meaning
            // the key inserts and replaces nothing.
            const int selStart = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
            result = filter_.Judge(FromQt(box_->text()), static_cast<std::size_t>(selStart), selLength,
                                   static_cast<unsigned char>(key[0].unicode()));
        }
        if (result == KeyResult::Accept)
            return false;
        // Any result other than Accept or Refuse drops the key without a beep.
        if (result == KeyResult::Refuse)
            QApplication::beep();
        return true;
    }

private:
    QLineEdit* box_;
    KeyFilter filter_;
};

} // namespace

void FilterKeys(QLineEdit* box, KeyFilter filter)
{
    if (filter.maxLength > 0)
        box->setMaxLength(static_cast<int>(filter.maxLength));
    box->installEventFilter(new KeyFilterObject(box, filter));
}

} // namespace tolmar
