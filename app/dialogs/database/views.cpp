// The views of the database dialogs: the table and the error label in every one, then
// each family's own rows.
#include "app/dialogs/database/connect.h"
#include "app/dialogs/database/dbframe.h"
#include "app/dialogs/database/records.h"
#include "app/dialogs/database/where.h"
#include "app/dialogs/dialogview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace tolmar {
namespace {

QString Latin1(const char* text) { return QString::fromLatin1(text); }

// Paints a drop-down list's text in its Text colour. The style paints that text in the
// ButtonText colour, and the arrow beside it too: in dark grey that arrow is the faded
// one of a disabled combo.
class TextInTextColour : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || !combo) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionComboBox label = *combo;
        label.palette.setColor(QPalette::ButtonText, combo->palette.color(QPalette::Text));
        QProxyStyle::drawControl(element, &label, painter, widget);
    }
};

// Dark grey text on white. Some styles paint a drop-down list as a field (Base), others,
// this program's among them, as a button (Button): white in both.
void DarkGreyOnWhite(QComboBox* combo)
{
    QPalette colours = combo->palette();
    colours.setColor(QPalette::Text, QColor(64, 64, 64));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Button, Qt::white);
    combo->setPalette(colours);
    auto* style = new TextInTextColour(QStyleFactory::create(combo->style()->name()));
    style->setParent(combo);
    combo->setStyle(style);
}

QComboBox* TableCombo(CommandDialogView& v, DatabaseDialog& d)
{
    QComboBox* combo = v.Combo(d.cboName);
    combo->setMinimumContentsLength(16);
    return combo;
}

} // namespace

void LayOut(CommandDialogView& v, TableDialog& d)
{
    v.Row(0, QStringLiteral("Database table:"), TableCombo(v, d));
    v.Row(1, QStringLiteral("On error goto:"), v.Combo(d.cboLabel));
}

void LayOut(CommandDialogView& v, frmConnectTbl& d)
{
    v.Row(0, QStringLiteral("Database table:"), TableCombo(v, d));
    v.Row(1, QStringLiteral("Seconds before busy:"), v.Combo(d.cboTimeout));
    v.Body()->setAlignment(v.WidgetOf(&d.cboTimeout), Qt::AlignLeft);
    v.Row(2, QStringLiteral("On busy goto:"), v.Combo(d.cboBusy));
    v.Row(3, QStringLiteral("On error goto:"), v.Combo(d.cboLabel));
}

void LayOut(CommandDialogView& v, RecordMoveDialog& d)
{
    v.Row(0, QStringLiteral("Database table:"), TableCombo(v, d));
    v.Row(1, QStringLiteral("On error goto:"), v.Combo(d.cboLabel));
    v.Row(2, Latin1(d.NoDataCaption()), v.Combo(d.cboNoData));
}

void LayOut(CommandDialogView& v, RecordCountDialog& d)
{
    v.Row(0, QStringLiteral("Database table:"), TableCombo(v, d));
    // Made in Tab order (table, error label, variable), placed in the member's order.
    QComboBox* error = v.Combo(d.cboLabel);
    QComboBox* variable = v.Combo(d.cboVariable);
    DarkGreyOnWhite(variable);
    if (d.VariableFirst()) {
        v.Row(1, QStringLiteral("Variable:"), variable, QStringLiteral("= No. of records in database table"));
        v.Row(2, QStringLiteral("On error goto:"), error);
    } else {
        v.Row(1, QStringLiteral("On error goto:"), error);
        v.Row(2, QStringLiteral("Record number:"), variable);
    }
}

void LayOut(CommandDialogView& v, WhereDialog& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Database table:")), 0, 0);
    g->addWidget(v.Combo(d.cboName, [&d](int i) { d.SelectTable(i); }), 0, 1, Qt::AlignLeft);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), 1, 0);
    g->addWidget(v.Combo(d.cboLabel), 1, 1, Qt::AlignLeft);
    g->addWidget(v.Caption(QStringLiteral("WHERE")), 2, 0);

    // Each column head stands over its own column, so the rows line up under it whatever
    // the font.
    auto* rows = new QGridLayout;
    rows->addWidget(v.Caption(QStringLiteral("Table field number and name")), 0, 0, 1, 2);
    rows->addWidget(v.Caption(QStringLiteral("Condition")), 0, 2);
    rows->addWidget(v.Caption(QStringLiteral("Variable")), 0, 3);
    for (int i = 0; i < WhereDialog::kRows; ++i) {
        WhereRow& row = d.rows[i];
        rows->addWidget(v.Combo(row.cboField, [&d, i](int index) { d.SelectField(i, index); }), i + 1, 0);
        QLineEdit* name = v.Text(row.txtVar);
        name->setReadOnly(true);
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QString(20, QChar('N'))));
        rows->addWidget(name, i + 1, 1);
        rows->addWidget(v.Combo(row.cboOperator), i + 1, 2);
        QComboBox* value = v.Combo(row.cboVar);
        value->setMinimumContentsLength(20);
        rows->addWidget(value, i + 1, 3);
    }
    rows->setColumnStretch(4, 1);
    g->addLayout(rows, 3, 0, 1, 3);
    g->setColumnStretch(2, 1);
}

} // namespace tolmar
