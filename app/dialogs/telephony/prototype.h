#pragma once
// Prototype: a generic line with operands of every kind, for trying out a command before
// it has a dialog of its own: a function value (a declared Long variable or a typed whole
// number), eight flags, eight declared variables, eight goto labels, a path type with four
// of its path variables, and a database table.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmPrototype : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = PrototypeParm;

    VarOperand cboVariable = VarOperand::Value(kLongVars, dtLong);
    std::array<CheckBox, 8> chkChoice{};
    std::array<VarOperand, 8> cboVar = MakeVariables();
    std::array<ComboBox, 8> cboLabel = LabelCombos<8>();
    ComboBox cboPath = NameCombo();
    std::array<ComboBox, 4> cboPathVar{NameCombo(), NameCombo(), NameCombo(), NameCombo()};
    ComboBox cboName = NameCombo();

    // The user chose a path type: each path variable combo offers that type's variables.
    void SelectPathType(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    static std::array<VarOperand, 8> MakeVariables();
    void cboPath_Click();
};
void LayOut(CommandDialogView& view, frmPrototype& dialog);

} // namespace tolmar
