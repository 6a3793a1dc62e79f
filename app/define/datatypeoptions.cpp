#include "app/define/datatypeoptions.h"
#include "app/widgets/optionkeys.h"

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
        return ChooseByArrow(options_, watched, *static_cast<QKeyEvent*>(event));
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
