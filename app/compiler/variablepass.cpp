// Pass 1: the variables bound to table fields, then every variable operand of every
// line, including the table-field variables that WHERE rows refer to.
#include "passes.h"

#include "app/model/programerror.h"

#include <algorithm>
#include <unordered_map>

namespace tolmar::compiler {
namespace {

bool IsDeclaredType(Long type) { return type >= dtLong && type <= dtString; }
bool IsConstantType(Long type) { return type >= dtLongConst && type <= dtStringConst; }

// The declared variables by name: which of the types Long, Double and String each
// name is declared with. A name declared with any type counts for the table bindings.
class DeclaredVariables {
public:
    explicit DeclaredVariables(const Application& app)
    {
        for (const Variable& v : app.PrgHdr_Variable) {
            const std::string_view name = FieldValue(v.Name);
            if (name.empty())
                continue;
            unsigned& types = types_[name];
            if (IsDeclaredType(v.Type))
                types |= 1u << v.Type;
        }
    }

    bool HasName(std::string_view name) const { return types_.contains(name); }

    bool Has(std::string_view name, Long type) const
    {
        const auto it = types_.find(name);
        return it != types_.end() && (it->second & (1u << type)) != 0;
    }

private:
    // Keys view the names in the declaration table, which no pass changes.
    std::unordered_map<std::string_view, unsigned> types_;
};

// A binding of a table field. A bound variable of a type no declaration can have is
// reported like one that is not declared.
bool DefinedVarMsgDB(const DeclaredVariables& declared, EditorView& view, const DBTable& table, int column)
{
    const Variable& v = table.Field[static_cast<std::size_t>(column - 1)];
    if (IsDeclaredType(v.Type) && declared.HasName(FieldValue(v.Name)))
        return true;
    view.ShowMessage("Variable '" + std::string(FieldValue(v.Name)) + "' in database '" +
                         std::string(FieldValue(table.Name)) + "' column" + SignedText(column) + " is not defined.",
                     kCompilationError, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

// A typed constant needs no declaration; a variable needs one of its name and type.
// An operand of any other type (the empty one too) is reported as not declared.
bool DefinedVarMsgFunc(const DeclaredVariables& declared, EditorView& view, int line, const Variable& v)
{
    if (IsConstantType(v.Type))
        return true;
    if (IsDeclaredType(v.Type) && declared.Has(FieldValue(v.Name), v.Type))
        return true;
    ReportOnLine(view, line, "Variable '" + std::string(FieldValue(v.Name)) + "' in line" + SignedText(line) +
                                 " is not defined or data type mismatch.");
    return false;
}

bool TableBindingsDefined(const Application& app, const DeclaredVariables& declared, EditorView& view)
{
    if (FieldValue(app.PrgHdr_DBTable[0].Name).empty())
        return true;
    for (const DBTable& table : app.PrgHdr_DBTable) {
        if (FieldValue(table.Name).empty())
            continue;
        for (int f = 0; f < kTableFields; ++f) {
            if (!FieldValue(table.Field[f].Name).empty() && !DefinedVarMsgDB(declared, view, table, f + 1))
                return false;
        }
    }
    return true;
}

bool IsNamed(const VariableOperand& operand, AnyParm& record, int index)
{
    return !FieldValue(operand.field(record, index).Name).empty();
}

bool Checked(const VariableOperand& operand, AnyParm& record, int index)
{
    switch (operand.check) {
    case CompilerCheck::Unchecked: return false;
    case CompilerCheck::IfNamed: return IsNamed(operand, record, index);
    case CompilerCheck::AsGated: break;
    }
    switch (operand.gate) {
    case VarGate::Always: return true;
    case VarGate::IfNamed: return IsNamed(operand, record, index);
    case VarGate::WhenSet: return operand.flag(record, index) != 0;
    }
    return true;
}

bool HasCheckedVariables(const FunctionOperands& ops)
{
    return ops.whereRows || std::any_of(ops.variables.begin(), ops.variables.end(), [](const VariableOperand& v) {
               return v.check != CompilerCheck::Unchecked;
           });
}

// The declared table a line names, or nullptr: only tables in use are looked at, the
// last of equal names winning.
const DBTable* DeclaredTable(const Application& app, std::string_view name)
{
    const DBTable* found = nullptr;
    for (const DBTable& table : app.PrgHdr_DBTable) {
        const std::string_view tableName = FieldValue(table.Name);
        if (!tableName.empty() && tableName == name)
            found = &table;
    }
    return found;
}

// Each row in use checks the variable bound to its field, then its own variable. The
// field check needs the table; a table that is not declared is the table pass's to
// report, so its rows' field checks are skipped here.
bool WhereRowsDefined(const Application& app, const DeclaredVariables& declared, EditorView& view, int line,
                      const DBWhereParm& where)
{
    const std::string_view tableName = FieldValue(where.TableName);
    const DBTable* table = DeclaredTable(app, tableName);
    for (std::size_t k = 0; k < where.FieldNo.size(); ++k) {
        const Long fieldNo = where.FieldNo[k];
        if (fieldNo <= 0)
            continue;
        if (table) {
            const bool bound = fieldNo <= kTableFields &&
                               !FieldValue(table->Field[static_cast<std::size_t>(fieldNo - 1)].Name).empty();
            if (!bound) {
                ReportOnLine(view, line, "Field" + SignedText(fieldNo) + " of database '" + std::string(tableName) +
                                             "' in line" + SignedText(line) + " is not defined.");
                return false;
            }
            if (!DefinedVarMsgFunc(declared, view, line, table->Field[static_cast<std::size_t>(fieldNo - 1)]))
                return false;
        }
        if (!DefinedVarMsgFunc(declared, view, line, where.Var[k]))
            return false;
    }
    return true;
}

} // namespace

bool UnDefinedMsgVariables(Application& app, EditorView& view)
{
    const DeclaredVariables declared(app);
    if (!TableBindingsDefined(app, declared, view))
        return true;
    const bool allDefined = ForEachLine(app, view, HasCheckedVariables, [&](int line, const FunctionOperands& ops, AnyParm& record) {
        for (const VariableOperand& operand : ops.variables) {
            for (int k = operand.first; k < operand.first + operand.count; ++k) {
                if (Checked(operand, record, k) && !DefinedVarMsgFunc(declared, view, line, operand.field(record, k)))
                    return false;
            }
        }
        return !ops.whereRows || WhereRowsDefined(app, declared, view, line, std::get<DBWhereParm>(record));
    });
    return !allDefined;
}

} // namespace tolmar::compiler
