/*
 * Goto, Gosub and Return dialogs, each showing its labels from the working record and reading them
 * back on OK. A required label is refused when missing, before it is read. The error label is
 * optional and enters the text through AppendLabelParm after " E=".
 */
#include "app/dialogs/variables/jumps.h"

namespace tolmar {
void frmGoto::Fill()
{
    GetListBoxLabel(App(), cboLabel, Working<Record>().Label);
}

bool frmGoto::Accept(std::string& text)
{
    LabelRef& r = Working<Record>();
    if (RequiredLabelMissing(cboLabel) || !ReadLabel(cboLabel, r.Label))
        return Refuse(cboLabel);
    text += r.Label.value();
    return true;
}

void frmGosub::Fill()
{
    const GosubParm& r = Working<Record>();
    GetListBoxLabel(App(), cboLabel, r.GosubLabel.Label);
    GetListBoxLabel(App(), cboError, r.OnError.Label);
}

bool frmGosub::Accept(std::string& text)
{
    GosubParm& r = Working<Record>();
    if (RequiredLabelMissing(cboLabel) || !ReadLabel(cboLabel, r.GosubLabel.Label))
        return Refuse(cboLabel);
    if (!ReadLabel(cboError, r.OnError.Label))
        return Refuse(cboError);
    // The subroutine label comes first, then AppendLabelParm adds the error label part.
    text = AppendLabelParm(text + r.GosubLabel.Label.value(), " E=", r.OnError.Label);
    return true;
}

void frmReturn::Fill()
{
    GetListBoxLabel(App(), cboError, Working<Record>().OnError.Label);
}

bool frmReturn::Accept(std::string& text)
{
    ReturnParm& r = Working<Record>();
    if (!ReadLabel(cboError, r.OnError.Label))
        return Refuse(cboError);
    // Return's text holds only the error label part.
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
