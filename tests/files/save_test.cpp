// Writing application files: the layout, whole and part files, and failed saves.
#include "file_test_support.h"
#include "tests/support/every_function.h"

#include "app/model/image.h"
#include "app/model/searches.h"

#include <gtest/gtest.h>

namespace tolmar::test {
namespace {

// Copies n bytes from offset into a string, so fixed-width fields can be compared whole with their
// NULs and blanks; offset + n must stay inside b.
std::string At(const Bytes& b, std::size_t offset, std::size_t n) { return {b.begin() + offset, b.begin() + offset + n}; }
// Reads the two-byte integer at offset with GetInteger; LongAt below does the same for four bytes
// with GetLong.
std::int16_t IntAt(const Bytes& b, std::size_t offset) { return GetInteger(b.data() + offset); }
std::int32_t LongAt(const Bytes& b, std::size_t offset) { return GetLong(b.data() + offset); }

// An application with no lines saves as the fixed header block alone, 84009 bytes, whose last two
// bytes at 84007 are the line count 0.
TEST(SaveLayout, EmptyApplicationIsTheHeaderBlockAlone)
{
    auto app = NewApp();
    const Bytes b = SavedBytes(*app);
    ASSERT_EQ(b.size(), 84009u);
    // Five bytes of version text with its NUL, then at offset 5 a two-byte compiled flag, 0 here.
    EXPECT_EQ(At(b, 0, 5), std::string("3.10\0", 5));
    EXPECT_EQ(IntAt(b, 5), 0);
    // Offset 7 starts the variable declarations, 32 bytes each: a four-byte type, which reads -1
    // for an unused entry, then a 28-byte name.
    EXPECT_EQ(LongAt(b, 7), -1);
    EXPECT_EQ(At(b, 11, 28), Field("", 28));
    EXPECT_EQ(IntAt(b, 84007), 0);
}

TEST(SaveLayout, DeclarationsStandAtTheirOffsets)
{
    auto app = NewApp();
    // With Compiled set, the flag at offset 5 is written as -1.
    app->Compiled = true;
    app->PrgHdr_Variable[3] = {dtDouble, FixedText<28>::of("Amount")};
    app->PathVar(3, 3) = {FixedText<260>::of("/voice"), FixedText<28>::of("Prompts")}; // type D, slot 3
    app->PrgHdr_DBTable[2].Name.set("Orders");
    app->PrgHdr_DBTable[2].Field[5] = app->PrgHdr_Variable[3];

    const Bytes b = SavedBytes(*app);
    EXPECT_EQ(IntAt(b, 5), -1);
    // Variable i starts at 7 + 32 * i, so entry 3 is at 103 and its name four bytes later at 107.
    EXPECT_EQ(LongAt(b, 7 + 32 * 3), dtDouble);
    EXPECT_EQ(At(b, 7 + 32 * 3 + 4, 28), Field("Amount", 28));
    // Path entries start at 16007 and take 288 bytes, a 260-byte path then a 28-byte name, with
    // five types per slot; entry 18 starts at 16007 + 5184 = 21191.
    const std::size_t path = 16007 + 288 * 18; // entry 3 + 5 x 3, the 19th in the file
    EXPECT_EQ(At(b, path, 260), Field("/voice", 260));
    EXPECT_EQ(At(b, path + 260, 28), Field("Prompts", 28));
    // Tables start at 44807 and take 784 bytes: a 16-byte name, then 24 field declarations of 32
    // bytes laid out like variables; table 2 starts at 46375.
    const std::size_t table = 44807 + 784 * 2;
    EXPECT_EQ(At(b, table, 16), Field("Orders", 16));
    // Field 5 sits 16 + 32 * 5 = 176 bytes into its table and holds the declaration copied from
    // variable 3.
    EXPECT_EQ(LongAt(b, table + 16 + 32 * 5), dtDouble);
    EXPECT_EQ(At(b, table + 16 + 32 * 5 + 4, 28), Field("Amount", 28));
}

// Fixture whose application is filled by MakeEveryFunctionApp before each test; files keeps
// written files in memory by name, and view records what the save reports.
class EveryFunction : public ::testing::Test {
protected:
    void SetUp() override { MakeEveryFunctionApp(*app); }
    // The application is allocated as the member is initialised, before SetUp fills it.
    std::unique_ptr<Application> app = std::make_unique<Application>();
    MemoryFiles files;
    FakeView view;
};

TEST_F(EveryFunction, FileSizeAndLineRecordsFollowTheLines)
{
    const Bytes b = SavedBytes(*app);
    const int lines = app->LineCount;
    std::size_t records = 0;
    for (int i = 0; i < lines; ++i)
        records += FuncRecLen(app->Lines[i].FuncNo);
    // Each line adds a 180-byte text and a 35-byte image, 215 bytes, plus a record whose length
    // FuncRecLen gives by function number; 10 lines with 400 record bytes make 84009 + 2150 + 400
    // = 86559.
    ASSERT_EQ(b.size(), 84009u + 215u * lines + records);
    EXPECT_EQ(IntAt(b, 84007), lines);

    // All texts come first from 84009, so the first line image follows lines × 180 bytes of text.
    std::size_t at = 84009 + 180u * lines;
    for (int i = 0; i < lines; ++i) {
        SCOPED_TRACE(i);
        std::string text(app->ListItems[i]);
        // Shorter texts are padded with blanks to the 180-byte field.
        text.resize(180, ' ');
        EXPECT_EQ(At(b, 84009 + 180u * i, 180), text);
        // Each image is followed directly by the raw bytes of that line's parameter buffer, so
        // records vary in length and at moves on by 35 + n.
        EXPECT_EQ(At(b, at, 35), std::string(reinterpret_cast<const char*>(ImageOf(app->Lines[i]).data()), 35));
        const std::size_t n = FuncRecLen(app->Lines[i].FuncNo);
        EXPECT_EQ(0, std::memcmp(b.data() + at + 35, app->FuncParmBuffer[i].data(), n));
        at += 35 + n;
    }
}

TEST_F(EveryFunction, SaveOpenSaveIsByteIdentical)
{
    app->Compiled = true;
    const Bytes first = SavedBytes(*app);
    // The first save is placed where OpenFile reads it.
    files.files["every.tlq"] = first;
    auto reopened = NewApp();
    std::string title = "Untitled", path;
    ASSERT_TRUE(OpenFile(*reopened, view, title, path, "every.tlq", "every.tlq", files));
    // Saving the reopened application must reproduce the first save byte for byte, compiled flag
    // included.
    EXPECT_EQ(SavedBytes(*reopened), first);
    EXPECT_TRUE(reopened->Compiled);

    // Loaded texts come back as full 180-byte fields, so the expected state pads them the same way
    // before comparing.
    AppState expected = StateOf(*app);
    for (std::string& item : expected.ListItems)
        item.resize(180, ' ');
    EXPECT_EQ(StateOf(*reopened), expected);
}

TEST_F(EveryFunction, WholeSaveClearsChangedAndHeadsTheRecentFiles)
{
    app->Changed = true;
    ASSERT_TRUE(SaveFile(*app, view, "a.tlq", true, 0, app->LineCount - 1, files));
    EXPECT_FALSE(app->Changed);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "recent a.tlq"), 1);
    EXPECT_FALSE(view.busy);
}

TEST(SaveLayout, ListTextsAreCutOrPaddedTo180)
{
    auto app = NewApp();
    // 204 characters, of which the field keeps only the first 180.
    const std::string longText = "0000" + std::string(200, 'x');
    AppendLine(*app, 4, "");
    AppendLine(*app, 4, "");
    app->ListItems.Set(0, longText);
    // Ten characters, so 170 blanks follow in the field.
    app->ListItems.Set(1, "0001\tshort");
    const Bytes b = SavedBytes(*app);
    EXPECT_EQ(At(b, 84009, 180), longText.substr(0, 180));
    EXPECT_EQ(At(b, 84009 + 180, 180), "0001\tshort" + std::string(170, ' '));
}

// ---- Save Part As ----

class PartFile : public EveryFunction {
protected:
    // Saves lines first to last as a part, flag false, into part.tlq and returns the written
    // bytes; files.files.at throws if nothing was written.
    Bytes SavePart(int first, int last)
    {
        EXPECT_TRUE(SaveFile(*app, view, "part.tlq", false, first, last, files));
        return files.files.at("part.tlq");
    }
    // Lists the trimmed names of the declarations whose type is not dtEmpty, scanning every one of
    // the kMaxVariables slots in file order.
    std::vector<std::string> VariableNames(const Bytes& b)
    {
        std::vector<std::string> names;
        for (int i = 0; i < kMaxVariables; ++i) {
            if (LongAt(b, 7 + 32 * i) != dtEmpty)
                names.push_back(RTrimZ(At(b, 7 + 32 * i + 4, 28)));
        }
        return names;
    }
    // Name of path entry typeIndex + 5 * slot; type 1 in slot 1 is entry 6, whose name starts at
    // 16007 + 1728 + 260 = 17995.
    std::string PathName(const Bytes& b, int typeIndex, int slot)
    {
        return RTrimZ(At(b, 16007 + 288 * (typeIndex + 5 * slot) + 260, 28));
    }
};

TEST_F(PartFile, CarriesUsedAndTableBoundVariablesPackedInApplicationOrder)
{
    // Trim, Len and the three substring lines use Text, Name, Digits and Counter; Amount
    // and Number come along because the table binds them.
    const int first = LineOfFunction(*app, 44), last = LineOfFunction(*app, 48);
    const Bytes b = SavePart(first, last);
    EXPECT_EQ(VariableNames(b), (std::vector<std::string>{"Amount", "Counter", "Digits", "Name", "Number", "Text"}));
    // Kept declarations are packed into the first slots, so after the six names every slot must
    // equal an empty variable's 32-byte image.
    for (int i = 6; i < kMaxVariables; ++i)
        ASSERT_EQ(At(b, 7 + 32 * i, 32), std::string(reinterpret_cast<const char*>(ImageOf(EmptyVariable).data()), 32));
    // The 39200 bytes from 44807, 50 tables of 784, must match the whole save exactly.
    EXPECT_EQ(At(b, 44807, 39200), At(SavedBytes(*app), 44807, 39200)) << "every table is carried";
}

TEST_F(PartFile, WithoutTablesOnlyVariablesTheLinesUse)
{
    // With every table cleared, only the operands of the saved lines pull variables in.
    app->PrgHdr_DBTable.fill(DBTable{});
    const int line = LineOfFunction(*app, 45); // Len String: Digits and Name
    EXPECT_EQ(VariableNames(SavePart(line, line)), (std::vector<std::string>{"Digits", "Name"}));
}

TEST_F(PartFile, RenumbersItsTextsAndCountsItsLines)
{
    const int first = 5, last = 7;
    const Bytes b = SavePart(first, last);
    // Three lines, 5 to 7, are saved, so the count at 84007 is 3.
    EXPECT_EQ(IntAt(b, 84007), 3);
    for (int k = 0; k < 3; ++k) {
        std::string original(app->ListItems[first + k]);
        original.resize(180, ' ');
        // Each text's first four characters become Number4 of its position in the part, 0 to 2,
        // and the rest of the 180-byte field is kept.
        EXPECT_EQ(At(b, 84009 + 180 * k, 180), Number4(k) + original.substr(4));
    }
}

TEST_F(PartFile, APartFromLineZeroKeepsItsTexts)
{
    const Bytes b = SavePart(0, 1);
    EXPECT_EQ(At(b, 84009, 180).substr(0, app->ListItems[0].size()), app->ListItems[0]);
}

TEST_F(PartFile, CarriesPathVariablesByTypeAndName)
{
    // A voice folder in slot 1 used by Delete File, and a message folder of the same name
    // that no line uses under type B.
    app->PathVar(3, 1) = {FixedText<260>::of("/voice2"), FixedText<28>::of("Voice2")};
    app->PathVar(1, 1) = {FixedText<260>::of("/msg2"), FixedText<28>::of("Voice2")};
    const int line = LineOfFunction(*app, 51);
    // The record is edited through the working copy: LoadFuncParm reads line's buffer into it, the
    // field is changed, and UpdateFuncParm writes it back; without that last step the saved buffer
    // would stay as it was.
    LoadFuncParm(*app, line);
    app->WorkingParm<FileCheckParm>(51).PathVar.set("Voice2");
    UpdateFuncParm(*app, line, 51);

    // A path entry is kept only where a saved line uses that name under that type: Voice2 survives
    // under D but not B, and the unused types A and E stay empty.
    const Bytes b = SavePart(LineOfFunction(*app, 49), line); // Check Path B MsgDir, Check File D VoiceDir
    EXPECT_EQ(PathName(b, 1, 0), "MsgDir");
    EXPECT_EQ(PathName(b, 1, 1), "") << "Voice2 is used only as a voice folder";
    EXPECT_EQ(PathName(b, 3, 0), "VoiceDir");
    EXPECT_EQ(PathName(b, 3, 1), "Voice2");
    EXPECT_EQ(PathName(b, 0, 0), "");
    EXPECT_EQ(PathName(b, 4, 0), "");
}

TEST_F(PartFile, IsNeverCompiledAndLeavesChanged)
{
    // Although the application is compiled, a part file's flag at 5 is 0, the application's own
    // Changed and Compiled are left alone, and the part file still joins the recent list once.
    app->Compiled = true;
    app->Changed = true;
    const Bytes b = SavePart(2, 4);
    EXPECT_EQ(IntAt(b, 5), 0);
    EXPECT_TRUE(app->Changed);
    EXPECT_TRUE(app->Compiled);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "recent part.tlq"), 1);
}

TEST_F(PartFile, NoSelectedLineWritesNothing)
{
    // A first line of -1 means nothing is selected: the call returns false before any file is
    // written or event reported.
    EXPECT_FALSE(SaveFile(*app, view, "part.tlq", false, -1, 0, files));
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(view.events.empty());
}

TEST(SaveErrors, AFunctionWithoutRecordIsAnInternalError)
{
    auto app = NewApp();
    AppendLine(*app, 4, "");
    // Function 35 has no record, so the save stops with a program error whose text, double blank
    // included, is compared exactly, and no file is left.
    app->Lines[0].FuncNo = 35;
    MemoryFiles files;
    FakeView view;
    EXPECT_EQ(ProgramErrorOf([&] { SaveFile(*app, view, "x.tlq", true, 0, 0, files); }),
              "Illegal Function Number  35 in Global SaveFile.");
    EXPECT_TRUE(files.files.empty());
}

// ---- Failed saves: the answers of the error box, and the old file intact ----

struct FailedSave {
    const char* name;
    // File step at which MemoryFiles fails, and the error it reports there.
    Step step;
    std::errc error;
    // Answers queued for the message box in order; empty where the box has only OK.
    std::vector<MsgResult> answers;
    // Whether SaveFile must return true, which happens only after a Retry succeeds.
    bool written;
    std::string text; // the beginning of the box's text
    MsgButtons buttons;
};

class SaveFailure : public ::testing::TestWithParam<FailedSave> {};

TEST_P(SaveFailure, AnswersDecideAndTheOldFileStays)
{
    const FailedSave& c = GetParam();
    auto app = NewApp();
    MakeEveryFunctionApp(*app);
    app->Changed = true;
    MemoryFiles files;
    // A file already present that a failed save must leave untouched.
    const Bytes old = {'o', 'l', 'd'};
    files.files["app.tlq"] = old;
    // The Retry cases rely on the retried attempt getting past the injected failure, since only
    // one box may be shown.
    files.Fail(c.step, c.error);
    FakeView view;
    view.messages.answers.assign(c.answers.begin(), c.answers.end());

    EXPECT_EQ(SaveFile(*app, view, "app.tlq", true, 0, app->LineCount - 1, files), c.written);
    // Exactly one box, titled Save; only the start of its text is checked, as some texts continue
    // past the part given.
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].title, "Save");
    EXPECT_EQ(view.shown()[0].text.substr(0, c.text.size()), c.text);
    EXPECT_EQ(view.shown()[0].buttons, c.buttons);
    // The busy state must be off while the box waits for an answer and after the save returns.
    EXPECT_FALSE(view.busyWhenLastMessageShown);
    EXPECT_FALSE(view.busy);
    // A retried save leaves the same bytes a plain save writes and clears Changed; otherwise the
    // old bytes, Changed and the recent list stay as they were.
    if (c.written) {
        EXPECT_EQ(files.files["app.tlq"], SavedBytes(*app));
        EXPECT_FALSE(app->Changed);
    } else {
        EXPECT_EQ(files.files["app.tlq"], old);
        EXPECT_TRUE(app->Changed);
        EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "recent app.tlq"), 0);
    }
}

// Named errors offer Retry and Cancel where the disk can be set right and OK otherwise;
// permission_denied has no text of its own and shows the file name with the system's message. Even
// a failure at Commit must keep the old file. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Answers, SaveFailure, ::testing::Values(
    FailedSave{"FullDiskRetry", Step::Write, std::errc::no_space_on_device, {MsgResult::Retry}, true,
               "Disk is full.\r\rInsert a new disk and try again.", MsgButtons::RetryCancel},
    FailedSave{"FullDiskCancel", Step::Write, std::errc::no_space_on_device, {MsgResult::Cancel}, false,
               "Disk is full.", MsgButtons::RetryCancel},
    FailedSave{"NoDiskRetry", Step::Create, std::errc::no_such_device, {MsgResult::Retry}, true,
               "There is no disk in the selected drive.", MsgButtons::RetryCancel},
    FailedSave{"NotReadyAtTheEndRetry", Step::Commit, std::errc::io_error, {MsgResult::Retry}, true,
               "Cannot read selected drive.\rMake sure", MsgButtons::RetryCancel},
    FailedSave{"NotReadyCancel", Step::Commit, std::errc::io_error, {MsgResult::Cancel}, false,
               "Cannot read selected drive.", MsgButtons::RetryCancel},
    FailedSave{"WriteProtected", Step::Create, std::errc::read_only_file_system, {}, false,
               "This disk is write-protected.\r\rRemove the write-protection or use another disk.", MsgButtons::Ok},
    FailedSave{"MissingFolder", Step::Create, std::errc::no_such_file_or_directory, {}, false,
               "Path do not exist.", MsgButtons::Ok},
    FailedSave{"NotNamedGetsAPlainBox", Step::Create, std::errc::permission_denied, {}, false,
               "app.tlq\r\rPermission denied.", MsgButtons::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolmar::test
