#pragma once
// On/Off Hook: one of three actions on the telephone line, chosen by option buttons.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmOnOffHook : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = HookParm;

    OptionGroup optAction{3, true}; // the HookActionName index

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmOnOffHook& dialog);

} // namespace tolmar
