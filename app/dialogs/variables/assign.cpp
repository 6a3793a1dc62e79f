#include "app/dialogs/variables/assign.h"

#include "app/model/application.h"

namespace tolmar {

frmAssign::frmAssign(LineEditContext& context)
    : CommandDialog(context, {0, "Assign", 210})
{
}

void frmAssign::Fill()
{
    const AssignParm& r = Working<AssignParm>();
    GetListBoxVar(App(), true, true, true, cboTarget, r.Var[0]);
    GetListBoxVar(App(), true, true, true, cboSource, r.Var[1]);
    GetListBoxLabel(App(), cboLabel, r.OnError.Label);
    TargetChanged();
}

void frmAssign::SelectTarget(int index)
{
    cboTarget.Select(index);
    TargetChanged();
}

void frmAssign::TargetChanged()
{
    if (cboTarget.listIndex >= 0)
        FollowDataType(cboSource, App().PrgHdr_Variable[GetListboxVarNo(App(), cboTarget)].Type);
}

bool frmAssign::Accept(std::string& text)
{
    AssignParm& r = Working<AssignParm>();
    if (!AssignListBoxVar(App(), cboTarget, dtEmpty, r.Var[0]))
        return Refuse(cboTarget);
    if (!AssignListBoxVar(App(), cboSource, r.Var[0].Type, r.Var[1]))
        return Refuse(cboSource);
    if (!ReadLabel(cboLabel, r.OnError.Label))
        return Refuse(cboLabel);
    text += r.Var[0].Name.value() + " = " + r.Var[1].Name.value();
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
