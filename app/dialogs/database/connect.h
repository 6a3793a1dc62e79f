#pragma once
// Connect Table: the table, the seconds the script waits for it before it counts as busy,
// and the labels taken when it is busy and when the connection fails. Both labels are
// required: the script has no other way on from a table it cannot use.
#include "app/dialogs/database/dbframe.h"

namespace tolmar {

class frmConnectTbl : public DatabaseDialog {
public:
    using DatabaseDialog::DatabaseDialog;
    using Record = DBConnectParm;

    ComboBox cboTimeout = FixedCombo();
    ComboBox cboBusy = LabelCombo(); // cboLabel(0); the frame's cboLabel is cboLabel(1)

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmConnectTbl& dialog);

} // namespace tolmar
