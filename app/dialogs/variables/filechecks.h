#pragma once
// Check Path, Check File and Delete File: a folder named by a path type and one of its
// path variables (Check File and Delete File add a file name in it), and two goto
// labels of which at least one is required. The records keep the ELSE label first.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

// What the three dialogs share: the path pair and the THEN and ELSE labels.
class PathCheckDialog : public CommandDialog {
public:
    using CommandDialog::CommandDialog;

    // cboPath and cboPathVar. A path type that is not listed any more (its first path
    // variable deleted, or a damaged file) leaves the type box without a choice, and OK
    // waits for one, so no record names a path type outside the table.
    PathPair paths = PathPair::InSlotOrder();
    ComboBox cboThen = LabelCombo(); // cboLabel(1)
    ComboBox cboElse = LabelCombo(); // cboLabel(0)

    // cboPath_Click: the user chose a path type.
    void SelectPathType(int index);

protected:
    using Labels = std::array<FixedText<16>, 2>; // ELSE, THEN

    void FillLabels(const Labels& labels);
    // Each returns the control to refuse, nullptr when its part is taken.
    const Control* CheckLabelsGiven();
    const Control* ReadLabels(Labels& labels);
    // The path type's name, as the list text begins.
    static std::string PathTypeText(Long pathType);
    // The THEN label, or CONTINUE without one, and the ELSE label where there is one.
    static std::string JumpText(const Labels& labels);
};

class frmCheckPath : public PathCheckDialog {
public:
    using PathCheckDialog::PathCheckDialog;
    using Record = CheckPathParm;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmCheckPath& dialog);

// Check File and Delete File: the same record and boxes, their own wording.
class FileCheckDialog : public PathCheckDialog {
public:
    using Record = FileCheckParm;

    VarOperand cboFileVar = FileNameBox();

    bool Deletes() const { return Form().funcNo == fnDeleteFile; }

protected:
    using PathCheckDialog::PathCheckDialog;
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    static VarOperand FileNameBox();
};

// One type per function, so the dialog table finds each form by its model.
template <int FuncNo>
class frmFileCheck : public FileCheckDialog {
public:
    frmFileCheck(LineEditContext& context, const DialogForm& form) : FileCheckDialog(context, form) {}
};
using frmCheckFile = frmFileCheck<fnCheckFile>;
using frmDeleteFile = frmFileCheck<fnDeleteFile>;
void LayOut(CommandDialogView& view, FileCheckDialog& dialog);

} // namespace tolmar
