#include "app/dialogs/telephony/hook.h"

#include "app/model/nametables.h"

namespace tolmar {

void frmOnOffHook::Fill()
{
    optAction.Show(Working<Record>().Action);
}

bool frmOnOffHook::Accept(std::string& text)
{
    HookParm& r = Working<Record>();
    r.Action = optAction.index;
    // The action's name field whole, trailing blanks included.
    text += Names().HookActionName[static_cast<std::size_t>(r.Action)];
    return true;
}

} // namespace tolmar
