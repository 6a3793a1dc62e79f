#include "searches.h"

#include "operands.h"
#include "programerror.h"

#include <algorithm>

namespace tolmar {
namespace {

// An operand counts when the line uses it now; the searches compare whole fields, so a
// name is empty only when it is the empty value itself.
bool Counts(const VariableOperand& operand, AnyParm& record, int k)
{
    switch (operand.gate) {
    case VarGate::Always: return true;
    case VarGate::IfNamed: return !(operand.field(record, k).Name == FixedText<28>{});
    case VarGate::WhenSet: return operand.flag(record, k) != 0;
    }
    return true;
}

bool Counts(const PathOperand& operand, AnyParm& record, int k)
{
    return !operand.flag || operand.flag(record, k) != 0;
}

// A path operand's type: the function's letter or the record's PathType, whatever
// that holds (no key is of type 0, so a Prototype without paths matches nothing).
Long PathTypeOf(const PathOperand& operand, AnyParm& record)
{
    return operand.typeFrom == PathTypeFrom::Function ? operand.fixedType : operand.recordType(record, 0);
}

// Calls match(operand element) for each element of each operand; true at the first match.
template <class Operand, class Match>
bool AnyElement(const std::vector<Operand>& operands, Match&& match)
{
    for (const Operand& operand : operands) {
        for (int k = operand.first; k < operand.first + operand.count; ++k) {
            if (match(operand, k))
                return true;
        }
    }
    return false;
}

bool SearchesLabels(const FunctionOperands& ops)
{
    return std::any_of(ops.labels.begin(), ops.labels.end(), [](const LabelOperand& l) { return l.searched; });
}

// Reads the line's record into its working record only when the function has an
// operand of the kind searched, then asks match about the row.
template <class Has, class Match>
bool SearchLine(Application& app, int line, const char* tail, Has&& has, Match&& match)
{
    const int f = app.Lines[line].FuncNo;
    if (!IsFunctionNumber(f))
        ProgramError("Illegal Function Number " + SignedText(f) + tail);
    const FunctionOperands& ops = OperandsOf(f);
    if (!has(ops))
        return false;
    LoadFuncParm(app, line);
    return match(ops, app.Working[f]);
}

} // namespace

bool SameVariable(const Variable& a, const Variable& b)
{
    return a.Type == b.Type && a.Name == b.Name;
}

bool FoundVarFunc(Application& app, int line, const Variable& key)
{
    const auto has = [](const FunctionOperands& ops) { return !ops.variables.empty(); };
    return SearchLine(app, line, " in TolmarSub - FoundVarFunc", has, [&](const FunctionOperands& ops, AnyParm& record) {
        return AnyElement(ops.variables, [&](const VariableOperand& operand, int k) {
            return Counts(operand, record, k) && SameVariable(key, operand.field(record, k));
        });
    });
}

bool FoundLblFunc(Application& app, int line, const LabelRef& key)
{
    return SearchLine(app, line, " in TOLMAR1 - FoundLblFunc.", SearchesLabels,
                      [&](const FunctionOperands& ops, AnyParm& record) {
                          return AnyElement(ops.labels, [&](const LabelOperand& operand, int k) {
                              return operand.searched && operand.label(record, k) == key.Label;
                          });
                      });
}

bool FoundPathFunc(Application& app, int line, const Variable& key)
{
    const auto has = [](const FunctionOperands& ops) { return !ops.paths.empty(); };
    return SearchLine(app, line, " in TolmarSub - FoundPathFunc", has, [&](const FunctionOperands& ops, AnyParm& record) {
        return AnyElement(ops.paths, [&](const PathOperand& operand, int k) {
            return Counts(operand, record, k) && PathTypeOf(operand, record) == key.Type
                   && operand.field(record, k) == key.Name;
        });
    });
}

} // namespace tolmar
