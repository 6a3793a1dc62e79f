/*
 * Fills the Connect Table controls from the record and reads them back, producing the list text.
 */
#include "app/dialogs/database/connect.h"

namespace tolmar {
namespace {

constexpr Long kFirstSecond = 1;
// The list holds 15 entries, from 1 to 15 in steps of 1.
constexpr Long kMoreSeconds = 14; // 1 to 15

} // namespace

void frmConnectTbl::Fill()
{
    const DBConnectParm& r = Working<Record>();
    FillFrame(r.TableName, r.OnError);
    GetListBoxNumber(cboTimeout, kFirstSecond, kMoreSeconds, 1, r.Timeout);
    GetListBoxLabel(App(), cboBusy, r.OnBusy.Label);
}

bool frmConnectTbl::Accept(std::string& text)
{
    // Both labels are checked before anything is read.
    if (RequiredLabelMissing(cboBusy))
        return Refuse(cboBusy);
    if (RequiredLabelMissing(cboLabel))
        return Refuse(cboLabel);
    // The record is edited as a copy and stored only after every read succeeds, so a refusal
    // leaves it unchanged.
    DBConnectParm r = Working<Record>();
    if (!ReadTable(r.TableName, text))
        return false;
    if (cboTimeout.listIndex < 0)
        return Refuse(cboTimeout);
    // Index 0 gives 1 second; index 14 gives 15.
    r.Timeout = kFirstSecond + cboTimeout.listIndex;
    if (!ReadLabel(cboBusy, r.OnBusy.Label))
        return Refuse(cboBusy);
    if (!ReadErrorLabel(r.OnError))
        return false;
    text += " T=" + std::to_string(r.Timeout) + "sec.";
    text = AppendLabelParm(text, " B=", r.OnBusy.Label);
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    Working<Record>() = r;
    return true;
}

} // namespace tolmar
