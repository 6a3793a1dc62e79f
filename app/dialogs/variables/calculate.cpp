/*
 * Builds the Calculate dialog, where the result variable's data type decides which variables the
 * two operand lists offer, how typed constants are read and which operators are listed. VarNo
 * remembers the result's declaration slot, so a new choice refills the operands only when the type
 * changes. Fill, SelectResult and Accept all retype the operand constants to the result's type.
 * Accept works on a copy and stores it only when every box has read.
 */
#include "app/dialogs/variables/calculate.h"

#include "app/model/application.h"

namespace tolmar {
namespace {

// The operand lists by the result's data type: one set when a line is loaded for Modify,
// one for a new line and one after the user chose a result of another type.
struct OperandLists {
    VarTypes modify, fresh, changed;
};
constexpr OperandLists kLongResult{kNumberVars, kNumberVars, kLongVars};
constexpr OperandLists kDoubleResult{kNumberVars, kNumberVars, kNumberVars};
constexpr OperandLists kStringResult{kAnyVars, kLongOrStringVars, kAnyVars};

const OperandLists& ListsFor(Long type)
{
    switch (type) {
    case dtLong: return kLongResult;
    case dtDouble: return kDoubleResult;
    // Any type other than Long and Double, String included, uses the String lists.
    default: return kStringResult;
    }
}

} // namespace

Long frmCalculate::TypeOf(int slot)
{
    // A negative slot, meaning no declared variable is chosen, gives dtEmpty without indexing the
    // declaration table.
    return slot >= 0 ? App().PrgHdr_Variable[slot].Type : dtEmpty;
}

void frmCalculate::FillOperands(VarTypes offered, const Variable& shown1, const Variable& shown2)
{
    cboOperand1.Offer(offered);
    cboOperand2.Offer(offered);
    cboOperand1.Fill(App(), shown1);
    cboOperand2.Fill(App(), shown2);
}

void frmCalculate::Fill()
{
    const CalculateParm& r = Working<Record>();
    cboResult.Fill(App(), r.Var[0]);
    VarNo = cboResult.ChosenSlot(App());
    GetListBoxLabel(App(), cboLabel, r.OnError.Label);
    const Long type = TypeOf(VarNo);
    // With no result type, the operand and operator boxes stay unfilled.
    if (type == dtEmpty)
        return;
    if (State().EditLine) {
        FillOperands(ListsFor(type).modify, r.Var[1], r.Var[2]);
    } else {
        const Variable& result = App().PrgHdr_Variable[VarNo];
        // A new line shows the result variable itself in both operand boxes.
        FillOperands(ListsFor(type).fresh, result, result);
    }
    cboOperand1.TypeConstantsAs(type);
    cboOperand2.TypeConstantsAs(type);
    GetArithmeticOpr(cboOperator, type, r.Operator);
}

void frmCalculate::SelectResult(int index)
{
    cboResult.Select(index);
    const int oldVarNo = VarNo;
    VarNo = cboResult.ChosenSlot(App());
    const Long type = TypeOf(VarNo);
    if (type == dtEmpty)
        return;
    // Example: moving from one Long result to another keeps the operands already chosen; moving
    // from a Long to a Double result refills both lists from kNumberVars with the Double result
    // shown. From no result (slot -1, dtEmpty), any typed choice refills.
    if (type != TypeOf(oldVarNo)) {
        const Variable& result = App().PrgHdr_Variable[VarNo];
        FillOperands(ListsFor(type).changed, result, result);
    }
    cboOperand1.TypeConstantsAs(type);
    cboOperand2.TypeConstantsAs(type);
    // The current operator position is passed as the one to select in the list for the new type.
    GetArithmeticOpr(cboOperator, type, cboOperator.listIndex);
}

bool frmCalculate::Accept(std::string& text)
{
    CalculateParm r = Working<Record>();
    if (!cboResult.Read(App(), r.Var[0]))
        return Refuse(cboResult);
    if (r.Var[0].Type == dtString) {
        // A String result stores operator 5 without consulting the operator box.
        r.Operator = 5;
    } else {
        if (cboOperator.listIndex < 0)
            return Refuse(cboOperator);
        r.Operator = cboOperator.listIndex;
    }
    cboOperand1.TypeConstantsAs(r.Var[0].Type);
    cboOperand2.TypeConstantsAs(r.Var[0].Type);
    if (!cboOperand1.Read(App(), r.Var[1]))
        return Refuse(cboOperand1);
    if (!cboOperand2.Read(App(), r.Var[2]))
        return Refuse(cboOperand2);
    if (!ReadLabel(cboLabel, r.OnError.Label))
        return Refuse(cboLabel);
    Working<Record>() = r;
    text += r.Var[0].Name.value() + " = " + r.Var[1].Name.value() + " " + cboOperator.text + " " + r.Var[2].Name.value();
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
