/*
 * The wait-for-call dialog moves a WaitForCallParm record into its controls and back. Three check
 * boxes each govern a group: the once-a-day time and label, the caller ID tone and variable, and
 * the called ID tone and variable. Checking a box enables its group. Unchecking disables the group
 * and resets it to the Initial record's values. The caller ID tone also decides whether "Update
 * system time" is enabled. Fill runs the three check handlers last, and Accept reads and checks
 * every control before writing the record and building the summary text.
 */
#include "app/dialogs/telephony/waitforcall.h"

#include "app/model/nametables.h"

namespace tolmar {

void frmWaitForCall::GetListBoxCallerIDTone(ComboBox& combo, Long toneIndex)
{
    // Only the caller tone combo refreshes the system-time check; the called tone combo shares
    // this filler without that step.
    GetListBoxNames(combo, Names().SignallingName, toneIndex, false);
    if (&combo == &cboCallerIDTone)
        cboCallerIDTone_Click();
}

void frmWaitForCall::Fill()
{
    const WaitForCallParm& r = Working<Record>();
    // Every dependent control starts disabled. The Set* calls at the end enable each group from
    // the record.
    for (Control* c : std::initializer_list<Control*>{&cboMinute, &cboHour, &cboLabel, &cboCallerIDTone,
                                                     &cboCallerIDNo, &chkSystemTime, &cboCalledIDTone, &cboCalledIDNo})
        c->enabled = false;
    chkTerminate.checked = chkGetCallerID.checked = chkGetCalledID.checked = false;
    // These lists run rings 1–4, minute 0–59 and hour 1–23. Accept relies on this, storing minute
    // = index and hour = index + 1. For example, hour 7 is index 6.
    GetListBoxNumber(cboRings, 1, 4, 1, r.Rings);
    GetListBoxNumber(cboMinute, 0, 59, 1, r.Minute);
    GetListBoxNumber(cboHour, 1, 23, 1, r.Hour);
    GetListBoxLabel(App(), cboLabel, r.OnceADayLabel.Label);
    GetListBoxCallerIDTone(cboCallerIDTone, r.CallerIDTone);
    chkSystemTime.checked = r.UpdateSystemTime != 0;
    GetListBoxCallerIDTone(cboCalledIDTone, r.CalledIDTone);
    // Without identification variables the combos are left unfilled, and Accept keeps the record's
    // variables as they were.
    if (IdentificationVariables()) {
        cboCallerIDNo.Fill(App(), r.CallerIDVar);
        cboCalledIDNo.Fill(App(), r.CalledIDVar);
    }
    // The checks come last so their handlers act on filled combos. The caller handler calls
    // cboCallerIDTone_Click, which reads the tone combo's text.
    SetTerminate(r.OnceADay != 0);
    SetGetCallerID(r.GetCallerID != 0);
    SetGetCalledID(r.GetCalledID != 0);
}

void frmWaitForCall::SetTerminate(bool checked)
{
    SetChecked(chkTerminate, checked, [this] { chkTerminate_Click(); });
}

void frmWaitForCall::SetGetCallerID(bool checked)
{
    SetChecked(chkGetCallerID, checked, [this] { chkGetCallerID_Click(); });
}

void frmWaitForCall::SetGetCalledID(bool checked)
{
    SetChecked(chkGetCalledID, checked, [this] { chkGetCalledID_Click(); });
}

void frmWaitForCall::SelectCallerIDTone(int index)
{
    cboCallerIDTone.Select(index);
    cboCallerIDTone_Click();
}

void frmWaitForCall::chkTerminate_Click()
{
    const bool on = chkTerminate.checked;
    // Unchecking discards the user's edits to the group by reloading the Initial record's time and
    // label.
    cboMinute.enabled = cboHour.enabled = cboLabel.enabled = on;
    if (on)
        return;
    const WaitForCallParm& initial = Initial<Record>();
    GetListBoxNumber(cboMinute, 0, 59, 1, initial.Minute);
    GetListBoxNumber(cboHour, 1, 23, 1, initial.Hour);
    GetListBoxLabel(App(), cboLabel, initial.OnceADayLabel.Label);
}

void frmWaitForCall::chkGetCallerID_Click()
{
    if (chkGetCallerID.checked) {
        // Without the needed variable defined, the box is turned back off through SetGetCallerID.
        if (!DefinedVar(App(), Messages(), true, fnWaitForCall)) {
            SetGetCallerID(false);
            return;
        }
        cboCallerIDTone.enabled = cboCallerIDNo.enabled = true;
        // The system-time check is re-evaluated for the tone already chosen.
        cboCallerIDTone_Click();
        return;
    }
    // System time is disabled with the group, but its checked state is kept.
    cboCallerIDTone.enabled = cboCallerIDNo.enabled = chkSystemTime.enabled = false;
    const WaitForCallParm& initial = Initial<Record>();
    GetListBoxCallerIDTone(cboCallerIDTone, initial.CallerIDTone);
    if (IdentificationVariables())
        cboCallerIDNo.Fill(App(), initial.CallerIDVar);
}

void frmWaitForCall::chkGetCalledID_Click()
{
    if (chkGetCalledID.checked) {
        if (!DefinedVar(App(), Messages(), true, fnWaitForCall)) {
            SetGetCalledID(false);
            return;
        }
        cboCalledIDTone.enabled = cboCalledIDNo.enabled = true;
        return;
    }
    cboCalledIDTone.enabled = cboCalledIDNo.enabled = false;
    const WaitForCallParm& initial = Initial<Record>();
    GetListBoxCallerIDTone(cboCalledIDTone, initial.CalledIDTone);
    if (IdentificationVariables())
        cboCalledIDNo.Fill(App(), initial.CalledIDVar);
}

void frmWaitForCall::cboCallerIDTone_Click()
{
    // The check is enabled only while the tone combo is enabled and its trimmed text is "FSK". For
    // example, "FSK   " counts, while a disabled combo never does.
    chkSystemTime.enabled = cboCallerIDTone.enabled && RTrimBlanks(cboCallerIDTone.text) == "FSK";
}

bool frmWaitForCall::Accept(std::string& text)
{
    WaitForCallParm& r = Working<Record>();
    if (cboRings.listIndex < 0)
        return Refuse(cboRings);
    FixedText<16> label;
    if (!ReadLabel(cboLabel, label))
        return Refuse(cboLabel);
    // The record's own variables are the starting values, so they pass through unchanged when no
    // identification variables are used.
    Variable caller = r.CallerIDVar, called = r.CalledIDVar;
    if (IdentificationVariables()) {
        if (!cboCallerIDNo.Read(App(), caller))
            return Refuse(cboCallerIDNo);
        if (!cboCalledIDNo.Read(App(), called))
            return Refuse(cboCalledIDNo);
    }
    // The rings list holds only numbers, so its text converts directly.
    r.Rings = std::stol(cboRings.text);
    r.OnceADay = chkTerminate.checked ? 1 : 0;
    // The minute, hour and tones are stored even when their check is off, from whatever the
    // disabled combos show.
    r.Minute = cboMinute.listIndex;
    r.Hour = cboHour.listIndex + 1;
    r.OnceADayLabel.Label = label;
    r.GetCallerID = chkGetCallerID.checked ? 1 : 0;
    r.CallerIDTone = cboCallerIDTone.listIndex;
    r.CallerIDVar = caller;
    r.UpdateSystemTime = chkSystemTime.checked ? 1 : 0;
    r.GetCalledID = chkGetCalledID.checked ? 1 : 0;
    r.CalledIDTone = cboCalledIDTone.listIndex;
    r.CalledIDVar = called;

    const NameTables& names = Names();
    text += "R=" + std::to_string(r.Rings);
    // HourName is indexed by Hour - 1 and MinuteName by Minute, matching the list indexes above.
    // For example, rings 2 with label L1 give "R=2  At <hour>.<minute> o'clock goto L1".
    if (r.OnceADay != 0)
        text += "  At " + RTrimBlanks(names.HourName[r.Hour - 1]) + "." + RTrimBlanks(names.MinuteName[r.Minute])
            + " o'clock goto " + r.OnceADayLabel.Label.value();
    if (r.GetCallerID != 0) {
        text += "  Caller T=" + RTrimBlanks(names.SignallingName[r.CallerIDTone]) + " Caller ID=" + r.CallerIDVar.Name.value();
        if (r.UpdateSystemTime != 0)
            text += "  Update system time";
    }
    if (r.GetCalledID != 0)
        text += "  Called T=" + RTrimBlanks(names.SignallingName[r.CalledIDTone]) + " Called ID=" + r.CalledIDVar.Name.value();
    return true;
}

} // namespace tolmar
