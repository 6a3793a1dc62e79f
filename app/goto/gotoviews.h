#pragma once
// The Qt views of the six Goto dialogs and the Goto menu's commands over the line list.
#include "app/define/datatypeoptions.h"
#include "gotodialogs.h"

#include <QDialog>

#include <array>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tolmar {

// The main window's line list as the Goto commands move its selection.
class ListWidgetGotoLines : public GotoLineList {
public:
    explicit ListWidgetGotoLines(QListWidget* list) : list_(list) {}
    int FirstSelectedLine() const override;
    void SelectOnlyLine(int line) override;

private:
    QListWidget* list_;
};

class GotoLineNoView : public QDialog {
public:
    GotoLineNoView(GotoLineNoModel& model, QWidget* parent = nullptr);
    QLineEdit* txtLineNo;
    QPushButton *cmdOk, *cmdCancel;

private:
    void Ok();
    GotoLineNoModel& model_;
};

// The dialogs that offer a list: OK, double-click or Enter in the list choose its item.
class GotoListView : public QDialog {
public:
    GotoListView(GotoListModel& model, const char* caption, QWidget* parent = nullptr);
    QListWidget* list;
    QPushButton *cmdOk, *cmdCancel;

protected:
    // Enter in the list chooses its item, and only once: the key does not go on to the
    // dialog's default button.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the model's list again (after the path type changed).
    void FillList();
    void Ok();
    QBoxLayout* above_;    // the row above the list, for the dialog's own controls
    QBoxLayout* controls_; // the column beside the list, likewise

private:
    GotoListModel& model_;
};

class GotoFunctionView : public GotoListView {
public:
    GotoFunctionView(GotoFunctionModel& model, QWidget* parent = nullptr);
};

class GotoVariableView : public GotoListView {
public:
    GotoVariableView(GotoVariableModel& model, QWidget* parent = nullptr);
    DataTypeOptions optDataType{};

private:
    void ShowType();
    GotoVariableModel& model_;
};

class GotoPathView : public GotoListView {
public:
    GotoPathView(GotoPathModel& model, QWidget* parent = nullptr);
    QComboBox* cboPath;
};

// Goto menu item `index` (0 to 9): a Goto dialog, or a Next search that opens its dialog
// while its key is not set. Messages go to `sink`.
void GotoMenuCommand(int index, EditorState& state, QListWidget* lines, MessageSink& sink, QWidget* parent);

} // namespace tolmar
