#pragma once
// Which variables, goto labels and path variables a script line uses, by the operand
// table of operands.h; the Goto searches and Save Part As ask through these routines. Each search reads the line's parameter buffer into the
// working record of its function, as every reader of a line does.
#include "application.h"
#include "records.h"

namespace tolmar {

// Same Type and the same whole Name field (letter case, NUL and blanks included).
bool SameVariable(const Variable& a, const Variable& b);

// Whether line `line` has a variable operand that is SameVariable as key.
bool FoundVarFunc(Application& app, int line, const Variable& key);

// Whether line `line` has a goto-label operand whose whole Label field equals key.Label.
bool FoundLblFunc(Application& app, int line, const LabelRef& key);

// Whether line `line` uses the path variable key.Name under the path type code key.Type.
bool FoundPathFunc(Application& app, int line, const Variable& key);

} // namespace tolmar
