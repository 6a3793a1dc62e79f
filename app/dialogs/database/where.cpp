#include "app/dialogs/database/where.h"

#include "app/model/application.h"

#include <algorithm>

namespace tolmar {
namespace {

constexpr Long kFields = 24;

// A binding a row can test: a variable of a data type. A damaged declaration can hold any
// type; such a field counts as bound to nothing.
bool IsBound(const Variable& binding)
{
    return !binding.Name.isEmpty() && binding.Type >= dtLong && binding.Type <= dtString;
}

} // namespace

bool WhereRow::Used() const
{
    return IsBound(fieldVar);
}

Variable WhereDialog::FieldBinding(Long fieldNo)
{
    if (fieldNo < 1 || fieldNo > kFields || cboName.listIndex < 0)
        return EmptyVariable;
    const std::string chosen = RTrimBlanks(cboName.text);
    for (const DBTable& t : App().PrgHdr_DBTable) {
        if (!t.Name.isEmpty() && RTrimBlanks(ListedText(t.Name.view())) == chosen)
            return IsBound(t.Field[fieldNo - 1]) ? t.Field[fieldNo - 1] : EmptyVariable;
    }
    return EmptyVariable;
}

// A row that tests no bound field is shown empty: field 0, "=" and the first numeric
// variable, as OK stores it.
void WhereDialog::ShowRow(int i, Long fieldNo, const Variable& binding, Long op, const Variable& value)
{
    WhereRow& row = rows[i];
    const DBWhereParm& initial = Initial<Record>();
    const bool bound = IsBound(binding);
    row.fieldVar = bound ? binding : EmptyVariable;
    GetListBoxNumber(row.cboField, 0, kFields, 1, bound ? fieldNo : initial.FieldNo[i]);
    row.txtVar.SetText(bound ? ListedText(binding.Name.view()) : std::string());
    const Long type = bound ? binding.Type : dtLong;
    GetRelationalOpr(row.cboOperator, type, bound ? op : initial.Operator[i]);
    row.cboVar.Offer(type == dtString ? kStringVars : kNumberVars);
    row.cboVar.TypeConstantsAs(type);
    // A Double field, too, takes only whole numbers from the keyboard.
    row.cboVar.filter = KeyFilter::Input(type == dtString ? kNameValue : kLongValue);
    row.cboVar.Fill(App(), bound ? value : initial.Var[i]);
}

void WhereDialog::EmptyRows()
{
    for (int i = 0; i < kRows; ++i)
        ShowRow(i, 0, EmptyVariable, 0, EmptyVariable);
}

void WhereDialog::SelectTable(int index)
{
    cboName.Select(index);
    EmptyRows();
}

void WhereDialog::SelectField(int i, int index)
{
    const Long fieldNo = index;
    const DBWhereParm& initial = Initial<Record>();
    ShowRow(i, fieldNo, FieldBinding(fieldNo), initial.Operator[i], initial.Var[i]);
    // An unbound field stays chosen, but the row stays empty.
    rows[i].cboField.Select(index);
}

void WhereDialog::Fill()
{
    const DBWhereParm& r = Working<Record>();
    FillFrame(r.TableName, r.OnError);
    EmptyRows();
    // Rows of a table no longer declared would show another table's fields: they stay empty.
    const auto& tables = App().PrgHdr_DBTable;
    const bool stillDeclared = std::any_of(tables.begin(), tables.end(),
                                           [&r](const DBTable& t) { return !t.Name.isEmpty() && t.Name == r.TableName; });
    if (!stillDeclared)
        return;
    for (int i = 0; i < kRows; ++i)
        ShowRow(i, r.FieldNo[i], FieldBinding(r.FieldNo[i]), r.Operator[i], r.Var[i]);
}

bool WhereDialog::Accept(std::string& text)
{
    DBWhereParm r = Working<Record>();
    const DBWhereParm& initial = Initial<Record>();
    if (!ReadTable(r.TableName, text) || !ReadErrorLabel(r.OnError))
        return false;
    std::string conditions;
    for (int i = 0; i < kRows; ++i) {
        WhereRow& row = rows[i];
        if (!row.Used()) {
            r.FieldNo[i] = initial.FieldNo[i];
            r.Operator[i] = initial.Operator[i];
            r.Var[i] = initial.Var[i];
            continue;
        }
        // With no variable of the row's kind declared and nothing typed, there is no value.
        const bool nothing = row.cboVar.ListCount() == 0 && row.cboVar.text.empty();
        if (row.cboField.listIndex < 0 || row.cboOperator.listIndex < 0 || nothing
            || !row.cboVar.Read(App(), r.Var[i]))
            return Refuse(row.cboVar);
        r.FieldNo[i] = row.cboField.listIndex;
        r.Operator[i] = row.cboOperator.listIndex;
        conditions += " F=" + std::to_string(r.FieldNo[i]) + ": " + row.txtVar.text + row.cboOperator.text
            + r.Var[i].Name.value();
    }
    text = AppendLabelParm(text, " E=", r.OnError.Label) + conditions;
    Working<Record>() = r;
    return true;
}

} // namespace tolmar
