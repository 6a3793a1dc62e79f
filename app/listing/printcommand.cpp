#include "printcommand.h"

#include "pagination.h"

#include "app/qtui.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tolmar {

void mnuPrint_Click(QWidget* parent, Application& app, EditorView& view, const std::string& filePath)
{
    QPrinter printer(QPrinter::HighResolution);
    listing::QtListingPrinter device(parent, printer);
    listing::PrintListing(app, view, filePath, device);
}

namespace listing {
namespace {

// Long listings have many pages; the range may name any of them.
constexpr int kHighestPage = 9999;
// Columns a printed line must get across the page: the page header and the usual
// parameter lines (a remark is 82 columns with the margin).
constexpr int kPageColumns = 100;
constexpr int kPrintedLinesPerPage = static_cast<int>(kPageHeaderLines + kBodyLinesPerPage);

} // namespace

QtListingPrinter::QtListingPrinter(QWidget* parent, QPrinter& printer) : parent_(parent), printer_(printer) {}

QtListingPrinter::~QtListingPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

std::optional<PrintChoice> QtListingPrinter::ChoosePages()
{
    QPrintDialog dialog(&printer_, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Printing to a file gives a PDF file of the listing.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, kHighestPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintChoice choice;
    if (printer_.printRange() == QPrinter::PageRange) {
        choice.firstPage = printer_.fromPage();
        choice.lastPage = printer_.toPage();
    }
    choice.copies = std::max(1, printer_.copyCount());
    // The copies are printed one after the other here; the printer must not repeat them.
    printer_.setCopyCount(1);
    return choice;
}

std::string QtListingPrinter::DateTimeText()
{
    return FromQt(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

bool QtListingPrinter::BeginDocument()
{
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        return false;
    }
    const QRectF area = printer_.pageRect(QPrinter::DevicePixel);
    lineStep_ = area.height() / kPrintedLinesPerPage;

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const int trial = std::max(1, static_cast<int>(lineStep_));
    font.setPixelSize(trial);
    const QFontMetricsF trialMetrics(font, &printer_);
    const qreal scale = std::min(lineStep_ / trialMetrics.lineSpacing(),
                                 area.width() / (trialMetrics.horizontalAdvance(QLatin1Char('M')) * kPageColumns));
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(trial * std::min<qreal>(scale, 1.0)))));
    painter_->setFont(font);
    ascent_ = QFontMetricsF(font, &printer_).ascent();
    y_ = 0;
    return true;
}

bool QtListingPrinter::NewPage()
{
    y_ = 0;
    return painter_ && printer_.newPage();
}

bool QtListingPrinter::PrintLine(const std::string& text)
{
    if (!painter_ || !painter_->isActive())
        return false;
    painter_->drawText(QPointF(0, y_ + ascent_), ToQt(text));
    y_ += lineStep_;
    return true;
}

bool QtListingPrinter::EndDocument()
{
    if (!painter_)
        return false;
    const bool ended = painter_->end();
    painter_.reset();
    return ended;
}

} // namespace listing
} // namespace tolmar
