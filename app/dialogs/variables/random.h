#pragma once
// Random: a declared Long variable takes a random value between two bounds typed as
// digits, shown as the inequality lower <= variable <= upper.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmRandom : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = RandomParm;

    static constexpr Long kHighestBound = 32767;

    NumberBox txtLower{kUnsignedValue, 5, 0, 99999};
    VarOperand cboVariable = VarOperand::Declared(kLongVars);
    NumberBox txtUpper{kUnsignedValue, 5, 0, kHighestBound};

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmRandom& dialog);

} // namespace tolmar
