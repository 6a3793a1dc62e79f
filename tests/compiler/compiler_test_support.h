#pragma once
// What the compiler tests share: the every-function application with one change made
// to a line, and the passes in the order the compile runs them.
#include "app/compiler/passes.h"
#include "tests/support/every_function.h"

#include <functional>
#include <memory>

namespace tolmar::test {

using Change = std::function<void(Application&)>;

// Changes the record of the line that holds `funcNo`, the way Modify does: the buffer
// into the working record, the change, the record back into the buffer.
template <class T, class F>
Change Edit(int funcNo, F change)
{
    return [funcNo, change](Application& app) {
        const int line = LineOfFunction(app, funcNo);
        LoadFuncParm(app, line);
        change(app.WorkingParm<T>(funcNo));
        UpdateFuncParm(app, line, funcNo);
    };
}

inline Change Relabel(int funcNo, const std::string& label)
{
    return [funcNo, label](Application& app) { app.Lines[LineOfFunction(app, funcNo)].Label.set(label); };
}

inline std::unique_ptr<Application> EveryFunctionApp(const Change& change = {})
{
    auto app = std::make_unique<Application>();
    MakeEveryFunctionApp(*app);
    if (change)
        change(*app);
    return app;
}

// The pass (1 to 5) that reports the first error, or 0 when all pass.
inline int FirstFailingPass(Application& app, EditorView& view)
{
    using namespace compiler;
    if (UnDefinedMsgVariables(app, view)) return 1;
    if (UnDefinedPathMsgVariables(app, view)) return 2;
    if (UndefinedDatabaseTables(app, view)) return 3;
    if (DuplicatedLabels(app, view)) return 4;
    if (!UpdateLabels(app, view)) return 5;
    return 0;
}

} // namespace tolmar::test
