#pragma once
// Get Date, Get Time and Get Day Of Week: a declared Long or String variable takes a
// part of the current date or time, in a format chosen from a list (date, time) or in
// one of two numberings of the weekdays.
#include "app/dialogs/dialogframe.h"

#include <array>
#include <vector>

namespace tolmar {

// Get Date and Get Time: a format list and the variable.
class FormatVarDialog : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ChoiceVarParm;

    ComboBox cboFormat = FixedCombo(); // cboDateFormat, cboTimeFormat
    VarOperand cboVariable = VarOperand::Declared(kLongOrStringVars);

protected:
    // The format texts, each its whole name-table entry, in table order.
    virtual const std::vector<std::string>& Formats() const = 0;
    void Fill() override;
    bool Accept(std::string& text) override;
};

class frmGetDate : public FormatVarDialog {
public:
    using FormatVarDialog::FormatVarDialog;

protected:
    const std::vector<std::string>& Formats() const override;
};
void LayOut(CommandDialogView& view, frmGetDate& dialog);

class frmGetTime : public FormatVarDialog {
public:
    using FormatVarDialog::FormatVarDialog;

protected:
    const std::vector<std::string>& Formats() const override;
};
void LayOut(CommandDialogView& view, frmGetTime& dialog);

class frmGetDayOfWeek : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = ChoiceVarParm;

    // The two numberings, as the option buttons and the list text show them.
    static constexpr std::array<const char*, 2> kNumberings{"1=Monday, 2=Tuesday ... 7=Sunday",
                                                            "1=Sunday, 2=Monday ... 7=Saturday"};

    std::array<CheckBox, 2> optNumbering; // one group: exactly one is set
    VarOperand cboVariable = VarOperand::Declared(kLongOrStringVars);

    // The user chose a numbering.
    void SelectNumbering(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmGetDayOfWeek& dialog);

} // namespace tolmar
