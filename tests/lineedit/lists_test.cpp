// The list fillers and readers: variables and typed constants, labels and label tags,
// path types and path variables, tables, numbers, files, operators, and placement.
#include "app/lineedit/centerform.h"
#include "app/lineedit/lists.h"
#include "tests/lineedit/lineedit_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tolmar {
namespace {

using test::EditFixture;
using test::ProgramErrorOf;

// The list shows a declared name without the field's padding, so choosing an entry of an
// editable combo leaves no run of blanks behind the caret.

class VariableLists : public ::testing::Test, public EditFixture {
protected:
    // Runs before each test of the fixture; slot 3 is left free and slot 4 used, so every list
    // must pass over an unused slot between declarations.
    void SetUp() override
    {
        // Declared out of alphabetical order: the sorted combos put them in order.
        Declare(0, dtString, "NAME");
        Declare(1, dtLong, "COUNT");
        // Lower-case "price" sorts after every upper-case name in the expected lists, so the sort
        // compares bytes rather than ignoring case.
        Declare(2, dtDouble, "price");
        Declare(4, dtLong, "Amount");
    }
    // gtest builds a new fixture for each test, so each test starts with this combo empty and with
    // the four declarations above.
    ComboBox combo{true, true};
};

TEST_F(VariableLists, OffersTheWantedTypesSortedAndSelectsTheStoredVariable)
{
    // With the second flag false the double "price" is left out, while the calls below with it
    // true list it; listIndex 1 is COUNT's place among Amount, COUNT, NAME, not its slot number.
    GetListBoxVar(app, true, false, true, combo, app.PrgHdr_Variable[1]);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Amount", "COUNT", "NAME"}));
    EXPECT_EQ(combo.listIndex, 1);
    EXPECT_EQ(combo.text, "COUNT");

    // A variable no longer declared, or of a type not offered: the first entry.
    Variable gone;
    // Same type as COUNT but a name no slot declares, so no entry matches and the selection falls
    // back to the first.
    gone.Type = dtLong;
    gone.Name.set("GONE");
    GetListBoxVar(app, true, false, true, combo, gone);
    EXPECT_EQ(combo.listIndex, 0);
    // "price" is a double, absent from a list built with the second flag false, so even its own
    // declaration falls back to entry 0.
    GetListBoxVar(app, true, false, true, combo, app.PrgHdr_Variable[2]);
    EXPECT_EQ(combo.listIndex, 0);
    // A typed constant is the combo's text, with no entry selected.
    Variable constant;
    // A constant type: the name field holds the typed value, shown as text because no list entry
    // stands for it.
    constant.Type = dtLongConst;
    constant.Name.set("42");
    GetListBoxVar(app, true, true, true, combo, constant);
    EXPECT_EQ(combo.listIndex, -1);
    EXPECT_EQ(combo.text, "42");
}

TEST_F(VariableLists, AStoredVariableOfAnUnknownTypeSelectsTheFirstEntry)
{
    // Only a damaged file brings one; it must not end the program.
    Variable odd = app.PrgHdr_Variable[1];
    // The copy keeps COUNT's name but carries a type value outside the declared kinds; the list
    // must neither match it nor raise an error, and ProgramErrorOf gives "" when none is raised.
    odd.Type = 5;
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxVar(app, true, true, true, combo, odd); }), "");
    EXPECT_EQ(combo.listIndex, 0);
}

TEST_F(VariableLists, ADeclaredNameEndingInABlankOrHoldingANulIsFoundAgain)
{
    // Only a file brings such names; the list shows them with blanks for the NULs.
    for (const std::string& name : {std::string("LAST "), std::string("A\0B", 3)}) {
        // Declared empty first, then the raw bytes are copied in without set(), so the field ends
        // as a file would leave it: "LAST " with its blank, or A, NUL, B.
        Variable& v = Declare(9, dtLong, "");
        std::copy(name.begin(), name.end(), v.Name.bytes.begin());
        // The terminating NUL goes right after the copied bytes; for "A\0B" that is index 3, so
        // the inner NUL at index 1 stays part of the field.
        v.Name.bytes[name.size()] = '\0';
        GetListBoxVar(app, true, true, true, combo, v);
        // The shown entry differs from the stored bytes (padding trimmed, NULs as blanks), yet
        // reading it back must still give slot 9 without an internal error.
        EXPECT_EQ(ProgramErrorOf([&] { EXPECT_EQ(GetListboxVarNo(app, combo), 9); }), "");
    }
}

TEST_F(VariableLists, ANamedSlotWithoutATypeIsNotOffered)
{
    // Only a file brings one: the file reader admits the type of a free slot.
    Declare(9, dtEmpty, "GHOST");
    // dtEmpty marks a free slot, so GHOST must be skipped even though its name is set, leaving
    // only the four declarations of SetUp.
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxVar(app, true, true, true, combo, EmptyVariable); }), "");
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Amount", "COUNT", "NAME", "price"}));
}

TEST_F(VariableLists, AnImpossibleDeclarationIsAnInternalError)
{
    // Type 3 is neither a free slot nor one of the kinds declared here, so building the list
    // raises this exact message; the blank before 3 is a sign place, as the "-1" in the relational
    // operator message shows.
    Declare(7, 3, "BROKEN");
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxVar(app, true, true, true, combo, EmptyVariable); }),
              "Illegal PrgHdr_Variable.Type  3 in Global GetListBoxVar.");
}

TEST_F(VariableLists, AChosenEntryGivesTheDeclaredVariableWhateverTheType)
{
    // Selects NAME, a string, so the reads below show that the asked data type does not filter a
    // chosen entry.
    GetListBoxVar(app, true, true, true, combo, app.PrgHdr_Variable[0]);
    Variable v;
    ASSERT_TRUE(AssignListBoxVar(app, combo, dtLong, v));
    EXPECT_EQ(v, app.PrgHdr_Variable[0]);
    ASSERT_TRUE(AssignListBoxVar(app, combo, dtEmpty, v));
    EXPECT_EQ(v, app.PrgHdr_Variable[0]);
}

TEST_F(VariableLists, AListWithoutEntriesRefusesInsteadOfStoringNothing)
{
    // Every slot freed, so the list ends with no entries.
    for (Variable& v : app.PrgHdr_Variable)
        v = EmptyVariable;
    GetListBoxVar(app, true, true, true, combo, EmptyVariable);
    // v starts as a real declaration so the refusal can be seen to return false rather than store
    // an empty operand.
    Variable v = app.PrgHdr_Variable[0];
    EXPECT_FALSE(AssignListBoxVar(app, combo, dtEmpty, v));
}

// One typed-constant check: the type asked for, the combo text, whether AssignListBoxVar accepts
// it, and the canonical name it must then store.
struct TypedCase {
    Long dataType;
    std::string typed;
    bool accepted;
    std::string stored; // the constant's name when accepted
};

// gtest prints parameters through this PrintTo; tabs are spelled as \t so the "tab\there" case
// stays on one readable line.
void PrintTo(const TypedCase& c, std::ostream* os)
{
    std::string shown;
    for (char ch : c.typed)
        shown += ch == '\t' ? std::string("\\t") : std::string(1, ch);
    *os << "type " << c.dataType << " '" << shown << "'";
}

class TypedConstants : public ::testing::TestWithParam<TypedCase>, public EditFixture {};

TEST_P(TypedConstants, AreCheckedAndWrittenInTheirCanonicalForm)
{
    const TypedCase& c = GetParam();
    // One declaration gives the combo an entry, whose text SetText then overrides with the typed
    // text.
    Declare(0, dtLong, "COUNT");
    ComboBox combo(true, true);
    GetListBoxVar(app, true, true, true, combo, EmptyVariable);
    combo.SetText(c.typed);
    // Starts as COUNT's declaration so a refusal can be compared against an untouched copy.
    Variable v = app.PrgHdr_Variable[0];
    const Variable before = v;
    ASSERT_EQ(AssignListBoxVar(app, combo, c.dataType, v), c.accepted) << "'" << c.typed << "'";
    if (c.accepted) {
        // The stored constant's type is the asked type plus 8, e.g. a dtLong request stores type
        // dtLong + 8.
        EXPECT_EQ(v.Type, c.dataType + 8);
        EXPECT_EQ(v.Name.value(), c.stored);
    } else {
        EXPECT_EQ(v, before); // a refusal leaves the operand as it was
    }
}

// Longs: leading zeros and "-0" normalise ("007" gives "7", "-0" gives "0"), a whole "1.0" is kept
// as "1", fractions are refused, -2147483648 fits and 2147483648 does not. Doubles drop the
// leading zero ("0.5" gives ".5", "-0.25" gives "-.25"). Strings: empty is allowed, 27 characters
// fit with their NUL and 28 do not, and a tab is refused.
INSTANTIATE_TEST_SUITE_P(Cases, TypedConstants, ::testing::Values(
    TypedCase{dtLong, "007", true, "7"},
    TypedCase{dtLong, "12", true, "12"},
    TypedCase{dtLong, "-0", true, "0"},
    TypedCase{dtLong, "1.0", true, "1"},
    TypedCase{dtLong, "-2147483648", true, "-2147483648"},
    TypedCase{dtLong, "1.5", false, ""},
    TypedCase{dtLong, "12.5", false, ""},
    TypedCase{dtLong, "2147483648", false, ""},
    TypedCase{dtLong, "99999999999999999999", false, ""},
    TypedCase{dtLong, "", false, ""},
    TypedCase{dtLong, "   ", false, ""},
    TypedCase{dtLong, "12abc", false, ""},   // pasted text that is no number
    TypedCase{dtDouble, "1.50", true, "1.5"},
    TypedCase{dtDouble, ".50", true, ".5"},
    TypedCase{dtDouble, "0.5", true, ".5"},
    TypedCase{dtDouble, "-0.25", true, "-.25"},
    TypedCase{dtDouble, "3", true, "3"},
    TypedCase{dtDouble, "-0", true, "0"},
    TypedCase{dtDouble, "", false, ""},
    TypedCase{dtDouble, "1-2", false, ""},
    TypedCase{dtString, "", true, ""},
    TypedCase{dtString, "Hello World", true, "Hello World"},
    TypedCase{dtString, std::string(27, 'x'), true, std::string(27, 'x')},
    TypedCase{dtString, std::string(28, 'x'), false, ""},  // does not fit with its NUL
    TypedCase{dtString, "tab\there", false, ""}));

TEST_F(VariableLists, ADeclaredNameOfBlanksOnlyCanBeChosen)
{
    // A name of blanks only, as a damaged file could bring.
    Declare(5, dtLong, "   "); // a damaged file's declaration
    GetListBoxVar(app, true, false, false, combo, app.PrgHdr_Variable[5]);
    ASSERT_GE(combo.listIndex, 0);
    // Trimmed of its padding the name shows as empty text, yet an entry is selected, so the choice
    // still maps back to slot 5.
    EXPECT_EQ(combo.text, "");
    Variable v;
    EXPECT_TRUE(AssignListBoxVar(app, combo, dtLong, v));
    EXPECT_EQ(v, app.PrgHdr_Variable[5]);
}

TEST_F(VariableLists, ReadersOfImpossibleArgumentsEndWithTheirMessages)
{
    // A list holding a name no slot declares, filled by hand rather than by GetListBoxVar.
    combo.Clear();
    combo.AddItem("NOBODY");
    combo.Select(0);
    EXPECT_EQ(ProgramErrorOf([&] { GetListboxVarNo(app, combo); }), "Variable name 'NOBODY' not found in Global GetListboxVarNo.");
    Variable v;
    // 7 is no data type the reader knows; the message carries it with a sign place.
    EXPECT_EQ(ProgramErrorOf([&] { AssignListBoxVar(app, combo, 7, v); }), "Illegal datatype  7 in Global AssignListBoxVar.");
    // With the text emptied, a double request ends with this message, which names the type as
    // DOUBLE.
    combo.text.clear();
    EXPECT_EQ(ProgramErrorOf([&] { AssignListBoxVar(app, combo, dtDouble, v); }),
              "Illegal parameter DOUBLE in Global AssignListBoxVar.");
}

class LabelLists : public ::testing::Test, public EditFixture {
protected:
    ComboBox combo{true, true};
};

TEST_F(LabelLists, ListTheLineLabelsAndShowALabelNoLineBearsAsText)
{
    // All four lines use function 13; the empty label on the second is not offered.
    AddLine(13, "START");
    AddLine(13, "");
    AddLine(13, "LOOP");
    AddLine(13, "END");
    // LOOP is at index 1 of the sorted list END, LOOP, START.
    GetListBoxLabel(app, combo, FixedText<16>::of("LOOP"));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"END", "LOOP", "START"}));
    EXPECT_EQ(combo.text, "LOOP");
    EXPECT_EQ(combo.listIndex, 1);
    // A label no line bears is still shown as the combo's text, with nothing selected.
    GetListBoxLabel(app, combo, FixedText<16>::of("GONE"));
    EXPECT_EQ(combo.listIndex, -1);
    EXPECT_EQ(combo.text, "GONE");
    // An empty FixedText gives no selection and empty text.
    GetListBoxLabel(app, combo, FixedText<16>{});
    EXPECT_EQ(combo.listIndex, -1);
    EXPECT_EQ(combo.text, "");
    // A label borne by two lines is offered twice; the later entry is the selected one.
    AddLine(13, "LOOP");
    // A second line labelled LOOP adds a duplicate entry; the later of the two sorted copies,
    // index 2, is selected.
    GetListBoxLabel(app, combo, FixedText<16>::of("LOOP"));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"END", "LOOP", "LOOP", "START"}));
    EXPECT_EQ(combo.listIndex, 2);
}

TEST_F(LabelLists, ALabelIsReadWithoutOuterBlanksAndOnlyWhenItFits)
{
    FixedText<16> label = FixedText<16>::of("OLD");
    // Outer blanks are trimmed before storing; the characters between them are kept.
    combo.SetText("  LOOP ");
    ASSERT_TRUE(ReadLabel(combo, label));
    EXPECT_EQ(label, FixedText<16>::of("LOOP"));
    // 16 characters do not fit a FixedText<16> with its NUL, so the read fails and label keeps
    // "LOOP"; 15 characters fit.
    combo.SetText(std::string(16, 'L')); // pasted past the filter
    EXPECT_FALSE(ReadLabel(combo, label));
    EXPECT_EQ(label, FixedText<16>::of("LOOP"));
    combo.SetText(std::string(15, 'L'));
    EXPECT_TRUE(ReadLabel(combo, label));
}

TEST(AppendLabelParm, AddsTheTagOrDropsTrailingBlanks)
{
    // With a label, the prefix and label follow the text as it stands: "A = B  " + " E=" + "ERR"
    // gives three blanks before E. Without one, trailing blanks go, leaving "A = B"; the third
    // text ends in a tab, so its inner blanks stay.
    EXPECT_EQ(AppendLabelParm("A = B  ", " E=", FixedText<16>::of("ERR")), "A = B   E=ERR");
    EXPECT_EQ(AppendLabelParm("A = B  ", " E=", FixedText<16>{}), "A = B");
    EXPECT_EQ(AppendLabelParm("\tL\tReturn  \t", " E=", FixedText<16>{}), "\tL\tReturn  \t");
}

class PathLists : public ::testing::Test, public EditFixture {
protected:
    ComboBox types{true, false}, names{true, false};
    // Path types are letters from 'A'; the name table is indexed by the letter minus 'A', e.g. 'E'
    // gives 4.
    static std::string TypeName(char t) { return Names().PathTypeName[t - 'A']; }
};

TEST_F(PathLists, OfferOnlyTypesWithPathVariables)
{
    DeclarePath('E', 0, "TOOLS");
    DeclarePath('B', 0, "PROMPTS");
    DeclarePath('B', 1, "ALERTS");
    GetListBoxPath(app, types, 'A', -1);
    // Only E and B have path variables; they come sorted by their names, so E's name precedes B's.
    EXPECT_EQ(types.items, (std::vector<std::string>{TypeName('E'), TypeName('B')}));
    EXPECT_EQ(types.text, TypeName('E')); // sorted: "General" before "Message"
    EXPECT_EQ(GetPathTypeNo(types), 'E');
    // A stored type that has entries is selected; 'D' has none, so nothing is selected and the
    // type reads back as 0.
    GetListBoxPath(app, types, 'A', 'B');
    EXPECT_EQ(GetPathTypeNo(types), 'B');
    GetListBoxPath(app, types, 'A', 'D'); // no voice path variables any more
    EXPECT_EQ(types.listIndex, -1);
    EXPECT_EQ(GetPathTypeNo(types), 0);

    // B's names come sorted; GetListBoxPathVarNo gives the declared slot, 0 for PROMPTS.
    GetListBoxPathVar(app, names, 'B', FixedText<28>::of("PROMPTS"));
    EXPECT_EQ(names.items, (std::vector<std::string>{"ALERTS", "PROMPTS"}));
    EXPECT_EQ(names.text, "PROMPTS");
    EXPECT_EQ(GetListBoxPathVarNo(app, names, 'B'), 0);
    // A name B does not declare falls back to the first entry, ALERTS in slot 1.
    GetListBoxPathVar(app, names, 'B', FixedText<28>::of("DELETED"));
    EXPECT_EQ(names.text, "ALERTS");
    EXPECT_EQ(GetListBoxPathVarNo(app, names, 'B'), 1);

    // Types outside the known letters raise these messages, the number printed with a sign place.
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxPath(app, types, 'A', 70); }), "Illegal Path Type  70 in Global GetListBoxPath.");
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxPathVar(app, names, 64, {}); }), "Illegal Path Type  64 in Global GetListBoxPathVar.");
    // names still holds B's list, so asking under 'E' finds ALERTS among none of E's variables.
    EXPECT_EQ(ProgramErrorOf([&] { GetListBoxPathVarNo(app, names, 'E'); }),
              "Path variable name 'ALERTS' not found in Global GetListBoxPathVarNo.");
}

TEST_F(PathLists, ANameEndingInABlankIsFoundAgain)
{
    // Only a file brings one: the name box never stores a blank before the NUL.
    DeclarePath('B', 0, "PROMPTS");
    // Stored with its trailing blank in slot 3, as a file could bring it.
    DeclarePath('B', 3, "ALERTS ");
    GetListBoxPathVar(app, names, 'B', FixedText<28>::of("ALERTS "));
    // The list shows the name trimmed, yet reading back must find slot 3 without an error.
    EXPECT_EQ(ProgramErrorOf([&] { EXPECT_EQ(GetListBoxPathVarNo(app, names, 'B'), 3); }), "");
}

TEST_F(PathLists, AFileListShowsTheFolderAndSelectsTheStoredFile)
{
    const auto dir = std::filesystem::temp_directory_path() / "tolmar-lineedit-files";
    // Cleared first so files from an earlier run cannot change the lists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "empty");
    // Each file gets one byte so it exists; notes.txt matches neither mask.
    for (const char* f : {"b.wav", "A.wav", "c.vox", "notes.txt"})
        std::ofstream(dir / f) << "x";
    DeclarePath('D', 0, "VOICES", dir.string());
    DeclarePath('D', 1, "NOTHING", (dir / "empty").string());
    DeclarePath('D', 2, "MISSING", (dir / "missing").string());

    FileListBox files;
    // Two masks split by ';'; "*.VOX" still lists c.vox, so mask matching ignores case while the
    // stored-file lookup below does not.
    files.pattern = "*.wav;*.VOX";
    EXPECT_EQ(SetFileListPath(app, messages, files, 'D', FixedText<28>::of("VOICES"), "b.wav"), 0);
    EXPECT_EQ(files.items, (std::vector<std::string>{"A.wav", "b.wav", "c.vox"}));
    // b.wav, the stored file, is at index 1 of the sorted list.
    EXPECT_EQ(files.listIndex, 1);
    EXPECT_EQ(SetFileListPath(app, messages, files, 'D', FixedText<28>::of("VOICES"), "B.WAV"), 0);
    EXPECT_EQ(files.listIndex, 0); // case matters: not found, the first file
    // An existing empty folder returns 0 with no entries and no selection.
    EXPECT_EQ(SetFileListPath(app, messages, files, 'D', FixedText<28>::of("NOTHING"), "b.wav"), 0);
    EXPECT_TRUE(files.items.empty());
    EXPECT_EQ(files.listIndex, -1);
    // A folder that does not exist returns 76 and shows no message.
    EXPECT_EQ(SetFileListPath(app, messages, files, 'D', FixedText<28>::of("MISSING"), ""), 76);
    EXPECT_TRUE(messages.shown.empty());

    const std::string before = files.path;
    // An undeclared path variable returns 0, shows one message naming the variable and the type,
    // and leaves the folder as it was.
    EXPECT_EQ(SetFileListPath(app, messages, files, 'D', FixedText<28>::of("UNDEFINED"), ""), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path variable name 'UNDEFINED' not defined in Voice path.");
    EXPECT_EQ(messages.shown[0].title, "Missing path definition");
    EXPECT_EQ(files.path, before);
    // Removes the test files again.
    std::filesystem::remove_all(dir);
}

TEST(OtherLists, TablesAndNumbers)
{
    EditFixture f;
    f.DeclareTable(0, "ORDERS");
    f.DeclareTable(3, "CUSTOMERS");
    ComboBox tables(true, false);
    // Tables come sorted; the stored ORDERS is selected.
    GetListBoxDBTable(f.app, tables, FixedText<16>::of("ORDERS"));
    EXPECT_EQ(tables.items, (std::vector<std::string>{"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(tables.text, "ORDERS");
    // A table no slot holds falls back to the first entry.
    GetListBoxDBTable(f.app, tables, FixedText<16>::of("DROPPED"));
    EXPECT_EQ(tables.text, "CUSTOMERS");
    FixedText<16> name;
    ASSERT_TRUE(ReadDBTable(tables, name));
    EXPECT_EQ(name, FixedText<16>::of("CUSTOMERS"));
    // All tables cleared: the list is empty, ReadDBTable refuses and name keeps CUSTOMERS.
    f.app.PrgHdr_DBTable.fill(DBTable{});
    GetListBoxDBTable(f.app, tables, name);
    EXPECT_EQ(tables.listIndex, -1); // nothing to select, and nothing to store
    EXPECT_FALSE(ReadDBTable(tables, name));
    EXPECT_EQ(name, FixedText<16>::of("CUSTOMERS"));

    ComboBox numbers;
    // The expectations fit entries start + k × step for k from 0 to the second argument, each with
    // a leading blank: 10 + 99 × 10 = 1000 is the last of 100; 155 is no entry, so the first is
    // shown.
    GetListBoxNumber(numbers, 10, 99, 10, 155);
    ASSERT_EQ(numbers.ListCount(), 100);
    EXPECT_EQ(numbers.items.front(), " 10");
    EXPECT_EQ(numbers.items.back(), " 1000");
    EXPECT_EQ(numbers.text, " 10");
    // 0 to 59 in steps of 1: the stored 59 is index 59.
    GetListBoxNumber(numbers, 0, 59, 1, 59);
    EXPECT_EQ(numbers.listIndex, 59);
}

struct OperatorCase {
    bool arithmetic;
    Long dataType, op;
    std::vector<std::string> entries;
    std::string selected;
};

void PrintTo(const OperatorCase& c, std::ostream* os)
{
    *os << (c.arithmetic ? "arithmetic" : "relational") << " type " << c.dataType << " op " << c.op;
}

class OperatorLists : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorLists, OfferTheOperatorsOfTheDataType)
{
    const OperatorCase& c = GetParam();
    ComboBox combo;
    // A stale entry left in the combo must be gone after filling.
    combo.AddItem("stale");
    (c.arithmetic ? GetArithmeticOpr : GetRelationalOpr)(combo, c.dataType, c.op);
    EXPECT_EQ(combo.items, c.entries);
    EXPECT_EQ(combo.text, c.selected);
}

// The operator number indexes this order: 5 is ">=", 2 is "<"; numbers outside it select the first
// entry. Strings offer only the first two, and Longs lack the arithmetic "^", so op 4 on a Long
// selects "+".
const std::vector<std::string> kRelational{"=", "<>", "<", ">", "<=", ">="};
INSTANTIATE_TEST_SUITE_P(Cases, OperatorLists, ::testing::Values(
    OperatorCase{true, dtLong, 3, {"+", "-", "*", "/"}, "/"},
    OperatorCase{true, dtLong, 4, {"+", "-", "*", "/"}, "+"},      // no "^" for Longs
    OperatorCase{true, dtDouble, 4, {"+", "-", "*", "/", "^"}, "^"},
    OperatorCase{true, dtString, 1, {"&"}, "&"},
    OperatorCase{false, dtLong, 5, kRelational, ">="},
    OperatorCase{false, dtDouble, 2, kRelational, "<"},
    OperatorCase{false, dtDouble, 6, kRelational, "="},            // damaged code: the first
    OperatorCase{false, dtLong, -3, kRelational, "="},
    OperatorCase{false, dtString, 2, {"=", "<>"}, "="},
    OperatorCase{false, dtString, 1, {"=", "<>"}, "<>"}));

TEST(OperatorLists, AnImpossibleDataTypeIsAnInternalError)
{
    ComboBox combo;
    // Data types the fillers do not know raise these messages.
    EXPECT_EQ(ProgramErrorOf([&] { GetArithmeticOpr(combo, 3, 0); }), "Illegal variable datatype  3 in Global GetArithmeticOpr");
    EXPECT_EQ(ProgramErrorOf([&] { GetRelationalOpr(combo, -1, 0); }), "Illegal variable datatype -1 in Global GetRelationalOpr.");
}

TEST(CenterFormPlacement, CentresOverTheMainWindowInsideTheScreen)
{
    const FormRect screen{0, 0, 1280, 1024};
    // Centred: x = 100 + (800 − 400) / 2 = 300, likewise y = 300. Below, (300 − 500) / 2 = −100 is
    // clamped to 0 on both axes; then x = 1100 + (300 − 400) / 2 = 1050 ends past 1280, so x =
    // 1280 − 400 = 880, and y = 850 becomes 1024 − 300 = 724; last, the bottom-right clamp wins
    // over the top-left one: 1280 − 1400 = −120, 1024 − 1100 = −76.
    EXPECT_EQ(CenterForm(FormRect{100, 100, 800, 600}, 400, 200, screen), (FormRect{300, 300, 400, 200}));
    // Larger than the main window at the top-left corner: clamped to 0, 0.
    EXPECT_EQ(CenterForm(FormRect{0, 0, 300, 200}, 500, 400, screen), (FormRect{0, 0, 500, 400}));
    // Main window near the bottom right: moved up and left to end at the screen's edges.
    EXPECT_EQ(CenterForm(FormRect{1100, 900, 300, 200}, 400, 300, screen), (FormRect{880, 724, 400, 300}));
    // Larger than the screen: flush with the bottom and right edges.
    EXPECT_EQ(CenterForm(FormRect{0, 0, 1280, 1024}, 1400, 1100, screen), (FormRect{-120, -76, 1400, 1100}));
}

} // namespace
} // namespace tolmar
