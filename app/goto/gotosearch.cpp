/*
 * Runs the Goto searches over the application's lines. Each kind matches against its own stored
 * key in EditorState: the function number directly, and the variable, label and path keys through
 * the Found*Func searches. FindGotoMatch scans forward from a given line. NextSearch builds the
 * wrapping repeat and the not-found message on top of it.
 */
#include "gotosearch.h"

#include "app/model/nametables.h"
#include "app/model/searches.h"

#include <algorithm>

namespace tolmar {

bool GotoKeySet(const EditorState& state, GotoKind kind)
{
    switch (kind) {
    // A function key counts as set only when it indexes the function table, which GotoKeyName
    // relies on.
    case GotoKind::Function: return state.GotoFuncNo >= 0 && state.GotoFuncNo < kFuncCount;
    case GotoKind::Variable: return !state.GotoVarKey.Name.isEmpty();
    case GotoKind::Label: return !state.GotoLabelKey.Label.isEmpty();
    case GotoKind::Path: return !state.GotoPathKey.Name.isEmpty();
    }
    return false;
}

namespace {

bool Matches(EditorState& state, GotoKind kind, int line)
{
    Application& app = state.app;
    switch (kind) {
    case GotoKind::Function: return app.Lines[line].FuncNo == state.GotoFuncNo;
    case GotoKind::Variable: return FoundVarFunc(app, line, state.GotoVarKey);
    case GotoKind::Label: return FoundLblFunc(app, line, state.GotoLabelKey);
    case GotoKind::Path: return FoundPathFunc(app, line, state.GotoPathKey);
    }
    return false;
}

} // namespace

int FindGotoMatch(EditorState& state, GotoKind kind, int first)
{
    for (int line = std::max(first, 0); line < state.app.LineCount; ++line) {
        if (Matches(state, kind, line))
            return line;
    }
    return -1;
}

std::string GotoKeyName(const EditorState& state, GotoKind kind)
{
    switch (kind) {
    case GotoKind::Function: return Names().FuncName[state.GotoFuncNo].value();
    case GotoKind::Variable: return state.GotoVarKey.Name.value();
    case GotoKind::Label: return state.GotoLabelKey.Label.value();
    case GotoKind::Path: return state.GotoPathKey.Name.value();
    }
    return {};
}

void ShowNotFound(MessageSink& sink, const std::string& text)
{
    sink.ShowMessage(text, "Not Found", MsgButtons::Ok, MsgIcon::None);
}

NextResult NextSearch(EditorState& state, GotoKind kind, GotoLineList& lines, MessageSink& sink)
{
    if (!GotoKeySet(state, kind))
        return NextResult::KeyNotSet;
    const int selected = lines.FirstSelectedLine();
    int found = selected >= 0 ? FindGotoMatch(state, kind, selected + 1) : -1;
    if (found < 0)
        found = FindGotoMatch(state, kind, 0);
    if (found >= 0) {
        lines.SelectOnlyLine(found);
        return NextResult::Found;
    }
    // Indexed in GotoKind order: Function, Variable, Label, Path.
    static constexpr const char* kWhat[] = {"Selected function ", "Selected variable ", "Selected label ",
                                            "Selected path "};
    ShowNotFound(sink, kWhat[static_cast<int>(kind)] + GotoKeyName(state, kind) + " not found.");
    return NextResult::NotFound;
}

} // namespace tolmar
