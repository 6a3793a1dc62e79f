#pragma once
// The record-move dialogs (Get First, Last, Next and Previous Record, Insert Record): a
// table, the label taken on error and a second label, taken on no data or, by Insert
// Record, on out of range. And the record-count dialogs (Get Record No., Get No. Of
// Rec.): a table, the label taken on error and the declared Long variable that receives
// the number.
#include "app/dialogs/database/dbframe.h"

namespace tolmar {

class RecordMoveDialog : public DatabaseDialog {
public:
    using DatabaseDialog::DatabaseDialog;
    using Record = DBMoveParm;

    ComboBox cboNoData = LabelCombo(); // cboRange in Insert Record

    // The second label row's caption: "On no data goto:" or "On out of range goto:".
    const char* NoDataCaption() const;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, RecordMoveDialog& dialog);

class frmGetFirstRec : public RecordMoveDialog {
public:
    using RecordMoveDialog::RecordMoveDialog;
};
class frmInsertRec : public RecordMoveDialog {
public:
    using RecordMoveDialog::RecordMoveDialog;
};
class frmGetLastRec : public RecordMoveDialog {
public:
    using RecordMoveDialog::RecordMoveDialog;
};
class frmGetNextRec : public RecordMoveDialog {
public:
    using RecordMoveDialog::RecordMoveDialog;
};
class frmGetPrevRec : public RecordMoveDialog {
public:
    using RecordMoveDialog::RecordMoveDialog;
};

class RecordCountDialog : public DatabaseDialog {
public:
    using DatabaseDialog::DatabaseDialog;
    using Record = DBCountParm;

    VarOperand cboVariable = VarOperand::Declared(kLongVars);

    // Get No. Of Rec. shows the variable above the error label, Get Record No. below it.
    bool VariableFirst() const;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, RecordCountDialog& dialog);

class frmGetRecNo : public RecordCountDialog {
public:
    using RecordCountDialog::RecordCountDialog;
};
class frmGetNoRec : public RecordCountDialog {
public:
    using RecordCountDialog::RecordCountDialog;
};

} // namespace tolmar
