#pragma once
// Sound File Count: gets or sets the sound file counter through a declared Long variable.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmSoundFileCounter : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ChoiceVarParm;

    std::array<CheckBox, 2> optAction; // index = the CounterActionName index
    VarOperand cboVariable = VarOperand::Declared(kLongVars);

    void optAction_Click(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmSoundFileCounter& dialog);

} // namespace tolmar
