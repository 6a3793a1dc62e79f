/*
 * Implements the Goto dialog models. Each list model builds its sorted items from the
 * application's lines, labels, variables or path slots, and closes with a message when there is
 * nothing to offer. On OK a model either selects a line directly, or stores the key of its kind in
 * EditorState and selects the first match FindGotoMatch finds. The stored keys are what a later
 * Next search repeats.
 */
#include "gotodialogs.h"

#include "app/define/definelist.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

#include <array>
#include <cctype>
#include <cmath>

namespace tolmar {

namespace {

// The numeric value of a text's leading number, as the box's reader takes it: blanks
// skipped, a sign, digits and a fraction; whatever follows is ignored; no digits is 0.
double LeadingNumber(const std::string& text)
{
    // Example: "  -12.5x" skips the blanks, takes the sign, then 12 and .5, giving -12.5; "abc"
    // gives 0.
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    double sign = 1;
    if (text[i] == '-' || text[i] == '+')
        sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    return sign * value;
}

} // namespace

void GotoLineNoModel::Ok()
{
    // Only pasted text can hold a fraction: it goes to the nearest line, a half to the even one.
    const double v = std::nearbyint(LeadingNumber(text_));
    // An empty box beeps even though it reads as 0. "007" reads as 7 and needs at least 8 lines.
    if (!text_.empty() && v >= 0 && v <= state_.app.LineCount - 1) {
        SelectAndClose(static_cast<int>(v));
        return;
    }
    sink_.Beep();
}

void GotoListModel::SetCurrent(int index)
{
    // Any index outside the items, including 0 on an empty list, leaves no current item (-1), and
    // Ok then returns at once.
    current_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
}

int GotoListModel::AddItem(const std::string& item)
{
    // SortedInsertIndex gives the position. Returning it lets a caller keep a parallel vector in
    // step, as GotoVariableModel does with the types.
    const int at = SortedInsertIndex(items_, item);
    items_.insert(items_.begin() + at, item);
    return at;
}

void GotoListModel::SearchFirst(GotoKind kind, const std::string& what)
{
    const int line = FindGotoMatch(state_, kind, 0);
    if (line >= 0)
        SelectAndClose(line);
    else
        ShowNotFound(sink_, what + GotoKeyName(state_, kind) + " not found.");
}

void GotoListModel::CloseWhenEmpty(const std::string& text, const std::string& title)
{
    if (!items_.empty())
        return;
    sink_.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
    closed_ = true;
}

void GotoLabelListModel::Activate()
{
    // Cleared first because Activate runs on each activation, and the lines may have changed in
    // between.
    items_.clear();
    current_ = -1;
    const Application& app = state_.app;
    for (int i = 0; i < app.LineCount; ++i) {
        if (!app.Lines[i].Label.isEmpty())
            AddItem(app.Lines[i].Label.value());
    }
    CloseWhenEmpty("Can't find any labels.", "Goto Label Error");
    SetCurrent(0);
}

void GotoLabelModel::Ok()
{
    if (current_ < 0)
        return;
    // With a label borne by several lines, the last of them is where the dialog goes.
    int last = -1;
    for (int i = 0; i < state_.app.LineCount; ++i) {
        if (!state_.app.Lines[i].Label.isEmpty() && state_.app.Lines[i].Label.value() == Chosen())
            last = i;
    }
    if (last >= 0)
        lines_.SelectOnlyLine(last);
    // The dialog closes even when no line bears the chosen label any more.
    closed_ = true;
}

void GotoLabelParmModel::Ok()
{
    if (current_ < 0)
        return;
    // The label becomes the goto label key, which the Next search for labels repeats.
    state_.GotoLabelKey = {FixedText<16>::of(Chosen()), -1};
    SearchFirst(GotoKind::Label, "Selected label ");
}

GotoFunctionModel::GotoFunctionModel(EditorState& state, GotoLineList& lines, MessageSink& sink)
    : GotoListModel(state, lines, sink)
{
    // Only functions that some line uses are listed; function numbers outside the table are
    // ignored.
    std::array<bool, kFuncCount> used{};
    for (int i = 0; i < state.app.LineCount; ++i) {
        const int n = state.app.Lines[i].FuncNo;
        if (n >= 0 && n < kFuncCount)
            used[n] = true;
    }
    for (int n = 0; n < kFuncCount; ++n) {
        const FixedText<17>& name = Names().FuncName[n];
        if (!name.isEmpty() && used[n] && (state.HiddenFuncsFlag || !IsHiddenFunction(n)))
            AddItem(name.value());
    }
    CloseWhenEmpty("Can't find any functions.", "Goto Function Error");
    SetCurrent(0);
}

void GotoFunctionModel::Ok()
{
    if (current_ < 0)
        return;
    const std::string name = Chosen();
    int funcNo = -1;
    // Scanning downward leaves funcNo at the lowest index with that name, the same index the
    // chooser picks.
    for (int n = kFuncCount - 1; n >= 0; --n) {
        if (Names().FuncName[n].value() == name)
            funcNo = n;
    }
    if (funcNo < 0)
        ProgramError("Selected function " + name + " not found cmdOk_Click in frmGotoFunc.");
    state_.GotoFuncNo = funcNo;
    SearchFirst(GotoKind::Function, "Selected function ");
}

GotoVariableModel::GotoVariableModel(EditorState& state, GotoLineList& lines, MessageSink& sink)
    : GotoListModel(state, lines, sink)
{
    for (const Variable& v : state.app.PrgHdr_Variable) {
        if (v.Name.isEmpty())
            continue;
        const int at = AddItem(ListedText(v.Name.view()));
        // The type goes in at the same index as the name, which keeps types_ parallel to the
        // items.
        types_.insert(types_.begin() + at, v.Type);
    }
    CloseWhenEmpty("Can't find any variables.", "Goto Variable Error");
    // Called from this constructor, SetCurrent dispatches to GotoVariableModel's override, so the
    // first variable's type is shown at once.
    SetCurrent(0);
}

void GotoVariableModel::SetCurrent(int index)
{
    GotoListModel::SetCurrent(index);
    // With no current item, the previously shown type stays.
    if (current_ >= 0)
        dataType_ = types_[current_];
}

void GotoVariableModel::Ok()
{
    if (current_ < 0)
        return;
    const std::string name = Chosen();
    bool declared = false;
    for (const Variable& v : state_.app.PrgHdr_Variable)
        declared = declared || ListedText(v.Name.view()) == name;
    if (!declared)
        ProgramError("Selected variable " + name + " not found cmdOk_Click in frmGotoVar.");
    // The key pairs the type kept beside the chosen item with its listed name.
    state_.GotoVarKey = {types_[current_], FixedText<28>::of(name)};
    SearchFirst(GotoKind::Variable, "Selected variable ");
}

GotoPathModel::GotoPathModel(EditorState& state, GotoLineList& lines, MessageSink& sink)
    : GotoListModel(state, lines, sink)
{
    // A type is offered when any of its slots holds a path variable, so a type whose
    // first slot is free (a merged file may leave one) is not passed over.
    for (int t = 0; t < kPathTypes; ++t) {
        for (int slot = 0; slot < kPathSlots; ++slot) {
            if (!state.app.PathVar(t, slot).Name.isEmpty()) {
                const std::string name = ListedText(Names().PathTypeName[t]);
                // Type names are inserted in sorted order like the items, and the break adds each
                // type only once.
                pathTypes_.insert(pathTypes_.begin() + SortedInsertIndex(pathTypes_, name), name);
                break;
            }
        }
    }
    // At this point the items are still empty, so CloseWhenEmpty shows its message and closes.
    if (pathTypes_.empty()) {
        CloseWhenEmpty("Can't find any path variables.", "Goto Path Error");
        return;
    }
    ChoosePathType(0);
}

Long GotoPathModel::TypeCode() const
{
    // Maps the chosen type name back to its table index t. The code is kPathTypeExport + t, and 0
    // means no type is chosen.
    for (int t = 0; t < kPathTypes; ++t) {
        if (currentType_ >= 0 && ListedText(Names().PathTypeName[t]) == pathTypes_[currentType_])
            return kPathTypeExport + t;
    }
    return 0;
}

void GotoPathModel::ChoosePathType(int index)
{
    currentType_ = (index >= 0 && index < static_cast<int>(pathTypes_.size())) ? index : -1;
    // Changing the type rebuilds the variable list from that type's slots and makes its first
    // variable current.
    items_.clear();
    const Long code = TypeCode();
    if (code != 0) {
        for (int slot = 0; slot < kPathSlots; ++slot) {
            const PathVariable& p = state_.app.PathVar(PathTypeIndex(code), slot);
            if (!p.Name.isEmpty())
                AddItem(ListedText(p.Name.view()));
        }
    }
    SetCurrent(0);
}

void GotoPathModel::Ok()
{
    if (current_ < 0)
        return;
    const Long code = TypeCode();
    // The type code and the name below together make up the path key that the search reads.
    state_.GotoPathKey.Type = code;
    const std::string name = Chosen();
    bool declared = false;
    for (int slot = 0; slot < kPathSlots; ++slot)
        declared = declared || ListedText(state_.app.PathVar(PathTypeIndex(code), slot).Name.view()) == name;
    if (!declared)
        ProgramError("Selected path variable " + name + " not found cmdOk_Click in frmGotoPath.");
    state_.GotoPathKey.Name.set(name);
    SearchFirst(GotoKind::Path, "Selected path variable ");
}

} // namespace tolmar
