#pragma once
// The dispatch from a function number to its command dialog, after the definition checks
// that make sure the application declares what the dialog has to offer. The dialogs
// themselves live in the widget layer; the dispatcher reaches them through CommandDialogs,
// so the checks and the hand-over are tested without a screen.
#include "app/editorstate.h"

namespace tolmar {

class MessageSink;

// True when the variables the function needs are declared; otherwise shows the kind's
// message (when asked to) and returns false. Function 19 is Wait for Call's own check.
bool DefinedVar(const Application& app, MessageSink& messages, bool showMessage, int funcNo);
// True when a path variable of one of the path types the function needs is declared.
bool DefinedPath(const Application& app, MessageSink& messages, bool showMessage, int funcNo);
// True when a database table is declared; otherwise always shows its message.
bool DefinedDBTable(const Application& app, MessageSink& messages);

// The command dialogs the program has. ShowDialog runs the function's dialog modally.
class CommandDialogs {
public:
    virtual ~CommandDialogs() = default;
    virtual void ShowDialog(int funcNo) = 0;
};

// Clears ParmOK, runs every definition check of the function (one message per missing
// kind of declaration) and shows its dialog when all pass.
void GetFuncParm(EditorState& state, MessageSink& messages, CommandDialogs& dialogs, int funcNo);

} // namespace tolmar
