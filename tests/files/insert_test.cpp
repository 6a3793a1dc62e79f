// Inserting an application file: the merge, the renumbering, and every refusal.
#include "file_test_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolmar::test {
namespace {

// A declared variable: a data type and a name in its 28-byte field.
Variable Var(Long type, const std::string& name) { return {type, FixedText<28>::of(name)}; }
PathVariable Path(const std::string& folder, const std::string& name)
{
    // A path variable: its folder in a 260-byte field and its name in a 28-byte one.
    return {FixedText<260>::of(folder), FixedText<28>::of(name)};
}

// The open application: three lines (Delay, Remark, Delay) and a few declarations.
std::unique_ptr<Application> Target()
{
    auto app = NewApp();
    // Count is also declared Long in Source, so a merge must find it rather than add it again;
    // Name exists only here.
    app->PrgHdr_Variable[0] = Var(dtLong, "Count");
    app->PrgHdr_Variable[1] = Var(dtString, "Name");
    // PathVar's first index is the kind and the second the slot within it, as the "3.08" test's
    // mapping of path codes shows; Msg sits in kind 1, slot 0.
    app->PathVar(1, 0) = Path("/msg", "Msg");
    app->PrgHdr_DBTable[0].Name.set("Orders");
    app->PrgHdr_DBTable[0].Field[0] = Var(dtLong, "Count");
    AppendLine(*app, 4, "A");
    AppendLine(*app, 13, "B");
    AppendLine(*app, 4, "C");
    // Set so that a successful insert can be seen to clear it.
    app->Compiled = true;
    return app;
}

// The file to insert: two Goto lines and the declarations `declare` gives it.
Bytes Source(const std::function<void(Application&)>& declare = {}, int lines = 2)
{
    auto app = NewApp();
    // Count matches the target; Price and the Voice path variable are what a merge must add.
    app->PrgHdr_Variable[0] = Var(dtLong, "Count");
    app->PrgHdr_Variable[1] = Var(dtDouble, "Price");
    app->PathVar(3, 0) = Path("/voice", "Voice");
    if (declare)
        declare(*app);
    for (int i = 0; i < lines; ++i) {
        // Each Goto's working record gets the label G0, G1, ... before AppendLine stores the line,
        // so the inserted records can be told apart after the merge.
        app->WorkingParm<LabelRef>(10).Label.set("G" + std::to_string(i));
        AppendLine(*app, 10, "F" + std::to_string(i));
    }
    app->Compiled = true;
    // The file is the bytes a whole save writes, so the insert reads the same layout an open
    // reads.
    return SavedBytes(*app);
}

class Insert : public ::testing::Test {
protected:
    // Each call replaces "in.tlq", so a second Run in one test inserts the default source again.
    bool Run(int position, Bytes file = Source())
    {
        files.files["in.tlq"] = std::move(file);
        return InsertFile(*app, view, "in.tlq", "in.tlq", position, files);
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (int i = 0; i < app->LineCount; ++i)
            labels.push_back(app->Lines[i].Label.value());
        return labels;
    }
    std::vector<std::string> Numbers() const
    {
        std::vector<std::string> numbers;
        for (const std::string_view item : app->ListItems)
            numbers.emplace_back(item.substr(0, 4));
        return numbers;
    }

    std::unique_ptr<Application> app = Target();
    MemoryFiles files;
    FakeView view;
};

TEST_F(Insert, AtTheStartPutsTheFileFirstAndRenumbersTheRest)
{
    ASSERT_TRUE(Run(0));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"F0", "F1", "A", "B", "C"}));
    // Renumbering covers every line, so A, B and C move from 0000 to 0002 through 0002 to 0004.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0000", "0001", "0002", "0003", "0004"}));
    // Only the number changes: the tab, label A and the start of the function name behind it are
    // kept, and the text keeps its 180-byte width.
    EXPECT_EQ(app->ListItems[2].substr(4, 4), "\tA\tD") << "the rest of the text stays";
    EXPECT_EQ(app->ListItems[2].size(), 180u);
    LoadFuncParm(*app, 1);
    EXPECT_EQ(app->WorkingParm<LabelRef>(10).Label.value(), "G1");
    LoadFuncParm(*app, 3);
    EXPECT_EQ(app->Lines[3].FuncNo, 13);
    EXPECT_TRUE(app->Changed);
    // Source sets Compiled, yet after any insert the application needs compiling again.
    EXPECT_FALSE(app->Compiled) << "whatever the file's flag says";
    // The window is busy through the whole insert, refreshes lines and menus once, and selects the
    // insert position.
    EXPECT_EQ(view.events, (std::vector<std::string>{"busy on", "lines", "menus", "select 0", "busy off"}));
}

TEST_F(Insert, InTheMiddleAndAtTheEnd)
{
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "F0", "F1", "B", "C"}));
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0000", "0001", "0002", "0003", "0004"}));
    EXPECT_EQ(view.selectedLine, 1);

    // Inserting at LineCount, which is 5 after the first insert, appends; the new last line is
    // numbered 0006.
    ASSERT_TRUE(Run(app->LineCount));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "F0", "F1", "B", "C", "F0", "F1"}));
    EXPECT_EQ(Numbers().back(), "0006");
}

TEST_F(Insert, NoCurrentLineInsertsAtTheStart)
{
    // -1 stands for no selected line and is treated as position 0.
    ASSERT_TRUE(Run(-1));
    EXPECT_EQ(Labels().front(), "F0");
}

TEST_F(Insert, MergesOnlyTheDeclarationsTheApplicationLacks)
{
    ASSERT_TRUE(Run(0, Source([](Application& a) {
        // Slot 3 of kind 1 duplicates the application's slot 0, so it must not take slot 1.
        a.PathVar(1, 3) = Path("/msg", "Msg");  // the same as the application's
        a.PrgHdr_DBTable[0].Name.set("Orders");
        a.PrgHdr_DBTable[0].Field[0] = Var(dtLong, "Count");
        a.PrgHdr_DBTable[1].Name.set("Stock");
    })));
    EXPECT_EQ(app->PrgHdr_Variable[0], Var(dtLong, "Count"));
    EXPECT_EQ(app->PrgHdr_Variable[1], Var(dtString, "Name"));
    // Price lands in the first empty slot, index 2, right behind the application's own variables.
    EXPECT_EQ(app->PrgHdr_Variable[2], Var(dtDouble, "Price"));
    EXPECT_EQ(app->PrgHdr_Variable[3], EmptyVariable);
    // Voice fills the empty slot 0 of kind 3, and the duplicate Msg leaves slot 1 of kind 1 empty.
    EXPECT_EQ(app->PathVar(3, 0), Path("/voice", "Voice"));
    EXPECT_EQ(app->PathVar(1, 1), EmptyPathVariable);
    // Orders has the same fields in both and is not repeated, so Stock takes table index 1.
    EXPECT_EQ(app->PrgHdr_DBTable[1].Name.value(), "Stock");
    EXPECT_TRUE(app->PrgHdr_DBTable[2].Name.isEmpty());
}

TEST_F(Insert, AFileWithoutLinesAddsItsDeclarationsOnly)
{
    // With zero lines nothing is inserted into the list, yet Price is still merged.
    ASSERT_TRUE(Run(1, Source({}, 0)));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(app->PrgHdr_Variable[2], Var(dtDouble, "Price"));
}

TEST_F(Insert, TenNewVariablesFitBesideFourHundredNinety)
{
    // Together with Count and Name this fills indexes 0 to 489, leaving ten free.
    for (int i = 2; i < 490; ++i)
        app->PrgHdr_Variable[i] = Var(dtLong, "V" + std::to_string(i));
    // The ten variables overwrite Count and Price in the source, so all ten are new: 490 + 10 =
    // 500 fills the array, New9 landing at the last index, 499.
    ASSERT_TRUE(Run(0, Source([](Application& a) {
        for (int i = 0; i < 10; ++i)
            a.PrgHdr_Variable[i] = Var(dtLong, "New" + std::to_string(i));
    })));
    EXPECT_EQ(app->PrgHdr_Variable[499], Var(dtLong, "New9"));
}

// ---- Refusals: one box, nothing changed ----

struct InsertRefusal {
    const char* name;
    // Prepares the target and puts the file; "Missing" puts none.
    std::function<void(Application& target, MemoryFiles& files)> setUp; // puts "in.tlq"
    std::string text;
    std::string title;
};

void PutSource(MemoryFiles& f, const std::function<void(Application&)>& declare = {}, int lines = 2)
{
    f.files["in.tlq"] = Source(declare, lines);
}

class InsertRefused : public ::testing::TestWithParam<InsertRefusal> {};

TEST_P(InsertRefused, ShowsOneBoxAndChangesNothing)
{
    const InsertRefusal& c = GetParam();
    auto app = Target();
    MemoryFiles files;
    c.setUp(*app, files);
    // The snapshot is taken after setUp, so what setUp changed is part of what must be kept.
    const AppState before = StateOf(*app);
    FakeView view;
    EXPECT_FALSE(InsertFile(*app, view, "in.tlq", "in.tlq", 1, files));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, c.text);
    EXPECT_EQ(view.shown()[0].title, c.title);
    EXPECT_EQ(view.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(view.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(StateOf(*app), before);
    // No "lines" event: the window is never told the lines changed, and busy is switched off again
    // before returning.
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "lines"), 0);
    EXPECT_FALSE(view.busy);
}

INSTANTIATE_TEST_SUITE_P(Files, InsertRefused, ::testing::Values(
    InsertRefusal{"Missing", [](Application&, MemoryFiles&) {}, "File in.tlq doesn't exist.", "File Error"},
    InsertRefusal{"OlderVersion",
                  [](Application&, MemoryFiles& f) {
                      PutSource(f);
                      // Bytes 2 and 3 are the digits behind "3." in the version, turning "3.10"
                      // into "3.09"; inserting accepts only the current version.
                      f.files["in.tlq"][2] = '0';
                      f.files["in.tlq"][3] = '9';
                  },
                  "File in.tlq has TLQ file format version: 3.09\rYou can only insert a TLQ file format with version: 3.10",
                  "File Error"},
    InsertRefusal{"Damaged",
                  [](Application&, MemoryFiles& f) {
                      PutSource(f);
                      // Dropping the last byte leaves the final record incomplete.
                      f.files["in.tlq"].pop_back();
                  },
                  "File in.tlq is damaged and cannot be read.\rThe file ends before its last line is complete.",
                  "File Error"},
    InsertRefusal{"DiscontinuedFunction",
                  [](Application&, MemoryFiles& f) {
                      PutSource(f);
                      // The header ends at 84009 and two 180-byte list texts follow; 16 bytes into
                      // the first line lies its function number, set to 35, which a current file
                      // may not hold.
                      f.files["in.tlq"][84009 + 2 * 180 + 16] = 35;
                  },
                  "File in.tlq is damaged and cannot be read.\rLine 0 has the function number 35, which names no function.",
                  "File Error"},
    InsertRefusal{"VariableOfAnotherType",
                  [](Application&, MemoryFiles& f) { PutSource(f, [](Application& a) { a.PrgHdr_Variable[5] = Var(dtString, "Count"); }); },
                  "Variable Count is defined as Long and String respectively.", "Variable Error"},
    InsertRefusal{"TooManyVariables",
                  [](Application& t, MemoryFiles& f) {
                      // The target then has 490 variables; the source's eleven New names overwrite
                      // Count and Price, so 490 + 11 = 501 exceeds 500.
                      for (int i = 2; i < 490; ++i)
                          t.PrgHdr_Variable[i] = Var(dtLong, "V" + std::to_string(i));
                      PutSource(f, [](Application& a) {
                          for (int i = 0; i < 11; ++i)
                              a.PrgHdr_Variable[i] = Var(dtLong, "New" + std::to_string(i));
                      });
                  },
                  "Exceeded maximum number of allowed variables, which are 500.", "Variable Error"},
    InsertRefusal{"PathVariableInAnotherFolder",
                  [](Application&, MemoryFiles& f) { PutSource(f, [](Application& a) { a.PathVar(1, 4) = Path("/other", "Msg"); }); },
                  "Path variable Msg is defined as /msg and /other respectively.", "Path Variable Error"},
    InsertRefusal{"TwentyFirstPathVariableOfAType",
                  [](Application& t, MemoryFiles& f) {
                      // Slots 1 to 19 of kind 1 join Msg in slot 0, filling all 20; NewMsg would
                      // be the 21st of that kind.
                      for (int s = 1; s < 20; ++s)
                          t.PathVar(1, s) = Path("/m" + std::to_string(s), "M" + std::to_string(s));
                      PutSource(f, [](Application& a) { a.PathVar(1, 0) = Path("/new", "NewMsg"); });
                  },
                  "Exceeded maximum number of allowed path variables, which are 20.", "Variable Error"},
    InsertRefusal{"TableWithOtherFields",
                  [](Application& t, MemoryFiles& f) {
                      // Orders in the target gets String Name at field index 2; the source's
                      // Double Price there differs, reported as field 3 because the message counts
                      // from 1.
                      t.PrgHdr_DBTable[0].Field[2] = Var(dtString, "Name");
                      PutSource(f, [](Application& a) {
                          a.PrgHdr_DBTable[0].Name.set("Orders");
                          a.PrgHdr_DBTable[0].Field[0] = Var(dtLong, "Count");
                          a.PrgHdr_DBTable[0].Field[2] = Var(dtDouble, "Price");
                      });
                  },
                  "Database table Orders have different variables defined in field 3", "Database Table Error"},
    InsertRefusal{"TooManyTables",
                  [](Application& t, MemoryFiles& f) {
                      // With Orders, all 50 tables are declared; Extra would be the 51st.
                      for (int i = 1; i < 50; ++i)
                          t.PrgHdr_DBTable[i].Name.set("T" + std::to_string(i));
                      PutSource(f, [](Application& a) { a.PrgHdr_DBTable[0].Name.set("Extra"); });
                  },
                  "Exceeded maximum number of allowed database tables, which are 50.", "Database Table Error"},
    InsertRefusal{"TooManyLines",
                  [](Application& t, MemoryFiles& f) {
                      // The target reaches 9998 lines, and the source's two make 10000, one past
                      // the limit.
                      while (t.LineCount < 9998)
                          AppendLine(t, 4, "");
                      PutSource(f);
                  },
                  "Exceeded maximum number of allowed lines, which are 9999.", "File Error"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolmar::test
