/*
 * Loads the Assign record into the target, source and error-label boxes. On OK it reads them back
 * and writes "target = source", with an optional E= label. The source's constants always take the
 * target's data type, both while editing and again in Accept.
 */
#include "app/dialogs/variables/assign.h"

#include "app/model/application.h"

namespace tolmar {

void frmAssign::Fill()
{
    const AssignParm& r = Working<Record>();
    cboTarget.Fill(App(), r.Var[0]);
    cboSource.Fill(App(), r.Var[1]);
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
    cboSource.TypeConstantsAs(cboTarget.ChosenType(App()));
}

bool frmAssign::Accept(std::string& text)
{
    AssignParm& r = Working<Record>();
    if (!cboTarget.Read(App(), r.Var[0]))
        return Refuse(cboTarget);
    // The type comes from the target just read into the record, so a constant is read in the type
    // it will be stored as.
    cboSource.TypeConstantsAs(r.Var[0].Type);
    if (!cboSource.Read(App(), r.Var[1]))
        return Refuse(cboSource);
    if (!ReadLabel(cboLabel, r.OnError.Label))
        return Refuse(cboLabel);
    text += r.Var[0].Name.value() + " = " + r.Var[1].Name.value();
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
