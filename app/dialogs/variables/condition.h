#pragma once
// Condition: IF operand 1 (a declared variable) operator operand 2 (a variable or a
// constant of operand 1's type) THEN GOTO label ELSE GOTO label. Strings compare only
// for equality and inequality. The THEN label is required.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmCondition : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ConditionParm;

    VarOperand cboOperand1 = VarOperand::Declared(kAnyVars);         // cboVar(0)
    ComboBox cboOperator = FixedCombo();
    VarOperand cboOperand2 = VarOperand::Value(kAnyVars, dtString); // cboVar(1)
    ComboBox cboThen = LabelCombo();     // cboLabel(0)
    ComboBox cboElse = LabelCombo();     // cboLabel(1)

    // The user chose operand 1: operand 2 and the operators follow its data type.
    void SelectOperand1(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void FillOperand2(const Variable& shown);
};
void LayOut(CommandDialogView& view, frmCondition& dialog);

} // namespace tolmar
