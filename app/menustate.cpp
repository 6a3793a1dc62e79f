#include "menustate.h"

namespace tolmar {

MenuStates MenuStatesFor(const EditorState& state)
{
    MenuStates m;
    const int count = state.app.LineCount;
    const bool roomForLine = count < kMaxLines;
    switch (state.Phase) {
    case EditorPhase::NoApplication:
        return m;
    case EditorPhase::NewApplication:
        // A new application has no lines; Goto, Compile and Print need lines.
        m.add = true;
        break;
    case EditorPhase::FileRead:
        // A file read opens everything, a file without lines included.
        m.fileItems = true;
        m.add = roomForLine;
        m.insert = roomForLine;
        m.modify = true;
        m.gotoCompilePrint = true;
        break;
    case EditorPhase::LinesEdited:
    case EditorPhase::Cleared:
        // Clear keeps the file open under its name, so it can be saved empty or closed.
        m.fileItems = count != 0 || state.Phase == EditorPhase::Cleared;
        m.add = roomForLine;
        // Deleting lines switches Insert by the line limit alone, also when the last line
        // went (Insert then does nothing without a current line); only Clear turns it off.
        m.insert = roomForLine && (count != 0 || state.Phase == EditorPhase::LinesEdited);
        m.modify = count != 0;
        m.gotoCompilePrint = count != 0;
        break;
    }
    m.fileDelete = true;
    m.edit = true;
    m.define = true;
    return m;
}

} // namespace tolmar
