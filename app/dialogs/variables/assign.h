#pragma once
// Assign: a declared target variable takes the value of another variable or of a
// constant typed in the target's data type; optional label on a conversion error.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmAssign : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = AssignParm;

    VarOperand cboTarget = VarOperand::Declared(kAnyVars);        // cboVar(0)
    VarOperand cboSource = VarOperand::Value(kAnyVars, dtString); // cboVar(1)
    ComboBox cboLabel = LabelCombo();

    // The user chose a target: typing into the source now follows its data type.
    void SelectTarget(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void TargetChanged();
};
void LayOut(CommandDialogView& view, frmAssign& dialog);

} // namespace tolmar
