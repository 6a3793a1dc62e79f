// The listing file: its name, header, declaration sections, line heads, and the golden
// listing of an application with a line of every function.
#include "listing_test_support.h"

#include "app/listing/listingtext.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolmar::test {
namespace {

using listing::ListingFileName;
using listing::MakeListing;
using listing::ListingFileText;

// Splits at each occurrence of end and drops the terminator. Text after the last terminator is not
// returned; the check below reports it as a failure. For example, "a\r\nb\r\n" split at "\r\n"
// gives {"a", "b"}, and start finishes at 6, the text's size.
std::vector<std::string> SplitLines(const std::string& text, const std::string& end)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start moves past the whole terminator, so when splitting at "\r\n" a lone "\n" or "\r" stays
    // inside its line and makes it differ from the golden line.
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "the last line has no line end";
    return lines;
}

// Every line of the file's text, CR LF ended, against the checked listing kept with the tests.
TEST(GoldenListing, EveryFunctionAndDeclarationKind)
{
    auto app = NewApplication();
    MakeEveryFunctionApp(*app);
    const std::string written = ListingFileText(ListingOf(*app));
    // Each CR LF adds one of each character, so a single bare LF or CR written on its own makes
    // the two counts differ.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), std::count(written.begin(), written.end(), '\r'));
    const std::vector<std::string> actual = SplitLines(written, "\r\n");
    // The golden file is kept with LF line ends, so it is split at "\n", while the written text is
    // split at "\r\n".
    const std::vector<std::string> golden = SplitLines(ReadBytes(TOLMAR_LISTING_GOLDEN), "\n");
    // Compares the shared prefix line by line and stops at the first difference, giving its
    // 1-based line number. The size check after the loop catches lines that are missing or extra
    // at the end.
    for (std::size_t i = 0; i < std::min(actual.size(), golden.size()); ++i)
        ASSERT_EQ(actual[i], golden[i]) << "listing line " << i + 1;
    EXPECT_EQ(actual.size(), golden.size());
}

TEST(ListingFileName, ReplacesTheLastThreeCharactersAndNeverTheApplicationFile)
{
    // Traced from the cases: "/apps/demo" loses "emo" and becomes "/apps/dTXT", and "abc" becomes
    // "TXT". A name shorter than three characters gives an empty name. A name ending in "txt" in
    // any case gets ".TXT" appended instead, so the listing's name never equals the application's.
    const struct {
        std::string application, listing;
    } cases[] = {
        {"/apps/DEMO.tlq", "/apps/DEMO.TXT"},
        {"/apps/demo.TLQ", "/apps/demo.TXT"},
        {"/apps/demo", "/apps/dTXT"},
        {"/apps/demo.txt", "/apps/demo.txt.TXT"},
        {"/apps/DEMO.TXT", "/apps/DEMO.TXT.TXT"},
        {"/apps/demo.Txt", "/apps/demo.Txt.TXT"},
        {"abc", "TXT"},
        {"ab", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListingFileName(c.application), c.listing) << c.application;
}

TEST(ListingHeader, NamesDateFileCompiledStateAndVersions)
{
    auto app = NewApplication();
    app->Compiled = true;
    const auto lines = MakeListing(*app, "/x/APP.tlq", "1/2/26 9:05 AM");
    // The first four lines are the header: date, file name, compiled state with versions, and a
    // blank line.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Date/Time: 1/2/26 9:05 AM");
    EXPECT_EQ(lines[1], "File Name: /x/APP.tlq");
    EXPECT_EQ(lines[2], "Compiled : Yes           Tolmar V3.10.00           TLQ File Format V3.10");
    EXPECT_EQ(lines[3], "");

    app->Compiled = false;
    // The format version sets both version fields, "3.09" giving "V3.09.00" and "V3.09". "No" is
    // padded to the same column as "Yes".
    app->FormatVersion.set("3.09");
    EXPECT_EQ(ListingOf(*app)[2], "Compiled : No            Tolmar V3.09.00           TLQ File Format V3.09");
}

// An application with no declarations and no lines: the header and the code heading only.
TEST(ListingSections, AbsentWhenTheirFirstEntryIsEmpty)
{
    auto app = NewApplication();
    const std::vector<std::string> bare = ListingOf(*app);
    // After the header, an empty application gives only a blank line, the code heading and a blank
    // line.
    EXPECT_EQ(std::vector<std::string>(bare.begin() + 4, bare.end()),
              (std::vector<std::string>{"", "Voice/Response Application Code:", ""}));

    // Entries behind an empty first entry do not make a section.
    app->PrgHdr_Variable[3] = {dtLong, FixedText<28>::of("Late")};
    app->PrgHdr_DBTable[2].Name.set("Later");
    app->PathVar(1, 4).Name.set("Slot4");
    EXPECT_EQ(ListingOf(*app), bare);
}

TEST(ListingSections, VariablesAlignOnTheLongestNameAndKeepTheTypeWidth)
{
    auto app = NewApplication();
    app->PrgHdr_Variable[0] = {dtString, FixedText<28>::of("A")};
    app->PrgHdr_Variable[1] = {dtLong, FixedText<28>::of("LongestName")};
    // The name column is as wide as "LongestName", 11 characters, so "A" is followed by 10 blanks
    // before " As ". Each type word is padded to 10 characters, as in "Long      ".
    app->PrgHdr_Variable[4] = {dtDouble, FixedText<28>::of("Mid")}; // a gap does not end the section
    const auto lines = ListingOf(*app);
    const std::vector<std::string> expected = {
        "Declared Variables:",
        "",
        "A           As String    ",
        "LongestName As Long      ",
        "Mid         As Double    ",
        "",
        "Voice/Response Application Code:",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + 7), expected);
}

TEST(ListingSections, TableFieldsKeepTheirNumbersAndPathTypesTheirOwnWidth)
{
    auto app = NewApplication();
    DBTable& t = app->PrgHdr_DBTable[0];
    t.Name.set("Orders");
    // Fields keep their own index plus one in three digits: Field[0] is Variable(001) and Field[2]
    // is Variable(003). The empty Field[1] is skipped, not renumbered.
    t.Field[0] = {dtLong, FixedText<28>::of("Id")};
    t.Field[2] = {dtString, FixedText<28>::of("Item")};
    // A named table without fields still gets its name line and a blank line.
    app->PrgHdr_DBTable[1].Name.set("Empty");
    // PathVar(3, …) entries are listed under Voice Paths and PathVar(4, …) entries under General
    // Paths. Each section aligns its " = " on its own longest name: 9 characters for "VoiceLong",
    // 3 for "Gen".
    app->PathVar(3, 0) = {FixedText<260>::of("/v"), FixedText<28>::of("V")};
    app->PathVar(3, 2) = {FixedText<260>::of("/voice/long"), FixedText<28>::of("VoiceLong")};
    app->PathVar(4, 0) = {FixedText<260>::of("/g"), FixedText<28>::of("Gen")};
    const auto lines = ListingOf(*app);
    const std::vector<std::string> expected = {
        "",
        "Declared Database Tables:",
        "",
        "Database table name = Orders",
        "Variable(001) = Id As Long      ",
        "Variable(003) = Item As String    ",
        "",
        "Database table name = Empty",
        "",
        "Declared Voice Paths:",
        "",
        "V         = /v",
        "VoiceLong = /voice/long",
        "",
        "Declared General Paths:",
        "",
        "Gen = /g",
        "",
        "Voice/Response Application Code:",
        "",
    };
    // Compared to the end: with no program lines, the code heading is followed by a single blank
    // line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
}

TEST(ListingLineHead, NumberLabelAndFunctionNameIn43Characters)
{
    auto app = NewApplication();
    MakeEveryFunctionApp(*app);
    app->Lines[7].Label.set("START");
    app->Lines[7].FuncName.set("Assign");
    // The label and the name keep their fields' widths: a blank for the NUL and the fill.
    EXPECT_EQ(listing::LineHead(*app, 7), "0007  START" + std::string(11 + 2, ' ') + "Assign" + std::string(11 + 2, ' '));
    EXPECT_EQ(listing::LineHead(*app, 7).size(), 43u);
}

// Remains of an older file or a damaged value are listed, never the end of the program.
TEST(ListingDamagedLines, ListedWithoutEndingTheProgram)
{
    auto app = NewApplication();
    MakeEveryFunctionApp(*app);
    const int hook = LineOfFunction(*app, 43);
    const int assignPath = LineOfFunction(*app, 1);
    const int calc = LineOfFunction(*app, 2);
    const int noRecord[] = {35, 22, -4, 99}; // lines 4 to 7 lose their functions
    for (int k = 0; k < 4; ++k)
        app->Lines[4 + k].FuncNo = static_cast<Integer>(noRecord[k]);
    PutLong(app->FuncParmBuffer[hook].data(), 9);            // HookParm.Action outside its table
    PutLong(app->FuncParmBuffer[assignPath].data(), 3);      // AssignPathParm.PathType not A to E
    PutLong(app->FuncParmBuffer[calc].data() + 96, 12);      // CalculateParm.Operator
    app->PrgHdr_Variable[2].Type = 7;                          // a declared type no dialog makes
    std::fill_n(app->PrgHdr_Variable[4].Name.bytes.begin(), 28, 'X'); // a name that lost its NUL

    std::vector<std::string> lines;
    // The listing must be made without a program error; ProgramErrorOf wraps the call and is
    // expected to return an empty text.
    EXPECT_EQ(ProgramErrorOf([&] { lines = ListingOf(*app); }), "");
    // Index of a line's head in the listing, or lines.size() when that head is not found.
    const auto at = [&](int line) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), listing::LineHead(*app, line)) - lines.begin());
    };
    ASSERT_LT(at(8), lines.size());
    EXPECT_EQ(at(8) - at(4), 4u) << "the lines without a function have no parameter lines";
    const std::string indent(26, ' ');
    // Parameter lines are indented by 26 blanks. A value outside its table is shown as "?"
    // followed by its raw number.
    EXPECT_EQ(lines[at(hook) + 1], indent + "?9       ");
    EXPECT_EQ(lines[at(assignPath) + 1], indent + "?3:  GenDir = GenDir2");
    EXPECT_EQ(lines[at(calc) + 1], indent + "Amount = Amount ?12 1.5");
    // The 28-character name without its NUL is the longest name, so every name is padded to 28
    // characters, "CallerID" with 20 blanks.
    const std::string nameColumn = "CallerID" + std::string(20, ' ');
    EXPECT_NE(std::find(lines.begin(), lines.end(), nameColumn + " As ?7        "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(28, 'X') + " As Long      "), lines.end());
    // No NUL byte from the damaged name reaches any listed line.
    for (const std::string& l : lines)
        EXPECT_EQ(l.find('\0'), std::string::npos);
}

// The listing loads each line into its function's working record, as a dialog does.
TEST(ListingWorkingRecords, HoldTheLastListedLineOfTheirFunction)
{
    auto app = NewApplication();
    // Each AppendLine takes the Delay that function 4's working record holds at that moment, so
    // line A gets 111 and line B gets 222.
    app->WorkingParm<DelayParm>(4).Delay = 111;
    AppendLine(*app, 4, "A");
    app->WorkingParm<DelayParm>(4).Delay = 222;
    AppendLine(*app, 4, "B");
    app->WorkingParm<DelayParm>(4).Delay = 0;
    const auto code = CodeLinesOf(*app);
    // code[0] and code[2] are the heads of A and B; code[1] and code[3] are their parameter lines.
    EXPECT_EQ(code[1], std::string(26, ' ') + "111ms");
    EXPECT_EQ(code[3], std::string(26, ' ') + "222ms");
    // Listing loads each line into the working record. The 0 set above is replaced by 222, the
    // value of the last listed line.
    EXPECT_EQ(app->WorkingParm<DelayParm>(4).Delay, 222);
}

} // namespace
} // namespace tolmar::test
