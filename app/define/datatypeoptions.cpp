#include "app/define/datatypeoptions.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tolmar {
namespace {

// The keys of the group as in any option group: Tab stops at the chosen button only, and
// an arrow key chooses the next or the previous button, round the group. Without this
// Tab stopped at every button and the arrows moved the focus without choosing, so a
// keyboard user could leave a type chosen that the focus was not on.
class DataTypeKeys : public QObject {
public:
    DataTypeKeys(const DataTypeOptions& options, QObject* parent) : QObject(parent), options_(options)
    {
        for (QRadioButton* option : options_) {
            option->installEventFilter(this);
            connect(option, &QRadioButton::toggled, this, [this] { UpdateTabStops(); });
        }
        UpdateTabStops();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
        const auto at = std::find(options_.begin(), options_.end(), watched);
        if (step == 0 || at == options_.end())
            return false;
        const int n = static_cast<int>(options_.size());
        QRadioButton* next = options_[static_cast<std::size_t>((int(at - options_.begin()) + step + n) % n)];
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        return true;
    }

private:
    // With no button chosen every one is a Tab stop.
    void UpdateTabStops()
    {
        const bool chosen = std::any_of(options_.begin(), options_.end(), [](QRadioButton* o) { return o->isChecked(); });
        for (QRadioButton* option : options_)
            option->setFocusPolicy(!chosen || option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    DataTypeOptions options_;
};

} // namespace

QGroupBox* MakeDataTypeFrame(DataTypeOptions& options, std::function<void(Long)> clicked)
{
    auto* frame = new QGroupBox(QStringLiteral("Data type"));
    auto* layout = new QVBoxLayout(frame);
    const char* captions[] = {"Long", "Double", "String"};
    for (int t = 0; t < 3; ++t) {
        options[t] = new QRadioButton(QString::fromLatin1(captions[t]));
        layout->addWidget(options[t]);
        QObject::connect(options[t], &QRadioButton::clicked, frame, [clicked, t] { clicked(t); });
    }
    new DataTypeKeys(options, frame);
    return frame;
}

void ShowDataType(const DataTypeOptions& options, Long type)
{
    if (type >= dtLong && type <= dtString)
        options[type]->setChecked(true);
}

} // namespace tolmar
