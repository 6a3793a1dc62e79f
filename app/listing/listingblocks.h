#pragma once
// The parameter lines of one script line, chosen by its function number.
#include "app/model/application.h"

#include <string>
#include <vector>

namespace tolmar::listing {

// Where every parameter line starts: the 43-character line head less the function
// name column, so parameters start two columns right of the function name.
constexpr std::size_t kParameterIndent = 26;

// Appends the parameter lines of `line` to `out`. The line's record is loaded into the
// working record of its function first, as a dialog opening on the line does, so that
// record afterwards holds this line's values. A line whose function number has no
// record (what an older file leaves behind) has no parameter lines.
void AppendParameterBlock(Application& app, int line, std::vector<std::string>& out);

} // namespace tolmar::listing
