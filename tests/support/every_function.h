#pragma once
// A small but complete application for tests: every declaration kind and one line of
// every function, each line labelled "L" + its function number, every label operand
// pointing at an existing label and every operand declared, so it compiles as it stands.
// Tests change one thing in it and look at what follows.
#include "app/model/application.h"

#include <string>

namespace tolmar::test {

// Clears `app` and builds the application. Lines are in function-number order (line k
// holds the k-th of the 52 functions); LineNo fields are -1 (not compiled).
void MakeEveryFunctionApp(Application& app);

// The line that holds a function in that application, or -1.
int LineOfFunction(const Application& app, int funcNo);

// A declared variable of the application by name (copy of its declaration).
Variable DeclaredVariable(const Application& app, const std::string& name);

Variable TypedConstant(Long type, const std::string& text);
LabelRef Label(const std::string& label);

// Appends a line with the function's working record as its parameters (the way the
// Edit commands store a line): Lines, buffer, list item, LineCount.
void AppendLine(Application& app, int funcNo, const std::string& label);

} // namespace tolmar::test
