/*
 * Builds the Data type frame and shows a type code on it. Each option button's array index is the
 * code it stands for, so a click reports that index and ShowDataType checks the button at the
 * code.
 */
#include "app/define/datatypeoptions.h"
#include "app/widgets/optionkeys.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolmar {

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
    new OptionGroupKeys({options.begin(), options.end()}, frame);
    return frame;
}

void ShowDataType(const DataTypeOptions& options, Long type)
{
    // Only codes from dtLong to dtString are shown; any other code would index past the three
    // buttons.
    if (type >= dtLong && type <= dtString)
        options[type]->setChecked(true);
}

} // namespace tolmar
