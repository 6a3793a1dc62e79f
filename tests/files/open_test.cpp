// Reading application files: refusals that leave everything as it was, and the upgrade
// of "3.08" and "3.09" files built here byte by byte from their layouts.
#include "file_test_support.h"
#include "tests/support/every_function.h"

#include "app/model/nametables.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolmar::test {
namespace {

// Common first line of every damage message; the reason follows the "\r".
const std::string kDamaged = "File x.tlq is damaged and cannot be read.\r";

// A small valid "3.10" file: two lines (Delay, Remark).
Bytes SmallFile()
{
    // Written by SavedBytes, so the offsets below follow the current layout.
    auto app = NewApp();
    app->PrgHdr_Variable[0] = {dtLong, FixedText<28>::of("Count")};
    AppendLine(*app, 4, "Start");
    AppendLine(*app, 13, "");
    return SavedBytes(*app);
}

// Offsets in SmallFile.
constexpr std::size_t kFirstLine = 84009 + 2 * 180;         // Delay's FuncLine
// The header is 84009 bytes and two 180-byte list texts follow, so the first FuncLine starts at
// 84369; a FuncLine is a 16-byte label, a 2-byte function number and a 17-byte name, 35 bytes, and
// Delay's record is 4, so the second starts 39 bytes later.
constexpr std::size_t kSecondLine = kFirstLine + 35 + 4;    // Remark's FuncLine

Bytes Patched(Bytes b, std::size_t at, std::vector<std::uint8_t> bytes)
{
    // Overwrites in place; the file keeps its length.
    std::copy(bytes.begin(), bytes.end(), b.begin() + at);
    return b;
}

struct Refusal {
    const char* name;
    std::function<void(MemoryFiles&)> file; // puts the file "x.tlq" (or none)
    std::string text;
    std::string title = "File Error";
    // The answers the message boxes get, in order; empty where the box offers only OK.
    std::vector<MsgResult> answers = {};
};

void Put(MemoryFiles& files, Bytes b) { files.files["x.tlq"] = std::move(b); }

class OpenRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(OpenRefusal, ShowsOneBoxAndChangesNothing)
{
    const Refusal& c = GetParam();
    auto app = std::make_unique<Application>();
    MakeEveryFunctionApp(*app);
    // Both flags are set so a refusal can be seen to leave them as they were.
    app->Changed = true;
    app->Compiled = true;
    const AppState before = StateOf(*app);
    MemoryFiles files;
    c.file(files);
    FakeView view;
    view.messages.answers.assign(c.answers.begin(), c.answers.end());
    std::string title = "current.tlq", path = "/apps/current.tlq";
    // Only AlreadyOpen asks to open the file named by the current title.
    const std::string opened = std::string(c.name) == "AlreadyOpen" ? "current.tlq" : "x.tlq";

    EXPECT_FALSE(OpenFile(*app, view, title, path, opened, "x.tlq", files));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, c.text);
    EXPECT_EQ(view.shown()[0].title, c.title);
    EXPECT_EQ(view.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(StateOf(*app), before);
    EXPECT_EQ(title, "current.tlq");
    EXPECT_EQ(path, "/apps/current.tlq");
    // The caption stays unset and no line refresh happens, so nothing of the refused file reaches
    // the window.
    EXPECT_EQ(view.caption, "");
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "lines"), 0);
    EXPECT_FALSE(view.busy);
}

// The line count is the two bytes at 84007, just before the 84009-byte header ends, low byte
// first: FF FF reads -1, and 12 27 reads 0x2712 = 10002. At 7, behind the five version bytes and
// the two-byte compiled flag, lies the first variable's 4-byte type, so 7 + 4 + 5 is the NUL
// behind its name Count. An empty file counts as missing, and files cut at any length get the same
// incomplete message.
INSTANTIATE_TEST_SUITE_P(Files, OpenRefusal, ::testing::Values(
    Refusal{"AlreadyOpen", [](MemoryFiles& f) { Put(f, SmallFile()); }, "File current.tlq is already open."},
    Refusal{"Missing", [](MemoryFiles&) {}, "File x.tlq doesn't exist."},
    Refusal{"Empty", [](MemoryFiles& f) { Put(f, {}); }, "File x.tlq doesn't exist."},
    Refusal{"OldVersion", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 0, {'2', '.', '0', '5', 0})); },
            "File x.tlq has TLQ file format version: 2.05\rThe Voice/Response Application must be manually "
            "ported to version: 3.08.xx or newer"},
    Refusal{"LaterVersion", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 0, {'4', '.', '0', '0', 0})); },
            "File x.tlq has TLQ file format version: 4.00"},
    Refusal{"VersionWithoutNul", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 0, {'A', 'B', ' ', ' ', ' '})); },
            "File x.tlq has TLQ file format version: AB"},
    Refusal{"ShorterThanItsVersion", [](MemoryFiles& f) { Put(f, {'3', '.'}); },
            kDamaged + "The file ends before its last line is complete."},
    Refusal{"HeaderCut", [](MemoryFiles& f) { Bytes b = SmallFile(); b.resize(50000); Put(f, b); },
            kDamaged + "The file ends before its last line is complete."},
    Refusal{"LastRecordCut", [](MemoryFiles& f) { Bytes b = SmallFile(); b.pop_back(); Put(f, b); },
            kDamaged + "The file ends before its last line is complete."},
    Refusal{"NegativeLineCount", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 84007, {0xFF, 0xFF})); },
            kDamaged + "Its line count -1 is outside 0 to 10001."},
    Refusal{"LineCountAbove10001", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 84007, {0x12, 0x27})); },
            kDamaged + "Its line count 10002 is outside 0 to 10001."},
    Refusal{"FunctionWithoutRecord", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), kSecondLine + 16, {23, 0})); },
            kDamaged + "Line 1 has the function number 23, which names no function."},
    Refusal{"FunctionAbove55", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), kFirstLine + 16, {56, 0})); },
            kDamaged + "Line 0 has the function number 56, which names no function."},
    Refusal{"HeaderTextWithoutNul", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 7 + 4 + 5, {'x'})); },
            kDamaged + "The header has a text field without its terminating null character."},
    Refusal{"LineLabelWithoutNul",
            [](MemoryFiles& f) { Put(f, Patched(SmallFile(), kFirstLine, std::vector<std::uint8_t>(16, 'x'))); },
            kDamaged + "Line 0 has a text field without its terminating null character."},
    Refusal{"RecordTextWithoutNul", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), kSecondLine + 35, std::vector<std::uint8_t>(52, 'x'))); },
            kDamaged + "Line 1 has a text field without its terminating null character."},
    Refusal{"UnknownDataType", [](MemoryFiles& f) { Put(f, Patched(SmallFile(), 7, {5, 0, 0, 0})); },
            kDamaged + "A declared variable has an unknown data type."},
    Refusal{"UnreadableDriveCancelled", [](MemoryFiles& f) { Put(f, SmallFile()); f.Fail(Step::Read, std::errc::io_error); },
            "Cannot read selected drive.\rMake sure that the drive door is closed and that the disk is formatted "
            "and free of errors.", "Open", {MsgResult::Cancel}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Open, RetryAfterAReadErrorReadsTheFile)
{
    auto app = NewApp();
    MemoryFiles files;
    Put(files, SmallFile());
    // The first read fails; answering Retry to the box it shows must lead to a second read that
    // succeeds.
    files.Fail(Step::Read, std::errc::no_such_device);
    FakeView view;
    view.messages.answers = {MsgResult::Retry};
    std::string title = "Untitled", path;
    ASSERT_TRUE(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files));
    // The box of the failed read carries the operation's title, and the file then opens with both
    // its lines.
    EXPECT_EQ(view.shown().at(0).title, "Open");
    EXPECT_EQ(app->LineCount, 2);
}

TEST(Open, ReplacesTheApplicationAndTellsTheWindow)
{
    auto app = std::make_unique<Application>();
    MakeEveryFunctionApp(*app);
    // The previous lines, declarations and Changed flag must all give way to the file's.
    app->Changed = true;
    MemoryFiles files;
    Put(files, SmallFile());
    FakeView view;
    std::string title = "Untitled", path;
    ASSERT_TRUE(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files));
    EXPECT_EQ(title, "x.tlq");
    EXPECT_EQ(path, "x.tlq");
    EXPECT_EQ(app->LineCount, 2);
    EXPECT_EQ(app->ListItems.size(), 2u);
    EXPECT_EQ(app->ListItems[0].size(), 180u);
    EXPECT_EQ(app->Lines[0].Label.value(), "Start");
    // Only the file's declarations remain: variable slot 1 and table 0 of the every-function
    // application are cleared.
    EXPECT_EQ(app->PrgHdr_Variable[1], EmptyVariable);
    EXPECT_TRUE(app->PrgHdr_DBTable[0].Name.isEmpty());
    EXPECT_FALSE(app->Changed);
    EXPECT_FALSE(app->Compiled);
    // Order of the window calls: busy first, the caption from the opened name, then lines, menus
    // and the first line selected, busy last.
    EXPECT_EQ(view.events, (std::vector<std::string>{"busy on", "caption x.tlq", "lines", "menus", "select 0", "busy off"}));
    EXPECT_TRUE(view.shown().empty());
    // Opening adds no entry to the recent files.
    EXPECT_EQ(std::count_if(view.events.begin(), view.events.end(), [](const std::string& e) { return e.starts_with("recent"); }), 0);
}

// The parameter buffers read an opened file's records where they lie; opening another
// file over them, with fewer lines and shorter records, must leave nothing of the first
// in what is saved, edited or opened next.
TEST(Open, EachFileOpenedSavesAsItWasRead)
{
    auto every = std::make_unique<Application>();
    MakeEveryFunctionApp(*every);
    MemoryFiles files;
    files.files["every.tlq"] = SavedBytes(*every);
    Put(files, SmallFile());

    auto app = NewApp();
    FakeView view;
    std::string title = "Untitled", path;
    // The larger file, then the two-line one, then the larger again: whatever the second open
    // leaves in the buffers must not leak into what the third saves.
    for (const char* name : {"every.tlq", "x.tlq", "every.tlq"}) {
        ASSERT_TRUE(OpenFile(*app, view, title, path, name, name, files)) << name;
        EXPECT_EQ(SavedBytes(*app), files.files[name]) << name;
        // A copy of the application must save the same bytes, so the buffers must come through
        // copy construction intact.
        const auto copy = std::make_unique<Application>(*app);
        EXPECT_EQ(SavedBytes(*copy), files.files[name]) << name;
    }
    // An edited buffer is saved as edited, the others as read.
    app->FuncParmBuffer[0][0] ^= 0xFF;
    Bytes expected = files.files["every.tlq"];
    expected[84009 + std::size_t(app->LineCount) * 180 + 35] ^= 0xFF;
    EXPECT_EQ(SavedBytes(*app), expected);
}

// ---- "3.08" and "3.09" files ----

FileBuilder& OldCallOut(FileBuilder& f)
{
    // The "3.08" Call Out record: five 16-byte labels, then their line numbers 10 to 14, rings 3,
    // wait-for-dial-tone 1 and a constant number.
    for (int k = 0; k < 5; ++k)
        f.Text("Res" + std::to_string(k), 16);
    for (int k = 0; k < 5; ++k)
        f.Long(10 + k);
    return f.Long(3).Long(1).Var(dtStringConst, "5551234");
}

// The old layout for Delete and Update in both versions and for SELECT in "3.08": a table name and
// two labels, each a 16-byte text and a line number.
FileBuilder& OldWhere(FileBuilder& f) { return f.Text("Customers", 16).Label("Err", 7).Label("Second", 9); }

// WHERE Clause's record: the old layout followed by the 24 numbers 0 to 23.
FileBuilder& WhereClause(FileBuilder& f)
{
    f.Text("Customers", 16).Label("Err", 7).Label("Second", 9);
    for (int k = 0; k < 24; ++k)
        f.Long(k);
    return f;
}

// Lines of the old test files: Call Out, WHERE Clause, Delete Record, SELECT Records,
// WHERE Clause, Update Record, Goto.
struct OldLine { std::int16_t funcNo; const char* name; };
// The WHERE Clause lines, at 1 and 4, are the ones an upgrade drops.
constexpr OldLine kOldLines[] = {{5, "Call Out"}, {35, "WHERE Clause"}, {27, "Delete Record"}, {29, "SELECT Records"},
                                 {35, "WHERE Clause"}, {34, "Update Record"}, {10, "Goto"}};

void ListTextsAndLines(FileBuilder& f, bool v308)
{
    for (int i = 0; i < 7; ++i)
        f.ListText(Number4(i) + "\tL" + std::to_string(i) + "\t" + kOldLines[i].name);
    for (int i = 0; i < 7; ++i) {
        const OldLine& l = kOldLines[i];
        f.Line("L" + std::to_string(i), l.funcNo, l.name);
        switch (l.funcNo) {
        case 5:
            // "3.08" stores Call Out and SELECT Records in their old layouts; "3.09" stores the
            // current default records.
            if (v308)
                OldCallOut(f);
            else
                f.Record(CallOutParm{});
            break;
        case 35: WhereClause(f); break;
        case 29:
            if (v308)
                OldWhere(f);
            else
                f.Record(DBWhereParm{});
            break;
        case 27: case 34: OldWhere(f); break;
        // Goto's record is a label: L0 with line number 3.
        case 10: f.Label("L0", 3); break;
        }
    }
}

Bytes File308()
{
    FileBuilder f;
    // The version with its NUL, then the compiled flag -1 in two bytes.
    f.Raw(std::string("3.08\0", 5)).Int(-1);
    // 250 variables of 4 + 28 = 32 bytes, 8000 in all, declared only at the first and the last
    // index.
    for (int i = 0; i < 250; ++i) {
        if (i == 0)
            f.Var(dtLong, "Count");
        else if (i == 249)
            f.Var(dtString, "Last");
        else
            f.Var(dtEmpty, "");
    }
    // 20 slots of the six path codes 64 to 69, each a 65-byte folder and a 28-byte name: 120 × 93
    // = 11160 bytes. The upgrade drops code 64 and makes codes 65 to 69 kinds 0 to 4, as the
    // header test checks.
    for (int slot = 0; slot < 20; ++slot) {
        for (int code = 64; code <= 69; ++code) {
            std::string path, name;
            if (slot == 0 && code == 64)
                path = "/dropped", name = "Dropped";
            if (slot == 0 && code == 65)
                path = "/export", name = "ExpDir";
            if (slot == 2 && code == 68)
                path = std::string(64, 'v'), name = "VoiceDir"; // the longest old folder
            f.Text(path, 65).Text(name, 28);
        }
    }
    // 50 tables of 16 + 28 bytes of text plus 24 fields of 32 bytes: 50 × 812 = 40600 bytes; only
    // table 0 is declared.
    for (int t = 0; t < 50; ++t) {
        f.Text(t == 0 ? "Customers" : "", 16).Text(t == 0 ? "gone" : "", 28);
        for (int k = 0; k < 24; ++k)
            f.Var(t == 0 && k == 0 ? dtLong : dtEmpty, t == 0 && k == 0 ? "Count" : "");
    }
    f.Raw(std::string(8, '\x01')).Text("extra", 28).Text("x", 9);
    f.Int(7);
    // 5 + 2 + 8000 + 11160 + 40600 + 45 + 2 = 59814, counting the 45 bytes just written and the
    // line count of 7.
    EXPECT_EQ(f.bytes.size(), 59814u);
    ListTextsAndLines(f, true);
    return f.bytes;
}

Bytes File309()
{
    auto decl = NewApp();
    decl->PrgHdr_Variable[0] = {dtLong, FixedText<28>::of("Count")};
    FileBuilder f;
    // Compiled -1, only Count declared, and seven lines.
    f.CurrentHeader("3.09", -1, *decl, 7);
    ListTextsAndLines(f, false);
    return f.bytes;
}

class OldFile : public ::testing::Test {
protected:
    void Open(Bytes b)
    {
        MakeEveryFunctionApp(*app);
        // Put into the application before opening, in a slot the old file leaves empty, so the
        // upgraded header must clear it.
        app->PrgHdr_Variable[300] = {dtLong, FixedText<28>::of("Before")};
        Put(files, std::move(b));
        std::string title = "Untitled", path;
        ASSERT_TRUE(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files));
    }
    template <class T> T Record(int line)
    {
        LoadFuncParm(*app, line);
        // LoadFuncParm fills the working record for the line's function, which is then read as T.
        return app->WorkingParm<T>(app->Lines[line].FuncNo);
    }
    void ExpectWhereUpgraded(int line)
    {
        SCOPED_TRACE(line);
        const DBWhereParm r = Record<DBWhereParm>(line);
        EXPECT_EQ(r.TableName.value(), "Customers");
        EXPECT_EQ(r.OnError.Label.value(), "Err");
        EXPECT_EQ(r.OnError.LineNo, 7);
        // Fields the old layout lacks come out zero.
        EXPECT_EQ(r.FieldNo, (std::array<Long, 5>{}));
        EXPECT_EQ(r.Operator, (std::array<Long, 5>{}));
        EXPECT_EQ(r.Var, (std::array<Variable, 5>{}));
    }
    void ExpectDiscontinuedLinesDropped()
    {
        // Seven lines less the two WHERE Clause lines.
        ASSERT_EQ(app->LineCount, 5);
        const std::vector<int> funcs = {5, 27, 29, 34, 10};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(app->Lines[i].FuncNo, funcs[i]);
        EXPECT_EQ(app->ListItems[0].substr(0, 8), "0000\tL0\t");
        // Numbers are rewritten after the drop, while the labels keep the file's own names.
        EXPECT_EQ(app->ListItems[1].substr(0, 8), "0001\tL2\t") << "renumbered after the dropped line";
        EXPECT_EQ(app->ListItems[4].substr(0, 8), "0004\tL6\t");
        // Two lines are dropped but the notice appears once, and it is the only box.
        const auto discontinued = std::count_if(view.shown().begin(), view.shown().end(), [](const ShownMessage& m) {
            return m.text == "The WHERE Clause Database function is remove because it is discontinued."
                && m.title == "Function Discontinued" && m.icon == MsgIcon::None;
        });
        EXPECT_EQ(discontinued, 1);
        EXPECT_EQ(view.shown().size(), 1u);
        // The upgraded application is not compiled.
        EXPECT_FALSE(app->Compiled);
    }
    void ExpectSavedAsCurrent()
    {
        const Bytes saved = SavedBytes(*app);
        // An upgraded application saves as "3.10" with its NUL.
        EXPECT_EQ(std::string(saved.begin(), saved.begin() + 5), std::string("3.10\0", 5));
        Put(files, saved);
        auto again = NewApp();
        FakeView quiet;
        std::string title = "Untitled", path;
        ASSERT_TRUE(OpenFile(*again, quiet, title, path, "x.tlq", "x.tlq", files));
        // Reopening the saved bytes gives the same lines and saves them byte for byte again, so
        // one save completes the upgrade.
        EXPECT_EQ(StateOf(*again).Lines, StateOf(*app).Lines);
        EXPECT_EQ(SavedBytes(*again), saved);
    }

    std::unique_ptr<Application> app = std::make_unique<Application>();
    MemoryFiles files;
    FakeView view;
};

TEST_F(OldFile, V308HeaderIsUpgraded)
{
    Open(File308());
    EXPECT_EQ(app->PrgHdr_Variable[0].Name.value(), "Count");
    // The last of the 250 old variables keeps its index.
    EXPECT_EQ(app->PrgHdr_Variable[249].Name.value(), "Last");
    // Indexes 250 to the end are empty, including 300 where Open put Before.
    for (int i = 250; i < kMaxVariables; ++i)
        ASSERT_EQ(app->PrgHdr_Variable[i], EmptyVariable) << i;
    // Code 65 in slot 0 becomes kind 0, slot 0.
    EXPECT_EQ(app->PathVar(0, 0).Name.value(), "ExpDir");
    EXPECT_EQ(app->PathVar(0, 0).Path.value(), "/export");
    EXPECT_EQ(app->PathVar(3, 2).Path.value(), std::string(64, 'v'));
    // The 64-character folder and its NUL take 65 bytes of the 260-byte field; the remaining 195
    // are blanks.
    EXPECT_EQ(app->PathVar(3, 2).Path.view().substr(64), std::string(1, '\0') + std::string(195, ' '));
    for (const PathVariable& p : app->PrgHdr_PathVariable)
        EXPECT_NE(p.Name.value(), "Dropped");
    EXPECT_EQ(app->PrgHdr_DBTable[0].Name.value(), "Customers");
    EXPECT_EQ(app->PrgHdr_DBTable[0].Field[0].Name.value(), "Count");
    EXPECT_EQ(app->PrgHdr_DBTable[0].Field[1], EmptyVariable);
}

TEST_F(OldFile, V308RecordsAreUpgradedAndDiscontinuedLinesDropped)
{
    Open(File308());
    ExpectDiscontinuedLinesDropped();
    const CallOutParm c = Record<CallOutParm>(0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(c.Labels[k].value(), "Res" + std::to_string(k));
        EXPECT_EQ(c.LabelLines[k], 10 + k);
    }
    // The current record has seven labels; the two beyond the old five are blank with line number
    // -1.
    EXPECT_EQ(c.Labels[5].view(), Field("", 16));
    EXPECT_EQ(c.Labels[6].view(), Field("", 16));
    EXPECT_EQ(c.LabelLines[5], -1);
    EXPECT_EQ(c.LabelLines[6], -1);
    EXPECT_EQ(c.Rings, 3);
    EXPECT_EQ(c.WaitForDialTone, 1);
    EXPECT_EQ(c.Number.Name.value(), "5551234");
    ExpectWhereUpgraded(1);
    ExpectWhereUpgraded(2);
    ExpectWhereUpgraded(3);
    // Goto's stored line number 3 is read as stored, not shifted by the dropped lines.
    EXPECT_EQ(Record<LabelRef>(4).LineNo, 3);
    ExpectSavedAsCurrent();
}

TEST_F(OldFile, V309UpgradesDeleteAndUpdateOnly)
{
    Open(File309());
    ExpectDiscontinuedLinesDropped();
    // "3.09" records already in the current layout are read unchanged.
    EXPECT_EQ(Record<CallOutParm>(0), CallOutParm{}) << "read as stored";
    ExpectWhereUpgraded(1);
    EXPECT_EQ(Record<DBWhereParm>(2), DBWhereParm{}) << "SELECT Records read as stored";
    ExpectWhereUpgraded(3);
    ExpectSavedAsCurrent();
}

TEST_F(OldFile, V309WithoutDroppedLinesIsStillNotCompiled)
{
    auto decl = NewApp();
    FileBuilder f;
    // One Delay line whose record holds 10; ListText pads "0000" to 180 bytes.
    f.CurrentHeader("3.09", -1, *decl, 1).ListText("0000").Line("", 4, "Delay").Long(10);
    Open(f.bytes);
    EXPECT_EQ(app->LineCount, 1);
    // A "3.09" file opens not compiled even with nothing dropped and no box shown.
    EXPECT_FALSE(app->Compiled);
    EXPECT_TRUE(view.shown().empty());
}

} // namespace
} // namespace tolmar::test

namespace tolmar::test {
namespace {

// A text field is whole when its last non-blank byte is its NUL, wherever that lies.
TEST(Open, TextFieldsAreCheckedForTheirNulAtEveryPosition)
{
    struct Label { std::string bytes; bool whole; };
    // Each label is 16 bytes. In the fifth case a NUL, an x and another NUL follow one another,
    // and the later NUL decides; a NUL followed at the end by an x fails.
    const Label labels[] = {
        {std::string(1, '\0') + std::string(15, ' '), true},
        {"abcdefghijklmno" + std::string(1, '\0'), true},
        {"abcdefg" + std::string(1, '\0') + std::string(8, ' '), true},
        {"abcdefgh" + std::string(1, '\0') + std::string(7, ' '), true},
        {"a b" + std::string(1, '\0') + "x" + std::string(1, '\0') + std::string(10, ' '), true},
        {std::string(16, ' '), false},
        {std::string(1, '\0') + std::string(14, ' ') + "x", false},
        {"abcdefgh" + std::string(8, ' '), false},
        {"abcdefg" + std::string(9, ' '), false},
        {std::string(16, 'x'), false},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(NullToSpace(l.bytes));
        Bytes file = SmallFile();
        // The bytes replace the first line's label in an otherwise valid file.
        std::copy(l.bytes.begin(), l.bytes.end(), file.begin() + kFirstLine);
        MemoryFiles files;
        Put(files, file);
        auto app = NewApp();
        FakeView view;
        std::string title = "Untitled", path;
        EXPECT_EQ(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files), l.whole);
    }
}

// Every width a line's text fields have, with the NUL or a stray character on each side
// of the 16-byte pieces the fields are read in.
TEST(Open, TextFieldsOfEveryWidthAreCheckedForTheirNul)
{
    auto source = NewApp();
    AppendLine(*source, 4, "Start");  // Delay: a 4-byte record
    AppendLine(*source, 13, "");      // Remark: its text is 52 bytes
    AppendLine(*source, 41, "");      // Get Channel No.: a variable's 28-byte name behind its type
    const Bytes original = SavedBytes(*source);
    // The header and three list texts come first; Delay's 4-byte record puts the second FuncLine
    // 39 bytes behind the first, and Remark's 52-byte record puts the third 87 bytes behind the
    // second.
    const std::size_t first = 84009 + 3 * 180, second = first + 35 + 4, third = second + 35 + 52;
    struct Field { const char* name; std::size_t at, width; };
    // The function name starts 18 bytes into a FuncLine, behind the 16-byte label and the 2-byte
    // number; the variable name follows its 4-byte type.
    const Field fields[] = {
        {"label", first, 16},
        {"function name", first + 18, 17},
        {"remark text", second + 35, 52},
        {"variable name", third + 35 + 4, 28},
    };
    for (const Field& field : fields) {
        const std::size_t w = field.width;
        // The field's bytes and whether they are whole.
        std::vector<std::pair<std::string, bool>> cases = {
            {std::string(w, ' '), false},
            {std::string(w, 'x'), false},
            {std::string(w - 1, 'x') + '\0', true},
            {std::string(w, '\0'), true},
        };
        // Positions around the 16-byte piece boundaries and the field's end; for the 16-byte label
        // w - 16 is 0 and w - 17 wraps to the largest size_t, so the check below skips both.
        for (const std::size_t k : {std::size_t(1), std::size_t(7), std::size_t(15), std::size_t(16), w - 17, w - 16,
                                    w - 15, w - 2, w - 1}) {
            if (k == 0 || k >= w)
                continue;
            // A NUL at k behind letters, then blanks: whole.
            cases.push_back({std::string(k, 'a') + '\0' + std::string(w - k - 1, ' '), true});
            // Letters up to k, then blanks: no NUL.
            cases.push_back({std::string(k, 'a') + std::string(w - k, ' '), false});
            // A NUL first and a stray letter at k behind it.
            std::string stray = '\0' + std::string(w - 1, ' ');
            // A letter behind the only NUL makes the field end in a byte that is neither blank nor
            // NUL.
            stray[k] = 'x';
            cases.push_back({stray, false});
            // The same letter with a NUL behind it again: whole.
            if (k + 1 < w) {
                stray[k + 1] = '\0';
                cases.push_back({stray, true});
            }
        }
        for (const auto& [bytes, whole] : cases) {
            SCOPED_TRACE(std::string(field.name) + ": " + NullToSpace(bytes));
            Bytes file = original;
            std::copy(bytes.begin(), bytes.end(), file.begin() + field.at);
            MemoryFiles files;
            Put(files, file);
            auto app = NewApp();
            FakeView view;
            std::string title = "Untitled", path;
            EXPECT_EQ(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files), whole);
            if (!whole) {
                // A refused file leaves the new application empty.
                EXPECT_EQ(app->LineCount, 0);
            }
        }
    }
}

} // namespace
} // namespace tolmar::test

namespace tolmar::test {
namespace {

// Each text field of every function's record, one at a time without its NUL, refuses the
// file: every field of every record is checked, at its own offset.
TEST(Open, EveryTextFieldOfEveryRecordIsChecked)
{
    int fields = 0;
    for (int f = 0; f < kFuncCount; ++f) {
        if (!IsFunctionNumber(f))
            continue;
        auto source = NewApp();
        AppendLine(*source, f, "");
        const Bytes original = SavedBytes(*source);
        // The only line's record starts behind the header, one 180-byte list text and its 35-byte
        // FuncLine.
        const std::size_t record = 84009 + 180 + 35;
        std::vector<std::pair<std::size_t, std::size_t>> texts; // offset, width
        AnyParm initial = InitialRecord(f);
        std::visit([&](auto& r) {
            // A function whose initial record is empty has no text fields, yet its file must still
            // open below.
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(r)>, std::monostate>) {
                std::size_t offset = 0;
                auto leaf = [&](auto& value, std::size_t at) {
                    using U = std::remove_cvref_t<decltype(value)>;
                    if constexpr (image_detail::IsFixedText<U>::value)
                        texts.emplace_back(at, U::width);
                };
                // Walk visits each leaf with its offset inside the record image, so each
                // FixedText's offset and width locate its bytes in the file.
                image_detail::Walk(r, offset, leaf);
            }
        }, initial);
        for (const auto& [at, width] : texts) {
            SCOPED_TRACE("function " + std::to_string(f) + ", field at " + std::to_string(at));
            Bytes file = original;
            // Filling the whole field with x removes its NUL, which must refuse the file.
            std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(record + at), width, std::uint8_t('x'));
            MemoryFiles files;
            Put(files, file);
            auto app = NewApp();
            FakeView view;
            std::string title = "Untitled", path;
            EXPECT_FALSE(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files));
            ++fields;
        }
        MemoryFiles files;
        Put(files, original);
        auto app = NewApp();
        FakeView view;
        std::string title = "Untitled", path;
        // The unpatched file opens, so each refusal above came from the removed NUL.
        EXPECT_TRUE(OpenFile(*app, view, title, path, "x.tlq", "x.tlq", files)) << "function " << f;
    }
    EXPECT_EQ(fields, 220) << "the text fields of the 52 records";
}

} // namespace
} // namespace tolmar::test
