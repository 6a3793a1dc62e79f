/*
 * Moves a Prototype line between its record and the dialog. The four path-variable combos are
 * refilled whenever the path type changes. The stored path names are selected only when an
 * existing line is edited and a type is shown. Accept reads every control into locals and refuses
 * at the first one that fails. It then writes the whole record and builds the listing text from
 * its non-empty parts only.
 */
#include "app/dialogs/telephony/prototype.h"

#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {

std::array<VarOperand, 8> frmPrototype::MakeVariables()
{
    // A single Declared operand that accepts any variable type, copied into all eight slots.
    const VarOperand any = VarOperand::Declared(kAnyVars);
    return {any, any, any, any, any, any, any, any};
}

void frmPrototype::Fill()
{
    const PrototypeParm& r = Working<Record>();
    cboVariable.Fill(App(), r.Func);
    for (std::size_t i = 0; i < chkChoice.size(); ++i)
        chkChoice[i].checked = r.Check[i] != 0;
    for (std::size_t i = 0; i < cboVar.size(); ++i)
        cboVar[i].Fill(App(), r.Var[i]);
    for (std::size_t i = 0; i < cboLabel.size(); ++i)
        GetListBoxLabel(App(), cboLabel[i], r.Labels[i]);
    ShowStoredPathType(App(), cboPath, r.PathType);
    // The four path combos are first filled for the shown type with an empty name. Stored names
    // are selected below only when editing.
    cboPath_Click();
    // The stored path variables only under their type; with no type chosen (also a stored
    // type no longer declared) the four combos stay empty and OK keeps no path.
    const Long shownType = GetPathTypeNo(cboPath);
    // A new line, or one with no type shown, keeps the path combos as cboPath_Click left them.
    if (State().EditLine && shownType != 0) {
        for (std::size_t i = 0; i < cboPathVar.size(); ++i)
            GetListBoxPathVar(App(), cboPathVar[i], shownType, r.PathVar[i]);
    }
    GetListBoxDBTable(App(), cboName, r.TableName);
}

void frmPrototype::SelectPathType(int index)
{
    cboPath.Select(index);
    cboPath_Click();
}

void frmPrototype::cboPath_Click()
{
    // Each combo is filled for the type now chosen and passed an empty name. A type change
    // therefore goes through the same step as Fill.
    for (ComboBox& combo : cboPathVar)
        GetListBoxPathVar(App(), combo, GetPathTypeNo(cboPath), FixedText<28>{});
}

bool frmPrototype::Accept(std::string& text)
{
    PrototypeParm& r = Working<Record>();
    // The function value is what the line is about: a blank or broken number is refused
    // rather than leaving the previous value in place.
    Variable func;
    if (!cboVariable.Read(App(), func))
        return Refuse(cboVariable);
    std::array<Variable, 8> vars;
    for (std::size_t i = 0; i < cboVar.size(); ++i) {
        if (!cboVar[i].Read(App(), vars[i]))
            return Refuse(cboVar[i]);
    }
    std::array<FixedText<16>, 8> labels;
    if (const Control* tooLong = ReadLabels(cboLabel, labels))
        return Refuse(*tooLong);
    const Long pathType = GetPathTypeNo(cboPath);
    std::array<FixedText<28>, 4> pathVars{};
    // With no path type (0) the loop never runs, and all four names stay empty.
    for (std::size_t i = 0; pathType != 0 && i < cboPathVar.size(); ++i)
        ReadPathVar(App(), cboPathVar[i], pathType, pathVars[i]); // an empty list leaves the name empty
    FixedText<16> table;
    if (!ReadDBTable(cboName, table))
        return Refuse(cboName);
    // Assigned only after every read has succeeded, so a refused OK changes nothing in the record.
    r.Func = func;
    for (std::size_t i = 0; i < chkChoice.size(); ++i)
        r.Check[i] = chkChoice[i].checked ? 1 : 0;
    r.Var = vars;
    r.Labels = labels;
    r.PathType = pathType;
    r.PathVar = pathVars;
    r.TableName = table;

    const NameTables& names = Names();
    text += "F=" + func.Name.value() + " ";
    // Only the checked boxes are listed, by index. For example, boxes 0 and 3 checked give C0= and
    // C3= with the yes text.
    for (std::size_t i = 0; i < r.Check.size(); ++i) {
        if (r.Check[i] != 0)
            text += "C" + std::to_string(i) + "=" + YesNoText(true) + " ";
    }
    for (std::size_t i = 0; i < vars.size(); ++i) {
        if (!vars[i].Name.isEmpty())
            text += "V" + std::to_string(i) + "=" + vars[i].Name.value() + " ";
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i].isEmpty())
            text += "L" + std::to_string(i) + "=" + labels[i].value() + " ";
    }
    if (pathType != 0)
        text += "PT=" + RTrimBlanks(names.PathTypeName[static_cast<std::size_t>(PathTypeIndex(pathType))]) + " ";
    for (std::size_t i = 0; i < pathVars.size(); ++i) {
        if (!pathVars[i].isEmpty())
            text += "PV" + std::to_string(i) + "=" + pathVars[i].value() + " ";
    }
    if (!table.isEmpty())
        text += "DB=" + table.value();
    return true;
}

} // namespace tolmar
