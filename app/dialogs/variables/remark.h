#pragma once
// Remark: a comment line with a free text of at most 51 characters.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmRemark : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = RemarkParm;
    TextBox txtRemark = TextBox(KeyFilter::Limit(51));

    // Enter in a remark box that holds text accepts the dialog, like OK. Returns true
    // when the key was taken (and whether OK then closed the dialog is IsOpen()).
    bool txtRemark_KeyPress(unsigned char ch);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmRemark& dialog);

} // namespace tolmar
