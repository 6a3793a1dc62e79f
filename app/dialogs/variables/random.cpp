#include "app/dialogs/variables/random.h"

namespace tolmar {

void frmRandom::Fill()
{
    const RandomParm& r = Working<Record>();
    cboVariable.Fill(App(), r.Var);
    // A new line offers no bounds: the user types both.
    if (State().EditLine) {
        txtLower.Show(r.Lower);
        txtUpper.Show(r.Upper);
    }
}

bool frmRandom::Accept(std::string& text)
{
    RandomParm r = Working<Record>();
    Long lower = 0, upper = 0;
    // An empty box would read as 0; a bound must be typed.
    if (TrimBlanks(txtLower.text).empty() || !txtLower.Read(lower))
        return Refuse(txtLower);
    if (TrimBlanks(txtUpper.text).empty() || !txtUpper.Read(upper) || upper <= lower)
        return Refuse(txtUpper);
    if (!cboVariable.Read(App(), r.Var))
        return Refuse(cboVariable);
    r.Lower = lower;
    r.Upper = upper;
    Working<Record>() = r;
    text += std::to_string(lower) + " <= " + r.Var.Name.value() + " <= " + std::to_string(upper);
    return true;
}

} // namespace tolmar
