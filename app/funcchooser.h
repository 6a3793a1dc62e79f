#pragma once
// The function chooser: the names of the functions in alphabetical order (CT Bus
// Connect and Prototype only with the hidden functions); OK hands the chosen function to
// the line being edited (CurLine, CurParmText) and sets FuncSelected.
#include "app/editorstate.h"
#include "app/lineedit/controls.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tolmar {

// The chooser's model. OkClick also serves Enter on OK, Enter in the list and a
// double-click on a name.
class FuncChooser {
public:
    explicit FuncChooser(EditorState& state) : state_(state) {}

    ListBox lstFunc;

    void Load();
    void OkClick();
    void CancelClick() { open_ = false; }
    bool IsOpen() const { return open_; }

private:
    EditorState& state_;
    bool open_ = false;
};

class frmFunc : public QDialog {
    Q_OBJECT
public:
    frmFunc(EditorState& state, QWidget* parent);

    // Loads the chooser and runs it modally.
    int Run();
    void LoadAndShow();
    QListWidget* list() const { return list_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ok();

    FuncChooser model_;
    QListWidget* list_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace tolmar
