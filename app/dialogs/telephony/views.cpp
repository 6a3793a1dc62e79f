// The views of the telephony dialogs.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/telephony/onevalue.h"
#include "app/dialogs/telephony/waitforcall.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tolmar {
namespace {


} // namespace

void LayOut(CommandDialogView& v, frmDelay& d)
{
    QLineEdit* box = v.Text(d.txtDelay);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    v.Row(0, QStringLiteral("Delay:"), box, QStringLiteral("ms"));
}

void LayOut(CommandDialogView& v, frmRSwitch& d)
{
    v.Row(0, QStringLiteral("Interrupt line in:"), v.Combo(d.cboInterrupt), QStringLiteral("ms"));
}

void LayOut(CommandDialogView& v, frmGetChNo& d)
{
    v.Row(0, QStringLiteral("Channel number:"), v.Combo(d.cboVariable));
}

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void LayOut(CommandDialogView& v, frmWaitForCall& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Number of rings:")), row, 0);
    g->addWidget(v.Combo(d.cboRings), row++, 1, Qt::AlignLeft);
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    g->addWidget(v.Check(d.chkTerminate, QStringLiteral("Goto a specified label once a day"),
                         [&d](bool on) { d.SetTerminate(on); }), row++, 0, 1, 4);
    auto* at = new QHBoxLayout;
    at->addWidget(v.Caption(QStringLiteral("At"), &d.cboMinute));
    at->addWidget(v.Combo(d.cboMinute));
    at->addWidget(v.Caption(QStringLiteral("minutes past"), &d.cboMinute));
    at->addWidget(v.Combo(d.cboHour));
    at->addWidget(v.Caption(QStringLiteral("o'clock"), &d.cboHour));
    at->addStretch();
    g->addLayout(at, row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("goto:"), &d.cboLabel), row, 0);
    g->addWidget(v.Combo(d.cboLabel), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    g->addWidget(v.Check(d.chkGetCallerID, QStringLiteral("Get caller  identification number"),
                         [&d](bool on) { d.SetGetCallerID(on); }), row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("Caller ID signalling:"), &d.cboCallerIDTone), row, 0);
    g->addWidget(v.Combo(d.cboCallerIDTone, [&d](int i) { d.SelectCallerIDTone(i); }), row, 1);
    g->addWidget(v.Check(d.chkSystemTime, QStringLiteral("Update system time")), row++, 2, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("Caller ID number:"), &d.cboCallerIDNo), row, 0);
    g->addWidget(v.Combo(d.cboCallerIDNo), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    g->addWidget(v.Check(d.chkGetCalledID, QStringLiteral("Get called identification number"),
                         [&d](bool on) { d.SetGetCalledID(on); }), row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("Called ID signalling:"), &d.cboCalledIDTone), row, 0);
    g->addWidget(v.Combo(d.cboCalledIDTone), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("Called ID number:"), &d.cboCalledIDNo), row, 0);
    g->addWidget(v.Combo(d.cboCalledIDNo), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);
    g->setColumnStretch(3, 1);
}

} // namespace tolmar
