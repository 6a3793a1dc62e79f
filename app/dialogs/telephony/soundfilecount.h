#pragma once
// Sound File Count: gets or sets the sound file counter through a declared Long variable.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmSoundFileCounter : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ChoiceVarParm;

    OptionGroup optAction{2, true}; // the CounterActionName index
    VarOperand cboVariable = VarOperand::Declared(kLongVars);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmSoundFileCounter& dialog);

} // namespace tolmar
