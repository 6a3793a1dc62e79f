#pragma once
// Variable Export: up to 25 declared variables, in a chosen order, exported into a file
// named by an Export path variable and a file name (a variable or a typed name), with a
// field separator, a text delimiter and an on-error label. The user builds the export
// list from the list of declared variables with Add/Insert, Delete and Clear; beside each
// list a parallel list holds the entries' data types, and six option buttons in one group
// show the type of the entry chosen last.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmVarExp : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = VarExpParm;

    static constexpr int kMaxExport = 25;

    ListBox lstVariable;    // every declared variable, sorted by name
    ListBox lstDataType;    // the data type of entry k of lstVariable, as " 0", " 1", " 2"
    Control cmdAdd;         // the default button
    Control cmdDelete;
    Control cmdClear;
    ListBox lstExpVariable; // the export list, in export order
    ListBox lstExpDataType;
    std::array<CheckBox, 3> optDataType;    // Long, Double, String of the defined list
    std::array<CheckBox, 3> optExpDataType; // the same of the export list
    ComboBox cboFieldSeparator = FixedCombo();
    ComboBox cboTextDelimiter = FixedCombo();
    ComboBox cboLabel = LabelCombo();
    ComboBox cboPathVar = NameCombo();
    VarOperand cboVariable = VarOperand::Value(kAnyVars, dtString); // the file name

    // The user's actions on the lists, the buttons and the option buttons.
    void lstVariable_Click(int index);
    void lstVariable_DblClick(int index);
    void lstExpVariable_Click(int index);
    void lstExpVariable_DblClick();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void ClickDataType(CheckBox& option);

    // The selected export entry, -1 while none is.
    int SelectedExport() const;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    std::array<CheckBox*, 6> Options();
    void MarkType(std::array<CheckBox, 3>& options, const std::string& typeText);
};
void LayOut(CommandDialogView& view, frmVarExp& dialog);

} // namespace tolmar
