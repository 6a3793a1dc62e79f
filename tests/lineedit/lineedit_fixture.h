#pragma once
// An editor state with a few declarations and lines, built in the order a test reads
// best; messages and beeps are recorded.
#include "app/editorstate.h"
#include "app/lineedit/linecommands.h"
#include "app/model/nametables.h"
#include "tests/support/core_support.h"

#include <memory>
#include <string>

namespace tolmar::test {

class EditFixture {
public:
    std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
    Application& app = state->app;
    RecordingMessages messages;

    EditFixture() { ClearApplication(app); }

    Variable& Declare(int slot, Long type, const std::string& name)
    {
        Variable& v = app.PrgHdr_Variable[slot];
        v.Type = type;
        v.Name.set(name);
        return v;
    }
    void DeclarePath(char type, int slot, const std::string& name, const std::string& folder = "/tmp")
    {
        PathVariable& p = app.PathVar(type - 'A', slot);
        p.Name.set(name);
        p.Path.set(folder);
    }
    void DeclareTable(int slot, const std::string& name) { app.PrgHdr_DBTable[slot].Name.set(name); }

    // Appends a line of the function with its initial record, the way a file brings it.
    int AddLine(int funcNo, const std::string& label, const std::string& listText = "")
    {
        const int n = app.LineCount;
        app.Lines[n].Label.set(label);
        app.Lines[n].FuncNo = static_cast<Integer>(funcNo);
        app.Lines[n].FuncName = Names().FuncName[funcNo];
        InitFuncParm(app, n, funcNo);
        app.ListItems.push_back(LineItemText(n, listText.empty() ? "\t" + label + "\t" + NullToSpace(Names().FuncName[funcNo].view()) + "\t" : listText));
        app.LineCount = n + 1;
        return n;
    }

    // The hand-over as Add prepares it: a new line of the function.
    void PrepareNewLine(int funcNo)
    {
        state->EditLine = false;
        state->CurLine.FuncNo = static_cast<Integer>(funcNo);
        state->CurLine.FuncName = Names().FuncName[funcNo];
        state->CurParmText = NullToSpace(Names().FuncName[funcNo].view());
    }
    // The hand-over as Modify prepares it for line i.
    void PrepareModify(int line)
    {
        PrepareNewLine(app.Lines[line].FuncNo);
        state->EditLine = true;
    }

    // The expected list text: Tab, label, Tab, the function's 17-character column, Tab, parameters.
    static std::string ListText(int funcNo, const std::string& label, const std::string& parms)
    {
        return "\t" + label + "\t" + NullToSpace(Names().FuncName[funcNo].view()) + "\t" + parms;
    }
};

} // namespace tolmar::test
