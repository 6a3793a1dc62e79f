#include "compiler.h"

#include "passes.h"

#include "app/model/programerror.h"

#include <algorithm>

namespace tolmar {

namespace compiler {

std::string_view FieldValue(std::string_view field)
{
    const auto last = field.find_last_not_of(' ');
    if (last == std::string_view::npos)
        return {};
    return field[last] == '\0' ? field.substr(0, last) : field.substr(0, last + 1);
}

int LinesToCompile(const Application& app)
{
    return std::clamp(app.LineCount, 0, static_cast<int>(app.Lines.size()));
}

void ReportOnLine(EditorView& view, int line, const std::string& text, const std::string& title)
{
    view.SelectLine(line);
    view.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

// The file reader refuses such numbers; should one get through, the line is reported
// like any other error instead of ending the program.
void ReportNoFunction(EditorView& view, int line, int funcNo)
{
    ReportOnLine(view, line, "Illegal Function Number" + SignedText(funcNo) + " in line" + SignedText(line) + ".");
}

} // namespace compiler

bool CompileFile(Application& app, EditorView& view)
{
    using namespace compiler;
    return !UnDefinedMsgVariables(app, view) && !UnDefinedPathMsgVariables(app, view) &&
           !UndefinedDatabaseTables(app, view) && !DuplicatedLabels(app, view) && UpdateLabels(app, view);
}

void mnuCompile_Click(Application& app, EditorView& view)
{
    bool compiled = false;
    {
        // An error box is shown while the hourglass is still up; the success box after.
        BusyGuard busy(view);
        compiled = CompileFile(app, view);
    }
    app.Compiled = compiled;
    if (compiled)
        app.Changed = true;
    view.MenusChanged();
    if (compiled)
        view.ShowMessage("Successfully compilation...", "Compile Information", MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace tolmar
