#pragma once
// The three one-parameter dialogs: Delay (milliseconds typed), R Switch (milliseconds
// chosen from 10 to 1000) and Get Channel No. (a declared Long variable).
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmDelay : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = DelayParm;
    NumberBox txtDelay{kUnsignedValue, 4, 0, 9999};

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmDelay& dialog);

class frmRSwitch : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = RSwitchParm;
    ComboBox cboInterrupt = FixedCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmRSwitch& dialog);

class frmGetChNo : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ChannelNoParm;
    VarOperand cboVariable = VarOperand::Declared(kLongVars);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmGetChNo& dialog);

} // namespace tolmar
