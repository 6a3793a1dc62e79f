/*
 * Builds the Qt views of the three Define dialogs on the shared list view and its `own` grid, and
 * opens the right one from the Define menu. Each view sends user actions to its model through Act
 * and mirrors the model's state back in RefreshOwn. The constructors end with Refresh so the
 * controls match the model before the dialog shows. ShowDefineDialog creates the model on its
 * stack, so the model outlives the modal view that refers to it.
 */
#include "definedialogs.h"

#include "app/menuitems.h"
#include "app/widgets/centerform.h"
#include "app/widgets/folderlistwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace tolmar {

DefineVariablesView::DefineVariablesView(DefineVariablesModel& model, QWidget* parent)
    : DefineListView(model, DefineVariablesModel::kCaption, QStringLiteral("Variable to add:"), parent)
{
    // A click passes the button's index, which is the data type code, on to the model's
    // SetDataType.
    QGroupBox* fraDataType = MakeDataTypeFrame(optDataType, [this](Long t) { Act([&] { model_.SetDataType(t); }); });
    // The view filters the options' key presses so that eventFilter can swallow typed characters.
    for (QRadioButton* option : optDataType)
        option->installEventFilter(this);
    own->addWidget(fraDataType, 0, 0, Qt::AlignTop);
    // The frame is made after the list and the buttons; Tab goes from the name to its type.
    setTabOrder(txtName, optDataType[0]);
    setTabOrder(optDataType[0], optDataType[1]);
    setTabOrder(optDataType[1], optDataType[2]);
    setTabOrder(optDataType[2], lstVariable);
    Refresh();
    txtName->setFocus();
}

void DefineVariablesView::RefreshOwn()
{
    ShowDataType(optDataType, model_.DataType());
}

bool DefineVariablesView::eventFilter(QObject* watched, QEvent* event)
{
    // A character typed on an option button beeps; the arrow keys still move between them.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()
        && static_cast<QKeyEvent*>(event)->text()[0].isPrint()) {
        QApplication::beep();
        // Returning true swallows the key, so the button never acts on it.
        return true;
    }
    // Arrow keys and other events carry no printable text, so they go on to the base filter.
    return DefineListView::eventFilter(watched, event);
}

DefinePathsView::DefinePathsView(DefinePathsModel& model, QWidget* parent)
    : DefineListView(model, model.Caption(), QStringLiteral("Path name to add:"), parent)
{
    drvPath = new QComboBox;
    dirPath = new FolderListWidget;
    filPath = new QListWidget;
    filPath->setSelectionMode(QAbstractItemView::SingleSelection);
    own->addWidget(drvPath, 0, 0);
    own->addWidget(dirPath, 1, 0);
    // The file list spans both rows of column 1, beside the drive box and the folder list.
    own->addWidget(filPath, 0, 1, 2, 1);
    // The folder controls are made after the buttons; Tab reaches them before the buttons.
    setTabOrder(lstVariable, drvPath);
    setTabOrder(drvPath, dirPath);
    setTabOrder(dirPath, filPath);
    setTabOrder(filPath, cmdAdd);
    // The drive list is filled only here; RefreshOwn just picks the model's drive in it.
    drvPath->addItems(model.Lists().Drives());
    connect(drvPath, &QComboBox::activated, this, [this](int i) { Act([&] { model_.ChooseDrive(drvPath->itemText(i)); }); });
    connect(dirPath, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // ChooseFolder gets the folder kept in the item's UserRole data, not the item's visible
        // text.
        Act([&] { model_.ChooseFolder(item->data(Qt::UserRole).toString()); });
    });
    Refresh();
    txtName->setFocus();
}

void DefinePathsView::RefreshOwn()
{
    const FolderLists& lists = model_.Lists();
    {
        // Blocking signals keeps this change, made in code, from being reported as a user's
        // choice.
        const QSignalBlocker block(drvPath);
        // If the model's drive is not in the list, findText gives -1 and the box shows no choice.
        drvPath->setCurrentIndex(drvPath->findText(lists.Drive()));
    }
    ShowFolders(*dirPath, lists.FolderChain(), lists.Subfolders());
    filPath->clear();
    filPath->addItems(lists.Files());
    if (filPath->count() > 0)
        filPath->setCurrentRow(0);
}

DefineTablesView::DefineTablesView(DefineTablesModel& model, QWidget* parent)
    : DefineListView(model, DefineTablesModel::kCaption, QStringLiteral("Database table name to add/modify:"), parent)
{
    QStringList entries;
    for (const std::string& e : model.FieldEntries())
        entries << ToQt(e);
    for (int column = 0; column < 2; ++column) {
        own->addWidget(new QLabel(QStringLiteral("Field")), 0, column * 2);
        own->addWidget(new QLabel(QStringLiteral("Variable")), 0, column * 2 + 1);
    }
    for (int f = 0; f < kTableFields; ++f) {
        // The field number is padded to two digits, so f = 0 shows "01:" and f = 23 shows "24:".
        auto* label = new QLabel(QStringLiteral("%1:").arg(f + 1, 2, 10, QChar('0')));
        cboVariable[f] = new QComboBox;
        cboVariable[f]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboVariable[f]->setMinimumContentsLength(14);
        cboVariable[f]->addItems(entries);
        label->setBuddy(cboVariable[f]);
        // Row 0 holds the headings, so field f goes to row 1 + f % 12 in column pair f / 12. For
        // example, f = 13 lands in row 2, label in column 2 and list in column 3.
        own->addWidget(label, 1 + f % 12, (f / 12) * 2);
        own->addWidget(cboVariable[f], 1 + f % 12, (f / 12) * 2 + 1);
        // Each list captures its own f, so the model learns which field changed and the chosen
        // position k.
        connect(cboVariable[f], &QComboBox::activated, this, [this, f](int k) { Act([&] { model_.ChooseField(f, k); }); });
    }
    // The field lists come first in the tab order and the name box last.
    std::vector<QWidget*> order(cboVariable.begin(), cboVariable.end());
    order.insert(order.end(), {lstVariable, cmdAdd, cmdModify, cmdDelete, cmdClear, cmdOk, cmdCancel, txtName});
    // Chaining each widget to the next sets the whole tab order in one pass.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    txtName->installEventFilter(this);
    Refresh();
    cboVariable[0]->setFocus();
}

bool DefineTablesView::eventFilter(QObject* watched, QEvent* event)
{
    // Any character typed in the name box starts a new table, also one the box refuses.
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const QString key = static_cast<QKeyEvent*>(event)->text();
        if (!key.isEmpty() && key != QStringLiteral("\r")) {
            // The field choices are reset here, before the key reaches the box; the box's new text
            // reaches the model later, through NameEdited.
            model_.TypeName(model_.NameText());
            Refresh();
        }
    }
    return DefineListView::eventFilter(watched, event);
}

void DefineTablesView::RefreshOwn()
{
    for (int f = 0; f < kTableFields; ++f) {
        const QSignalBlocker block(cboVariable[f]);
        // Fields() holds list positions, so position 0 selects the empty entry, which leaves the
        // field unbound.
        cboVariable[f]->setCurrentIndex(model_.Fields()[f]);
    }
}

namespace {

// The view lives only during exec(), and the caller keeps the model alive beyond it.
template <class View, class Model>
void Run(Model& model, QWidget* parent)
{
    View view(model, parent);
    CenterForm(&view);
    view.exec();
}

} // namespace

void ShowDefineDialog(int defineIndex, Application& app, MessageSink& sink, const QString& startFolder,
                      QWidget* parent)
{
    // Index 0 opens the variables and 6 the tables. Any other index goes to the paths model, whose
    // constructor checks that it lies from 1 to kPathTypes.
    if (defineIndex == DefineItem::Variables) {
        DefineVariablesModel model(app, sink);
        Run<DefineVariablesView>(model, parent);
    } else if (defineIndex == DefineItem::Tables) {
        DefineTablesModel model(app, sink);
        Run<DefineTablesView>(model, parent);
    } else {
        DefinePathsModel model(app, sink, defineIndex, startFolder);
        Run<DefinePathsView>(model, parent);
    }
}

} // namespace tolmar
