#pragma once
// Call Out: calls a number held in a declared Long or String variable or typed as a whole
// number, optionally after waiting for the dial tone, lets it ring a number of times and
// jumps by the outcome of the call; the busy, answered, no call progress and no answer
// labels are required.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmCallOut : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = CallOutParm;

    VarOperand cboVariable = VarOperand::Value(kLongOrStringVars, dtLong);
    // By call result: busy tone, answered, no call progress, intercept, no answer, no dial
    // tone, error.
    std::array<ComboBox, 7> cboLabel = LabelCombos<7>();
    TextBox txtTimeout{KeyFilter::Limit(2)}; // rings before no answer; no key filter of its own
    CheckBox chkWaitForDialTone;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmCallOut& dialog);

} // namespace tolmar
