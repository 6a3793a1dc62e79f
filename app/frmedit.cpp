#include "frmedit.h"

#include "app/model/nametables.h"

namespace tolmar {

frmEdit::frmEdit(QWidget* parent)
    : QMainWindow(parent), app_(std::make_unique<Application>())
{
    ClearApplication(*app_);
    Names();
    GetFuncRecordLength();
    setWindowTitle(QStringLiteral("Tolbox Voice Response Editor: ") + FileTitle);
}

frmEdit::~frmEdit() = default;

} // namespace tolmar
