#pragma once
// The five compile passes, in the order CompileFile runs them, and the routines they
// share. The four checking passes return true when they found and reported an error;
// UpdateLabels returns true when it resolved every label operand.
#include "app/model/application.h"
#include "app/model/editorview.h"
#include "app/model/operands.h"

#include <string>
#include <string_view>

namespace tolmar::compiler {

bool UnDefinedMsgVariables(Application& app, EditorView& view);
bool UnDefinedPathMsgVariables(Application& app, EditorView& view);
bool UndefinedDatabaseTables(Application& app, EditorView& view);
bool DuplicatedLabels(Application& app, EditorView& view);
bool UpdateLabels(Application& app, EditorView& view);

// ---- Shared by the passes ----

inline constexpr const char* kCompilationError = "Compilation Error";

// The value of a fixed-width field: trailing blanks, then the NUL, removed. Unlike
// RTrimZ it accepts a field without its NUL (taken whole), since nothing a file holds
// may end a compile.
std::string_view FieldValue(std::string_view field);

template <std::size_t N>
std::string_view FieldValue(const FixedText<N>& field) { return FieldValue(field.view()); }

// The number of lines the passes visit.
int LinesToCompile(const Application& app);

// Selects the offending line and shows the one box of a failed compile.
void ReportOnLine(EditorView& view, int line, const std::string& text, const std::string& title = kCompilationError);

void ReportNoFunction(EditorView& view, int line, int funcNo);

// Calls check(line, operands, record) for lines 0 .. LinesToCompile - 1 in order, for
// the lines whose row `wanted` accepts, after loading the line's buffer into the
// working record of its function. A line whose number names no function is reported
// on its line. Returns false at the first line that fails (check returned false).
template <class Wanted, class Check>
bool ForEachLine(Application& app, EditorView& view, Wanted&& wanted, Check&& check)
{
    const int count = LinesToCompile(app);
    for (int i = 0; i < count; ++i) {
        const int funcNo = app.Lines[i].FuncNo;
        const FunctionOperands& operands = OperandsOf(funcNo);
        if (!operands.namesFunction) {
            ReportNoFunction(view, i, funcNo);
            return false;
        }
        if (!wanted(operands))
            continue;
        LoadFuncParm(app, i);
        if (!check(i, operands, app.Working[funcNo]))
            return false;
    }
    return true;
}

} // namespace tolmar::compiler
