// The Print command with a recording printer: what is written, what is printed, and
// what happens on Cancel, on an application never saved and on write and printer errors.
#include "listing_test_support.h"

#include "app/listing/pagination.h"
#include "app/listing/printlisting.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tolmar::test {
namespace {

namespace fs = std::filesystem;
using listing::ListingFileText;
using listing::MakeListing;
using listing::PrintChoice;

// Records the printer calls as "begin", "new", "end" and the printed lines themselves.
class RecordingPrinter : public listing::ListingPrinter {
public:
    // An empty optional stands for Cancel in the print dialog.
    std::optional<PrintChoice> choice = PrintChoice{};
    int dialogs = 0;
    bool refuseBegin = false;
    // NewPage decrements this before comparing it with 0. A value of 2 fails the second call. The
    // default 0 goes negative at once and never fails.
    int refuseNewPageAt = 0; // the n-th new page fails
    std::vector<std::string> calls;

    std::optional<PrintChoice> ChoosePages() override
    {
        ++dialogs;
        return choice;
    }
    std::string DateTimeText() override { return kTestDate; }
    bool BeginDocument() override
    {
        calls.push_back("begin");
        return !refuseBegin;
    }
    bool NewPage() override
    {
        calls.push_back("new");
        return --refuseNewPageAt != 0;
    }
    bool PrintLine(const std::string& text) override
    {
        calls.push_back(text);
        return true;
    }
    bool EndDocument() override
    {
        calls.push_back("end");
        return true;
    }
};

// Each test gets its own temporary folder and an application holding a line of every function.
class PrintCommand : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        app_ = NewApplication();
        MakeEveryFunctionApp(*app_);
    }

    void Print(const fs::path& applicationFile) { listing::PrintListing(*app_, view_, applicationFile.string(), printer_); }
    std::size_t Count(const std::string& call) const { return static_cast<std::size_t>(std::count(printer_.calls.begin(), printer_.calls.end(), call)); }

    std::unique_ptr<Application> app_;
    RecordingView view_;
    RecordingPrinter printer_;
};

TEST_F(PrintCommand, CancelInThePrintDialogWritesAndPrintsNothing)
{
    printer_.choice.reset();
    Print(dir_ / "APP.tlq");
    EXPECT_EQ(printer_.dialogs, 1);
    // An empty folder shows that no listing file was written.
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(printer_.calls.empty());
    EXPECT_TRUE(view_.messages.shown.empty());
}

TEST_F(PrintCommand, AnApplicationNeverSavedIsNotListed)
{
    // An empty path stands for an application never saved. No dialog is shown, and a single
    // message titled "Print" is shown.
    Print("");
    EXPECT_EQ(printer_.dialogs, 0);
    EXPECT_TRUE(printer_.calls.empty());
    ASSERT_EQ(view_.messages.shown.size(), 1u);
    EXPECT_EQ(view_.messages.shown[0].title, "Print");
}

// The file is written next to the application and printed page by page, a new page
// before every page but the first, the page headers numbered.
TEST_F(PrintCommand, WritesTheListingFileAndPrintsItInPages)
{
    const fs::path application = dir_ / "APP.tlq";
    // Printing neither clears the Changed flag nor compiles the application.
    app_->Changed = true;
    Print(application);
    EXPECT_TRUE(app_->Changed);
    EXPECT_FALSE(app_->Compiled);

    const std::vector<std::string> listing = MakeListing(*app_, application.string(), kTestDate);
    EXPECT_EQ(ReadBytes(dir_ / "APP.TXT"), ListingFileText(listing));

    // Body lines rounded up to whole pages of 60; for example, 181 body lines give 4 pages.
    const std::size_t pages = (listing.size() - 4 + 59) / 60;
    ASSERT_GE(pages, 4u);
    EXPECT_EQ(printer_.calls.front(), "begin");
    EXPECT_EQ(printer_.calls.back(), "end");
    EXPECT_EQ(Count("begin"), 1u);
    EXPECT_EQ(Count("new"), pages - 1);
    // begin and end, one new before each page after the first, four header lines per page, and one
    // call for each body line.
    EXPECT_EQ(printer_.calls.size(), 2 + (pages - 1) + pages * 4 + (listing.size() - 4));
    EXPECT_EQ(printer_.calls[1].substr(64), "Page No. 001");
    EXPECT_EQ(printer_.calls[2], "    File Name: " + application.string());
    // calls[0] is begin, calls[1] to calls[4] are page 1's header, and the body starts at
    // calls[5]. After 60 body lines, calls[65] is the new page, page 2's header fills calls[66] to
    // calls[69], and listing[64] follows at calls[70].
    EXPECT_EQ(printer_.calls[5], "    " + listing[4]);
    EXPECT_EQ(printer_.calls[65], "new");
    EXPECT_EQ(printer_.calls[66].substr(64), "Page No. 002");
    EXPECT_EQ(printer_.calls[70], "    " + listing[64]);
    EXPECT_FALSE(view_.busy);
    EXPECT_GT(view_.busyCalls, 0);
    EXPECT_TRUE(view_.messages.shown.empty());
}

TEST_F(PrintCommand, PageRangeAndCopies)
{
    // Pages 2 to 3, two copies. A new page comes before every printed page but the first,
    // including the first page of the second copy.
    printer_.choice = PrintChoice{2, 3, 2};
    Print(dir_ / "APP.tlq");
    std::vector<std::string> numbers;
    for (const std::string& call : printer_.calls) {
        // Page header lines hold "Page No. " at column 64, with the number starting at column 73.
        if (call.size() > 64 && call.compare(64, 9, "Page No. ") == 0)
            numbers.push_back(call.substr(73));
        else if (call == "new" || call == "begin" || call == "end")
            numbers.push_back(call);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"begin", "002", "new", "003", "new", "002", "new", "003", "end"}));
}

TEST_F(PrintCommand, APageRangeBeyondTheListingStartsNoDocument)
{
    // The listing file is still written, but with no page in range the printer is never started.
    printer_.choice = PrintChoice{90, 95, 1};
    Print(dir_ / "APP.tlq");
    EXPECT_TRUE(fs::exists(dir_ / "APP.TXT"));
    EXPECT_TRUE(printer_.calls.empty());
}

TEST_F(PrintCommand, NeverOverwritesAnApplicationSavedWithATextName)
{
    const fs::path application = dir_ / "notes.txt";
    // notes.txt ends in "txt", so the listing goes to notes.txt.TXT and leaves the application's
    // bytes unchanged.
    std::ofstream(application) << "TLQ application bytes";
    Print(application);
    EXPECT_EQ(ReadBytes(application), "TLQ application bytes");
    EXPECT_TRUE(fs::exists(dir_ / "notes.txt.TXT"));
}

TEST_F(PrintCommand, ReplacesAnEarlierListing)
{
    // The new listing is far shorter than this file; an exact match shows the earlier contents
    // were replaced entirely, with no tail left behind.
    std::ofstream(dir_ / "APP.TXT") << std::string(100000, '~');
    Print(dir_ / "APP.tlq");
    EXPECT_EQ(ReadBytes(dir_ / "APP.TXT"), ListingFileText(MakeListing(*app_, (dir_ / "APP.tlq").string(), kTestDate)));
}

TEST_F(PrintCommand, AListingFileThatCannotBeWrittenIsReportedAndNotPrinted)
{
    // The "missing" folder does not exist, so the listing cannot be written. The message names the
    // path, carries the title "Save", and nothing is printed.
    Print(dir_ / "missing" / "APP.tlq");
    EXPECT_TRUE(printer_.calls.empty());
    ASSERT_EQ(view_.messages.shown.size(), 1u);
    EXPECT_EQ(view_.messages.shown[0].text, "Path do not exist.");
    EXPECT_EQ(view_.messages.shown[0].title, "Save");
    EXPECT_FALSE(view_.busy);
}

// The disk's files, with the first writes failing as a full disk would.
class FullDisk : public FileSystem {
public:
    // The number of writes still to fail. It is shared by reference with every file Create
    // returns, so a file created on a retry sees the count already used up.
    int failures = 1;
    std::error_code Size(const std::string& path, std::uintmax_t& size) override { return OsFileSystem().Size(path, size); }
    std::error_code Read(const std::string& path, std::size_t maxBytes, FileBytes& bytes) override
    {
        return OsFileSystem().Read(path, maxBytes, bytes);
    }
    std::error_code Create(const std::string& path, std::unique_ptr<ReplacementFile>& file) override
    {
        std::unique_ptr<ReplacementFile> real;
        const std::error_code error = OsFileSystem().Create(path, real);
        file = std::make_unique<Failing>(std::move(real), failures);
        return error;
    }

private:
    struct Failing : ReplacementFile {
        Failing(std::unique_ptr<ReplacementFile> real, int& failures) : real_(std::move(real)), failures_(failures) {}
        std::error_code Write(std::span<const std::uint8_t> bytes) override
        {
            // The count is decremented only while it is positive. With 1, the first write fails as
            // a full disk would and every later write goes to the real file.
            if (failures_ > 0 && failures_--)
                return std::make_error_code(std::errc::no_space_on_device);
            return real_->Write(bytes);
        }
        std::error_code Commit() override { return real_->Commit(); }
        std::unique_ptr<ReplacementFile> real_;
        int& failures_;
    };
};

TEST_F(PrintCommand, ADiskFullIsTriedAgainOnRetry)
{
    FullDisk disk;
    // One Retry answer: the first attempt fails, the retry writes the full listing, and printing
    // goes on.
    view_.messages.answers = {MsgResult::Retry};
    listing::PrintListing(*app_, view_, (dir_ / "APP.tlq").string(), printer_, disk);
    ASSERT_EQ(view_.messages.shown.size(), 1u);
    EXPECT_EQ(view_.messages.shown[0].text, "Disk is full.\r\rInsert a new disk and try again.");
    EXPECT_EQ(view_.messages.shown[0].title, "Save");
    EXPECT_EQ(ReadBytes(dir_ / "APP.TXT"), ListingFileText(MakeListing(*app_, (dir_ / "APP.tlq").string(), kTestDate)));
    EXPECT_FALSE(printer_.calls.empty());
}

TEST_F(PrintCommand, ADiskFullCancelledLeavesTheEarlierListingAndPrintsNothing)
{
    FullDisk disk;
    std::ofstream(dir_ / "APP.TXT") << "earlier listing";
    // Cancel leaves the earlier file unchanged. The directory check below shows that the
    // uncommitted replacement leaves no file of its own.
    view_.messages.answers = {MsgResult::Cancel};
    listing::PrintListing(*app_, view_, (dir_ / "APP.tlq").string(), printer_, disk);
    EXPECT_EQ(view_.messages.shown.size(), 1u);
    EXPECT_EQ(ReadBytes(dir_ / "APP.TXT"), "earlier listing");
    EXPECT_TRUE(printer_.calls.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "no half-written file is left";
}

TEST_F(PrintCommand, APrinterFailureEndsThePrintingWithAMessage)
{
    printer_.refuseBegin = true;
    Print(dir_ / "APP.tlq");
    // When BeginDocument is refused, nothing else is sent, not even end, and a message titled
    // "Print" is shown.
    EXPECT_EQ(printer_.calls, std::vector<std::string>{"begin"});
    ASSERT_EQ(view_.messages.shown.size(), 1u);
    EXPECT_EQ(view_.messages.shown[0].title, "Print");

    printer_ = RecordingPrinter{};
    // The second NewPage fails: printing stops after it, EndDocument is still called, and one
    // message is shown.
    printer_.refuseNewPageAt = 2;
    view_.messages.shown.clear();
    Print(dir_ / "APP.tlq");
    EXPECT_EQ(Count("new"), 2u);
    EXPECT_EQ(printer_.calls.back(), "end") << "what was sent is ended as a document";
    EXPECT_EQ(view_.messages.shown.size(), 1u);
}

} // namespace
} // namespace tolmar::test
