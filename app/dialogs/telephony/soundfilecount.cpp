/*
 * Edits a Sound File Count line: an action chosen among option boxes and a declared Long variable.
 * Accept refuses, focusing the first option, when none is selected, then stores the option's index
 * as Choice.
 */
#include "app/dialogs/telephony/soundfilecount.h"

#include "app/model/nametables.h"

namespace tolmar {

void frmSoundFileCounter::Fill()
{
    const ChoiceVarParm& r = Working<Record>();
    ShowOption(optAction, r.Choice);
    cboVariable.Fill(App(), r.Var);
}

void frmSoundFileCounter::optAction_Click(int index)
{
    // The click goes through SelectOption so that the clicked option becomes the selected one.
    SelectOption(optAction, static_cast<std::size_t>(index));
}

bool frmSoundFileCounter::Accept(std::string& text)
{
    ChoiceVarParm& r = Working<Record>();
    // A negative result means no option is selected.
    const int action = SelectedOption(optAction);
    if (action < 0)
        return Refuse(optAction[0]);
    Variable var;
    if (!cboVariable.Read(App(), var))
        return Refuse(cboVariable);
    r.Choice = action;
    r.Var = var;
    // The action's name field whole, so that "Variable" always stands at the same place.
    text += Names().CounterActionName[static_cast<std::size_t>(r.Choice)] + "  Variable = " + var.Name.value();
    return true;
}

} // namespace tolmar
