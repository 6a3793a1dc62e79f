#pragma once
// The jump lines: Goto (a required label), Gosub (a required subroutine label and an
// optional label on error) and Return (an optional label on error).
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmGoto : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = LabelRef;
    ComboBox cboLabel = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmGoto& dialog);

class frmGosub : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = GosubParm;
    ComboBox cboLabel = LabelCombo();
    ComboBox cboError = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmGosub& dialog);

class frmReturn : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ReturnParm;
    ComboBox cboError = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmReturn& dialog);

} // namespace tolmar
