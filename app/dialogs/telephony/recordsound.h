#pragma once
// Record Sound: records into a file of a message path variable's folder, the file named
// by a String variable or typed; the longest recording, six switches, three labels (the
// silence label required) and the seconds of silence before the silence label is taken.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmRecordSound : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = RecordSoundParm;

    ComboBox cboPathVar = NameCombo();
    VarOperand cboVariable = VarOperand::FreeText();
    NumberBox txtRecordSec{kUnsignedValue, 3, 1, 999};
    CheckBox chkCounterActive;
    CheckBox chkAppend;
    CheckBox chkBeepBeforeRecording;
    CheckBox chkDoNotRecordSilence;
    CheckBox chkBeepDuringSilence;
    CheckBox chkDisableHangup;
    std::array<ComboBox, 3> cboLabel{LabelCombo(), LabelCombo(), LabelCombo()}; // hangup, error, silence
    NumberBox txtTimeoutSec{kUnsignedValue, 2, 0, 60};

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmRecordSound& dialog);

} // namespace tolmar
