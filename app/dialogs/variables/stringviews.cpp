// The views of the string dialogs and of Check Path, Check File and Delete File.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/variables/filechecks.h"
#include "app/dialogs/variables/strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <initializer_list>

namespace tolmar {
namespace {

// The words between the boxes are set large and bold, so a row reads as its statement.
QLabel* Statement(CommandDialogView& v, const char* text)
{
    QLabel* label = v.Caption(QString::fromLatin1(text));
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(12);
    label->setFont(f);
    return label;
}

// An operand box wide enough for a name or a typed text without scrolling.
QComboBox* Operand(CommandDialogView& v, VarOperand& operand)
{
    QComboBox* box = v.Combo(operand);
    box->setMinimumContentsLength(12);
    return box;
}

// Boxes and words left to right, made in this order (which is also the Tab order).
void StatementRow(QGridLayout* g, int row, std::initializer_list<QWidget*> pieces)
{
    int column = 0;
    for (QWidget* piece : pieces)
        g->addWidget(piece, row, column++);
}

} // namespace

void LayOut(CommandDialogView& v, frmTrimStr& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.OptionFrame(QStringLiteral("Action"), d.optAction,
                               {"Remove leading spaces", "Remove trailing spaces",
                                "Remove both leading and trailing spaces"},
                               [&d](int i) { d.optAction_Click(i); }),
                 0, 0, 1, 4);
    StatementRow(g, 1, {Operand(v, d.cboResult), Statement(v, "= TRIM("), Operand(v, d.cboSource), Statement(v, ")")});
}

void LayOut(CommandDialogView& v, frmLenStr& d)
{
    StatementRow(v.Body(), 0, {Operand(v, d.cboResult), Statement(v, "= LEN("), Operand(v, d.cboSource), Statement(v, ")")});
}

void LayOut(CommandDialogView& v, SubStrDialog& d)
{
    StatementRow(v.Body(), 0, {Operand(v, d.cboResult), Statement(v, d.Function().caption), Operand(v, d.cboText),
                               Statement(v, ","), Operand(v, d.cboSecond), Statement(v, ")")});
}

namespace {

// The path type, then the path variable in a row of its own or after "IF"; returns the
// next free row.
int PathRows(CommandDialogView& v, PathCheckDialog& d, bool pathVarRow)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Path type:")), 0, 0);
    g->addWidget(v.Combo(d.paths.cboPathType, [&d](int i) { d.SelectPathType(i); }), 0, 1, Qt::AlignLeft);
    if (!pathVarRow)
        return 1;
    g->addWidget(v.Caption(QStringLiteral("Path variable:")), 1, 0);
    g->addWidget(v.Combo(d.paths.cboPathVar), 1, 1, Qt::AlignLeft);
    return 2;
}

// The THEN row's label box and, under it, the ELSE row.
void JumpRows(CommandDialogView& v, PathCheckDialog& d, QGridLayout* g, int row, int column, const char* then)
{
    g->addWidget(Statement(v, then), row, column);
    g->addWidget(v.Combo(d.cboThen), row, column + 1);
    g->addWidget(Statement(v, "ELSE GOTO"), row + 1, column);
    g->addWidget(v.Combo(d.cboElse), row + 1, column + 1);
}

} // namespace

void LayOut(CommandDialogView& v, frmCheckPath& d)
{
    QGridLayout* g = v.Body();
    const int row = PathRows(v, d, false);
    g->addWidget(v.Caption(QStringLiteral("Condition:")), row, 0, 1, 4);
    g->addWidget(Statement(v, "IF"), row + 1, 0);
    g->addWidget(v.Combo(d.paths.cboPathVar), row + 1, 1);
    JumpRows(v, d, g, row + 1, 2, "DOESN'T EXIST THEN GOTO");
}

void LayOut(CommandDialogView& v, FileCheckDialog& d)
{
    QGridLayout* g = v.Body();
    int row = PathRows(v, d, true);
    if (d.Deletes()) {
        g->addWidget(v.Caption(QStringLiteral("File to delete:")), row, 0);
        g->addWidget(Operand(v, d.cboFileVar), row++, 1);
        g->addWidget(v.Caption(QStringLiteral("Condition:")), row++, 0, 1, 4);
        // The long THEN wording in a grid of its own keeps the captions above narrow.
        auto* jumps = new QGridLayout;
        g->addLayout(jumps, row, 0, 1, 4);
        JumpRows(v, d, jumps, 0, 0, "IF THE FILE WASN'T DELETED THEN GOTO");
        return;
    }
    g->addWidget(v.Caption(QStringLiteral("Condition:")), row++, 0, 1, 4);
    g->addWidget(Statement(v, "IF"), row, 0);
    g->addWidget(Operand(v, d.cboFileVar), row, 1);
    JumpRows(v, d, g, row, 2, "DOESN'T EXIST THEN GOTO");
}

} // namespace tolmar
