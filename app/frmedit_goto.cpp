// The Goto menu and its Next searches.
#include "app/frmedit.h"

namespace tolmar {

void frmEdit::mnuGotoItem_Click(int Index)
{
    (void)Index;
    NotAvailable("Goto");
}

} // namespace tolmar
