#pragma once
// The Print menu command on the desktop: the print dialog asks for pages and copies,
// and the listing goes to a QPrinter, on paper or into a PDF file.
#include "app/listing/printlisting.h"

#include <QtGlobal>

#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace tolmar {

// The click of the Print menu: the main window passes itself, the application, its
// view and the application's file path (empty while never saved).
void mnuPrint_Click(QWidget* parent, Application& app, EditorView& view, const std::string& filePath);

namespace listing {

// Prints in a fixed-pitch font sized so that a page header and 60 listing lines fill
// the printable height, so columns stay aligned and the page numbers stay true.
class QtListingPrinter : public ListingPrinter {
public:
    QtListingPrinter(QWidget* parent, QPrinter& printer);
    ~QtListingPrinter() override;

    std::optional<PrintChoice> ChoosePages() override;
    std::string DateTimeText() override;
    bool BeginDocument() override;
    bool NewPage() override;
    bool PrintLine(const std::string& text) override;
    bool EndDocument() override;

private:
    QWidget* parent_;
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    qreal lineStep_ = 0;
    qreal ascent_ = 0;
    qreal y_ = 0;
};

} // namespace listing
} // namespace tolmar
