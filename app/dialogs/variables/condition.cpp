#include "app/dialogs/variables/condition.h"

#include "app/model/application.h"

namespace tolmar {

frmCondition::frmCondition(LineEditContext& context)
    : CommandDialog(context, {3, "Condition", 250})
{
}

Long frmCondition::Operand1Type()
{
    return cboOperand1.listIndex >= 0 ? App().PrgHdr_Variable[GetListboxVarNo(App(), cboOperand1)].Type : dtEmpty;
}

// Numbers compare with numbers, Strings with Strings.
void frmCondition::FillOperand2(const Variable& shown)
{
    const Long type = Operand1Type();
    if (type == dtEmpty)
        return;
    const bool numeric = type != dtString;
    GetListBoxVar(App(), numeric, numeric, !numeric, cboOperand2, shown);
    FollowDataType(cboOperand2, type);
}

void frmCondition::Fill()
{
    const ConditionParm& r = Working<ConditionParm>();
    GetListBoxVar(App(), true, true, true, cboOperand1, r.Var[0]);
    GetListBoxLabel(App(), cboThen, r.Labels[0]);
    GetListBoxLabel(App(), cboElse, r.Labels[1]);
    const Long type = Operand1Type();
    if (type == dtEmpty)
        return;
    // A new line offers operand 1 itself as operand 2.
    FillOperand2(State().EditLine ? r.Var[1] : App().PrgHdr_Variable[GetListboxVarNo(App(), cboOperand1)]);
    GetRelationalOpr(cboOperator, type, r.Operator);
}

void frmCondition::SelectOperand1(int index)
{
    cboOperand1.Select(index);
    const Long type = Operand1Type();
    if (type == dtEmpty)
        return;
    FillOperand2(App().PrgHdr_Variable[GetListboxVarNo(App(), cboOperand1)]);
    GetRelationalOpr(cboOperator, type, cboOperator.listIndex);
}

bool frmCondition::Accept(std::string& text)
{
    ConditionParm& r = Working<ConditionParm>();
    if (!AssignListBoxVar(App(), cboOperand1, dtEmpty, r.Var[0]))
        return Refuse(cboOperand1);
    if (cboOperator.listIndex < 0)
        return Refuse(cboOperator);
    r.Operator = cboOperator.listIndex;
    if (!AssignListBoxVar(App(), cboOperand2, r.Var[0].Type, r.Var[1]))
        return Refuse(cboOperand2);
    if (RTrimBlanks(cboThen.text).empty()) {
        cboThen.SetText({});
        return Refuse(cboThen);
    }
    if (!ReadLabel(cboThen, r.Labels[0]))
        return Refuse(cboThen);
    if (!ReadLabel(cboElse, r.Labels[1]))
        return Refuse(cboElse);
    text += "IF " + r.Var[0].Name.value() + " " + cboOperator.text + " " + r.Var[1].Name.value() + " THEN "
        + r.Labels[0].value();
    if (!r.Labels[1].isEmpty())
        text += " ELSE " + r.Labels[1].value();
    return true;
}

} // namespace tolmar
