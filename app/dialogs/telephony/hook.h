#pragma once
// On/Off Hook: one of three actions on the telephone line, chosen by option buttons.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmOnOffHook : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = HookParm;

    std::array<CheckBox, 3> optAction; // index = the HookActionName index

    void optAction_Click(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmOnOffHook& dialog);

} // namespace tolmar
