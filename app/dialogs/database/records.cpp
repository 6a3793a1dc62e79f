/*
 * Fills and reads the record-move and record-count dialogs. The form's function number chooses the
 * second label's caption and its list-text tag, and the order of the count dialogs' text parts.
 */
#include "app/dialogs/database/records.h"

namespace tolmar {
namespace {

// The list-text tag of the second label: the first and last moves end the table, the
// next and previous moves run out of data, the insert falls out of range.
const char* NoDataTag(int funcNo)
{
    switch (funcNo) {
    case fnGetNextRecord: case fnGetPrevRecord: return " ND=";
    case fnInsertRecord: return " R=";
    default: return " ET=";
    }
}

} // namespace

const char* RecordMoveDialog::NoDataCaption() const
{
    // Insert Record's caption goes with its " R=" tag; every other move dialog uses the no-data
    // caption.
    return Form().funcNo == fnInsertRecord ? "On out of range goto:" : "On no data goto:";
}

void RecordMoveDialog::Fill()
{
    const DBMoveParm& r = Working<Record>();
    FillFrame(r.TableName, r.OnError);
    GetListBoxLabel(App(), cboNoData, r.OnNoData.Label);
}

bool RecordMoveDialog::Accept(std::string& text)
{
    DBMoveParm r = Working<Record>();
    // The error label is read before the second label, so a missing error label is refused first.
    if (!ReadTable(r.TableName, text) || !ReadErrorLabel(r.OnError))
        return false;
    if (!ReadLabel(cboNoData, r.OnNoData.Label))
        return Refuse(cboNoData);
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    // The second label's tag comes after the error label's part, for example " ND=" for Get Next
    // Record.
    text = AppendLabelParm(text, NoDataTag(Form().funcNo), r.OnNoData.Label);
    Working<Record>() = r;
    return true;
}

bool RecordCountDialog::VariableFirst() const
{
    // Only Get No. Of Rec. puts the variable first; Get Record No. puts it after the error label.
    return Form().funcNo == fnGetNoOfRecords;
}

void RecordCountDialog::Fill()
{
    const DBCountParm& r = Working<Record>();
    FillFrame(r.TableName, r.OnError);
    cboVariable.Fill(App(), r.Var);
}

bool RecordCountDialog::Accept(std::string& text)
{
    DBCountParm r = Working<Record>();
    if (!ReadTable(r.TableName, text) || !ReadErrorLabel(r.OnError))
        return false;
    // The variable is read last, after both the table and the error label are accepted.
    if (!cboVariable.Read(App(), r.Var))
        return Refuse(cboVariable);
    // The variable part comes before the error-label part for Get No. Of Rec., and after it for
    // Get Record No., which matches the rows LayOut places.
    if (VariableFirst()) {
        text += " Variable " + r.Var.Name.value() + "=No. of records in database table";
        text = AppendLabelParm(text, " E=", r.OnError.Label);
    } else {
        text = AppendLabelParm(text, " E=", r.OnError.Label);
        text += " Record number=" + r.Var.Name.value();
    }
    // Nothing is stored until every read succeeds, so a refusal keeps the earlier record.
    Working<Record>() = r;
    return true;
}

} // namespace tolmar
