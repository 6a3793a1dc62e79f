#pragma once
// Say File: plays the file named by a String variable from a message path variable's
// folder, with three switches and the hangup and error labels. OK takes anything.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmSayFile : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = SayFileParm;

    ComboBox cboPathVar = NameCombo();
    VarOperand cboVar = VarOperand::Declared(kStringVars);
    CheckBox chkCounterActive;
    CheckBox chkRGControl;
    CheckBox chkDisableHangup;
    std::array<ComboBox, 2> cboLabel{LabelCombo(), LabelCombo()}; // on hangup, on error

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    Variable stored_; // the file name operand the line held
};
void LayOut(CommandDialogView& view, frmSayFile& dialog);

} // namespace tolmar
