/*
 * CommandDialog runs one edit of a program line. Load clears ParmOK and the label, copies either
 * the selected line's label and parameters or the function's initial record into the working
 * record, opens the dialog and calls the derived Fill. OkClick checks the label, builds the
 * list-text head and passes it to the derived Accept. Only when Accept succeeds does it store the
 * label and text in the editor state and close. The rest are shared helpers: combo factories,
 * NumberBox's ranged parsing, PathPair's linked path type and variable combos, and list-text
 * pieces.
 */
#include "app/dialogs/dialogframe.h"

#include "app/model/application.h"
#include "app/model/messages.h"
#include "app/model/nametables.h"

namespace tolmar {

CommandDialog::CommandDialog(LineEditContext& context, const DialogForm& form)
    : context_(context), form_(form)
{
    txtLabel.filter = form.labelFilter ? KeyFilter::Input(kNameValue, kLabelLength) : KeyFilter::Limit(kLabelLength);
}

void CommandDialog::Load()
{
    EditorState& st = State();
    st.ParmOK = false;
    txtLabel.SetText({});
    // Modify needs both EditLine and an index inside the program's lines; an index of -1 or one
    // past the end falls to the new-line branch.
    if (st.EditLine && context_.listIndex >= 0 && context_.listIndex < App().LineCount) {
        txtLabel.SetText(App().Lines[context_.listIndex].Label.value());
        LoadFuncParm(App(), context_.listIndex);
    } else {
        // Resetting the working record to the initial one keeps a new line from showing whatever
        // an earlier edit left there.
        App().Working[form_.funcNo] = App().Initial[form_.funcNo];
    }
    open_ = true;
    focus_ = &txtLabel;
    Fill();
}

bool CommandDialog::OkClick()
{
    if (!open_)
        return false;
    FixedText<16> label;
    // The trimmed label is refused when WriteField cannot fit it into the 16-wide field; nothing
    // in the editor state has changed yet.
    if (!WriteField(label, TrimBlanks(txtLabel.text)))
        return Refuse(txtLabel);
    EditorState& st = State();
    // The current CurParmText fills the function column of the head; Accept appends to this copy,
    // and the result replaces CurParmText only on success.
    std::string text = ListTextHead(label, st.CurParmText);
    // A refusing Accept has already beeped and moved the focus; ParmOK stays false and the dialog
    // stays open.
    if (!Accept(text))
        return false;
    st.CurLine.Label = label;
    st.CurParmText = text;
    st.ParmOK = true;
    open_ = false;
    return true;
}

void CommandDialog::CancelClick()
{
    open_ = false;
}

bool CommandDialog::Refuse(const Control& c)
{
    Messages().Beep();
    focus_ = &c;
    return false;
}

ComboBox LabelCombo()
{
    ComboBox c(true, true);
    c.filter = KeyFilter::Label();
    return c;
}

ComboBox NameCombo() { return ComboBox(true, false); }
ComboBox FixedCombo() { return ComboBox(false, false); }
ComboBox SlotOrderCombo() { return ComboBox(false, false); }

NumberBox::NumberBox(int kind, std::size_t maxLength, Long low, Long high)
    : min(low), max(high)
{
    filter = KeyFilter::Input(kind, maxLength);
}

void NumberBox::Show(Long value)
{
    SetText(std::to_string(value));
}

bool NumberBox::Read(Long& value) const
{
    const std::string t = TrimBlanks(text);
    if (t.empty()) {
        value = 0;
        // An empty box reads as 0 but is taken only when 0 lies in the range: with min 1 and max
        // 10 it is refused.
        return min <= 0 && 0 <= max;
    }
    std::size_t i = t[0] == '-' ? 1 : 0;
    // One optional leading minus, then at least one digit and nothing else, at most 10 characters
    // in all: "-" and "12a" fail. Ten characters always fit stoll, and the cast to Long comes only
    // after the range check.
    if (i == t.size() || t.size() > 10 || t.find_first_not_of("0123456789", i) != std::string::npos)
        return false;
    const long long v = std::stoll(t);
    if (v < min || v > max)
        return false;
    value = static_cast<Long>(v);
    return true;
}

PathPair PathPair::InSlotOrder()
{
    PathPair pair;
    pair.cboPathVar = SlotOrderCombo();
    return pair;
}

void ShowStoredPathType(const Application& app, ComboBox& combo, Long pathType)
{
    // Any code that is neither kNoPathType nor a path type is shown as 0, which selects no entry.
    const bool known = pathType == kNoPathType || IsPathType(pathType);
    GetListBoxPath(app, combo, kPathTypeExport, known ? pathType : 0);
}

void PathPair::Fill(const Application& app, Long pathType, const FixedText<28>& name)
{
    ShowStoredPathType(app, cboPathType, pathType);
    GetListBoxPathVar(app, cboPathVar, GetPathTypeNo(cboPathType), name);
}

void PathPair::PathTypeClick(const Application& app)
{
    GetListBoxPathVar(app, cboPathVar, GetPathTypeNo(cboPathType), FixedText<28>{});
}

const Control* PathPair::Read(const Application& app, Long& pathType, FixedText<28>& name) const
{
    const Long t = GetPathTypeNo(cboPathType);
    // Type 0 means no entry is chosen, so the type combo is the one to refuse.
    if (t == 0)
        return &cboPathType;
    if (!ReadPathVar(app, cboPathVar, t, name))
        return &cboPathVar;
    pathType = t;
    return nullptr;
}

const std::string& YesNoText(bool yes)
{
    return Names().YesNoName[yes ? 1 : 0];
}

std::string DisableHangupText(bool disabled)
{
    return " DHD=" + YesNoText(disabled);
}

std::string ListTextHead(const FixedText<16>& label, const std::string& funcColumn)
{
    return "\t" + label.value() + "\t" + funcColumn + "\t";
}

} // namespace tolmar
