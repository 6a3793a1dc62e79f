#include "app/dialogs/variables/strings.h"

#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {

// ---- Trim String ----
void frmTrimStr::Fill()
{
    const TrimStrParm& r = Working<Record>();
    // Only a damaged file holds another action; it shows the first rather than none.
    optAction_Click(r.Action >= 0 && r.Action < Long(optAction.size()) ? static_cast<int>(r.Action) : 0);
    cboResult.Fill(App(), r.Var[0]);
    cboSource.Fill(App(), r.Var[1]);
}

void frmTrimStr::optAction_Click(int index)
{
    SelectOption(optAction, static_cast<std::size_t>(index));
}

bool frmTrimStr::Accept(std::string& text)
{
    TrimStrParm& r = Working<Record>();
    const int action = SelectedOption(optAction);
    if (action < 0)
        return Refuse(optAction[0]);
    r.Action = action;
    if (!cboResult.Read(App(), r.Var[0]))
        return Refuse(cboResult);
    if (!cboSource.Read(App(), r.Var[1]))
        return Refuse(cboSource);
    // The action goes in as its whole name field, padding included, as stored lines show it.
    text += r.Var[0].Name.value() + " = TRIM( " + r.Var[1].Name.value() + " )  A=" + Names().TrimActionName[r.Action];
    return true;
}

// ---- Len String ----
void frmLenStr::Fill()
{
    const LenStrParm& r = Working<Record>();
    cboResult.Fill(App(), r.Var[0]);
    cboSource.Fill(App(), r.Var[1]);
}

bool frmLenStr::Accept(std::string& text)
{
    LenStrParm& r = Working<Record>();
    if (!cboResult.Read(App(), r.Var[0]))
        return Refuse(cboResult);
    if (!cboSource.Read(App(), r.Var[1]))
        return Refuse(cboSource);
    text += r.Var[0].Name.value() + " = LEN( " + r.Var[1].Name.value() + " )";
    return true;
}

// ---- Right, Left and In String ----
namespace {

VarOperand SecondOperand(Long dataType)
{
    VarOperand operand = VarOperand::Value(dataType == dtLong ? kLongVars : kStringVars, dataType);
    // A count is typed as digits only: it can be neither negative nor fractional.
    if (dataType == dtLong)
        operand.filter = KeyFilter::Input(kUnsignedValue);
    return operand;
}

} // namespace

SubStrDialog::SubStrDialog(LineEditContext& context, const DialogForm& form, const SubStrFunction& function)
    : CommandDialog(context, form),
      cboResult(VarOperand::Declared(function.result)),
      cboSecond(SecondOperand(function.second)),
      function_(function)
{
}

void SubStrDialog::Fill()
{
    const SubStrParm& r = Working<Record>();
    cboResult.Fill(App(), r.Var[0]);
    cboText.Fill(App(), r.Var[1]);
    cboSecond.Fill(App(), r.Var[2]);
}

bool SubStrDialog::Accept(std::string& text)
{
    SubStrParm& r = Working<Record>();
    if (!cboResult.Read(App(), r.Var[0]))
        return Refuse(cboResult);
    if (!cboText.Read(App(), r.Var[1]))
        return Refuse(cboText);
    if (!cboSecond.Read(App(), r.Var[2]))
        return Refuse(cboSecond);
    text += r.Var[0].Name.value() + function_.word + r.Var[1].Name.value() + " , " + r.Var[2].Name.value() + " )";
    return true;
}

} // namespace tolmar
