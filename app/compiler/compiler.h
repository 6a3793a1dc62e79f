#pragma once
// The compiler: checks that every variable, path variable and database table the
// script lines use is declared and that no label is borne by two lines, then writes
// into every label operand the number of the line that bears its label. The executor
// program runs an application only when it compiled.
#include "app/model/application.h"
#include "app/model/editorview.h"

namespace tolmar {

// Runs the passes in order and stops at the first error, which it reports with its
// line selected and one message box. True when every pass succeeded. The label pass
// writes the resolved line numbers into the lines' parameter buffers, line by line,
// also when a later line then fails.
bool CompileFile(Application& app, EditorView& view);

// The Compile command (menu and closing question): compiles under the hourglass,
// sets Compiled to the result and, on success, sets Changed and shows the success box.
void mnuCompile_Click(Application& app, EditorView& view);

} // namespace tolmar
