// The Define menu: variables, the five kinds of path variables and the database tables.
#include "app/define/definedialogs.h"
#include "app/frmedit.h"
#include "app/qtui.h"

namespace tolmar {

void frmEdit::mnuDefineItem_Click(int Index)
{
    if (Index < DefineItem::Variables || Index > DefineItem::Tables)
        return;
    state().DefineIndex = Index;
    // The folder lists of the path variables start where the application files do.
    ShowDefineDialog(Index, application(), view(), ToQt(settings().ApplPathName()), this);
    // The dialog's presses mark the application changed and not compiled.
    UpdateMenus();
}

} // namespace tolmar
