/*
 * Moves a Record Sound line's operands between its record and the dialog's controls. Fill shows
 * every stored value. Accept reads and checks each control into locals and refuses at the first
 * bad one, so a refused OK leaves the record as it was. Only after all checks pass does it write
 * the record and append the list text: path variable and file name, the length, the tags of the
 * set switches, then the hangup, error and silence parts.
 */
#include "app/dialogs/telephony/recordsound.h"

#include "app/dialogs/telephony/speechparts.h"
#include "app/model/programerror.h"

namespace tolmar {

void frmRecordSound::Fill()
{
    const RecordSoundParm& r = Working<Record>();
    GetListBoxPathVar(App(), cboPathVar, kPathTypeMessage, r.PathVar);
    cboVariable.Fill(App(), r.FileVar);
    txtRecordSec.Show(r.MaxRecordSec);
    chkCounterActive.checked = r.CounterActive != 0;
    chkAppend.checked = r.Append != 0;
    chkBeepBeforeRecording.checked = r.BeepBeforeRecording != 0;
    chkDoNotRecordSilence.checked = r.DoNotRecordSilence != 0;
    chkBeepDuringSilence.checked = r.BeepDuringSilence != 0;
    chkDisableHangup.checked = r.DisableHangup != 0;
    GetListBoxLabel(App(), cboLabel[0], r.OnHangup.Label);
    GetListBoxLabel(App(), cboLabel[1], r.OnError.Label);
    GetListBoxLabel(App(), cboLabel[2], r.OnSilence.Label);
    txtTimeoutSec.Show(r.SilenceTimeout);
}

bool frmRecordSound::Accept(std::string& text)
{
    RecordSoundParm& r = Working<Record>();
    // Begins as the stored operand and reaches the record only once every check below has passed.
    Variable fileVar = r.FileVar;
    // An empty file name is refused at once, before Read is tried.
    if (cboVariable.text.empty() || !cboVariable.Read(App(), fileVar))
        return Refuse(cboVariable);
    Long recordSec = 0;
    if (!txtRecordSec.Read(recordSec))
        return Refuse(txtRecordSec);
    // The silence label (index 2) is the one checked for being required; the hangup and error
    // labels go only through ReadLabels below.
    if (RequiredLabelMissing(cboLabel[2]))
        return Refuse(cboLabel[2]);
    Long timeout = 0;
    // Unlike the length box, an empty timeout box is refused outright rather than being left to
    // Read.
    if (txtTimeoutSec.text.empty() || !txtTimeoutSec.Read(timeout))
        return Refuse(txtTimeoutSec);
    FixedText<28> pathVar;
    if (!ReadPathVar(App(), cboPathVar, kPathTypeMessage, pathVar))
        return Refuse(cboPathVar);
    std::array<FixedText<16>, 3> labels;
    // ReadLabels gives the first combo it could not read, or null when all three were read into
    // `labels` in order.
    if (const ComboBox* refused = ReadLabels(cboLabel, labels))
        return Refuse(*refused);

    // All reads have succeeded, so the record is changed as a whole or not at all.
    r.PathVar = pathVar;
    r.FileVar = fileVar;
    r.MaxRecordSec = recordSec;
    r.CounterActive = chkCounterActive.checked ? 1 : 0;
    r.Append = chkAppend.checked ? 1 : 0;
    r.BeepBeforeRecording = chkBeepBeforeRecording.checked ? 1 : 0;
    r.DoNotRecordSilence = chkDoNotRecordSilence.checked ? 1 : 0;
    r.BeepDuringSilence = chkBeepDuringSilence.checked ? 1 : 0;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.OnHangup.Label = labels[0];
    r.OnError.Label = labels[1];
    r.OnSilence.Label = labels[2];
    r.SilenceTimeout = timeout;

    // The path variable and the file name are joined by a backslash, e.g. "MSG" and "GREET" give
    // "MSG\GREET".
    text += r.PathVar.value() + "\\" + r.FileVar.Name.value();
    text += " RT=" + SignedText(r.MaxRecordSec) + "sec.";
    if (r.CounterActive != 0)
        text += " CA";
    if (r.Append != 0)
        text += " A";
    if (r.BeepBeforeRecording != 0)
        text += " BBR";
    if (r.DoNotRecordSilence != 0)
        text += " DRS";
    // Beep during silence is tagged " VAB", not after its own name.
    if (r.BeepDuringSilence != 0)
        text += " VAB";
    // Adds " DHD=" with its yes/no word, then the hangup and error labels; an empty label adds
    // nothing.
    text = HangupTags(text, r.DisableHangup != 0, r.OnHangup, r.OnError);
    // The silence label is followed directly by the timeout seconds, and the text ends in a blank.
    text += " S=" + r.OnSilence.Label.value() + SignedText(r.SilenceTimeout) + "sec. ";
    return true;
}

} // namespace tolmar
