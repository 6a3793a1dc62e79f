/*
 * Carries the fill and read steps shared by every database dialog, and the table-only dialogs,
 * which use nothing else.
 */
#include "app/dialogs/database/dbframe.h"

namespace tolmar {

DatabaseDialog::DatabaseDialog(LineEditContext& context, const DialogForm& form)
    : CommandDialog(context, form)
{
    // Add Record lists the tables as they were declared, the others alphabetically.
    cboName.sorted = form.funcNo != fnAddRecord;
}

void DatabaseDialog::FillFrame(const FixedText<16>& tableName, const LabelRef& onError)
{
    GetListBoxDBTable(App(), cboName, tableName);
    GetListBoxLabel(App(), cboLabel, onError.Label);
}

bool DatabaseDialog::ReadTable(FixedText<16>& tableName, std::string& text)
{
    // A refused table adds nothing to the text.
    if (!ReadDBTable(cboName, tableName))
        return Refuse(cboName);
    text += tableName.value();
    return true;
}

bool DatabaseDialog::ReadErrorLabel(LabelRef& onError)
{
    // Refuse runs only when the label cannot be read, and its result is what the caller gets back.
    return ReadLabel(cboLabel, onError.Label) || Refuse(cboLabel);
}

void TableDialog::Fill()
{
    const DBTableParm& r = Working<Record>();
    FillFrame(r.TableName, r.OnError);
}

bool TableDialog::Accept(std::string& text)
{
    // The copy is stored only when both the table and the error label are read.
    DBTableParm r = Working<Record>();
    if (!ReadTable(r.TableName, text) || !ReadErrorLabel(r.OnError))
        return false;
    // The text is the table name followed by the error-label part.
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    Working<Record>() = r;
    return true;
}

} // namespace tolmar
