// Pass 3: the table every database line (and every Prototype line) names must be
// declared.
#include "passes.h"

#include "app/model/programerror.h"

namespace tolmar::compiler {
namespace {

bool DefinedTableMsg(const Application& app, EditorView& view, int line, const FixedText<16>& name)
{
    const std::string_view value = FieldValue(name);
    for (const DBTable& table : app.PrgHdr_DBTable) {
        const std::string_view declared = FieldValue(table.Name);
        // Empty declared names are skipped, so a line whose table field is blank never matches an
        // unused slot and is reported as undefined.
        if (!declared.empty() && declared == value)
            return true;
    }
    ReportOnLine(view, line, "Database table name '" + std::string(value) + "' in line" + SignedText(line) +
                                 " is not defined.");
    return false;
}

} // namespace

bool UndefinedDatabaseTables(Application& app, EditorView& view)
{
    const auto hasTable = [](const FunctionOperands& ops) { return ops.table != nullptr; };
    // Only lines whose row has a table accessor are visited, and the table name is read as element
    // 0. The walk stops at the first undefined table. The result is inverted so that true means an
    // error was reported, as in the other checking passes.
    const bool allDefined = ForEachLine(app, view, hasTable, [&](int line, const FunctionOperands& ops, AnyParm& record) {
        return DefinedTableMsg(app, view, line, ops.table(record, 0));
    });
    return !allDefined;
}

} // namespace tolmar::compiler
