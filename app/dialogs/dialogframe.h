#pragma once
// The frame every command dialog model builds on, and the pieces dialogs share.
//
// A dialog model derives from CommandDialog, inherits its constructor, names the record
// type it edits (`using Record = ...`), declares the function that lays out its view
// (`void LayOut(CommandDialogView&, frmX&)`, defined beside the other views of its group)
// and implements two functions:
//   Fill()            shows the working record in its controls. The frame has already
//                     loaded the record: from the selected line for Modify, from the
//                     function's initial record for a new line (so a new line never
//                     inherits another line's values).
//   Accept(text)      reads its controls in its own order, writes the working record and
//                     appends its parameter text (and label tags, AppendLabelParm) to
//                     `text`, which already holds Tab, label, Tab, function name, Tab.
//                     A value it cannot take ends with `return Refuse(control);` (beep,
//                     focus on the control, the dialog stays open, nothing is handed back).
// Its row in the dialog table (dialogtable.h) gives its function number, caption, help
// context and window kind; a row whose record type is not its function's does not
// compile. The frame does the rest: ParmOK, the label box (filtered, at most 15
// characters, stored without leading or trailing blanks), CurLine.Label, CurParmText,
// and closing; its view (dialogview.h) turns Enter on OK and Cancel, Escape and the close
// box into OkClick and CancelClick. Handlers of a dialog's own controls are plain member
// functions that the view calls after it has put the user's action into the model.
//
// Shared pieces: VarOperand (lineedit/varoperand.h) for every variable operand, declared
// or typed; GetListBoxLabel/ReadLabel (lineedit/lists.h) for a goto-label combo
// (LabelCombo() makes one); PathPair for a path type and its path variable; NumberBox for
// a number with a range; WriteField (lineedit/fieldtext.h) for every fixed-width text.
#include "app/editorstate.h"
#include "app/lineedit/controls.h"
#include "app/lineedit/fieldtext.h"
#include "app/lineedit/lists.h"
#include "app/lineedit/varoperand.h"

#include <array>
#include <string>

namespace tolmar {

class CommandDialogView;
class MessageSink;

// What a command dialog works on: the editor state with the line-editing hand-over, the
// message boxes and beep, and the main window's selected line (read for Modify).
struct LineEditContext {
    EditorState& state;
    MessageSink& messages;
    int listIndex = -1;
};

enum class WindowKind { Fixed, Sizable };

// A command dialog's face: written once, in its row of the dialog table (dialogtable.h).
struct DialogForm {
    int funcNo = 0;
    const char* caption = "";
    int helpContext = 0;
    WindowKind window = WindowKind::Fixed;
    bool labelFilter = true; // the label box takes only the name characters
};

class CommandDialog {
public:
    CommandDialog(LineEditContext& context, const DialogForm& form);
    virtual ~CommandDialog() = default;
    CommandDialog(const CommandDialog&) = delete;
    CommandDialog& operator=(const CommandDialog&) = delete;

    const DialogForm& Form() const { return form_; }
    bool IsOpen() const { return open_; }
    const Control* Focus() const { return focus_; }
    void SetFocus(const Control& c) { focus_ = &c; }

    void Load();
    // True when the dialog accepted and closed.
    bool OkClick();
    void CancelClick();

    TextBox txtLabel;

protected:
    virtual void Fill() = 0;
    virtual bool Accept(std::string& text) = 0;

    bool Refuse(const Control& c);
    Application& App() { return context_.state.app; }
    EditorState& State() { return context_.state; }
    MessageSink& Messages() { return context_.messages; }
    template <class T> T& Working() { return App().template WorkingParm<T>(form_.funcNo); }
    template <class T> const T& Initial() { return App().template InitialParm<T>(form_.funcNo); }

private:
    LineEditContext& context_;
    DialogForm form_;
    const Control* focus_ = &txtLabel;
    bool open_ = false;
};

// An editable, sorted combo for a goto label, filtered by LegalLabelInput.
ComboBox LabelCombo();
// N goto-label combos, for the dialogs whose labels are an array by event or key.
template <std::size_t N>
std::array<ComboBox, N> LabelCombos()
{
    std::array<ComboBox, N> combos;
    combos.fill(LabelCombo());
    return combos;
}
// Reads goto-label combos into their fields in order; returns the first combo whose text
// its field cannot hold (the fields are then partly written), or nullptr.
template <std::size_t N>
const ComboBox* ReadLabels(const std::array<ComboBox, N>& combos, std::array<FixedText<16>, N>& labels)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!ReadLabel(combos[i], labels[i]))
            return &combos[i];
    }
    return nullptr;
}
// A list-only, sorted combo of declared names.
ComboBox NameCombo();
// A list-only combo of fixed values in filling order (numbers, operators, actions).
ComboBox FixedCombo();
// A list-only combo of declared names in declaration-slot order, for the few name boxes
// that are not sorted (path variables beside some path types).
ComboBox SlotOrderCombo();

// A number typed into a text box, taken only within its range; an empty box is 0.
struct NumberBox : TextBox {
    Long min = 0, max = 0;
    NumberBox(int kind, std::size_t maxLength, Long low, Long high);
    void Show(Long value);
    bool Read(Long& value) const;
};

// Lists the declared path types with a record's stored type selected. kNoPathType selects
// the first; 0 (never chosen) selects none, and so does a code that is no path type, which
// only a damaged file holds.
void ShowStoredPathType(const Application& app, ComboBox& combo, Long pathType);

// A path type combo and the combo of that type's path variables, kept in step.
struct PathPair {
    ComboBox cboPathType = NameCombo();
    ComboBox cboPathVar = NameCombo();
    // A pair whose path variables keep declaration-slot order instead of being sorted.
    static PathPair InSlotOrder();
    void Fill(const Application& app, Long pathType, const FixedText<28>& name);
    // The user chose another path type: its path variables, the first selected.
    void PathTypeClick(const Application& app);
    // The chosen type and the declared name, or the control that has no choice (nullptr
    // when read).
    const Control* Read(const Application& app, Long& pathType, FixedText<28>& name) const;
};

// Sets a check box as the user's click would: its handler runs when the state changes
// (and not when the box already has that state).
template <class Click>
void SetChecked(CheckBox& box, bool checked, Click&& click)
{
    if (box.checked == checked)
        return;
    box.checked = checked;
    click();
}

// An option group: exactly one button is selected once the dialog has chosen one, and
// the array index of a button is the code it stands for. The user's click, or a fill,
// selects one and clears the others.
template <std::size_t N>
void SelectOption(std::array<CheckBox, N>& group, std::size_t index)
{
    for (std::size_t i = 0; i < N; ++i)
        group[i].checked = i == index;
}
// Selects the button of a stored code; a code that no button has (only a damaged file
// holds one) selects the first, so that OK never writes a code the dialog cannot show.
template <std::size_t N>
void ShowOption(std::array<CheckBox, N>& group, long long code)
{
    SelectOption(group, code >= 0 && code < static_cast<long long>(N) ? static_cast<std::size_t>(code) : 0);
}
// The code of the selected button, the buttons examined in order; -1 while none is.
template <std::size_t N>
int SelectedOption(const std::array<CheckBox, N>& group)
{
    for (std::size_t i = 0; i < N; ++i)
        if (group[i].checked)
            return static_cast<int>(i);
    return -1;
}

// The frame's part of a list text: Tab, label, Tab, function name column, Tab.
std::string ListTextHead(const FixedText<16>& label, const std::string& funcColumn);

// The yes/no word of a flag as the list texts write it: "No " (with its blank) or "Yes".
const std::string& YesNoText(bool yes);
// " DHD=" and the yes/no word of disable hangup detection.
std::string DisableHangupText(bool disabled);

} // namespace tolmar
