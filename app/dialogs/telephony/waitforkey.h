#pragma once
// Wait for Key: waits for one telephone key and jumps to that key's label; further labels
// for hangup, for a key without a label and for timeout or error (required). A line that
// terminates the previous sound function bears no label of its own.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmWaitForKey : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = WaitForKeyParm;

    // The keys 0 to 9, #, *, A to D, then hangup, undefined key and timeout/error: the
    // order of the record's labels.
    static constexpr std::size_t kHangup = 16, kUndefinedKey = 17, kTimeout = 18;
    std::array<ComboBox, 19> cboLabel = LabelCombos<19>();
    CheckBox chkDisableHangup;
    NumberBox txtSec{kUnsignedValue, 2, 0, 60};
    CheckBox chkTerminate;

    void SetTerminate(bool checked);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void chkTerminate_Click();
};
void LayOut(CommandDialogView& view, frmWaitForKey& dialog);

} // namespace tolmar
