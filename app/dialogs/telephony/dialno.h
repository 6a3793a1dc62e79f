#pragma once
// Dial Number: dials the number held in a declared Long or String variable, optionally
// after waiting for the dial tone; the no-dial-tone label is offered, and required, only
// while the line waits for the tone.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmDialNo : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = DialNumberParm;

    VarOperand cboVariable = VarOperand::Declared(kLongOrStringVars);
    CheckBox chkWaitForDialTone;
    ComboBox cboNoDialTone = LabelCombo(); // cboLabel(0)
    ComboBox cboError = LabelCombo();      // cboLabel(1)

    // The user's click on "Wait for dial tone".
    void SetWaitForDialTone(bool checked);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void chkWaitForDialTone_Click();
};
void LayOut(CommandDialogView& view, frmDialNo& dialog);

} // namespace tolmar
