#include "app/dialogs/variables/jumps.h"

namespace tolmar {
namespace {

// A required label: blanks only count as none, and the box is emptied.
bool ReadRequiredLabel(ComboBox& combo, FixedText<16>& label)
{
    if (RTrimBlanks(combo.text).empty()) {
        combo.SetText({});
        return false;
    }
    return ReadLabel(combo, label);
}

} // namespace

frmGoto::frmGoto(LineEditContext& context)
    : CommandDialog(context, {10, "Goto", 350})
{
}

void frmGoto::Fill()
{
    GetListBoxLabel(App(), cboLabel, Working<LabelRef>().Label);
}

bool frmGoto::Accept(std::string& text)
{
    LabelRef& r = Working<LabelRef>();
    if (!ReadRequiredLabel(cboLabel, r.Label))
        return Refuse(cboLabel);
    text += r.Label.value();
    return true;
}

frmGosub::frmGosub(LineEditContext& context)
    : CommandDialog(context, {9, "Gosub", 340})
{
}

void frmGosub::Fill()
{
    const GosubParm& r = Working<GosubParm>();
    GetListBoxLabel(App(), cboLabel, r.GosubLabel.Label);
    GetListBoxLabel(App(), cboError, r.OnError.Label);
}

bool frmGosub::Accept(std::string& text)
{
    GosubParm& r = Working<GosubParm>();
    if (!ReadRequiredLabel(cboLabel, r.GosubLabel.Label))
        return Refuse(cboLabel);
    if (!ReadLabel(cboError, r.OnError.Label))
        return Refuse(cboError);
    text = AppendLabelParm(text + r.GosubLabel.Label.value(), " E=", r.OnError.Label);
    return true;
}

frmReturn::frmReturn(LineEditContext& context)
    : CommandDialog(context, {14, "Return", 450})
{
}

void frmReturn::Fill()
{
    GetListBoxLabel(App(), cboError, Working<ReturnParm>().OnError.Label);
}

bool frmReturn::Accept(std::string& text)
{
    ReturnParm& r = Working<ReturnParm>();
    if (!ReadLabel(cboError, r.OnError.Label))
        return Refuse(cboError);
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
