#pragma once
// The WHERE dialogs (Delete Record, SELECT Records, Update Record): a table, the label
// taken on error and five condition rows. A row compares one field of the table with a
// variable or a typed constant; it is used only while its field is bound to a variable.
// Its state follows the field: empty (field 0 or an unbound field), numeric (a bound Long
// or Double field: six operators, Long and Double variables, whole numbers typed) or
// String (a bound String field: "=" and "<>", String variables, text typed). Choosing a
// field resets the row's operator and variable; choosing a table empties every row.
#include "app/dialogs/database/dbframe.h"

#include <array>

namespace tolmar {

struct WhereRow {
    ComboBox cboField = FixedCombo(); // " 0" to " 24": only fields of the table can be chosen
    TextBox txtVar;                   // the name of the variable the field is bound to; read-only
    ComboBox cboOperator = FixedCombo();
    VarOperand cboVar = VarOperand::Value(kNumberVars, dtLong);
    Variable fieldVar; // the chosen field's binding; empty while the row is empty

    bool Used() const;
};

class WhereDialog : public DatabaseDialog {
public:
    using DatabaseDialog::DatabaseDialog;
    using Record = DBWhereParm;
    static constexpr int kRows = 5;

    std::array<WhereRow, kRows> rows;

    // The user chose a table: every row becomes empty.
    void SelectTable(int index);
    // The user chose field number `index` in row `row`.
    void SelectField(int row, int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    Variable FieldBinding(Long fieldNo);
    void ShowRow(int row, Long fieldNo, const Variable& binding, Long op, const Variable& value);
    void EmptyRows();
};
void LayOut(CommandDialogView& view, WhereDialog& dialog);

class frmDeleteRec : public WhereDialog {
public:
    using WhereDialog::WhereDialog;
};
class frmSelectRec : public WhereDialog {
public:
    using WhereDialog::WhereDialog;
};
class frmUpdateRec : public WhereDialog {
public:
    using WhereDialog::WhereDialog;
};

} // namespace tolmar
