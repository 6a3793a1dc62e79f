// The Goto menu and its Next searches.
#include "app/frmedit.h"
#include "app/goto/gotoviews.h"

namespace tolmar {

void frmEdit::mnuGotoItem_Click(int Index)
{
    GotoMenuCommand(Index, state(), lstEdit(), view(), this);
}

} // namespace tolmar
