/*
 * Turns the Goto menu's items into either a repeated search or a Qt dialog, and opens that dialog
 * over a model. GotoMenuCommand wraps the main window's line list as a GotoLineList, tries a Next
 * search, and otherwise opens the dialog through ShowDialog and Run. Each view passes typed text
 * or the list's current row to its model, then calls the model's Ok and accepts only once the
 * model reports itself Closed. GotoListView is the base that the variable, path and function views
 * extend, by adding widgets to its above_ row and controls_ column.
 */
#include "gotoviews.h"

#include "app/define/datatypeoptions.h"
#include "app/helpviewer.h"
#include "app/menuitems.h"
#include "app/widgets/centerform.h"
#include "app/widgets/keyadapter.h"
#include "app/qtui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tolmar {

// Scans every row and returns the first selected one; an empty list or no selection gives -1.
int ListWidgetGotoLines::FirstSelectedLine() const
{
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->isSelected())
            return i;
    }
    return -1;
}

void ListWidgetGotoLines::SelectOnlyLine(int line)
{
    // ClearAndSelect drops any other selected rows, so `line` becomes the only selected row and
    // the current one; the scroll then brings it into view.
    list_->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(line));
}

namespace {

// The stretch pushes both buttons to the right edge. The buttons come back through the reference
// parameters so the caller can connect them.
QHBoxLayout* OkCancel(QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(QStringLiteral("&Ok"));
    cancel = new QPushButton(QStringLiteral("&Cancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

GotoLineNoView::GotoLineNoView(GotoLineNoModel& model, QWidget* parent) : QDialog(parent), model_(model)
{
    setWindowTitle(QString::fromLatin1(GotoLineNoModel::kCaption));
    SetHelpContext(this, hcGoto);
    auto* lblLineNo = new QLabel(QStringLiteral("Line Number:"));
    txtLineNo = new QLineEdit;
    FilterKeys(txtLineNo, KeyFilter::Input(kLongValue));
    lblLineNo->setBuddy(txtLineNo);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(lblLineNo);
    row->addWidget(txtLineNo);
    layout->addLayout(row);
    layout->addLayout(OkCancel(cmdOk, cmdCancel));
    // Enter in the box reaches OK as the default button.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &GotoLineNoView::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtLineNo->setFocus();
}

// The text reaches the model before its Ok runs. When the model keeps the dialog open, focus
// returns to the box so the number can be typed again.
void GotoLineNoView::Ok()
{
    model_.SetText(FromQt(txtLineNo->text()));
    model_.Ok();
    if (model_.Closed())
        accept();
    else
        txtLineNo->setFocus();
}

GotoListView::GotoListView(GotoListModel& model, const char* caption, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle(QString::fromLatin1(caption));
    SetHelpContext(this, hcGoto);
    list = new QListWidget;
    above_ = new QHBoxLayout;
    controls_ = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(controls_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(above_);
    layout->addLayout(row, 1);
    layout->addLayout(OkCancel(cmdOk, cmdCancel));
    // Every row change reaches the model, so the model's current item follows the list. FillList
    // blocks this signal while it rebuilds the list.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { model_.SetCurrent(row); });
    connect(list, &QListWidget::itemDoubleClicked, this, &GotoListView::Ok);
    // The filter is installed on the list and both buttons, so eventFilter sees Enter on each of
    // them.
    list->installEventFilter(this);
    // No default button: Enter chooses in the list or presses the focused button, and does
    // nothing in the path type box or on the data type options.
    for (QPushButton* b : {cmdOk, cmdCancel}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(cmdOk, &QPushButton::clicked, this, &GotoListView::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    FillList();
    list->setFocus();
}

// Enter on the list runs Ok, and Enter on a button clicks that button; both are consumed. Every
// other key and object goes on to QDialog.
bool GotoListView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == list) {
                Ok();
                return true;
            }
            if (watched == cmdOk || watched == cmdCancel) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GotoListView::FillList()
{
    // Without the blocker, clear() and each addItem could emit currentRowChanged and overwrite the
    // model's current row before it is read back below.
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : model_.Items())
        list->addItem(ToQt(item));
    list->setCurrentRow(model_.Current());
}

void GotoListView::Ok()
{
    // The model acts on its own current item, which the list keeps up to date. The dialog closes
    // only if the model says so.
    model_.Ok();
    if (model_.Closed())
        accept();
}

GotoVariableView::GotoVariableView(GotoVariableModel& model, QWidget* parent)
    : GotoListView(model, GotoVariableModel::kCaption, parent), model_(model)
{
    // Choosing a data type option passes that type straight to the model.
    QGroupBox* fraDataType = MakeDataTypeFrame(optDataType, [this](Long t) { model_.SetDataType(t); });
    controls_->addWidget(fraDataType);
    controls_->addStretch();
    // Qt calls slots in the order they were connected. The base class's slot sets the model's
    // current row first, so ShowType reads the type of the newly chosen item.
    connect(list, &QListWidget::currentRowChanged, this, [this] { ShowType(); });
    ShowType();
}

void GotoVariableView::ShowType()
{
    ShowDataType(optDataType, model_.DataType());
}

GotoPathView::GotoPathView(GotoPathModel& model, QWidget* parent)
    : GotoListView(model, GotoPathModel::kCaption, parent)
{
    auto* lblSelectPath = new QLabel(QStringLiteral("Select path type:"));
    cboPath = new QComboBox;
    for (const std::string& type : model.PathTypes())
        cboPath->addItem(ToQt(type));
    cboPath->setCurrentIndex(model.CurrentPathType());
    lblSelectPath->setBuddy(cboPath);
    above_->addWidget(lblSelectPath);
    above_->addWidget(cboPath, 1);
    // The model is captured by reference. It outlives the dialog because Run keeps it on the stack
    // across exec(). A new path type makes the model change its items, so the list is refilled.
    connect(cboPath, &QComboBox::currentIndexChanged, this, [this, &model](int index) {
        model.ChoosePathType(index);
        FillList();
    });
}

GotoFunctionView::GotoFunctionView(GotoFunctionModel& model, QWidget* parent)
    : GotoListView(model, GotoFunctionModel::kCaption, parent)
{
    // The function names stand in two columns, every name in use in sight: the list is
    // made tall enough for half of them and wide enough for two of the widest.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    // With no items there is no row 0 to measure, so the default size is kept.
    if (list->count() > 0) {
        // Measured in the font and style the list is shown with.
        ensurePolished();
        list->ensurePolished();
        // Rounds up so the first column takes the odd item: 7 names give (7+1)/2 = 4 rows, 4 in
        // one column and 3 in the other.
        const int rows = (list->count() + 1) / 2;
        const int frame = 2 * list->frameWidth();
        const int slack = list->fontMetrics().height() / 2;
        // The list keeps room for its horizontal scroll bar when it lays out its columns.
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        list->setMinimumSize(2 * (list->sizeHintForColumn(0) + 2 * list->spacing()) + frame + slack,
                             rows * (list->sizeHintForRow(0) + 2 * list->spacing()) + frame + scrollBar + slack);
    }
}

namespace {

// Opens the dialog over the main window, unless its model closed it already (a dialog
// with nothing to offer says so and closes).
template <class View, class Model, class... Caption>
void Run(Model& model, QWidget* parent, Caption... caption)
{
    // A model already closed, for example by Activate, opens no dialog.
    if (model.Closed())
        return;
    // The caption pack is empty for views with a fixed caption, and holds one const char* for a
    // plain GotoListView. That matches the constructor order model, caption, parent.
    View view(model, caption..., parent);
    CenterForm(&view);
    view.exec();
}

void ShowDialog(int index, EditorState& state, GotoLineList& lines, MessageSink& sink, QWidget* parent)
{
    switch (index) {
    case GotoItem::LineNumber: {
        GotoLineNoModel model(state, lines, sink);
        Run<GotoLineNoView>(model, parent);
        break;
    }
    case GotoItem::Label: {
        GotoLabelModel model(state, lines, sink);
        // Activate runs before Run, so Run's Closed check sees its outcome.
        model.Activate();
        Run<GotoListView>(model, parent, GotoLabelModel::kCaption);
        break;
    }
    case GotoItem::Function: {
        GotoFunctionModel model(state, lines, sink);
        Run<GotoFunctionView>(model, parent);
        break;
    }
    case GotoItem::VariableParameter: {
        GotoVariableModel model(state, lines, sink);
        Run<GotoVariableView>(model, parent);
        break;
    }
    case GotoItem::LabelParameter: {
        GotoLabelParmModel model(state, lines, sink);
        model.Activate();
        Run<GotoListView>(model, parent, GotoLabelParmModel::kCaption);
        break;
    }
    case GotoItem::PathParameter: {
        GotoPathModel model(state, lines, sink);
        Run<GotoPathView>(model, parent);
        break;
    }
    // An index that names no dialog does nothing.
    default: break;
    }
}

} // namespace

void GotoMenuCommand(int index, EditorState& state, QListWidget* lines, MessageSink& sink, QWidget* parent)
{
    ListWidgetGotoLines selection(lines);
    // A Next item repeats the search of the dialog item before it, and opens that dialog
    // while there is no search to repeat.
    struct Next {
        int item;
        GotoKind kind;
        int dialog;
    };
    static constexpr Next kNextItems[] = {
        {GotoItem::NextFunction, GotoKind::Function, GotoItem::Function},
        {GotoItem::NextVariableParameter, GotoKind::Variable, GotoItem::VariableParameter},
        {GotoItem::NextLabelParameter, GotoKind::Label, GotoItem::LabelParameter},
        {GotoItem::NextPathParameter, GotoKind::Path, GotoItem::PathParameter}};
    for (const Next& next : kNextItems) {
        if (index != next.item)
            continue;
        // Any result other than KeyNotSet ends the command, whether or not the search found
        // anything. Only an unset key falls through to that item's dialog.
        if (NextSearch(state, next.kind, selection, sink) != NextResult::KeyNotSet)
            return;
        index = next.dialog;
        break;
    }
    // For items that are not Next items, index reaches here unchanged.
    ShowDialog(index, state, selection, sink, parent);
}

} // namespace tolmar
