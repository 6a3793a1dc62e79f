// The file error messages, the mapping of system errors onto them, and the operating
// system's files: a save replaces the old file only when the new one is whole.
#include "file_test_support.h"
#include "tests/support/every_function.h"

#include "app/model/fileerrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tolmar::test {
namespace {

TEST(FileErrors, SystemErrorsMapOntoTheNamedCodes)
{
    // Each system error is wrapped in std::generic_category, so the mapping is checked by its
    // portable errno value; several errors share one code, e.g. both ENOSPC and EDQUOT give
    // feDiskFull.
    const std::pair<int, FileErrorCode> cases[] = {
        {ENOSPC, feDiskFull}, {EDQUOT, feDiskFull}, {ENXIO, feDeviceUnavailable}, {ENODEV, feDeviceUnavailable},
        {ENOMEDIUM, feDeviceUnavailable}, {EROFS, fePermissionDenied}, {EIO, feDiskNotReady}, {EBUSY, feDiskNotReady},
        {ENOENT, fePathNotFound}, {ENOTDIR, fePathNotFound}, {EACCES, feNotNamed}, {EPERM, feNotNamed},
        {EISDIR, feNotNamed}, {ENAMETOOLONG, feNotNamed}};
    for (const auto& [error, code] : cases)
        EXPECT_EQ(FileErrorCodeOf({error, std::generic_category()}), code) << error;
    // A default-constructed error_code carries no error and must map to feNone rather than to any
    // named code.
    EXPECT_EQ(FileErrorCodeOf({}), feNone);
}

struct Message {
    int code;
    std::string text;
    MsgButtons buttons;
};

TEST(FileErrors, EachNamedErrorHasItsBoxAndAnswers)
{
    // Each expected box: the code passed to FileErrorMessage, its exact text with the "\r" breaks
    // it shows, and the buttons it offers.
    const Message messages[] = {
        {61, "Disk is full.\r\rInsert a new disk and try again.", MsgButtons::RetryCancel},
        {68, "There is no disk in the selected drive.\r\rInsert a disk and try again.", MsgButtons::RetryCancel},
        {70, "This disk is write-protected.\r\rRemove the write-protection or use another disk.", MsgButtons::Ok},
        {71, "Cannot read selected drive.\rMake sure that the drive door is closed and that the disk is formatted "
             "and free of errors.", MsgButtons::RetryCancel},
        {76, "Path do not exist.", MsgButtons::Ok}};
    for (const Message& m : messages) {
        SCOPED_TRACE(m.code);
        RecordingMessages sink;
        // The sink answers Retry to the first box and Cancel to the second, so two calls per code
        // exercise both answers of a Retry/Cancel box.
        sink.answers = {MsgResult::Retry, MsgResult::Cancel};
        const FileErrorAnswer first = FileErrorMessage(sink, "Change drive", m.code);
        const FileErrorAnswer second = FileErrorMessage(sink, "Change drive", m.code);
        ASSERT_EQ(sink.shown.size(), 2u);
        EXPECT_EQ(sink.shown[0].text, m.text);
        EXPECT_EQ(sink.shown[0].title, "Change drive");
        EXPECT_EQ(sink.shown[0].buttons, m.buttons);
        EXPECT_EQ(sink.shown[0].icon, MsgIcon::Exclamation);
        // An OK box gives up whatever the answer; Retry and Cancel decide otherwise.
        EXPECT_EQ(first, m.buttons == MsgButtons::Ok ? faGiveUp : faRetry);
        // The second box is answered Cancel, which gives up for either kind of box.
        EXPECT_EQ(second, faGiveUp);
    }
    RecordingMessages sink;
    // Codes outside the five listed above, feNotNamed among them, are left to the caller:
    // faNotMine comes back and no box appears.
    EXPECT_EQ(FileErrorMessage(sink, "Open", 53), faNotMine);
    EXPECT_EQ(FileErrorMessage(sink, "Open", feNotNamed), faNotMine);
    EXPECT_TRUE(sink.shown.empty());
}

TEST(FileErrors, PathErrorMessages)
{
    // Code, expected text and title; 76 and 380 share one box.
    const std::tuple<int, std::string, std::string> cases[] = {
        {68, "Disk do not exist for the defined path variable.", "Disk not found"},
        {76, "Path do not exist for the defined path variable.", "Path not found"},
        {380, "Path do not exist for the defined path variable.", "Path not found"}};
    for (const auto& [code, text, title] : cases) {
        RecordingMessages sink;
        // A path error box offers only OK, so PathErrorMessage gives up whenever it shows one.
        EXPECT_EQ(PathErrorMessage(sink, code), faGiveUp);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, text);
        EXPECT_EQ(sink.shown[0].title, title);
        EXPECT_EQ(sink.shown[0].buttons, MsgButtons::Ok);
    }
    RecordingMessages sink;
    // 71 has a box of its own in FileErrorMessage but none here, so PathErrorMessage declines it
    // without showing anything.
    EXPECT_EQ(PathErrorMessage(sink, 71), faNotMine);
    EXPECT_TRUE(sink.shown.empty());
}

// ---- The operating system's files ----

class OsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in the buffer with a unique name and creates the
        // folder, so each test works in an empty directory of its own that TearDown removes.
        char pattern[] = "/tmp/tolmar_files_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        MakeEveryFunctionApp(*app);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static Bytes Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // This overload takes no MemoryFiles, so it writes to the real file system; the range 0 to
    // LineCount - 1 saves every line.
    bool Save(const std::string& path) { return SaveFile(*app, view, path, true, 0, app->LineCount - 1); }

    std::string dir;
    std::unique_ptr<Application> app = std::make_unique<Application>();
    FakeView view;
};

TEST_F(OsFiles, SaveReplacesALongerFileWholeAndLeavesNothingBeside)
{
    const std::string path = dir + "/app.tlq";
    // The old file is far longer than the save, so any of its bytes left past the new end would
    // make Contents differ from SavedBytes.
    Write(path, Bytes(500000, 'x'));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(Save(path));
    EXPECT_EQ(Contents(path), SavedBytes(*app));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640)) << "the file keeps its permissions";
    // One entry only: whatever the save writes before replacing the file must not remain beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    std::string title = "Untitled", opened;
    auto again = NewApp();
    // Reading the file back shows the replaced file is a complete application, not only equal
    // bytes.
    ASSERT_TRUE(OpenFile(*again, view, title, opened, "app.tlq", path));
    EXPECT_EQ(again->LineCount, app->LineCount);
}

TEST_F(OsFiles, AMissingFolderIsReportedAndNothingIsWritten)
{
    // The folders along the path do not exist, so nothing is written and the box carries the
    // operation's title.
    EXPECT_FALSE(Save(dir + "/no/such/folder/app.tlq"));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, "Path do not exist.");
    EXPECT_EQ(view.shown()[0].title, "Save");
}

TEST_F(OsFiles, AReadOnlyFileIsNotReplaced)
{
    // Root ignores file permission bits, so the write would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const std::string path = dir + "/app.tlq";
    Write(path, {'o', 'l', 'd'});
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(Save(path));
    // The refused save leaves the old three bytes in place, and the box names the file before the
    // system's reason.
    EXPECT_EQ(Contents(path), (Bytes{'o', 'l', 'd'}));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, path + "\r\rPermission denied.");
}

TEST_F(OsFiles, OpeningAFolderGetsAPlainBox)
{
    std::string title = "Untitled", path;
    // A directory given as the file is refused with a plain box naming it, and the window title
    // stays as it was.
    EXPECT_FALSE(OpenFile(*app, view, title, path, "folder", dir));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].title, "Open");
    EXPECT_EQ(view.shown()[0].text, dir + "\r\rIs a directory.");
    EXPECT_EQ(title, "Untitled");
}

} // namespace
} // namespace tolmar::test
