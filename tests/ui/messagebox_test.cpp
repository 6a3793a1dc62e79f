// The message boxes of the program as the user sees them.
#include "app/qtui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace tolmar::test {
namespace {

// Shows one box through the program's message sink and returns its width on the screen.
int ShownWidth(const std::string& text, const std::string& title)
{
    int width = -1;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        width = box->width();
        box->accept();
    });
    QtMessageSink sink;
    sink.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
    return width;
}

TEST(MessageBoxTest, ShortTextUnderLongTitleLeavesTheWholeTitleVisible)
{
    struct Case {
        std::string text, title;
    };
    const Case cases[] = {
        {"Successfully compilation...", "Compile Information"},
        {"Label 'x' not found in line 1", "Compilation Error - GetLineNo"},
        {"Ok", "Database table name add error"},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const Case& c : cases) {
        // Room for the caption drawn bold plus the window icon and three frame buttons.
        const int needed = metrics.horizontalAdvance(QString::fromLatin1(c.title.c_str())) + 4 * metrics.height();
        EXPECT_GE(ShownWidth(c.text, c.title), needed) << c.title;
    }
}

TEST(MessageBoxTest, LongTextKeepsItsOwnWidth)
{
    const std::string text(300, 'w');
    const int width = ShownWidth(text, "T");
    const QFontMetrics metrics(QApplication::font());
    EXPECT_GT(width, metrics.horizontalAdvance(QStringLiteral("w")) * 40);
}

// A short text must not make the box so narrow that the window manager cuts its title.
TEST(MessageBoxes, AreWideEnoughForTheirTitle)
{
    const int shortTitle = ShownWidth("Successfully compilation...", "X");
    const int longTitle = ShownWidth("Successfully compilation...", "Compile Information Compile Information");
    ASSERT_GT(shortTitle, 0);
    EXPECT_GT(longTitle, shortTitle);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Beside the bold title the bar holds an icon and three buttons.
    const QFontMetrics metrics(bold);
    EXPECT_GE(longTitle, metrics.horizontalAdvance("Compile Information Compile Information") + 5 * metrics.height());
}

} // namespace
} // namespace tolmar::test
