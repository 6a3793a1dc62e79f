#include "app/dialogs/telephony/getkeys.h"

#include "app/model/application.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

namespace tolmar {

void ApplyTerminateRule(const CheckBox& terminate, TextBox& label)
{
    label.enabled = !terminate.checked;
    if (terminate.checked)
        label.SetText({});
}

// A Long takes 1 to 9 keys, a Double or a String 1 to 15; the stored code is the index of
// the count's name (entry 0 "Ignore", entry k the count k - 1).
void frmGetKey::GetListBoxNoOfKeys(Long noOfKeys)
{
    cboNoOfKeys.Clear();
    const Long type = cboVariable.ChosenType(App());
    // No variable shown (a declaration table without one of the offered types): no counts,
    // and OK asks for a variable first.
    if (type == dtEmpty)
        return;
    const int counts = type == dtLong ? 9 : 15;
    for (int k = 2; k < counts + 2; ++k)
        cboNoOfKeys.AddItem(RTrimBlanks(Names().NoOfKeysName[static_cast<std::size_t>(k)]));
    // The initial code asks for the largest count; so does a stored count this type's list
    // cannot show (the line's variable has gone and one of another type is shown), rather
    // than leaving no count selected.
    const Long index = noOfKeys - 2;
    const bool shown = noOfKeys != Initial<Record>().NoOfKeys && index >= 0 && index < counts;
    cboNoOfKeys.Select(shown ? static_cast<int>(index) : counts - 1);
}

void frmGetKey::Fill()
{
    const GetKeysParm& r = Working<Record>();
    cboVariable.Fill(App(), r.Var);
    GetListBoxNoOfKeys(r.NoOfKeys);
    cboTermKey.Clear();
    for (const std::string& name : Names().TermKeyName)
        cboTermKey.AddItem(RTrimBlanks(name));
    cboTermKey.Select(r.TermKey >= 0 && r.TermKey < cboTermKey.ListCount() ? static_cast<int>(r.TermKey) : 0);
    chkDisableHangup.checked = r.DisableHangup != 0;
    GetListBoxLabel(App(), cboHangup, r.OnHangup.Label);
    GetListBoxLabel(App(), cboError, r.OnError.Label);
    GetListBoxLabel(App(), cboTimeout, r.OnTimeout.Label);
    txtSec.Show(r.Timeout);
    chkTerminate.checked = r.TerminatePrev != 0;
    chkTerminate_Click();
}

void frmGetKey::SelectVariable(int index)
{
    cboVariable.Select(index);
    GetListBoxNoOfKeys(Initial<Record>().NoOfKeys);
}

void frmGetKey::SetTerminate(bool checked)
{
    SetChecked(chkTerminate, checked, [this] { chkTerminate_Click(); });
}

void frmGetKey::chkTerminate_Click()
{
    ApplyTerminateRule(chkTerminate, txtLabel);
}

bool frmGetKey::Accept(std::string& text)
{
    GetKeysParm& r = Working<Record>();
    if (RequiredLabelMissing(cboTimeout))
        return Refuse(cboTimeout);
    Long timeout = 0;
    if (TrimBlanks(txtSec.text).empty() || !txtSec.Read(timeout))
        return Refuse(txtSec);
    Variable var;
    if (!cboVariable.Read(App(), var))
        return Refuse(cboVariable);
    if (cboNoOfKeys.listIndex < 0)
        return Refuse(cboNoOfKeys);
    FixedText<16> hangup, error, timeoutLabel;
    if (!ReadLabel(cboHangup, hangup))
        return Refuse(cboHangup);
    if (!ReadLabel(cboError, error))
        return Refuse(cboError);
    if (!ReadLabel(cboTimeout, timeoutLabel))
        return Refuse(cboTimeout);
    r.Var = var;
    r.NoOfKeys = cboNoOfKeys.listIndex + 2;
    r.TermKey = cboTermKey.listIndex;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.OnHangup.Label = hangup;
    r.OnError.Label = error;
    r.OnTimeout.Label = timeoutLabel;
    r.Timeout = timeout;
    r.TerminatePrev = chkTerminate.checked ? 1 : 0;

    const NameTables& names = Names();
    text += var.Name.value() + " NOK=" + RTrimBlanks(names.NoOfKeysName[static_cast<std::size_t>(r.NoOfKeys)])
        + " TK=" + RTrimBlanks(names.TermKeyName[static_cast<std::size_t>(r.TermKey)])
        + DisableHangupText(r.DisableHangup != 0);
    text = AppendLabelParm(text, " H=", hangup);
    text = AppendLabelParm(text, " E=", error);
    text += " T=" + timeoutLabel.value() + SignedText(timeout) + "sec. Term=" + YesNoText(r.TerminatePrev != 0);
    return true;
}

} // namespace tolmar
