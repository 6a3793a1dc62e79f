#pragma once
// The items of the main window's menus by name. Each value is the item's index in its
// menu array (mnuFileItem(i) and the others), the Index its click handler receives;
// Count is the length of the array.

namespace tolmar {

namespace FileItem {
enum : int { New, Open, Save, SaveAs, SavePartAs, Insert, Close, Delete, Separator, Exit, Count };
}

namespace EditItem {
enum : int { Add, Insert, Modify, Delete, Clear, Count };
}

// Variables to Tables are also the values of DefineIndex; SpeechFormats is the submenu.
namespace DefineItem {
enum : int { Variables, ExportPaths, MessagePaths, NumberPaths, VoicePaths, GeneralPaths, Tables, SpeechFormats, Count };
}

// Each Next item follows the dialog item whose search it repeats.
namespace GotoItem {
enum : int {
    LineNumber,
    Label,
    Function,
    NextFunction,
    VariableParameter,
    NextVariableParameter,
    LabelParameter,
    NextLabelParameter,
    PathParameter,
    NextPathParameter,
    Count
};
}

namespace HelpItem {
enum : int { Content, Index, Search, Separator, About, Count };
}

} // namespace tolmar
