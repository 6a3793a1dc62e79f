#pragma once
// Wait for Call: rings, an optional jump once a day, and the caller and called
// identification numbers with their signalling. Three check boxes switch groups of
// controls; the identification groups make their own definition check.
#include "app/dialogs/dialogframe.h"
#include "app/lineedit/dispatch.h"

namespace tolmar {

class frmWaitForCall : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = WaitForCallParm;

    ComboBox cboRings = FixedCombo();
    CheckBox chkTerminate;
    ComboBox cboMinute = FixedCombo();
    ComboBox cboHour = FixedCombo();
    ComboBox cboLabel = LabelCombo();
    CheckBox chkGetCallerID;
    ComboBox cboCallerIDTone = FixedCombo();
    VarOperand cboCallerIDNo = VarOperand::Declared(kLongOrStringVars);
    CheckBox chkSystemTime;
    CheckBox chkGetCalledID;
    ComboBox cboCalledIDTone = FixedCombo();
    VarOperand cboCalledIDNo = VarOperand::Declared(kLongOrStringVars);

    // The user's clicks: each sets its control, then runs the control's handler.
    void SetTerminate(bool checked);
    void SetGetCallerID(bool checked);
    void SetGetCalledID(bool checked);
    void SelectCallerIDTone(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void chkTerminate_Click();
    void chkGetCallerID_Click();
    void chkGetCalledID_Click();
    void cboCallerIDTone_Click();
    void GetListBoxCallerIDTone(ComboBox& combo, Long toneIndex);
    bool IdentificationVariables() { return DefinedVar(App(), Messages(), false, 19); }
};
void LayOut(CommandDialogView& view, frmWaitForCall& dialog);

} // namespace tolmar
