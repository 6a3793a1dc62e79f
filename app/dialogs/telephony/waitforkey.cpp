/*
 * Fills the Wait for Key dialog from the working record and, on OK, checks the boxes, writes them
 * back into the record and builds the list text. Accept refuses at the first bad control and
 * writes the record only after every box has read. Fill ends by running the terminate handler so
 * the dependent controls match the loaded flag.
 */
#include "app/dialogs/telephony/waitforkey.h"

#include "app/dialogs/telephony/getkeys.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

namespace tolmar {

void frmWaitForKey::Fill()
{
    const WaitForKeyParm& r = Working<Record>();
    for (std::size_t i = 0; i < cboLabel.size(); ++i)
        GetListBoxLabel(App(), cboLabel[i], r.Labels[i]);
    chkDisableHangup.checked = r.DisableHangup != 0;
    txtSec.Show(r.Timeout);
    chkTerminate.checked = r.TerminatePrev != 0;
    // Running the handler here makes the label controls follow the stored flag before the user
    // clicks anything.
    chkTerminate_Click();
}

void frmWaitForKey::SetTerminate(bool checked)
{
    SetChecked(chkTerminate, checked, [this] { chkTerminate_Click(); });
}

void frmWaitForKey::chkTerminate_Click()
{
    ApplyTerminateRule(chkTerminate, txtLabel);
}

bool frmWaitForKey::Accept(std::string& text)
{
    WaitForKeyParm& r = Working<Record>();
    // The timeout/error label is the only required one, and it is checked before any label is
    // read.
    if (RequiredLabelMissing(cboLabel[kTimeout]))
        return Refuse(cboLabel[kTimeout]);
    Long timeout = 0;
    // A blank seconds box is refused outright instead of being passed to Read.
    if (TrimBlanks(txtSec.text).empty() || !txtSec.Read(timeout))
        return Refuse(txtSec);
    std::array<FixedText<16>, 19> labels;
    // A non-null result names the label box to refuse; nullptr means all 19 were read.
    if (const Control* tooLong = ReadLabels(cboLabel, labels))
        return Refuse(*tooLong);
    r.Labels = labels;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.Timeout = timeout;
    r.TerminatePrev = chkTerminate.checked ? 1 : 0;

    // Each label adds its key's tag, the label and a blank; an empty one only drops the
    // blanks before it, so the text keeps one blank where labels are missing.
    const NameTables& names = Names();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The hangup setting goes just before the hangup label (index 16), so it follows the D
        // key's label in the text.
        if (i == kHangup)
            text += DisableHangupText(r.DisableHangup != 0) + " ";
        text = AppendLabelParm(text, RTrimBlanks(names.KeyLabelPrefix[i]), labels[i]) + " ";
    }
    text += SignedText(timeout) + "sec. Term=" + YesNoText(r.TerminatePrev != 0);
    return true;
}

} // namespace tolmar
