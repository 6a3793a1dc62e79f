#include "linelist.h"

#include "app/lineedit/keyfilters.h"
#include "app/model/nametables.h"
#include "app/qtui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace tolmar {

namespace {

constexpr int kTextIndent = 3;
// Pixels left blank before the next column's start where a field is clipped.
constexpr int kColumnGap = 2;

// Pixels per four dialog units: the average width of the letters of the font.
double DialogBaseWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

double WidestOf(const QFontMetricsF& metrics, const QStringList& texts)
{
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The widest text each column but the last can be given, in pixels of the font: a line
// number, a label of as many characters as its field holds, each the widest character
// a label may have, and the name of a function.
std::vector<double> WidestFieldWidths(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QStringList numbers;
    for (char digit = '0'; digit <= '9'; ++digit)
        numbers.append(QString(4, QLatin1Char(digit)));
    QStringList labels;
    for (int ch = 1; ch < 256; ++ch) {
        if (IsNameCharacter(static_cast<unsigned char>(ch)))
            labels.append(QString(static_cast<qsizetype>(kLabelLength), QLatin1Char(static_cast<char>(ch))));
    }
    QStringList functionNames;
    for (const auto& name : Names().FuncName)
        functionNames.append(ToQt(name.value()));
    return {WidestOf(metrics, numbers), WidestOf(metrics, labels), WidestOf(metrics, functionNames)};
}

// Draws the tab-separated fields of an item's text at the list's column starts; a field
// is clipped where the next column begins.
class ColumnDelegate : public QStyledItemDelegate {
public:
    explicit ColumnDelegate(LineList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(selected ? opt.palette.color(QPalette::HighlightedText) : QColor(64, 64, 64));
        const std::vector<int> columns = list_->ColumnPixels();
        const QStringList fields = text.split(QLatin1Char('\t'));
        const int left = opt.rect.left() + list_->TextIndent();
        const int step = columns.size() > 1 ? columns.back() - columns[columns.size() - 2] : 64;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const auto at = [&](qsizetype n) {
                return n < static_cast<qsizetype>(columns.size())
                           ? columns[n]
                           : columns.back() + static_cast<int>(n - columns.size() + 1) * step;
            };
            const bool last = f + 1 == fields.size();
            const int x = left + at(f);
            const int right = last ? opt.rect.right() : left + at(f + 1) - kColumnGap;
            painter->drawText(QRect(x, opt.rect.top(), std::max(0, right - x), opt.rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields[f]);
        }
        painter->restore();
    }

    // As wide as the drawn columns: the blanks that fill a list text to its full width
    // are nothing to scroll to.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QStringList fields = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
        const std::vector<int> columns = list_->ColumnPixels();
        const qsizetype last = fields.size() - 1;
        const int start = last < static_cast<qsizetype>(columns.size()) ? columns[last] : columns.back();
        QString text = fields[last];
        while (!text.isEmpty() && text.back() == QLatin1Char(' '))
            text.chop(1);
        size.setWidth(list_->TextIndent() + start + QFontMetrics(option.font).horizontalAdvance(text) + 2 * kTextIndent);
        return size;
    }

private:
    LineList* list_;
};

} // namespace

void SetListTabStops(QListWidget* list, const std::vector<int>& stops)
{
    // Lists other than the line list keep their default drawing.
    if (auto* lines = qobject_cast<LineList*>(list)) {
        lines->stops_ = stops;
        lines->columns_.clear();
        lines->viewport()->update();
    }
}

LineList::LineList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setItemDelegate(new ColumnDelegate(this));
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(64, 64, 64));
    setPalette(p);
}

std::vector<int> LineList::ColumnPixels() const
{
    if (measuredFont_ != font() || columns_.size() != stops_.size() + 1) {
        measuredFont_ = font();
        columns_ = MeasureColumns();
    }
    return columns_;
}

// Each column starts at its tab stop in dialog units of the list's font, or further right
// where the widest text of the column before would run into it: that text then fits with
// about a character to spare. Only the columns that must move do, so the narrow line
// number column stays narrow and the parameters keep their room.
std::vector<int> LineList::MeasureColumns() const
{
    const double base = DialogBaseWidth(font());
    const std::vector<double> widest = WidestFieldWidths(font());
    std::vector<int> columns{0};
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        int start = static_cast<int>(stops_[i] * base / 4.0 + 0.5);
        if (i < widest.size())
            start = std::max(start, static_cast<int>(std::ceil(columns.back() + widest[i] + base + kColumnGap)));
        columns.push_back(start);
    }
    return columns;
}

int LineList::TextIndent() const
{
    return kTextIndent;
}

void LineList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        emit keyDown(ListKey::Insert);
        return;
    case Qt::Key_Delete:
        emit keyDown(ListKey::Delete);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit keyPress(ListKey::Return);
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

ColumnHeader::ColumnHeader(const QString& caption, const LineList* list, QWidget* parent)
    : QLabel(caption, parent), list_(list)
{
    // 255 twips high.
    setFixedHeight(17);
}

void ColumnHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(list_->font());
    painter.setPen(palette().color(QPalette::WindowText));
    const std::vector<int> columns = list_->ColumnPixels();
    // The list's items start inside its frame.
    const int left = list_->mapTo(parentWidget(), QPoint(0, 0)).x() - x() + list_->frameWidth() + list_->TextIndent();
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int x = left + (i < static_cast<qsizetype>(columns.size()) ? columns[i] : columns.back());
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, words[i]);
    }
}

} // namespace tolmar
