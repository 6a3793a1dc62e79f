#pragma once
// Run: names a program in a general path variable's folder, its parameters and whether the
// script waits for it to end. The editor only records the line; it never starts, checks or
// expands the program or its parameters.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmRun : public CommandDialog {
public:
    frmRun(LineEditContext& context, const DialogForm& form);
    using Record = RunParm;

    ComboBox cboPathVar = FixedCombo(); // in declaration slot order
    VarOperand cboFileVar = VarOperand::FreeText();
    VarOperand cboParmVar = VarOperand::FreeText();
    CheckBox chkTermination;
    ComboBox cboLabel = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmRun& dialog);

} // namespace tolmar
