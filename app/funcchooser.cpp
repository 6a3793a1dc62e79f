/*
 * Lets the user pick one function name for the line being edited. FuncChooser keeps the names and
 * the selection in a ListBox and writes the choice into the shared EditorState. frmFunc is the Qt
 * dialog that shows the same list and keeps the model's index in step with the current row. It
 * closes only once the model reports it has closed. Run goes through LoadAndShow, so the model is
 * loaded before the dialog executes.
 */
#include "app/funcchooser.h"

#include "app/helpviewer.h"
#include "app/widgets/centerform.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"
#include "app/qtui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tolmar {

// Rebuilds the list from the function table, skipping empty names and, unless HiddenFuncsFlag is
// set, the hidden functions. FuncSelected is cleared first, so a cancelled dialog reports no
// choice.
void FuncChooser::Load()
{
    state_.FuncSelected = false;
    lstFunc = ListBox{};
    for (int i = 0; i < kFuncCount; ++i) {
        const FixedText<17>& name = Names().FuncName[i];
        if (name.isEmpty() || (IsHiddenFunction(i) && !state_.HiddenFuncsFlag))
            continue;
        const std::string text = name.value();
        // upper_bound puts an equal name after those already listed, so the list stays in
        // ListOrderLess order and ties keep table order.
        lstFunc.items.insert(std::upper_bound(lstFunc.items.begin(), lstFunc.items.end(), text, ListOrderLess), text);
    }
    lstFunc.selected.assign(lstFunc.items.size(), false);
    // The first name starts selected. An empty list has no current index (-1), and OK then does
    // nothing.
    lstFunc.listIndex = lstFunc.items.empty() ? -1 : 0;
    if (lstFunc.listIndex == 0)
        lstFunc.selected[0] = true;
    open_ = true;
}

void FuncChooser::OkClick()
{
    if (!open_ || lstFunc.listIndex < 0)
        return;
    const std::string chosen = lstFunc.items[lstFunc.listIndex];
    // The chosen text is mapped back to the lowest table index with that name, which becomes the
    // line's function number.
    for (int i = 0; i < kFuncCount; ++i) {
        const FixedText<17>& name = Names().FuncName[i];
        if (!name.isEmpty() && name.value() == chosen) {
            state_.FuncSelected = true;
            state_.CurLine.FuncNo = static_cast<Integer>(i);
            state_.CurLine.FuncName = name;
            state_.CurParmText = NullToSpace(name.view());
            open_ = false;
            return;
        }
    }
    ProgramError("Selected function " + chosen + " not found cmdOk_Click in frmFunc.");
}

frmFunc::frmFunc(EditorState& state, QWidget* parent)
    : QDialog(parent), model_(state)
{
    setWindowTitle(QStringLiteral("Function"));
    SetHelpContext(this, hcEdit);
    list_ = new QListWidget(this);
    // Three columns, filled top to bottom, as the names are read alphabetically.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is at least 57 'n' widths wide (three columns of 19) and 19 text rows tall.
    list_->setMinimumSize(list_->fontMetrics().horizontalAdvance(QString(3 * 19, QChar('n'))),
                          list_->fontMetrics().height() * 19);
    cmdOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    // The filter sends Enter from the list or OK to Ok, and from Cancel to reject. With
    // auto-default off, the buttons do not take Enter themselves.
    for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(cmdOk_), static_cast<QWidget*>(cmdCancel_)})
        w->installEventFilter(this);
    for (QPushButton* b : {cmdOk_, cmdCancel_})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    connect(cmdOk_, &QPushButton::clicked, this, &frmFunc::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmFunc::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &frmFunc::Ok);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { model_.lstFunc.listIndex = row; });
}

void frmFunc::LoadAndShow()
{
    model_.Load();
    {
        // Blocked so that clearing and refilling the widget does not fire currentRowChanged and
        // overwrite the index Load chose.
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& name : model_.lstFunc.items)
            list_->addItem(ToQt(name));
    }
    list_->setCurrentRow(model_.lstFunc.listIndex);
    list_->setFocus();
    CenterForm(this);
}

int frmFunc::Run()
{
    LoadAndShow();
    return exec();
}

void frmFunc::Ok()
{
    model_.OkClick();
    // With no current name the model stays open, so the dialog does too.
    if (!model_.IsOpen())
        accept();
}

void frmFunc::reject()
{
    model_.CancelClick();
    QDialog::reject();
}

bool frmFunc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cmdCancel_)
                reject();
            else
                Ok();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tolmar
