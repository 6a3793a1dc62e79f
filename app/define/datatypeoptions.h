#pragma once
// The "Data type" frame with its three option buttons (Long, Double, String; index =
// data type code) that the Define Variables and Goto Variable Parameter dialogs show.
#include "app/model/records.h"

#include <array>
#include <functional>

class QGroupBox;
class QRadioButton;

namespace tolmar {

using DataTypeOptions = std::array<QRadioButton*, 3>;

// Builds the frame into `options`; `clicked` gets the code of the button the user clicks.
QGroupBox* MakeDataTypeFrame(DataTypeOptions& options, std::function<void(Long)> clicked);

// Chooses the button of a data type code; another code leaves the buttons as they are.
void ShowDataType(const DataTypeOptions& options, Long type);

} // namespace tolmar
