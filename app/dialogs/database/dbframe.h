#pragma once
// The frame of the database dialogs: every one names a declared table and a label taken
// on error, and adds its own controls between the table and the buttons. The dispatcher
// opens them only while a table is declared, so the table list always has a choice; a
// stored table that is no longer declared shows (and OK stores) the first one.
//
// Also the table dialogs themselves, which are only the frame: Disconnect Table, Add
// Record and Empty Table.
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class DatabaseDialog : public CommandDialog {
public:
    DatabaseDialog(LineEditContext& context, const DialogForm& form);

    ComboBox cboName = NameCombo();   // the declared tables
    ComboBox cboLabel = LabelCombo(); // on error goto

protected:
    // The declared tables, `tableName` selected (the first entry when none bears it), and
    // the error label.
    void FillFrame(const FixedText<16>& tableName, const LabelRef& onError);
    // The chosen table's name, then the list text's table part; false after a refusal.
    bool ReadTable(FixedText<16>& tableName, std::string& text);
    // The error label; false after a refusal.
    bool ReadErrorLabel(LabelRef& onError);
};

// Disconnect Table, Add Record, Empty Table: a table and the label taken on error.
class TableDialog : public DatabaseDialog {
public:
    using DatabaseDialog::DatabaseDialog;
    using Record = DBTableParm;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};
void LayOut(CommandDialogView& view, TableDialog& dialog);

class frmDisconnectTbl : public TableDialog {
public:
    using TableDialog::TableDialog;
};
class frmAddRec : public TableDialog {
public:
    using TableDialog::TableDialog;
};
class frmEmptyTbl : public TableDialog {
public:
    using TableDialog::TableDialog;
};

} // namespace tolmar
