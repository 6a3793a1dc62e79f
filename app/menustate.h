#pragma once
// Which menu items of the main window are enabled, derived from the editor state alone.
// The window sets its actions from this after every change; nothing else enables or
// disables a file-dependent item.
#include "app/editorstate.h"

namespace tolmar {

struct MenuStates {
    // The File items Save, Save As..., Save Part As..., Insert... and Close, and Delete.
    bool fileItems = false;
    bool fileDelete = false;
    bool edit = false;
    // Edit items: Add, Insert, and Modify, Delete, Clear (one state for the three).
    bool add = false;
    bool insert = false;
    bool modify = false;
    bool define = false;
    // Goto, Compile and Print go together.
    bool gotoCompilePrint = false;

    bool operator==(const MenuStates&) const = default;
};

MenuStates MenuStatesFor(const EditorState& state);

} // namespace tolmar
