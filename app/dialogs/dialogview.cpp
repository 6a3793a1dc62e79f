/*
 * CommandDialogView is the Qt window of one CommandDialog model. Layout functions build widgets
 * through Text, Combo, Check, Option, OptionFrame, List and Button, each recording a Binding from
 * widget to model control. A user action writes into the model or calls the dialog's handler, then
 * goes through AfterModelChange, which closes the window once the model has closed and otherwise
 * calls Refresh. Refresh pushes the model's enabled states, entries, texts, selections and checks
 * back into every widget with signals blocked, so the model alone holds the state. Run loads,
 * refreshes, focuses and centres before exec; the event filter gives Enter its own meaning and
 * passes other keys through each box's key filter.
 */
#include "app/dialogs/dialogview.h"

#include "app/helpviewer.h"
#include "app/model/messages.h"
#include "app/qtui.h"
#include "app/widgets/centerform.h"
#include "app/widgets/keyadapter.h"
#include "app/widgets/optionkeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolmar {

// One per bound widget. Refresh picks how to show it from combo, box, check, show and list in that
// order; an editable combo sets both box and combo, so combo must come first. A binding with none
// of these (a caption) follows only the enabled flag of its control.
struct CommandDialogView::Binding {
    QWidget* widget = nullptr;
    const Control* control = nullptr;
    TextBox* box = nullptr;   // text boxes and editable combos
    ComboBox* combo = nullptr;
    CheckBox* check = nullptr;
    ListBox* list = nullptr;
    std::function<void()> onEnter;
    std::function<void()> show; // a widget of the dialog's own
    bool own = false;
};

std::string FromBox(const QString& text)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        s += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\x7F';
    return s;
}

CommandDialogView::CommandDialogView(CommandDialog& model, MessageSink& messages, QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages)
{
    const DialogForm& form = model.Form();
    setWindowTitle(QString::fromLatin1(form.caption));
    SetHelpContext(this, form.helpContext);
    // Sizable windows get min/max buttons; every other window is held at its layout's fixed size
    // below.
    if (form.window == WindowKind::Sizable)
        setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    auto* outer = new QVBoxLayout(this);
    auto* labelRow = new QHBoxLayout;
    txtLabel_ = Text(model.txtLabel);
    labelRow->addWidget(Caption(QStringLiteral("Label:"), &model.txtLabel));
    labelRow->addWidget(txtLabel_);
    labelRow->addStretch();
    outer->addLayout(labelRow);
    body_ = new QGridLayout;
    outer->addLayout(body_);
    outer->addStretch();

    cmdOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton* b : {cmdOk_, cmdCancel_}) {
        // With no default button, Enter in a box does not press OK; the event filter installed
        // here gives Enter on each button its meaning.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(this);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch();
    outer->addLayout(buttons);
    if (form.window != WindowKind::Sizable)
        outer->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk_, &QPushButton::clicked, this, &CommandDialogView::OkClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &CommandDialogView::reject);
    // Sixteen wide characters leave room for the longest label of 15 characters.
    txtLabel_->setMinimumWidth(txtLabel_->fontMetrics().horizontalAdvance(QString(16, QChar('W'))));
}

CommandDialogView::~CommandDialogView() = default;

void CommandDialogView::LoadAndShow()
{
    // The Tab order is fixed before loading, and focus is chosen only after Refresh, because
    // FocusFirstControl reads the enabled flags that Refresh copies from the model.
    PutButtonsLastInTabOrder();
    model_.Load();
    Refresh();
    FocusFirstControl();
    CenterForm(this);
}

// The buttons are made before the dialog's own controls, which would put them right after
// the label box in the Tab order; the user tabs through the controls first.
void CommandDialogView::PutButtonsLastInTabOrder()
{
    QWidget* last = nullptr;
    // One pass around the focus chain remembers the last child that takes Tab focus, skipping the
    // two buttons.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w != cmdOk_ && w != cmdCancel_ && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            last = w;
    if (!last)
        return;
    setTabOrder(last, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);
}

// The label box takes the focus at opening; where the dialog has disabled it (a line that
// may not bear a label), the first control after it that can take the focus does.
void CommandDialogView::FocusFirstControl()
{
    QWidget* w = txtLabel_;
    // If the chain wraps back to the label box without finding an enabled, tabbable child, no
    // widget gets the focus.
    while (!(w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && isAncestorOf(w))) {
        w = w->nextInFocusChain();
        if (w == txtLabel_)
            return;
    }
    w->setFocus();
}

int CommandDialogView::Run()
{
    LoadAndShow();
    return exec();
}

QLineEdit* CommandDialogView::Text(TextBox& box, std::function<void()> changed)
{
    auto* edit = new QLineEdit(this);
    auto b = std::make_unique<Binding>();
    b->widget = edit;
    b->control = &box;
    b->box = &box;
    edit->installEventFilter(this);
    filtered_[edit] = b.get();
    // textEdited fires only for the user's typing, never for the setText calls Refresh makes. The
    // model gets the text before the dialog's own changed handler runs.
    connect(edit, &QLineEdit::textEdited, this, [this, &box, changed](const QString& text) {
        box.SetText(FromBox(text));
        if (changed)
            changed();
        AfterModelChange();
    });
    bindings_.push_back(std::move(b));
    return edit;
}

QComboBox* CommandDialogView::Combo(ComboBox& combo, std::function<void(int)> chose)
{
    auto* widget = new QComboBox(this);
    widget->setEditable(combo.editable);
    widget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (combo.filter.use == KeyFilter::Use::Label)
        widget->setMinimumContentsLength(static_cast<int>(kLabelLength));
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = &combo;
    b->combo = &combo;
    if (combo.editable) {
        // No insertion and no completer: typed text lives only in the model, and the entries come
        // only from it.
        widget->setInsertPolicy(QComboBox::NoInsert);
        widget->setCompleter(nullptr);
        b->box = &combo;
        widget->lineEdit()->installEventFilter(this);
        // The line edit and the combo both map to the same binding, so OnEnter and FilterKey see
        // one box.
        filtered_[widget->lineEdit()] = b.get();
        // The keyboard's keys reach the combo, which hands them to its line edit without
        // passing that edit's event filters: they are filtered here too.
        widget->installEventFilter(this);
        filtered_[widget] = b.get();
        connect(widget->lineEdit(), &QLineEdit::textEdited, this, [this, &combo](const QString& text) {
            combo.SetText(FromBox(text));
            AfterModelChange();
        });
    }
    // activated fires only for the user's choice. A dialog handler replaces the plain Select and
    // must update the combo itself.
    connect(widget, &QComboBox::activated, this, [this, &combo, chose](int index) {
        if (chose)
            chose(index);
        else
            combo.Select(index);
        AfterModelChange();
    });
    bindings_.push_back(std::move(b));
    return widget;
}

QCheckBox* CommandDialogView::Check(CheckBox& box, const QString& caption, std::function<void(bool)> clicked)
{
    auto* widget = new QCheckBox(caption, this);
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = &box;
    b->check = &box;
    connect(widget, &QCheckBox::clicked, this, [this, &box, clicked](bool on) {
        if (clicked)
            clicked(on);
        else
            box.checked = on;
        AfterModelChange();
    });
    bindings_.push_back(std::move(b));
    return widget;
}

QRadioButton* CommandDialogView::Option(CheckBox& box, const QString& caption, std::function<void()> clicked)
{
    auto* widget = new QRadioButton(caption, this);
    // The model keeps the group: a click selects this button, and Refresh shows the rest.
    widget->setAutoExclusive(false);
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = &box;
    b->check = &box;
    connect(widget, &QRadioButton::clicked, this, [this, clicked] {
        clicked();
        AfterModelChange();
    });
    bindings_.push_back(std::move(b));
    return widget;
}

QGroupBox* CommandDialogView::OptionFrame(const QString& title, std::span<CheckBox> group,
                                          std::initializer_list<const char*> captions, std::function<void(int)> clicked,
                                          std::function<void(const QKeyEvent&)> otherKey)
{
    auto* frame = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(frame);
    // Each button of the group needs exactly one caption.
    Q_ASSERT(captions.size() == group.size());
    std::vector<QRadioButton*> buttons;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int index = static_cast<int>(i);
        // Each button hands its array index, which is the code it stands for, to the group
        // handler.
        buttons.push_back(Option(group[i], QString::fromLatin1(captions.begin()[i]), [clicked, index] { clicked(index); }));
        column->addWidget(buttons.back());
    }
    // Kept so that Refresh can make the group's Tab stop follow the selected button.
    optionGroups_.push_back(new OptionGroupKeys(std::move(buttons), frame, std::move(otherKey)));
    return frame;
}

QListWidget* CommandDialogView::List(ListBox& list, std::function<void(int)> clicked, std::function<void(int)> doubleClicked)
{
    auto* widget = new QListWidget(this);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = &list;
    b->list = &list;
    if (clicked) {
        // Refresh blocks signals, so only the user's selection changes reach this handler.
        connect(widget, &QListWidget::itemSelectionChanged, this, [this, widget, clicked] {
            // A click on no entry changes nothing: the view shows the model's selection again.
            const auto chosen = widget->selectedItems();
            if (!chosen.isEmpty())
                clicked(widget->row(chosen.front()));
            AfterModelChange();
        });
    }
    if (doubleClicked) {
        connect(widget, &QListWidget::itemDoubleClicked, this, [this, widget, doubleClicked](QListWidgetItem* item) {
            doubleClicked(widget->row(item));
            AfterModelChange();
            // After a double click or a button handler, the focus goes wherever the model put it,
            // for example a control it refused.
            FocusModel();
        });
    }
    bindings_.push_back(std::move(b));
    return widget;
}

QPushButton* CommandDialogView::Button(Control& control, const QString& caption, std::function<void()> clicked)
{
    auto* widget = new QPushButton(caption, this);
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = &control;
    connect(widget, &QPushButton::clicked, this, [this, clicked] {
        clicked();
        AfterModelChange();
        FocusModel();
    });
    bindings_.push_back(std::move(b));
    return widget;
}

void CommandDialogView::FocusModel()
{
    // A control without a focusable binding (a caption's only, or none) leaves the focus where it
    // is.
    if (QWidget* w = WidgetOf(model_.Focus()))
        w->setFocus();
}

QLabel* CommandDialogView::Caption(const QString& text, const Control* follows)
{
    auto* label = new QLabel(text, this);
    // A caption bound to a control is enabled and disabled with it; WidgetOf never returns it.
    if (follows) {
        auto b = std::make_unique<Binding>();
        b->widget = label;
        b->control = follows;
        bindings_.push_back(std::move(b));
    }
    return label;
}

void CommandDialogView::OnEnter(TextBox& box, std::function<void()> handler)
{
    // The box's binding must already exist; calling this before Text or Combo has made it stores
    // nothing.
    for (auto& b : bindings_)
        if (b->box == &box)
            b->onEnter = std::move(handler);
}

void CommandDialogView::Row(int row, const QString& caption, QWidget* control, const QString& unit)
{
    // The columns are caption, control and optional unit; column 3 takes all extra width, so the
    // first three keep their natural sizes.
    body_->addWidget(Caption(caption), row, 0);
    body_->addWidget(control, row, 1);
    if (!unit.isEmpty())
        body_->addWidget(Caption(unit), row, 2);
    body_->setColumnStretch(3, 1);
}

void CommandDialogView::Follow(QWidget* widget, const Control* control, std::function<void()> show)
{
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->control = control;
    b->show = std::move(show);
    // own lets WidgetOf return the widget for focus, while Refresh calls show instead of setting
    // any value.
    b->own = true;
    bindings_.push_back(std::move(b));
}

QWidget* CommandDialogView::WidgetOf(const Control* control) const
{
    for (const auto& b : bindings_)
        if (b->control == control && (b->box || b->combo || b->check || b->list || b->own))
            return b->widget;
    return nullptr;
}

namespace {

// Lists the model's entries in a combo or list widget; a widget that already lists them is
// left alone, so its selection, caret and scroll position stay. True when it was refilled.
template <class Widget, class TextAt>
bool ShowItems(Widget* widget, const std::vector<std::string>& entries, TextAt textAt)
{
    QStringList items;
    for (const std::string& item : entries)
        items << ToQt(item);
    QStringList shown;
    for (int i = 0; i < widget->count(); ++i)
        shown << textAt(i);
    if (shown == items)
        return false;
    widget->clear();
    widget->addItems(items);
    return true;
}

// A text the program puts into a box stands with the caret before its first character, so
// that it is read from its start: the line edit leaves the caret at the end, which shows a
// text longer than the box scrolled to its end.
void ShowFromStart(QLineEdit* edit)
{
    edit->setCursorPosition(0);
}

} // namespace

void CommandDialogView::Refresh()
{
    for (const auto& b : bindings_) {
        // With signals blocked, the values set here do not fire the handlers that would write them
        // back into the model.
        const QSignalBlocker block(b->widget);
        b->widget->setEnabled(b->control->enabled);
        if (b->combo) {
            auto* widget = static_cast<QComboBox*>(b->widget);
            QLineEdit* edit = b->combo->editable ? widget->lineEdit() : nullptr;
            // Before the entries and the text go in, which the line edit would cut short.
            if (edit)
                HoldLengthLimit(*edit, b->combo->filter, b->combo->text.size());
            const QString before = widget->currentText();
            const bool refilled = ShowItems(widget, b->combo->items, [widget](int i) { return widget->itemText(i); });
            // Typing leaves no entry selected; resetting the index then would move the caret.
            const bool typed = b->combo->editable && b->combo->listIndex < 0
                && FromBox(widget->currentText()) == b->combo->text;
            // When the user has just typed and no entry matches, leaving the index alone keeps the
            // caret where the user left it.
            if (!typed)
                widget->setCurrentIndex(b->combo->listIndex);
            if (b->combo->editable && FromBox(widget->currentText()) != b->combo->text)
                widget->setEditText(ToQt(b->combo->text));
            // Only a changed text is scrolled to its start, so refreshing an unchanged box never
            // moves the user's caret.
            if (edit && (refilled || widget->currentText() != before))
                ShowFromStart(edit);
        } else if (b->box) {
            auto* edit = static_cast<QLineEdit*>(b->widget);
            HoldLengthLimit(*edit, b->box->filter, b->box->text.size());
            // Rewriting only a differing text leaves the caret of a box the user is typing in
            // untouched.
            if (FromBox(edit->text()) != b->box->text) {
                edit->setText(ToQt(b->box->text));
                ShowFromStart(edit);
            }
        } else if (b->check) {
            static_cast<QAbstractButton*>(b->widget)->setChecked(b->check->checked);
        } else if (b->show) {
            b->show();
        } else if (b->list) {
            auto* widget = static_cast<QListWidget*>(b->widget);
            ShowItems(widget, b->list->items, [widget](int i) { return widget->item(i)->text(); });
            // The current row is cleared first, then each entry is selected from the model's flags
            // (entries beyond the flag vector stay unselected); an in-range listIndex is made
            // current last.
            widget->setCurrentRow(-1);
            for (int i = 0; i < widget->count(); ++i)
                widget->item(i)->setSelected(i < static_cast<int>(b->list->selected.size()) && b->list->selected[i]);
            if (b->list->listIndex >= 0 && b->list->listIndex < widget->count())
                widget->setCurrentRow(b->list->listIndex);
        }
    }
    // The option buttons were set with their signals blocked: their Tab stops follow here.
    for (OptionGroupKeys* group : optionGroups_)
        group->FollowChoice();
}

void CommandDialogView::AfterModelChange()
{
    // A handler may close the model itself; the window then closes as accepted, with no Refresh.
    if (!model_.IsOpen()) {
        QDialog::accept();
        return;
    }
    Refresh();
}

void CommandDialogView::OkClicked()
{
    if (model_.OkClick()) {
        QDialog::accept();
        return;
    }
    // After a refusal, Refresh shows any changes Accept made before it stopped, and the focus
    // moves to the control it refused.
    Refresh();
    FocusModel();
}

void CommandDialogView::reject()
{
    // Cancel, Escape and the close box all reach this override, so the model always learns that
    // the dialog closed.
    model_.CancelClick();
    QDialog::reject();
}

bool CommandDialogView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == cmdOk_ || watched == cmdCancel_) {
        // Keys other than Enter on a button get their normal handling.
        if (!enter)
            return false;
        if (watched == cmdCancel_)
            reject();
        else
            OkClicked();
        return true;
    }
    const auto it = filtered_.find(watched);
    // Only the line edits of text boxes and editable combos, and those combos, are in filtered_,
    // so b.box below is never null.
    if (it == filtered_.end())
        return QDialog::eventFilter(watched, event);
    Binding& b = *it->second;
    if (enter) {
        // Enter in a box never reaches the dialog's default-button handling.
        if (b.onEnter) {
            b.onEnter();
            AfterModelChange();
        }
        // Enter in a box is always consumed, whether or not it has a handler, so it never presses
        // a button.
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // For a watched combo, its line edit receives the filter check.
    if (!edit)
        edit = static_cast<QComboBox*>(watched)->lineEdit();
    // FilterKey's result becomes this filter's result, with a beep passed in for a refused key.
    return FilterKey(*edit, b.box->filter, *key, [this] { messages_.Beep(); });
}

} // namespace tolmar
