#pragma once
// The Edit commands Add, Insert, Modify, Delete and Clear on the application's lines:
// Lines, FuncParmBuffer, LineCount and the line list's texts (Application::ListItems)
// kept in step and renumbered. The main window supplies the steps that need a screen.
#include "app/editorstate.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolmar {

class EditorView;

// What the commands need of the main window besides its EditorView.
class LineEditSteps {
public:
    virtual ~LineEditSteps() = default;
    // Shows the function chooser; it sets FuncSelected, and CurLine and CurParmText on OK.
    virtual void ShowFunctionChooser() = 0;
    // The dispatcher: definition checks and the function's dialog (sets ParmOK).
    virtual void GetFuncParm(int funcNo) = 0;
};

// The line list's current line and selected lines when the command starts.
struct LineSelection {
    int current = -1;
    std::vector<int> selected;
};

// A list item's text: the line number as four digits, then the list text.
std::string LineItemText(int line, std::string_view listText);

void EditAdd(EditorState& state, EditorView& view, LineEditSteps& steps);
void EditInsert(EditorState& state, EditorView& view, LineEditSteps& steps, const LineSelection& selection);
void EditModify(EditorState& state, EditorView& view, LineEditSteps& steps, const LineSelection& selection);
void EditDelete(EditorState& state, EditorView& view, const LineSelection& selection);
void EditClear(EditorState& state, EditorView& view);

} // namespace tolmar
