/*
 * Fill and Accept for the three one-parameter dialogs. Each Accept stores its value only once its
 * control has read.
 */
#include "app/dialogs/telephony/onevalue.h"

namespace tolmar {

void frmDelay::Fill()
{
    txtDelay.Show(Working<Record>().Delay);
}

bool frmDelay::Accept(std::string& text)
{
    Long delay = 0;
    if (!txtDelay.Read(delay))
        return Refuse(txtDelay);
    Working<Record>().Delay = delay;
    text += std::to_string(delay) + "ms";
    return true;
}

void frmRSwitch::Fill()
{
    GetListBoxNumber(cboInterrupt, 10, 99, 10, Working<Record>().Interrupt);
}

bool frmRSwitch::Accept(std::string& text)
{
    if (cboInterrupt.listIndex < 0)
        return Refuse(cboInterrupt);
    // Reached only with a list item selected, so the text is one of the numbers the list was
    // filled with.
    const Long interrupt = std::stol(cboInterrupt.text);
    Working<Record>().Interrupt = interrupt;
    text += std::to_string(interrupt) + "ms";
    return true;
}

void frmGetChNo::Fill()
{
    cboVariable.Fill(App(), Working<Record>().Var);
}

bool frmGetChNo::Accept(std::string& text)
{
    Variable& var = Working<Record>().Var;
    if (!cboVariable.Read(App(), var))
        return Refuse(cboVariable);
    text += var.Name.value();
    return true;
}

} // namespace tolmar
