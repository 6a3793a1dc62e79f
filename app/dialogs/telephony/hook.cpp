/*
 * Maps the On/Off Hook action between the record and three option buttons, and lists the chosen
 * action by its name.
 */
#include "app/dialogs/telephony/hook.h"

#include "app/model/nametables.h"

namespace tolmar {

void frmOnOffHook::Fill()
{
    ShowOption(optAction, Working<Record>().Action);
}

void frmOnOffHook::optAction_Click(int index)
{
    SelectOption(optAction, static_cast<std::size_t>(index));
}

bool frmOnOffHook::Accept(std::string& text)
{
    HookParm& r = Working<Record>();
    // A negative result means no button is on, and the first button then takes the focus.
    const int action = SelectedOption(optAction);
    if (action < 0)
        return Refuse(optAction[0]);
    r.Action = action;
    // The action's name field whole, trailing blanks included.
    text += Names().HookActionName[static_cast<std::size_t>(r.Action)];
    return true;
}

} // namespace tolmar
