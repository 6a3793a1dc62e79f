// The desktop print command: a listing printed into a PDF file reads back as the
// listing's lines, in pages; Cancel in the real print dialog writes nothing.
#include "listing_test_support.h"

#include "app/listing/pagination.h"
#include "app/listing/printcommand.h"
#include "app/qtui.h"
#include "tests/support/every_function.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace tolmar::test {
namespace {

// The Qt printer with the user's choice given instead of asked for.
class ChosenPages : public listing::QtListingPrinter {
public:
    ChosenPages(QPrinter& printer, listing::PrintChoice choice) : QtListingPrinter(nullptr, printer), choice_(choice) {}
    std::optional<listing::PrintChoice> ChoosePages() override { return choice_; }

private:
    listing::PrintChoice choice_;
};

QString Poppler(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

// Blanks as the PDF reader may space them: runs of blanks count as one.
std::string Squeezed(const std::string& text)
{
    std::istringstream words(text);
    std::string word, out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

class PdfListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        app_ = NewApplication();
        MakeEveryFunctionApp(*app_);
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdf());
    }
    QString pdf() const { return dir_.filePath(QStringLiteral("listing.pdf")); }
    std::string application() const { return FromQt(dir_.filePath(QStringLiteral("EVERY.tlq"))); }

    QTemporaryDir dir_;
    std::unique_ptr<Application> app_;
    QPrinter printer_{QPrinter::HighResolution};
    RecordingView view_;
};

TEST_F(PdfListing, HoldsEveryListingLineInPagesOfSixty)
{
    ChosenPages device(printer_, {});
    listing::PrintListing(*app_, view_, application(), device);
    ASSERT_TRUE(view_.messages.shown.empty()) << view_.messages.shown.front().text;

    const std::vector<std::string> listing = ListingOf(*app_);
    const std::size_t pages = (listing.size() - 4 + 59) / 60;
    EXPECT_TRUE(Poppler(QStringLiteral("pdfinfo"), {pdf()}).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));

    // Every body line, in order, each on a line of the PDF's text of its own.
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
    std::vector<std::string> pdfLines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        const std::string s = Squeezed(FromQt(line.remove(QLatin1Char('\f'))));
        if (!s.empty())
            pdfLines.push_back(s);
    }
    std::size_t at = 0;
    for (std::size_t k = 4; k < listing.size(); ++k) {
        const std::string wanted = Squeezed(listing[k]);
        if (wanted.empty())
            continue;
        while (at < pdfLines.size() && pdfLines[at] != wanted)
            ++at;
        ASSERT_LT(at, pdfLines.size()) << "listing line " << k + 1 << " not in the PDF: " << wanted;
    }
    // A fixed pitch keeps the columns: the arrows of Wait for Key's labels stand in one.
    std::set<qsizetype> arrowColumns;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.contains(QRegularExpression(QStringLiteral("^\\s+(\\d|#|\\*|[A-DHU]|T/E)=\\s+L"))))
            arrowColumns.insert(line.indexOf(QStringLiteral("->")));
    }
    EXPECT_EQ(arrowColumns.size(), 1u);

    EXPECT_NE(text.indexOf(QStringLiteral("Page No. 001")), -1);
    EXPECT_NE(text.indexOf(QStringLiteral("Page No. %1").arg(pages, 3, 10, QLatin1Char('0'))), -1);
}

TEST_F(PdfListing, ARangeBeyondTheListingMakesNoFile)
{
    ChosenPages device(printer_, {50, 60, 1});
    listing::PrintListing(*app_, view_, application(), device);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("EVERY.TXT"))));
}

// The real dialog, closed with Cancel as soon as it shows.
TEST(PrintDialog, CancelWritesNothing)
{
    QTemporaryDir dir;
    auto app = NewApplication();
    MakeEveryFunctionApp(*app);
    RecordingView view;
    bool cancelled = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
            cancelled = true;
        }
    });
    closer.start(20);
    mnuPrint_Click(nullptr, *app, view, FromQt(dir.filePath(QStringLiteral("EVERY.tlq"))));
    closer.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(view.messages.shown.empty());
}

} // namespace
} // namespace tolmar::test
