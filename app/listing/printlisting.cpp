/*
 * Runs the Print command. It checks that a listing file name exists, asks the printer for pages
 * and copies, builds the listing and writes it to disk, then lays out the pages. It drives the
 * ListingPrinter through BeginDocument, NewPage before each page after the first, PrintLine for
 * each header and body line, and EndDocument. Disk steps report their own errors. Only a failed
 * print raises a message here.
 */
#include "printlisting.h"

#include "listingtext.h"
#include "pagination.h"

#include "app/model/appfile_shared.h"

namespace tolmar::listing {
namespace {

const std::string kPrintTitle = "Print";
const std::string kSaveTitle = "Save";

bool WriteListing(EditorView& view, FileSystem& files, const std::string& path, const std::string& text)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::unique_ptr<ReplacementFile> file;
    // Create, Write and Commit run in this order, each under RunFileStep with the Save title. The
    // && stops at the first step that fails, so Write and Commit never run on a file that was not
    // created.
    return RunFileStep(view, kSaveTitle, path, [&] { return files.Create(path, file); })
        && RunFileStep(view, kSaveTitle, path, [&] { return file->Write(bytes); })
        && RunFileStep(view, kSaveTitle, path, [&] { return file->Commit(); });
}

bool PrintPage(ListingPrinter& printer, const ListingPage& page, const std::vector<std::string>& listing)
{
    // The header's date and time are asked of the printer again for each page printed.
    for (const std::string& line : PageHeader(page.number, printer.DateTimeText(), listing)) {
        if (!printer.PrintLine(line))
            return false;
    }
    for (const std::string& line : page.body) {
        if (!printer.PrintLine(line))
            return false;
    }
    return true;
}

// A new page is asked for before every page but the first one printed.
bool PrintPages(ListingPrinter& printer, const std::vector<ListingPage>& pages, const std::vector<std::string>& listing)
{
    if (!printer.BeginDocument())
        return false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The short-circuit skips NewPage for the first page, and skips PrintPage when NewPage is
        // refused.
        if ((p > 0 && !printer.NewPage()) || !PrintPage(printer, pages[p], listing)) {
            // What was sent is ended as a document, so the printer is free again.
            printer.EndDocument();
            return false;
        }
    }
    // The document's result is that of EndDocument once every page went through.
    return printer.EndDocument();
}

} // namespace

void PrintListing(Application& app, EditorView& view, const std::string& filePath, ListingPrinter& printer,
                  FileSystem& files)
{
    const std::string listingFile = ListingFileName(filePath);
    // This is checked before the dialog, so an unsaved application never shows the print dialog.
    if (listingFile.empty()) {
        view.ShowMessage("Save the application before printing its listing.", kPrintTitle, MsgButtons::Ok,
                         MsgIcon::Exclamation);
        return;
    }
    const std::optional<PrintChoice> choice = printer.ChoosePages();
    if (!choice)
        return;

    // Keeps the busy state from here to every return below, through the writing and the printing.
    BusyGuard busy(view);
    const std::vector<std::string> listing = MakeListing(app, filePath, printer.DateTimeText());
    // A failed write was already reported by its file step, so the command stops quietly and
    // nothing is printed.
    if (!WriteListing(view, files, listingFile, ListingFileText(listing)))
        return;

    const std::vector<ListingPage> pages
        = PaginateListing(listing, PageRangeOf(choice->firstPage, choice->lastPage), choice->copies);
    // A range beyond the listing prints nothing, not even an empty document.
    if (pages.empty())
        return;
    // The listing file was already written at this point, so the message can point to it.
    if (!PrintPages(printer, pages, listing)) {
        view.ShowMessage("The listing could not be printed.\r\rIt is kept in " + listingFile + ".", kPrintTitle,
                         MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

} // namespace tolmar::listing
