/*
 * Moves a Dial Number line between its record and the dialog. Fill resets the wait check and
 * disables the no-dial-tone combo before applying the stored flag through SetWaitForDialTone. That
 * function goes through the same handler as the user's click. Accept checks the controls, then
 * writes the record and the listing text.
 */
#include "app/dialogs/telephony/dialno.h"

namespace tolmar {

void frmDialNo::Fill()
{
    const DialNumberParm& r = Working<Record>();
    // A number typed as a constant (which this dialog never stores) is left unselected, so
    // that OK asks for a variable rather than replacing the number without a word.
    cboVariable.Fill(App(), r.Number);
    chkWaitForDialTone.checked = false;
    cboNoDialTone.enabled = false;
    SetWaitForDialTone(r.WaitForDialTone == 1);
    GetListBoxLabel(App(), cboNoDialTone, r.OnNoDialTone.Label);
    GetListBoxLabel(App(), cboError, r.OnError.Label);
}

void frmDialNo::SetWaitForDialTone(bool checked)
{
    SetChecked(chkWaitForDialTone, checked, [this] { chkWaitForDialTone_Click(); });
}

void frmDialNo::chkWaitForDialTone_Click()
{
    // Unchecking also empties the no-dial-tone label, so a line that does not wait reads an empty
    // label there.
    cboNoDialTone.enabled = chkWaitForDialTone.checked;
    if (!chkWaitForDialTone.checked)
        cboNoDialTone.SetText({});
}

bool frmDialNo::Accept(std::string& text)
{
    DialNumberParm& r = Working<Record>();
    // The no-dial-tone label is required only while the line waits for the tone.
    if (chkWaitForDialTone.checked && RequiredLabelMissing(cboNoDialTone))
        return Refuse(cboNoDialTone);
    Variable number;
    if (!cboVariable.Read(App(), number))
        return Refuse(cboVariable);
    FixedText<16> noDialTone, onError;
    if (!ReadLabel(cboNoDialTone, noDialTone))
        return Refuse(cboNoDialTone);
    if (!ReadLabel(cboError, onError))
        return Refuse(cboError);
    r.Number = number;
    r.WaitForDialTone = chkWaitForDialTone.checked ? 1 : 0;
    r.OnNoDialTone.Label = noDialTone;
    r.OnError.Label = onError;

    text += number.Name.value();
    // WFDT is listed only for a waiting line, and each label parameter is added through
    // AppendLabelParm.
    if (r.WaitForDialTone == 1)
        text += " WFDT";
    text = AppendLabelParm(text, " NDT=", noDialTone);
    text = AppendLabelParm(text, " E=", onError);
    return true;
}

} // namespace tolmar
