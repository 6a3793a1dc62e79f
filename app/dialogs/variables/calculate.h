#pragma once
// Calculate: result = operand 1 operator operand 2. The result is a declared variable;
// each operand a variable or a constant typed in the result's data type. The operators
// and the operand lists follow the result's data type; a String result only concatenates.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmCalculate : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = CalculateParm;

    VarOperand cboResult = VarOperand::Declared(kAnyVars);            // cboVar(0)
    VarOperand cboOperand1 = VarOperand::Value(kAnyVars, dtString);   // cboVar(1)
    ComboBox cboOperator = FixedCombo();
    VarOperand cboOperand2 = VarOperand::Value(kAnyVars, dtString);   // cboVar(2)
    ComboBox cboLabel = LabelCombo();

    // The user chose a result: a result of another data type refills both operand lists
    // with it; the operators follow its type and keep their position where they can.
    void SelectResult(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void FillOperands(VarTypes offered, const Variable& shown1, const Variable& shown2);
    Long TypeOf(int slot);

    int VarNo = -1; // declaration slot of the result shown
};
void LayOut(CommandDialogView& view, frmCalculate& dialog);

} // namespace tolmar
