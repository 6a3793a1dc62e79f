/*
 * Carries out the Edit commands while keeping Lines, each line's parameter buffer, ListItems and
 * LineCount in step. Add and Insert run the function chooser and then the dispatcher through
 * LineEditSteps. Modify prepares CurLine from the current line and goes straight to the
 * dispatcher. A command that changes lines marks the application changed and not compiled, then
 * has the view refresh its lines, selection and menus.
 */
#include "app/lineedit/linecommands.h"

#include "app/model/editorview.h"
#include "app/model/nametables.h"

#include <algorithm>
#include <cstdio>

namespace tolmar {
namespace {

// The chooser (Add, Insert) or Modify has prepared CurLine; runs the dialog and tells
// whether a line came back.
bool LineFromDialog(EditorState& st, LineEditSteps& steps)
{
    // FuncSelected comes from the chooser, or from Modify. ParmOK comes from the dispatcher step.
    // Only when both are set is the application marked changed.
    if (!st.FuncSelected)
        return false;
    steps.GetFuncParm(st.CurLine.FuncNo);
    if (!st.ParmOK)
        return false;
    st.app.Changed = true;
    st.app.Compiled = false;
    return true;
}

bool ChooseNewLine(EditorState& st, LineEditSteps& steps)
{
    // At kMaxLines the chooser is not even shown.
    if (st.app.LineCount >= kMaxLines)
        return false;
    st.EditLine = false;
    st.FuncSelected = false;
    steps.ShowFunctionChooser();
    return LineFromDialog(st, steps);
}

void StoreLine(Application& app, int line, const FuncLine& record)
{
    // The record goes in first, so UpdateFuncParm sees the new function number.
    app.Lines[line] = record;
    UpdateFuncParm(app, line, record.FuncNo);
}

void Renumber(Application& app, int from)
{
    // A text whose number stays is left alone, so the list stores no copy of it.
    for (int i = from; i < static_cast<int>(app.ListItems.size()); ++i) {
        // The first four characters are the old number. Rebuilding gives, for example, "0003Say"
        // at index 4 becoming "0004Say".
        const std::string_view item = app.ListItems[i];
        const std::string text = LineItemText(i, item.substr(std::min<std::size_t>(4, item.size())));
        if (text != item)
            app.ListItems.Set(i, text);
    }
}

} // namespace

std::string LineItemText(int line, std::string_view listText)
{
    char number[16];
    std::snprintf(number, sizeof number, "%04d", line);
    return number + std::string(listText);
}

void EditAdd(EditorState& st, EditorView& view, LineEditSteps& steps)
{
    if (!ChooseNewLine(st, steps))
        return;
    Application& app = st.app;
    // The count taken before push_back is the new line's index.
    const int n = static_cast<int>(app.ListItems.size());
    app.ListItems.push_back(LineItemText(n, st.CurParmText));
    app.LineCount = n + 1;
    StoreLine(app, n, st.CurLine);
    view.LinesChanged();
    view.SelectLine(n);
    view.MenusChanged();
}

void EditInsert(EditorState& st, EditorView& view, LineEditSteps& steps, const LineSelection& selection)
{
    Application& app = st.app;
    const int p = selection.current;
    if (p < 0 || p >= static_cast<int>(app.ListItems.size()) || !ChooseNewLine(st, steps))
        return;
    app.ListItems.insert(std::size_t(p), LineItemText(p, st.CurParmText));
    const int count = static_cast<int>(app.ListItems.size());
    app.LineCount = count;
    // Every item from p onward has moved down one place, so each needs its new number.
    Renumber(app, p);
    // From the bottom up, so each record and buffer moves before it is overwritten.
    for (int i = count - 1; i > p; --i) {
        app.Lines[i] = app.Lines[i - 1];
        CopyFuncParm(app, i, i - 1, app.Lines[i].FuncNo);
    }
    StoreLine(app, p, st.CurLine);
    view.LinesChanged();
    // p + 1 is the line that was current, now one place lower.
    view.SelectLine(p + 1);
    view.MenusChanged();
}

void EditModify(EditorState& st, EditorView& view, LineEditSteps& steps, const LineSelection& selection)
{
    Application& app = st.app;
    const int i = selection.current;
    if (i < 0 || i >= static_cast<int>(app.ListItems.size()))
        return;
    st.EditLine = true;
    st.FuncSelected = true;
    // Setting EditLine and FuncSelected lets LineFromDialog go ahead without the chooser.
    st.CurLine.FuncNo = app.Lines[i].FuncNo;
    st.CurLine.FuncName = app.Lines[i].FuncName;
    // CurParmText starts as the function's table name, with its NULs turned into blanks.
    st.CurParmText = NullToSpace(Names().FuncName[app.Lines[i].FuncNo].view());
    if (!LineFromDialog(st, steps))
        return;
    app.ListItems.Set(std::size_t(i), LineItemText(i, st.CurParmText));
    StoreLine(app, i, st.CurLine);
    view.LinesChanged();
    view.SelectLine(i);
}

void EditDelete(EditorState& st, EditorView& view, const LineSelection& selection)
{
    Application& app = st.app;
    st.EditLine = false;
    // The application is marked changed even when no selected index is valid.
    app.Changed = true;
    app.Compiled = false;
    std::vector<int> doomed = selection.selected;
    // Sorting and removing duplicates means each line is deleted once, and the reverse walk always
    // goes from high to low.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    int p = 0;
    // From the bottom up, so the numbers of the selected lines still to come stay valid.
    for (auto k = doomed.rbegin(); k != doomed.rend(); ++k) {
        if (*k < 0 || *k >= static_cast<int>(app.ListItems.size()))
            continue;
        p = *k;
        app.ListItems.erase(std::size_t(p));
        const int count = static_cast<int>(app.ListItems.size());
        app.LineCount = count;
        for (int j = p; j < count; ++j) {
            // Each later line's buffer and record move up one. At the last move, the vacated
            // slot's buffer is reset by InitFuncParm after it has been copied.
            CopyFuncParm(app, j, j + 1, app.Lines[j + 1].FuncNo);
            if (j == count - 1)
                InitFuncParm(app, j + 1, app.Lines[j + 1].FuncNo);
            app.Lines[j] = app.Lines[j + 1];
        }
    }
    Renumber(app, 0);
    view.LinesChanged();
    const int count = static_cast<int>(app.ListItems.size());
    if (count > 0)
        view.SelectLine(p < count ? p : p - 1);
    view.MenusChanged();
}

void EditClear(EditorState& st, EditorView& view)
{
    st.EditLine = false;
    ClearApplication(st.app);
    view.LinesChanged();
    view.MenusChanged();
}

} // namespace tolmar
