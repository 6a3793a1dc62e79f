// The line list's columns: the widest label and function name that a line can hold show
// whole and apart from the next column, in whatever font the list is given.
#include "app/lineedit/keyfilters.h"
#include "app/linelist.h"
#include "app/model/appfile.h"
#include "app/model/nametables.h"
#include "every_function.h"
#include "fake_view.h"
#include "ui_support.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <functional>

namespace tolmar::test {
namespace {

struct FontCase {
    const char* name;
    std::function<QFont(const QFont& given)> font;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

// What a desktop may give the list: its own font as it comes, the same twice as large, a
// fixed-pitch font and a bold serif one.
const FontCase kFonts[] = {
    {"given", [](const QFont& given) { return given; }},
    {"twice_as_large",
     [](const QFont& given) {
         QFont f = given;
         f.setPointSizeF(given.pointSizeF() * 2);
         return f;
     }},
    {"fixed_pitch",
     [](const QFont&) {
         QFont f(QStringLiteral("DejaVu Sans Mono"), 11);
         f.setStyleHint(QFont::TypeWriter);
         return f;
     }},
    {"bold_serif", [](const QFont&) { return QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Bold); }},
};

// The character of the label set that the font draws widest.
char WidestLabelCharacter(const QFontMetricsF& metrics)
{
    char widest = 'A';
    for (int ch = 1; ch < 256; ++ch) {
        const char c = static_cast<char>(ch);
        if (IsNameCharacter(static_cast<unsigned char>(ch)) &&
            metrics.horizontalAdvance(QChar(QLatin1Char(c))) > metrics.horizontalAdvance(QChar(QLatin1Char(widest))))
            widest = c;
    }
    return widest;
}

// The function whose name the font draws widest.
int WidestFunction(const QFontMetricsF& metrics)
{
    int widest = 0;
    for (int funcNo = 0; funcNo < 56; ++funcNo) {
        if (metrics.horizontalAdvance(ToQt(Names().FuncName[funcNo].value())) >
            metrics.horizontalAdvance(ToQt(Names().FuncName[widest].value())))
            widest = funcNo;
    }
    return widest;
}

QImage Blank(const LineList& list)
{
    QImage image(list.ColumnPixels().back() + 300, QFontMetrics(list.font()).height() + 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The line as the list draws it.
QImage Drawn(LineList& list, int row)
{
    QImage image = Blank(list);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.state = QStyle::State_Enabled;
    option.rect = image.rect();
    option.font = list.font();
    option.widget = &list;
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
    return image;
}

// The line with each of its fields drawn whole from the start of its column.
QImage Uncut(const LineList& list, int row)
{
    QImage image = Blank(list);
    QPainter painter(&image);
    painter.setFont(list.font());
    painter.setPen(QColor(64, 64, 64));
    const std::vector<int> columns = list.ColumnPixels();
    const QStringList fields = list.item(row)->text().split(QLatin1Char('\t'));
    for (qsizetype f = 0; f < fields.size(); ++f) {
        const int x = list.TextIndent() + columns[static_cast<std::size_t>(f)];
        painter.drawText(QRect(x, 0, image.width() - x, image.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields[f]);
    }
    return image;
}

class LineListColumnsTest : public MainWindowTest, public ::testing::WithParamInterface<FontCase> {};

// A label of 15 capitals showed as "GOODBYEANDCL", running into the function name.
TEST_P(LineListColumnsTest, WidestLabelAndFunctionNameShowWholeBeforeTheNextColumn)
{
    auto* list = static_cast<LineList*>(w->lstEdit());
    list->setFont(GetParam().font(list->font()));
    const QFontMetricsF metrics(list->font());
    const int function = WidestFunction(metrics);
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    AppendLine(*app, function, std::string(kLabelLength, WidestLabelCharacter(metrics)));
    AppendLine(*app, function, "GOODBYEANDCLOSE");
    FakeView view;
    ASSERT_TRUE(SaveFile(*app, view, Path("columns.tlq"), true, 0, app->LineCount - 1));
    Open(Path("columns.tlq"));
    ASSERT_EQ(list->count(), 2);

    // Line number, label and function name each end a blank's width or more before the
    // next column starts; so do the header's words over them.
    const std::vector<int> columns = list->ColumnPixels();
    ASSERT_EQ(columns.size(), 4u);
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const auto fitsItsColumn = [&](const QString& text, std::size_t column) {
        return columns[column] + metrics.horizontalAdvance(text.trimmed()) + blank <= columns[column + 1];
    };
    for (int row = 0; row < list->count(); ++row) {
        const QStringList fields = list->item(row)->text().split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 4);
        for (std::size_t column = 0; column < 3; ++column)
            EXPECT_TRUE(fitsItsColumn(fields[static_cast<qsizetype>(column)], column))
                << FromQt(fields[static_cast<qsizetype>(column)]) << " from " << columns[column] << " to "
                << columns[column + 1];
        EXPECT_TRUE(Drawn(*list, row) == Uncut(*list, row)) << "line " << row << " is drawn cut";
    }
    const QStringList words =
        w->findChild<QLabel*>(QStringLiteral("lblBar"))->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(words.size(), 4);
    for (std::size_t column = 0; column < 3; ++column)
        EXPECT_TRUE(fitsItsColumn(words[static_cast<qsizetype>(column)], column));
}

INSTANTIATE_TEST_SUITE_P(Fonts, LineListColumnsTest, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolmar::test
