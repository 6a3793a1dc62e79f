#pragma once
// Assign Path: a declared path variable takes the path of another path variable of the
// same path type. Choosing the type refills both path variable lists.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmAssignPa : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = AssignPathParm;

    ComboBox cboPath = NameCombo();
    std::array<ComboBox, 2> cboPathVar{NameCombo(), NameCombo()}; // target, source

    // The user chose a path type: both lists offer its path variables, the first selected.
    void SelectPath(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void cboPath_Click();
};
void LayOut(CommandDialogView& view, frmAssignPa& dialog);

} // namespace tolmar
