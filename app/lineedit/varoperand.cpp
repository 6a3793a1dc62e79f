/*
 * Builds the three kinds of variable operand through one private constructor and passes Fill, Read
 * and the chosen-variable queries on to the shared list functions. Whether the box is editable
 * decides how Read works. An editable box reads a constant of constantType_, while a list-only box
 * passes dtEmpty and reads a declared variable only.
 */
#include "app/lineedit/varoperand.h"

#include "app/lineedit/lists.h"
#include "app/model/application.h"

namespace tolmar {

bool VarTypes::Has(Long dataType) const
{
    switch (dataType) {
    case dtLong: return isLong;
    case dtDouble: return isDouble;
    case dtString: return isString;
    default: return false;
    }
}

VarOperand::VarOperand(VarTypes offered, bool typed, Long constantType)
    : ComboBox(true, typed), offered_(offered)
{
    // Only a typed box takes a constant type, and with it the key filter.
    if (typed)
        TypeConstantsAs(constantType);
}

VarOperand VarOperand::Declared(VarTypes offered)
{
    return VarOperand(offered, false, dtEmpty);
}

VarOperand VarOperand::Value(VarTypes offered, Long constantType)
{
    return VarOperand(offered, true, constantType);
}

VarOperand VarOperand::FreeText()
{
    // The typing limit is one less than the name field's width; compiling fails if the two drift
    // apart.
    static_assert(kValueLength == decltype(Variable::Name)::width - 1);
    VarOperand operand(kStringVars, true, dtString);
    // The String key filter set by TypeConstantsAs is replaced by a plain length limit.
    operand.filter = KeyFilter::Limit(kValueLength);
    return operand;
}

void VarOperand::TypeConstantsAs(Long dataType)
{
    // A list-only box, or a type outside Long to String, keeps both its type and its filter.
    if (!editable || dataType < dtLong || dataType > dtString)
        return;
    constantType_ = dataType;
    filter = KeyFilter::Input(dataType);
}

void VarOperand::Fill(const Application& app, const Variable& stored)
{
    GetListBoxVar(app, offered_.isLong, offered_.isDouble, offered_.isString, *this, stored);
}

bool VarOperand::Read(const Application& app, Variable& value) const
{
    return AssignListBoxVar(app, *this, editable ? constantType_ : dtEmpty, value);
}

int VarOperand::ChosenSlot(const Application& app) const
{
    // With nothing chosen, GetListboxVarNo is not called, because it raises a ProgramError for a
    // name it cannot find.
    return listIndex >= 0 ? GetListboxVarNo(app, *this) : -1;
}

Long VarOperand::ChosenType(const Application& app) const
{
    const int slot = ChosenSlot(app);
    return slot >= 0 ? app.PrgHdr_Variable[slot].Type : dtEmpty;
}

} // namespace tolmar
