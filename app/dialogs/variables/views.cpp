// The views of the variable and flow dialogs.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/variables/assign.h"
#include "app/dialogs/variables/assignpath.h"
#include "app/dialogs/variables/calculate.h"
#include "app/dialogs/variables/condition.h"
#include "app/dialogs/variables/dates.h"
#include "app/dialogs/variables/jumps.h"
#include "app/dialogs/variables/random.h"
#include "app/dialogs/variables/remark.h"
#include "app/dialogs/variables/varexport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tolmar {
namespace {

// Makes the label bold and keeps its point size; it returns the same label, so the call can go
// straight into addWidget.
QLabel* Bold(QLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

void LayOut(CommandDialogView& v, frmAssign& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Variable to assign a value or variable:")), 0, 0, 1, 3);
    // A new target calls SelectTarget with its index. The source box and the error label box below
    // it share column 2, so the two line up.
    g->addWidget(v.Combo(d.cboTarget, [&d](int i) { d.SelectTarget(i); }), 1, 0);
    g->addWidget(Bold(v.Caption(QStringLiteral("="))), 1, 1);
    g->addWidget(v.Combo(d.cboSource), 1, 2);
    g->addWidget(v.Caption(QStringLiteral("On conversion error goto:")), 2, 0);
    g->addWidget(v.Combo(d.cboLabel), 2, 2);
}

void LayOut(CommandDialogView& v, frmCondition& d)
{
    QGridLayout* g = v.Body();
    // The caption spans all six columns. Row 1 reads IF operand, operator, operand THEN GOTO
    // label, and the ELSE box sits under the THEN box.
    g->addWidget(v.Caption(QStringLiteral("Condition:")), 0, 0, 1, 6);
    g->addWidget(Bold(v.Caption(QStringLiteral("IF"))), 1, 0);
    // A new first operand is passed on to SelectOperand1.
    g->addWidget(v.Combo(d.cboOperand1, [&d](int i) { d.SelectOperand1(i); }), 1, 1);
    g->addWidget(v.Combo(d.cboOperator), 1, 2);
    g->addWidget(v.Combo(d.cboOperand2), 1, 3);
    g->addWidget(Bold(v.Caption(QStringLiteral("THEN GOTO"))), 1, 4);
    g->addWidget(v.Combo(d.cboThen), 1, 5);
    g->addWidget(Bold(v.Caption(QStringLiteral("ELSE GOTO"))), 2, 4);
    g->addWidget(v.Combo(d.cboElse), 2, 5);
}

void LayOut(CommandDialogView& v, frmGoto& d)
{
    v.Row(0, QStringLiteral("Goto Label:"), v.Combo(d.cboLabel));
}

void LayOut(CommandDialogView& v, frmGosub& d)
{
    v.Row(0, QStringLiteral("Gosub Label:"), v.Combo(d.cboLabel));
    v.Row(1, QStringLiteral("On error goto:"), v.Combo(d.cboError));
}

void LayOut(CommandDialogView& v, frmReturn& d)
{
    v.Row(0, QStringLiteral("On error goto:"), v.Combo(d.cboError));
}

void LayOut(CommandDialogView& v, frmRemark& d)
{
    QLineEdit* box = v.Text(d.txtRemark);
    // The minimum width is 52 'n' advances in the box's own font. That fits the 51 characters the
    // remark filter allows, with one to spare.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(52, QChar('n'))));
    // Enter is passed to txtRemark_KeyPress as kEnter.
    v.OnEnter(d.txtRemark, [&d] { d.txtRemark_KeyPress(kEnter); });
    v.Row(0, QStringLiteral("Remark:"), box);
}

void LayOut(CommandDialogView& v, frmAssignPa& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Select path type:")), 0, 0);
    // The path type box spans columns 1 and 2 and is left aligned, and a change calls SelectPath.
    // The two path variable boxes in row 2 read target = source.
    g->addWidget(v.Combo(d.cboPath, [&d](int i) { d.SelectPath(i); }), 0, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(v.Caption(QStringLiteral("Path variable to assign a new path:")), 1, 0, 1, 3);
    g->addWidget(v.Combo(d.cboPathVar[0]), 2, 0);
    g->addWidget(Bold(v.Caption(QStringLiteral("="))), 2, 1);
    g->addWidget(v.Combo(d.cboPathVar[1]), 2, 2);
}

void LayOut(CommandDialogView& v, frmCalculate& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Calculate:")), 0, 0, 1, 5);
    // A new result calls SelectResult. Row 1 reads result = operand operator operand, and the
    // error label box sits under the first operand.
    g->addWidget(v.Combo(d.cboResult, [&d](int i) { d.SelectResult(i); }), 1, 0);
    g->addWidget(Bold(v.Caption(QStringLiteral("="))), 1, 1);
    g->addWidget(v.Combo(d.cboOperand1), 1, 2);
    g->addWidget(v.Combo(d.cboOperator), 1, 3);
    g->addWidget(v.Combo(d.cboOperand2), 1, 4);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), 2, 0, 1, 2);
    g->addWidget(v.Combo(d.cboLabel), 2, 2);
}

void LayOut(CommandDialogView& v, frmRandom& d)
{
    // Each bound box is capped at seven digit advances of its font plus 12 pixels, so the bounds
    // stay narrow beside the variable box.
    const auto bound = [&v](NumberBox& box) {
        QLineEdit* edit = v.Text(box);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        return edit;
    };
    QGridLayout* g = v.Body();
    // The row reads lower <= variable <= upper.
    g->addWidget(bound(d.txtLower), 0, 0);
    g->addWidget(v.Caption(QStringLiteral("<=")), 0, 1);
    g->addWidget(v.Combo(d.cboVariable), 0, 2);
    g->addWidget(v.Caption(QStringLiteral("<=")), 0, 3);
    g->addWidget(bound(d.txtUpper), 0, 4);
}

namespace {

// One column of four rows: the format caption and box, then the variable caption and box, with
// both boxes left aligned at their natural width.
void LayOutFormatVar(CommandDialogView& v, FormatVarDialog& d, const QString& format, const QString& variable)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(format), 0, 0);
    g->addWidget(v.Combo(d.cboFormat), 1, 0, Qt::AlignLeft);
    g->addWidget(v.Caption(variable), 2, 0);
    g->addWidget(v.Combo(d.cboVariable), 3, 0, Qt::AlignLeft);
}

} // namespace

void LayOut(CommandDialogView& v, frmGetDate& d)
{
    LayOutFormatVar(v, d, QStringLiteral("Date format:"), QStringLiteral("Variable to store date:"));
}

void LayOut(CommandDialogView& v, frmGetTime& d)
{
    LayOutFormatVar(v, d, QStringLiteral("Time format:"), QStringLiteral("Variable to store time:"));
}

void LayOut(CommandDialogView& v, frmGetDayOfWeek& d)
{
    QGridLayout* g = v.Body();
    // The frame shows the two kNumberings captions; picking one passes its index to
    // SelectNumbering.
    g->addWidget(v.OptionFrame(QStringLiteral("Day of week numbering"), d.optNumbering,
                               {frmGetDayOfWeek::kNumberings[0], frmGetDayOfWeek::kNumberings[1]},
                               [&d](int k) { d.SelectNumbering(k); }),
                 0, 0);
    g->addWidget(v.Caption(QStringLiteral("Variable to store day of week number:")), 1, 0);
    g->addWidget(v.Combo(d.cboVariable), 2, 0, Qt::AlignLeft);
}

namespace {

// A type list lies beside its name list: as tall, narrow, red, and never focused. It has
// no scroll bar of its own and shows the rows the names show, whatever moves them (keys,
// the wheel, the scroll bar, a selection, a refill); while the names have a horizontal
// scroll bar it has one too, so that both lists have room for as many rows.
QListWidget* TypeList(CommandDialogView& v, ListBox& types, QListWidget* names)
{
    QListWidget* list = v.List(types);
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(QStringLiteral("QListWidget { background-color: red; color: black; }"));
    // Fixed to the width of " 00 " plus both frame edges and 12 pixels, which is room for the
    // two-character type texts.
    list->setFixedWidth(list->fontMetrics().horizontalAdvance(QStringLiteral(" 00 ")) + 2 * list->frameWidth() + 12);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QScrollBar* rows = names->verticalScrollBar();
    QScrollBar* own = list->verticalScrollBar();
    // follow copies the names list's vertical position to the type list's own bar.
    const auto follow = [rows, own] { own->setValue(rows->value()); };
    // When follow sets the value a bar already holds, valueChanged is not emitted, so the two
    // connections end after one step instead of calling each other again.
    for (QScrollBar* bar : {rows, own}) {
        // The type list scrolls by itself when it is refilled or its rows change: back.
        QObject::connect(bar, &QScrollBar::valueChanged, list, follow);
        QObject::connect(bar, &QScrollBar::rangeChanged, list, follow);
    }
    // min < max is the range Qt gives a horizontal bar that has something to scroll, and only then
    // does the type list show one.
    QObject::connect(names->horizontalScrollBar(), &QScrollBar::rangeChanged, list, [list](int min, int max) {
        list->setHorizontalScrollBarPolicy(min < max ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    });
    return list;
}

QGroupBox* DataTypeFrame(CommandDialogView& v, frmVarExp& d, std::array<CheckBox, 3>& options)
{
    // The frame is given the view as parent, so the view owns and deletes it.
    auto* frame = new QGroupBox(QStringLiteral("Data type"), &v);
    auto* row = new QHBoxLayout(frame);
    const QString captions[] = {QStringLiteral("Long"), QStringLiteral("Double"), QStringLiteral("String")};
    for (int k = 0; k < 3; ++k) {
        // Each button hands its own element of options to ClickDataType. k is captured by value,
        // so each lambda keeps its own index, and options by reference, so it names the dialog's
        // array.
        QRadioButton* option = v.Option(options[k], captions[k], [&d, &options, k] { d.ClickDataType(options[k]); });
        // NoFocus keeps the buttons out of the Tab order.
        option->setFocusPolicy(Qt::NoFocus);
        row->addWidget(option);
    }
    return frame;
}

// A list of names with its type list on its right.
QHBoxLayout* NamesAndTypes(QListWidget* names, QListWidget* types)
{
    auto* pair = new QHBoxLayout;
    // Zero spacing lets the type list sit flush against its names.
    pair->setSpacing(0);
    pair->addWidget(names);
    pair->addWidget(types);
    // The names list is at least 20 'N' advances wide.
    names->setMinimumWidth(names->fontMetrics().horizontalAdvance(QString(20, QChar('N'))));
    return pair;
}

} // namespace

void LayOut(CommandDialogView& v, frmVarExp& d)
{
    QGridLayout* g = v.Body();
    // Created in the order the Tab key visits them.
    g->addWidget(v.Caption(QStringLiteral("Defined variables:")), 0, 0);
    // A click selects the row and marks its type; a double click adds it to the export list.
    QListWidget* defined = v.List(d.lstVariable, [&d](int i) { d.lstVariable_Click(i); },
                                  [&d](int i) { d.lstVariable_DblClick(i); });
    g->addLayout(NamesAndTypes(defined, TypeList(v, d.lstDataType, defined)), 1, 0);

    auto* buttons = new QVBoxLayout;
    QPushButton* add = v.Button(d.cmdAdd, QStringLiteral("&Add/Insert"), [&d] { d.cmdAdd_Click(); });
    // The ampersands in the three captions give the Alt shortcuts A, D and L.
    add->setDefault(true);
    buttons->addWidget(add);
    buttons->addWidget(v.Button(d.cmdDelete, QStringLiteral("&Delete"), [&d] { d.cmdDelete_Click(); }));
    buttons->addWidget(v.Button(d.cmdClear, QStringLiteral("C&lear"), [&d] { d.cmdClear_Click(); }));
    // The stretch keeps the three buttons together at the top of their column.
    buttons->addStretch();
    g->addLayout(buttons, 1, 1);

    g->addWidget(v.Caption(QStringLiteral("Variables to export:")), 0, 2);
    // The double-click handler ignores the row that was hit and only drops the selection.
    QListWidget* exported = v.List(d.lstExpVariable, [&d](int i) { d.lstExpVariable_Click(i); },
                                   [&d](int) { d.lstExpVariable_DblClick(); });
    g->addLayout(NamesAndTypes(exported, TypeList(v, d.lstExpDataType, exported)), 1, 2);
    // Row 2 puts each type frame under its own list: defined on the left, export on the right.
    g->addWidget(DataTypeFrame(v, d, d.optDataType), 2, 0);
    g->addWidget(DataTypeFrame(v, d, d.optExpDataType), 2, 2);

    auto* settings = new QGridLayout;
    const auto row = [&](int r, const QString& caption, QWidget* control) {
        settings->addWidget(v.Caption(caption), r, 0);
        settings->addWidget(control, r, 1, Qt::AlignLeft);
    };
    row(0, QStringLiteral("Field separator:"), v.Combo(d.cboFieldSeparator));
    row(1, QStringLiteral("Text delimiter:"), v.Combo(d.cboTextDelimiter));
    row(2, QStringLiteral("On error goto:"), v.Combo(d.cboLabel));
    row(3, QStringLiteral("Export path:"), v.Combo(d.cboPathVar));
    row(4, QStringLiteral("File name:"), v.Combo(d.cboVariable));
    // Column 2 takes all spare width, so the captions and the left-aligned boxes keep their
    // natural widths.
    settings->setColumnStretch(2, 1);
    g->addLayout(settings, 3, 0, 1, 3);

    // Enter in a box runs Add/Insert, the default button, as it does in the lists and
    // the drop-down lists.
    const auto enterAdds = [&v, &d] {
        // The add runs first, and only then is v.FocusModel() called.
        d.cmdAdd_Click();
        v.FocusModel();
    };
    for (TextBox* box : {static_cast<TextBox*>(&d.txtLabel), static_cast<TextBox*>(&d.cboLabel),
                         static_cast<TextBox*>(&d.cboVariable)})
        v.OnEnter(*box, enterAdds);
}

} // namespace tolmar
