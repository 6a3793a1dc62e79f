// The Define menu: variables, the five kinds of path variables and the database tables.
#include "app/define/definedialogs.h"
#include "app/frmedit.h"

namespace tolmar {

void frmEdit::mnuDefineItem_Click(int Index)
{
    if (Index < DefineItem::Variables || Index > DefineItem::Tables)
        return;
    state().DefineIndex = Index;
    ShowDefineDialog(Index, application(), view(), this);
    // The dialog's presses mark the application changed and not compiled.
    UpdateMenus();
}

} // namespace tolmar
