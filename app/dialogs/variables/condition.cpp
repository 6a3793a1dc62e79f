/*
 * Edits a Condition line, where operand 1's data type decides what operand 2 offers, how its
 * constants are read and which relational operators are listed. Fill and SelectOperand1 both go
 * through FillOperand2. Accept writes each field into the working record as its box reads.
 */
#include "app/dialogs/variables/condition.h"

#include "app/model/application.h"

namespace tolmar {

// Numbers compare with numbers, Strings with Strings.
void frmCondition::FillOperand2(const Variable& shown)
{
    const Long type = cboOperand1.ChosenType(App());
    // With no chosen operand 1, operand 2 is left as it was.
    if (type == dtEmpty)
        return;
    // Example: a Double operand 1 offers the number variables; a String one offers only String
    // variables.
    cboOperand2.Offer(type == dtString ? kStringVars : kNumberVars);
    cboOperand2.Fill(App(), shown);
    cboOperand2.TypeConstantsAs(type);
}

void frmCondition::Fill()
{
    const ConditionParm& r = Working<Record>();
    cboOperand1.Fill(App(), r.Var[0]);
    GetListBoxLabel(App(), cboThen, r.Labels[0]);
    GetListBoxLabel(App(), cboElse, r.Labels[1]);
    const Long type = cboOperand1.ChosenType(App());
    if (type == dtEmpty)
        return;
    // A new line offers operand 1 itself as operand 2.
    FillOperand2(State().EditLine ? r.Var[1] : App().PrgHdr_Variable[cboOperand1.ChosenSlot(App())]);
    GetRelationalOpr(cboOperator, type, r.Operator);
}

void frmCondition::SelectOperand1(int index)
{
    cboOperand1.Select(index);
    const Long type = cboOperand1.ChosenType(App());
    if (type == dtEmpty)
        return;
    FillOperand2(App().PrgHdr_Variable[cboOperand1.ChosenSlot(App())]);
    // The current operator position is passed as the one to select in the refilled list.
    GetRelationalOpr(cboOperator, type, cboOperator.listIndex);
}

bool frmCondition::Accept(std::string& text)
{
    ConditionParm& r = Working<Record>();
    if (!cboOperand1.Read(App(), r.Var[0]))
        return Refuse(cboOperand1);
    if (cboOperator.listIndex < 0)
        return Refuse(cboOperator);
    r.Operator = cboOperator.listIndex;
    cboOperand2.TypeConstantsAs(r.Var[0].Type);
    if (!cboOperand2.Read(App(), r.Var[1]))
        return Refuse(cboOperand2);
    // The THEN label is required. ELSE may stay empty, and then it adds nothing to the text.
    if (RequiredLabelMissing(cboThen) || !ReadLabel(cboThen, r.Labels[0]))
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
