#pragma once
// The Print command: asks for pages and copies, writes the listing file next to the
// application file, and prints it in pages. The print dialog and the printer are
// behind ListingPrinter, so the command runs and is tested without either.
#include "app/model/application.h"
#include "app/model/editorview.h"
#include "app/model/filesystem.h"

#include <optional>
#include <string>

namespace tolmar::listing {

struct PrintChoice {
    int firstPage = 0; // as the dialog gives them; 0 and 0 for all pages
    int lastPage = 0;
    int copies = 1;
};

// The platform's print dialog and printer: print a line, new page, end of document.
class ListingPrinter {
public:
    virtual ~ListingPrinter() = default;
    // Shows the print dialog; nothing when the user cancels it.
    virtual std::optional<PrintChoice> ChoosePages() = 0;
    // The current date and time in the user's short form.
    virtual std::string DateTimeText() = 0;
    // Each returns false when the printer refused; the printing then ends.
    virtual bool BeginDocument() = 0;
    virtual bool NewPage() = 0;
    virtual bool PrintLine(const std::string& text) = 0;
    virtual bool EndDocument() = 0;
};

// The whole command. Nothing is written or printed when the dialog is cancelled or the
// application has never been saved. The listing file takes the place of an earlier one
// only when it is written whole; disk errors are shown under "Save" with Retry where it
// helps, and a listing that cannot be written is not printed. Of the application only
// the working records change.
void PrintListing(Application& app, EditorView& view, const std::string& filePath, ListingPrinter& printer,
                  FileSystem& files = OsFileSystem());

} // namespace tolmar::listing
