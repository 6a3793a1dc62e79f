// The views of the variable and flow dialogs.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/variables/assign.h"
#include "app/dialogs/variables/condition.h"
#include "app/dialogs/variables/jumps.h"
#include "app/dialogs/variables/remark.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tolmar {
namespace {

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
    g->addWidget(v.Combo(d.cboTarget, [&d](int i) { d.SelectTarget(i); }), 1, 0);
    g->addWidget(Bold(v.Caption(QStringLiteral("="))), 1, 1);
    g->addWidget(v.Combo(d.cboSource), 1, 2);
    g->addWidget(v.Caption(QStringLiteral("On conversion error goto:")), 2, 0);
    g->addWidget(v.Combo(d.cboLabel), 2, 2);
}

void LayOut(CommandDialogView& v, frmCondition& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Condition:")), 0, 0, 1, 6);
    g->addWidget(Bold(v.Caption(QStringLiteral("IF"))), 1, 0);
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
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(52, QChar('n'))));
    v.OnEnter(d.txtRemark, [&d] { d.txtRemark_KeyPress(kEnter); });
    v.Row(0, QStringLiteral("Remark:"), box);
}

} // namespace tolmar
