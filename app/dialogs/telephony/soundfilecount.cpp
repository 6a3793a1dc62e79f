#include "app/dialogs/telephony/soundfilecount.h"

#include "app/model/nametables.h"

namespace tolmar {

void frmSoundFileCounter::Fill()
{
    const ChoiceVarParm& r = Working<Record>();
    optAction.Show(r.Choice);
    cboVariable.Fill(App(), r.Var);
}

bool frmSoundFileCounter::Accept(std::string& text)
{
    ChoiceVarParm& r = Working<Record>();
    Variable var;
    if (!cboVariable.Read(App(), var))
        return Refuse(cboVariable);
    r.Choice = optAction.index;
    r.Var = var;
    // The action's name field whole, so that "Variable" always stands at the same place.
    text += Names().CounterActionName[static_cast<std::size_t>(r.Choice)] + "  Variable = " + var.Name.value();
    return true;
}

} // namespace tolmar
