// The Edit menu and the line list's keys and double-click.
#include "app/frmedit.h"

namespace tolmar {

void frmEdit::mnuEditItem_Click(int Index)
{
    (void)Index;
    NotAvailable("Edit");
}

void frmEdit::lstEdit_DblClick()
{
    if (mnuEditItem(2)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(2);
}

void frmEdit::lstEdit_KeyDown(int KeyCode)
{
    if (KeyCode == 45 && mnuEditItem(1)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(1);
    else if (KeyCode == 46 && mnuEditItem(3)->isEnabled())
        mnuEditItem_Click(3);
}

void frmEdit::lstEdit_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13 && mnuEditItem(2)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(2);
}

} // namespace tolmar
