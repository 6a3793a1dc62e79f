#pragma once
// Say Number: says a variable's value with the speech files of a number path variable, in
// a layout its data type allows, optionally with a voice file after the period (Double
// variables only) and one at the end, each from a voice path variable's folder.
#include "app/dialogs/dialogframe.h"

#include <array>
#include <string>

namespace tolmar {

class frmSayNo : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = SayNumberParm;
    static constexpr int kAfterPeriod = 0, kAtTheEnd = 1, kNumberPathVar = 2;

    VarOperand cboVariable = VarOperand::Declared(kAnyVars);
    ComboBox cboLayout = FixedCombo();
    // 0 and 1: the voice paths of the two play options; 2: the number path.
    std::array<ComboBox, 3> cboPathVar{NameCombo(), NameCombo(), NameCombo()};
    std::array<CheckBox, 2> chkPlay;
    std::array<FileListBox, 2> filVoice;
    CheckBox chkDisableHangup;
    ComboBox cboLabel = LabelCombo();

    // The user's actions; each runs the handler of its control.
    void SelectVariable(int index);
    void SetPlay(int option, bool checked);
    void SelectVoicePath(int option, int index);
    void SelectFile(int option, int index);

    // The file chosen for a play option: the one selected in its list, or the stored one
    // while its folder cannot be shown; "" when none.
    std::string ChosenFile(int option) const;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    void cboVariable_Click();
    void chkPlay_Click(int option);
    void ShowVoiceFolder(int option, const std::string& fileName, bool reportErrors);
    void GetListBoxLayout(Long dataType, Long layout);
    void FollowVariableType();
    Long ChosenType() { return cboVariable.ChosenType(App()); }

    std::array<std::string, 2> keptFile_; // the stored file of a folder that cannot be shown
    bool loading_ = false;
};
void LayOut(CommandDialogView& view, frmSayNo& dialog);

} // namespace tolmar
