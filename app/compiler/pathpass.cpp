// Pass 2: every path-variable operand must name a declared path variable of its
// operand's path type.
#include "passes.h"

#include "app/model/programerror.h"

namespace tolmar::compiler {
namespace {

bool DefinedPathMsgVariable(const Application& app, EditorView& view, int line, Long type, const FixedText<28>& name)
{
    const std::string_view value = FieldValue(name);
    for (int slot = 0; slot < kPathSlots; ++slot) {
        const std::string_view declared = FieldValue(app.PathVar(PathTypeIndex(type), slot).Name);
        if (!declared.empty() && declared == value)
            return true;
    }
    ReportOnLine(view, line, "Path variable '" + std::string(value) + "' is not defined.");
    return false;
}

// A path type stored in a record can be anything a file held; one that names no path
// type is reported on its line rather than ending the program.
bool PathTypeValid(EditorView& view, int line, Long type)
{
    if (IsPathType(type))
        return true;
    ReportOnLine(view, line, "Path type" + SignedText(type) + " in line" + SignedText(line) + " is not defined.");
    return false;
}

bool PathOperandsDefined(const Application& app, EditorView& view, int line, const PathOperand& operand, AnyParm& record)
{
    Long type = operand.fixedType;
    if (operand.typeFrom != PathTypeFrom::Function) {
        type = operand.recordType(record, 0);
        if (type == 0 && operand.typeFrom == PathTypeFrom::RecordOrNone)
            return true;
        if (!PathTypeValid(view, line, type))
            return false;
    }
    for (int k = operand.first; k < operand.first + operand.count; ++k) {
        if (operand.flag && operand.flag(record, k) == 0)
            continue;
        if (!DefinedPathMsgVariable(app, view, line, type, operand.field(record, k)))
            return false;
    }
    return true;
}

} // namespace

bool UnDefinedPathMsgVariables(Application& app, EditorView& view)
{
    const auto hasPaths = [](const FunctionOperands& ops) { return !ops.paths.empty(); };
    const bool allDefined = ForEachLine(app, view, hasPaths, [&](int line, const FunctionOperands& ops, AnyParm& record) {
        for (const PathOperand& operand : ops.paths) {
            if (!PathOperandsDefined(app, view, line, operand, record))
                return false;
        }
        return true;
    });
    return !allDefined;
}

} // namespace tolmar::compiler
