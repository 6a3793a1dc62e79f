#include "app/dialogs/telephony/onevalue.h"

namespace tolmar {

frmDelay::frmDelay(LineEditContext& context)
    : CommandDialog(context, {4, "Delay", 260})
{
}

void frmDelay::Fill()
{
    txtDelay.Show(Working<DelayParm>().Delay);
}

bool frmDelay::Accept(std::string& text)
{
    Long delay = 0;
    if (!txtDelay.Read(delay))
        return Refuse(txtDelay);
    Working<DelayParm>().Delay = delay;
    text += std::to_string(delay) + "ms";
    return true;
}

frmRSwitch::frmRSwitch(LineEditContext& context)
    : CommandDialog(context, {15, "RSwitch", 460})
{
}

void frmRSwitch::Fill()
{
    GetListBoxNumber(cboInterrupt, 10, 99, 10, Working<RSwitchParm>().Interrupt);
}

bool frmRSwitch::Accept(std::string& text)
{
    if (cboInterrupt.listIndex < 0)
        return Refuse(cboInterrupt);
    const Long interrupt = std::stol(cboInterrupt.text);
    Working<RSwitchParm>().Interrupt = interrupt;
    text += std::to_string(interrupt) + "ms";
    return true;
}

frmGetChNo::frmGetChNo(LineEditContext& context)
    : CommandDialog(context, {41, "Get Channel No.", 295})
{
}

void frmGetChNo::Fill()
{
    GetListBoxVar(App(), true, false, false, cboVariable, Working<ChannelNoParm>().Var);
}

bool frmGetChNo::Accept(std::string& text)
{
    Variable& var = Working<ChannelNoParm>().Var;
    if (!AssignListBoxVar(App(), cboVariable, dtEmpty, var))
        return Refuse(cboVariable);
    text += var.Name.value();
    return true;
}

} // namespace tolmar
