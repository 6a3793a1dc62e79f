#pragma once
// The Qt view of a command dialog model: a modal QDialog with the frame's label row and
// its OK and Cancel buttons, whose body each dialog lays out with the binders below. The
// view holds no state of its own: every user action goes into the model (and runs the
// model's handler), then the whole view is refreshed from the model.
//
//   Text(box)           a line edit for a TextBox; its keys pass the box's key filter, and
//                       it takes, typed or pasted, no more than the filter's length limit
//   Combo(combo, chose) a combo for a ComboBox (editable when the model's is); `chose`
//                       runs the model's selection handler, else ComboBox::Select
//   Check(box, caption, clicked)  a check box
//   Option(box, caption, clicked) an option button of a group (SelectOption)
//   OptionFrame(title, group, captions, clicked, otherKey)  a group of option buttons in
//                       a frame, one Tab stop with the arrow keys choosing (OptionGroupKeys)
//                       also when the model chooses; clicking button i runs clicked(i),
//                       and `otherKey` hears the other keys pressed on a button
//   List(list, clicked, doubleClicked)  a single-selection list box
//   Button(control, caption, clicked)   a command button of the dialog; the focus then
//                                 goes where the model put it
//   Caption(text, control)        a label, enabled and disabled with its control
//   OnEnter(box, handler)         Enter in that box runs the handler (Remark's Enter)
//   Row(caption, control, unit)   a body row: caption, control, unit text
//   Follow(widget, control, show) a widget of the dialog's own (file lists, buttons): it is
//                       enabled with its control, `show` mirrors the control at every
//                       refresh, and a refused OK focuses it
//
// Enter in a box is swallowed (or runs its OnEnter handler), and on OK or Cancel clicks
// only that button; elsewhere it reaches the dialog's default button, where a dialog
// names one (Variable Export's Add/Insert). F1 opens the form's help context.
#include "app/dialogs/dialogframe.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <map>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tolmar {

class OptionGroupKeys;

class CommandDialogView : public QDialog {
    Q_OBJECT
public:
    CommandDialogView(CommandDialog& model, MessageSink& messages, QWidget* parent);
    ~CommandDialogView() override;

    // Loads the model, shows it, places the dialog over the main window and runs it.
    int Run();
    // Loads the model and shows it without running (screenshots, tests).
    void LoadAndShow();

    QLineEdit* Text(TextBox& box, std::function<void()> changed = {});
    QComboBox* Combo(ComboBox& combo, std::function<void(int)> chose = {});
    QCheckBox* Check(CheckBox& box, const QString& caption, std::function<void(bool)> clicked = {});
    QRadioButton* Option(CheckBox& box, const QString& caption, std::function<void()> clicked);
    QGroupBox* OptionFrame(const QString& title, std::span<CheckBox> group, std::initializer_list<const char*> captions,
                           std::function<void(int)> clicked, std::function<void(const QKeyEvent&)> otherKey = {});
    QListWidget* List(ListBox& list, std::function<void(int)> clicked = {}, std::function<void(int)> doubleClicked = {});
    QPushButton* Button(Control& control, const QString& caption, std::function<void()> clicked);
    // Moves the keyboard focus to the control the model names.
    void FocusModel();
    QLabel* Caption(const QString& text, const Control* follows = nullptr);
    void OnEnter(TextBox& box, std::function<void()> handler);
    void Row(int row, const QString& caption, QWidget* control, const QString& unit = {});
    void Follow(QWidget* widget, const Control* control, std::function<void()> show = {});

    // The dialog's own rows, between the label row and the buttons.
    QGridLayout* Body() const { return body_; }
    QLineEdit* labelBox() const { return txtLabel_; }
    QPushButton* okButton() const { return cmdOk_; }
    QPushButton* cancelButton() const { return cmdCancel_; }
    MessageSink& Messages() const { return messages_; }
    QWidget* WidgetOf(const Control* control) const;

    void Refresh();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    void OkClicked();
    void AfterModelChange();
    void PutButtonsLastInTabOrder();
    void FocusFirstControl();

    CommandDialog& model_;
    MessageSink& messages_;
    QGridLayout* body_ = nullptr;
    QLineEdit* txtLabel_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<QObject*, Binding*> filtered_;
    std::vector<OptionGroupKeys*> optionGroups_;
};

// A text as a record holds it: Latin-1, and any character outside Latin-1 made DEL, which
// no field takes, so the reader refuses it rather than storing something else.
std::string FromBox(const QString& text);

} // namespace tolmar
