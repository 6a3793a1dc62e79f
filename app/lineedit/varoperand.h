#pragma once
// A variable operand of a command dialog: a sorted combo of the declared variables of the
// data types it offers and, where the operand may also be a constant, the constant typed
// into its text. It fills itself from the declarations with the stored value selected,
// reads the choice back into a record's Variable and tells the chosen variable's type.
//
//   VarOperand cboVar = VarOperand::Declared(kLongVars);          a declared Long only
//   VarOperand cboValue = VarOperand::Value(kAnyVars, dtString);  or a typed String
//   Fill: cboVar.Fill(App(), r.Var);   OK: if (!cboVar.Read(App(), r.Var)) return Refuse(cboVar);
//
// A typed constant is checked on OK as a value of its data type (TypeConstantsAs sets
// which, and the key filter with it): "007" is stored as the Long 7, "1.5" is refused for
// a Long, and a text too long for the field is refused however it was entered.
#include "app/lineedit/controls.h"
#include "app/model/records.h"

namespace tolmar {

struct Application;

// The data types a variable list offers.
struct VarTypes {
    bool isLong = false;
    bool isDouble = false;
    bool isString = false;
    bool Has(Long dataType) const;
};
constexpr VarTypes kAnyVars{true, true, true};
constexpr VarTypes kLongVars{true, false, false};
constexpr VarTypes kStringVars{false, false, true};
constexpr VarTypes kLongOrStringVars{true, false, true};
constexpr VarTypes kNumberVars{true, true, false};

class VarOperand : public ComboBox {
public:
    // A declared variable only: a list to choose from, no typing.
    static VarOperand Declared(VarTypes offered);
    // A declared variable or a constant typed in `constantType` (0 Long, 1 Double, 2 String).
    static VarOperand Value(VarTypes offered, Long constantType);
    // A declared String variable or a String typed without a key filter (a file or program
    // name, command parameters: they may hold characters no variable name does). The box
    // takes no more than its name field holds.
    static VarOperand FreeText();

    VarTypes Offered() const { return offered_; }
    // The list offers these types from the next Fill on.
    void Offer(VarTypes offered) { offered_ = offered; }
    // Constants typed from now on are of this data type; its key filter follows. A type
    // that is no data type (a damaged declaration) leaves both as they were.
    void TypeConstantsAs(Long dataType);
    Long ConstantType() const { return constantType_; }

    // Lists the declared variables of the offered types, the stored one selected; a
    // typed constant is shown as its text; anything else selects the first entry.
    void Fill(const Application& app, const Variable& stored);
    // The chosen declared variable (a copy of its declaration) or the typed constant;
    // false when nothing is chosen or the typed text is no value of its type.
    bool Read(const Application& app, Variable& value) const;
    // The declaration slot of the chosen variable, -1 while none is chosen.
    int ChosenSlot(const Application& app) const;
    // The data type of the chosen variable, dtEmpty while none is chosen.
    Long ChosenType(const Application& app) const;

private:
    VarOperand(VarTypes offered, bool typed, Long constantType);
    VarTypes offered_;
    Long constantType_ = dtEmpty; // dtEmpty: declared variables only
};

} // namespace tolmar
