#pragma once
// The string functions: a declared result variable takes the value of a function of a
// text, which is a String variable or a String typed into its box. Trim String (leading
// blanks, trailing blanks or both removed) and Len String (its length) take the text
// alone; Right, Left and In String take a second operand and are one family.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmTrimStr : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = TrimStrParm;

    std::array<CheckBox, 3> optAction;                               // index = Action code
    VarOperand cboResult = VarOperand::Declared(kStringVars);        // cboVar(0)
    VarOperand cboSource = VarOperand::Value(kStringVars, dtString); // cboVar(1)

    void optAction_Click(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmTrimStr& dialog);

class frmLenStr : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = LenStrParm;

    VarOperand cboResult = VarOperand::Declared(kLongVars);          // cboVar(0)
    VarOperand cboSource = VarOperand::Value(kStringVars, dtString); // cboVar(1)

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, frmLenStr& dialog);

// What tells the three two-operand functions apart.
struct SubStrFunction {
    const char* caption; // the label between the result and the text
    const char* word;    // in the list text between the result and the text
    VarTypes result;     // data types offered for the result
    Long second;         // data type of the second operand: dtLong a count, dtString a text
};

// Right String, Left String and In String: result = FUNCTION(text, second).
class SubStrDialog : public CommandDialog {
public:
    using Record = SubStrParm;

    VarOperand cboResult; // cboVar(0)
    VarOperand cboText = VarOperand::Value(kStringVars, dtString); // cboVar(1)
    VarOperand cboSecond; // cboVar(2)

    const SubStrFunction& Function() const { return function_; }

protected:
    SubStrDialog(LineEditContext& context, const DialogForm& form, const SubStrFunction& function);
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    SubStrFunction function_;
};

inline constexpr SubStrFunction kRightString{"= RIGHT(", " = RIGHT( ", kStringVars, dtLong};
inline constexpr SubStrFunction kLeftString{"= LEFT(", " = LEFT( ", kStringVars, dtLong};
inline constexpr SubStrFunction kInString{"= INSTR(", " = INSTR( ", kLongVars, dtString};

// One type per function, so the dialog table finds each form by its model.
template <const SubStrFunction& F>
class frmSubStr : public SubStrDialog {
public:
    frmSubStr(LineEditContext& context, const DialogForm& form) : SubStrDialog(context, form, F) {}
};
using frmRightStr = frmSubStr<kRightString>;
using frmLeftStr = frmSubStr<kLeftString>;
using frmInStr = frmSubStr<kInString>;
void LayOut(CommandDialogView& view, SubStrDialog& dialog);

} // namespace tolmar
