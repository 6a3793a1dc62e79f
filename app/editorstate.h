#pragma once
// The editor's state around the one application: the file it came from, the speech
// format, the flags of the main window and the line-editing hand-over between the main
// window and the command dialogs. Plain data, no widgets, so the commands that change it
// are tested without a screen. The program owns one, inside the main window.
#include "app/model/application.h"

#include <string>

namespace tolmar {

// What brought the editor into its present state. The main window's menus follow from it
// and the line count (app/menustate.h): New, a file read, the Clear command and the other
// edits leave different menus when the application has no lines. The edit commands set it
// before they ask for the menus again; Modify leaves it as it is.
enum class EditorPhase {
    NoApplication,  // after start, File > Close, File > Delete
    NewApplication, // after File > New
    FileRead,       // after a file was opened
    LinesEdited,    // after Edit > Add, Insert or Delete
    Cleared,        // after Edit > Clear
};

struct EditorState {
    Application app;
    EditorPhase Phase = EditorPhase::NoApplication;

    std::string FileTitle = "Untitled";
    std::string FilePath;
    // FilePath names the file the application was read from or saved to; after New it
    // names only the file that Save will write.
    bool HasFile = false;
    int SpeechFormat = 0;
    bool HiddenFuncsFlag = false;
    int DefineIndex = 0;

    // Line editing: the line being edited, the function's name in and the list text out,
    // whether the dialog edits the selected line, and how the dialogs were closed.
    FuncLine CurLine;
    std::string CurParmText;
    bool EditLine = false;
    bool ParmOK = false;
    bool FuncSelected = false;

    // Goto search keys: reset at start only, they survive New, Open and Close. A key is
    // not set while its name is empty (GotoFuncNo: while it is -1). The path key has the
    // variable layout: Type holds the path type code, Name the path variable's name.
    int GotoFuncNo = -1;
    Variable GotoVarKey;
    LabelRef GotoLabelKey;
    Variable GotoPathKey;
};

} // namespace tolmar
