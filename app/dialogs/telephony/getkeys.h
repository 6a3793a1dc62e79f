#pragma once
// Get Keys: collects the caller's telephone keys into a declared variable: how many (the
// list follows the variable's data type), an optional termination key, a timeout with its
// required label, and labels for hangup and error. A line that terminates the previous
// sound function bears no label of its own.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmGetKey : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = GetKeysParm;

    VarOperand cboVariable = VarOperand::Declared(kAnyVars);
    ComboBox cboNoOfKeys = FixedCombo();
    ComboBox cboTermKey = FixedCombo();
    CheckBox chkDisableHangup;
    ComboBox cboHangup = LabelCombo();  // cboLabel(0)
    ComboBox cboError = LabelCombo();   // cboLabel(1)
    ComboBox cboTimeout = LabelCombo(); // cboLabel(2)
    NumberBox txtSec{kUnsignedValue, 2, 0, 60};
    CheckBox chkTerminate;

    // The user chose a variable: the key counts of its data type, the largest selected.
    void SelectVariable(int index);
    void SetTerminate(bool checked);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void GetListBoxNoOfKeys(Long noOfKeys);
    void chkTerminate_Click();
};
void LayOut(CommandDialogView& view, frmGetKey& dialog);

// The terminate-previous rule of Get Keys and Wait for Key: while the previous sound
// function is terminated, the line's label box is emptied and disabled.
void ApplyTerminateRule(const CheckBox& terminate, TextBox& label);

} // namespace tolmar
