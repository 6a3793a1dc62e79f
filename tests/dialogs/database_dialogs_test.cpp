// The database dialogs driven as a user drives them: the table dialogs, Connect Table,
// the record-move, record-count and WHERE dialogs. Record images are written out byte by
// byte at the offsets the stored files use.
#include "app/dialogs/database/connect.h"
#include "app/dialogs/database/dbframe.h"
#include "app/dialogs/database/records.h"
#include "app/dialogs/database/where.h"
#include "app/model/nametables.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <cstring>
#include <algorithm>
#include <functional>

namespace tolmar {
namespace {

// A record image built at hand-written offsets: fixed texts are the text, a NUL and
// blanks; numbers are 32-bit little-endian.
struct Bytes {
    // The record bytes. They start as all zeros, so any offset the builder never writes stays 0,
    // and the image compares equal only where the dialog writes zeros too.
    std::vector<Byte> b;
    // Sizes the image to the record length given in each helper's comment. Text and Long index
    // into it without growing it, so callers keep every field inside that size.
    explicit Bytes(std::size_t size) : b(size, 0) {}
    // Writes a fixed-width text. Text(0, 5, "AB") gives 'A', 'B', NUL, blank, blank. A text as
    // long as the width fills it with no NUL, and a longer text is cut at the width.
    Bytes& Text(std::size_t at, std::size_t width, const std::string& s)
    {
        // Only `width` bytes are touched, so fields written in any order in a chain don't disturb
        // one another as long as their ranges don't overlap.
        for (std::size_t k = 0; k < width; ++k)
            b[at + k] = k < s.size() ? static_cast<Byte>(s[k]) : k == s.size() ? 0 : ' ';
        return *this;
    }
    // Writes a 32-bit number, lowest byte first. Long(16, 3) gives 03 00 00 00, and Long(32, -1)
    // gives FF FF FF FF.
    Bytes& Long(std::size_t at, std::int32_t v)
    {
        // Going through the unsigned value makes the right shifts of a negative number well
        // defined. -1 becomes 0xFFFFFFFF, so every byte is 0xFF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k)
            b[at + k] = static_cast<Byte>(u >> (8 * k));
        // Returning *this lets one expression build a whole record, as the image helpers below do.
        return *this;
    }
};

// DBTableParm, 36 bytes: table 0, error label 16, its line 32.
std::vector<Byte> TableImage(const std::string& table, const std::string& error)
{
    // The label's line word is written as -1. The dialogs are expected to leave it at -1 after OK
    // whether or not a line bears the label.
    return Bytes(36).Text(0, 16, table).Text(16, 16, error).Long(32, -1).b;
}

// DBMoveParm, 56 bytes: table 0, error label 16 (line 32), no-data label 36 (line 52).
std::vector<Byte> MoveImage(const std::string& table, const std::string& error, const std::string& noData)
{
    // Both labels get a line word of -1. The no-data label's 16-byte text starts right after the
    // error label's line word.
    return Bytes(56).Text(0, 16, table).Text(16, 16, error).Long(32, -1).Text(36, 16, noData).Long(52, -1).b;
}

// DBCountParm, 68 bytes: table 0, error label 16 (line 32), variable type 36, name 40.
std::vector<Byte> CountImage(const std::string& table, const std::string& error, std::int32_t type, const std::string& var)
{
    // The 28-byte name at offset 40 ends the 68-byte record exactly.
    return Bytes(68).Text(0, 16, table).Text(16, 16, error).Long(32, -1).Long(36, type).Text(40, 28, var).b;
}

// DBConnectParm, 60 bytes: table 0, seconds 16, busy label 20 (line 36), error label 40 (line 56).
std::vector<Byte> ConnectImage(const std::string& table, std::int32_t seconds, const std::string& busy, const std::string& error)
{
    // The seconds are stored as a plain number between the table name and the busy label, with no
    // text form.
    return Bytes(60).Text(0, 16, table).Long(16, seconds).Text(20, 16, busy).Long(36, -1).Text(40, 16, error).Long(56, -1).b;
}

// DBWhereParm, 236 bytes: table 0, error label 16 (line 32), field numbers 36, operators
// 56, values 76 (32 bytes each: type, then a 28-character name).
struct WhereRowBytes {
    // Field and operator default to 0, and the value type to -1: the same words an unused row is
    // expected to hold in the written record.
    std::int32_t field = 0, op = 0, type = -1;
    std::string name;
};
// Each pair names a row from 0 to 4 and what it holds; rows not named keep the empty-row words.
std::vector<Byte> WhereImage(const std::string& table, const std::string& error, const std::vector<std::pair<int, WhereRowBytes>>& used)
{
    // 236 = 36 for table, label and line, plus 20 for five field numbers, 20 for five operators
    // and 160 for five 32-byte values.
    Bytes image(236);
    image.Text(0, 16, table).Text(16, 16, error).Long(32, -1);
    // Every value slot starts with type -1 and an empty name (NUL, then blanks). Field and
    // operator words stay 0, so unused rows match what the dialog writes for them.
    for (int i = 0; i < 5; ++i)
        image.Long(76 + 32 * i, -1).Text(80 + 32 * i, 28, "");
    // Row i puts its field at 36 + 4i, its operator at 56 + 4i, its type at 76 + 32i and its name
    // at 80 + 32i. Row 2, for example, uses 44, 64, 140 and 144.
    for (const auto& [i, row] : used)
        image.Long(36 + 4 * i, row.field).Long(56 + 4 * i, row.op).Long(76 + 32 * i, row.type).Text(80 + 32 * i, 28, row.name);
    return image.b;
}

// Tables declared out of alphabetical order: the sorted lists show Archive, Customers,
// Orders; Add Record shows Orders, Customers, Archive. Customers binds field 3 to the
// Long CUSTNO, field 5 to the Double PRICE and field 7 to the String CITY; field 1 is
// bound to nothing.
class DatabaseTest : public test::DialogTest {
protected:
    // Table slots 0 to 2 are declared as Orders, Customers, Archive. That declaration order is the
    // one Add Record lists; the other dialogs sort it.
    DatabaseTest()
    {
        Declare(4, dtLong, "CUSTNO");
        Declare(5, dtString, "CITY");
        Declare(6, dtLong, "NUMBER");
        Declare(7, dtString, "TOWN");
        DeclareTable(0, "Orders");
        DeclareTable(1, "Customers");
        DeclareTable(2, "Archive");
        // Field arrays are zero-based while the dialogs number fields from 1, so Field[2] is field
        // 3 and Field[6] is field 7.
        app.PrgHdr_DBTable[1].Field[2] = Var("CUSTNO");
        app.PrgHdr_DBTable[1].Field[4] = Var("PRICE");
        app.PrgHdr_DBTable[1].Field[6] = Var("CITY");
        // Orders binds its field 3 to a different variable than Customers does. A WHERE row chosen
        // on one table therefore means something else on the other.
        app.PrgHdr_DBTable[0].Field[2] = Var("NAME");
    }

    // Serializes the working record of a function into a buffer of that function's record length.
    // Tests then compare exact bytes against the image helpers above.
    std::vector<Byte> Working(int funcNo)
    {
        std::vector<Byte> image(FuncRecLen(funcNo));
        WriteImage(app.Working[funcNo], image.data());
        return image;
    }
    // List entries hold fixed-width padded names; trailing blanks are stripped so expectations can
    // list plain names.
    static std::vector<std::string> Trimmed(const ComboBox& c)
    {
        std::vector<std::string> items;
        for (const std::string& item : c.items)
            items.push_back(RTrimBlanks(item));
        return items;
    }
    // OK is refused with the focus on `focus`, and the line and its text stay as they were.
    void ExpectRefusedKeeping(CommandDialog& d, const Control& focus)
    {
        // Snapshots taken before OK. A refused OK must leave both the record and the parameter
        // text exactly as they were, not partly written.
        const std::vector<Byte> before = Working(d.Form().funcNo);
        const std::string text = state->CurParmText;
        ExpectRefused(d, focus);
        EXPECT_EQ(Working(d.Form().funcNo), before);
        EXPECT_EQ(state->CurParmText, text);
    }
};

// Builds the record a Modify test opens. Label line words are left to the record's own defaults.
DBTableParm StoredTable(const std::string& table, const std::string& error)
{
    DBTableParm r;
    r.TableName.set(table);
    r.OnError.Label.set(error);
    return r;
}

// ---- The table dialogs ----
struct TableCase {
    const char* name;
    int funcNo;
    // Modify tests open on a line labelled HERE, and that label is expected back after OK. A new
    // line expects no label.
    std::optional<DBTableParm> stored; // Modify of a line holding it, else a new line
    // User actions applied to the open dialog before OK is pressed.
    std::function<void(TableDialog&)> user;
    // Expected parameter text after OK; `image` is the expected record bytes.
    std::string parms;
    std::vector<Byte> image;
};
// Lets googletest print a case by its name instead of dumping its fields, including the byte
// image.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableDialogs : public DatabaseTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableDialogs, WriteTheTableAndTheErrorLabel)
{
    const TableCase& c = GetParam();
    // The case's function number picks which table dialog the shared TableDialog class behaves as.
    auto d = c.stored ? OpenModify<TableDialog>(*c.stored, "HERE", c.funcNo) : OpenNew<TableDialog>(c.funcNo);
    ASSERT_TRUE(d);
    c.user(*d);
    ExpectAccepted(*d, c.stored ? "HERE" : "", c.parms);
    EXPECT_EQ(Working(c.funcNo), c.image);
}

// A generic lambda converts to the std::function of any case type, so TableDialog and
// RecordCountDialog cases can both use it.
const auto kNothing = [](auto&) {};

// Functions 25 and 40 list tables sorted, so a new line takes Archive. Function 26 keeps
// declaration order and takes Orders. A stored table that is no longer declared falls back to the
// first entry of the list in use.
INSTANTIATE_TEST_SUITE_P(Cases, TableDialogs, ::testing::Values(
    TableCase{"disconnect_new_takes_the_first_sorted_table", 25, {}, kNothing, "Archive", TableImage("Archive", "")},
    TableCase{"add_record_new_takes_the_first_declared_table", 26, {}, kNothing, "Orders", TableImage("Orders", "")},
    TableCase{"empty_table_new", 40, {}, kNothing, "Archive", TableImage("Archive", "")},
    TableCase{"chosen_table_and_trimmed_label", 40, {},
              [](TableDialog& d) { d.cboName.Select(1); d.cboLabel.SetText("  END "); },
              "Customers E=END", TableImage("Customers", "END")},
    TableCase{"label_of_blanks_is_empty", 25, {}, [](TableDialog& d) { d.cboLabel.SetText("   "); }, "Archive",
              TableImage("Archive", "")},
    TableCase{"modify_selects_the_stored_table", 25, StoredTable("Orders", "LOOP"), kNothing, "Orders E=LOOP",
              TableImage("Orders", "LOOP")},
    TableCase{"modify_add_record_in_declaration_order", 26, StoredTable("Archive", ""),
              [](TableDialog& d) { d.cboName.Select(1); }, "Customers", TableImage("Customers", "")},
    TableCase{"modify_of_a_removed_table_takes_the_first", 26, StoredTable("Gone", "START"), kNothing,
              "Orders E=START", TableImage("Orders", "START")},
    TableCase{"modify_keeps_a_label_no_line_bears", 40, StoredTable("Customers", "LOST"), kNothing,
              "Customers E=LOST", TableImage("Customers", "LOST")}));

TEST_F(DatabaseTest, TableListsAreSortedExceptInAddRecord)
{
    // Functions 25 and 40 sort the table names.
    for (int funcNo : {25, 40}) {
        auto d = OpenNew<TableDialog>(funcNo);
        EXPECT_EQ(Trimmed(d->cboName), (std::vector<std::string>{"Archive", "Customers", "Orders"})) << funcNo;
    }
    auto add = OpenNew<TableDialog>(26);
    // Add Record shows the tables in the order they were declared.
    EXPECT_EQ(Trimmed(add->cboName), (std::vector<std::string>{"Orders", "Customers", "Archive"}));
    EXPECT_EQ(add->cboLabel.text, "");
    // The label list offers the program's labels sorted, and opens with no label chosen.
    EXPECT_EQ(Trimmed(add->cboLabel), (std::vector<std::string>{"END", "LOOP", "START"}));
}

TEST_F(DatabaseTest, FrameRefusesALabelTooLongForItsFieldAndCancelWritesNothing)
{
    auto d = OpenModify<TableDialog>(StoredTable("Orders", "LOOP"), "HERE", 25);
    // 16 characters plus the NUL don't fit the 16-byte label field, so OK must refuse and leave
    // the focus on this combo.
    d->cboLabel.SetText("SIXTEEN_LETTERS_");
    ExpectRefusedKeeping(*d, d->cboLabel);
    // A valid combo label makes the text box the only cause of the second refusal; that text is
    // also 16 characters.
    d->cboLabel.SetText("END");
    d->txtLabel.SetText("A_LABEL_TOO_LONG");
    ExpectRefusedKeeping(*d, d->txtLabel);

    const std::vector<Byte> before = Working(25);
    // A sentinel text shows that Cancel leaves the parameter text alone rather than clearing or
    // rewriting it.
    state->CurParmText = "unchanged";
    d->CancelClick();
    EXPECT_FALSE(d->IsOpen());
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(Working(25), before);
    EXPECT_EQ(state->CurParmText, "unchanged");
}

// ---- Connect Table ----
TEST_F(DatabaseTest, ConnectTableNeedsTheBusyLabelThenTheErrorLabel)
{
    auto d = OpenNew<frmConnectTbl>(24);
    // The timeout list holds 1 to 15 seconds, each entry with a leading blank; a new line opens on
    // 3 seconds.
    EXPECT_EQ(d->cboTimeout.ListCount(), 15);
    EXPECT_EQ(d->cboTimeout.items.front(), " 1");
    EXPECT_EQ(d->cboTimeout.items.back(), " 15");
    EXPECT_EQ(d->cboTimeout.text, " 3");
    // With neither label set, the busy label is reported first.
    ExpectRefusedKeeping(*d, d->cboBusy);
    d->cboBusy.Select(IndexOf(d->cboBusy, "LOOP"));
    // Once the busy label is set, the error label is required next.
    ExpectRefusedKeeping(*d, d->cboLabel);
    d->cboBusy.SetText("   ");
    d->cboLabel.SetText("END");
    // A busy label of blanks only counts as missing even with the error label set.
    ExpectRefusedKeeping(*d, d->cboBusy);
    EXPECT_EQ(d->cboBusy.text, ""); // blanks only are emptied when reported
    // Surrounding blanks are trimmed, so the text and the record both hold LOOP.
    d->cboBusy.SetText(" LOOP ");
    ExpectAccepted(*d, "", "Archive T=3sec. B=LOOP E=END");
    EXPECT_EQ(Working(24), ConnectImage("Archive", 3, "LOOP", "END"));
}

struct ConnectCase {
    const char* name;
    Long storedSeconds;
    // Index into the 15 timeout entries: 0 is 1 second and 14 is 15 seconds.
    int chosenEntry; // -1: as opened
    std::string shown;
    std::string parms;
    std::int32_t seconds;
};
void PrintTo(const ConnectCase& c, std::ostream* os) { *os << c.name; }

class ConnectTable : public DatabaseTest, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectTable, ModifyShowsAndWritesTheSeconds)
{
    const ConnectCase& c = GetParam();
    DBConnectParm stored;
    stored.TableName.set("Orders");
    // The stored seconds decide the entry shown. Anything outside 1 to 15 shows " 1", and OK then
    // writes 1.
    stored.Timeout = c.storedSeconds;
    stored.OnBusy.Label.set("START");
    stored.OnError.Label.set("START");
    // Modify on a line labelled C, with both labels START so OK is not refused.
    auto d = OpenModify<frmConnectTbl>(stored, "C", 24);
    EXPECT_EQ(d->cboTimeout.text, c.shown);
    if (c.chosenEntry >= 0)
        d->cboTimeout.Select(c.chosenEntry);
    ExpectAccepted(*d, "C", c.parms);
    EXPECT_EQ(Working(24), ConnectImage("Orders", c.seconds, "START", "START"));
}

// 99 and 0 both fall outside the list and are written back as 1 second; a chosen entry overrides
// the stored 7.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectTable, ::testing::Values(
    ConnectCase{"seven", 7, -1, " 7", "Orders T=7sec. B=START E=START", 7},
    ConnectCase{"fifteen_chosen", 7, 14, " 7", "Orders T=15sec. B=START E=START", 15},
    ConnectCase{"one_chosen", 7, 0, " 7", "Orders T=1sec. B=START E=START", 1},
    ConnectCase{"out_of_range_shows_one", 99, -1, " 1", "Orders T=1sec. B=START E=START", 1},
    ConnectCase{"zero_shows_one", 0, -1, " 1", "Orders T=1sec. B=START E=START", 1}));

// ---- Record-move dialogs ----
struct MoveCase {
    int funcNo;
    std::string error, noData;
    std::string parms;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.funcNo << " '" << c.error << "' '" << c.noData << "'"; }

class RecordMoveDialogs : public DatabaseTest, public ::testing::WithParamInterface<MoveCase> {};

// Functions 28 and 31 tag the second label ET=, 32 and 33 ND=, and 30 R=. An empty or all-blank
// label writes no tag, as the second case for 33 shows.
TEST_P(RecordMoveDialogs, TagTheSecondLabelByFunction)
{
    const MoveCase& c = GetParam();
    auto d = OpenNew<RecordMoveDialog>(c.funcNo);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cboLabel.text, "");
    EXPECT_EQ(d->cboNoData.text, "");
    d->cboLabel.SetText(c.error);
    d->cboNoData.SetText(c.noData);
    ExpectAccepted(*d, "", c.parms);
    // The record keeps the trimmed labels. The second case for 31 shows that a label no line
    // bears, GONE, is still written.
    EXPECT_EQ(Working(c.funcNo), MoveImage("Archive", TrimBlanks(c.error), TrimBlanks(c.noData)));

    // Modify shows both labels again, also ones no line bears.
    DBMoveParm stored;
    stored.TableName.set("Customers");
    stored.OnError.Label.set(TrimBlanks(c.error));
    stored.OnNoData.Label.set(TrimBlanks(c.noData));
    auto m = OpenModify<RecordMoveDialog>(stored, "M", c.funcNo);
    EXPECT_EQ(m->cboName.text, "Customers");
    EXPECT_EQ(m->cboNoData.text, TrimBlanks(c.noData));
    // substr(7) drops "Archive", which is 7 characters, and reuses the rest after "Customers".
    // "Archive E=END ET=LOOP" becomes "Customers E=END ET=LOOP".
    ExpectAccepted(*m, "M", "Customers" + c.parms.substr(7));
    EXPECT_EQ(Working(c.funcNo), MoveImage("Customers", TrimBlanks(c.error), TrimBlanks(c.noData)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordMoveDialogs, ::testing::Values(
    MoveCase{28, "", "", "Archive"},
    MoveCase{28, "END", "LOOP", "Archive E=END ET=LOOP"},
    MoveCase{31, "", " GONE ", "Archive ET=GONE"},
    MoveCase{32, "START", "END", "Archive E=START ND=END"},
    MoveCase{33, "", "END", "Archive ND=END"},
    MoveCase{33, "LOOP", "  ", "Archive E=LOOP"},
    MoveCase{30, "END", "LOOP", "Archive E=END R=LOOP"},
    MoveCase{30, "", "RANGE", "Archive R=RANGE"}));

TEST_F(DatabaseTest, RecordMoveSecondComboFiltersLikeTheErrorLabel)
{
    auto d = OpenNew<RecordMoveDialog>(30);
    // The caption of the second combo depends on the function: out of range for 30, no data for
    // 32.
    EXPECT_STREQ(d->NoDataCaption(), "On out of range goto:");
    EXPECT_STREQ(OpenNew<RecordMoveDialog>(32)->NoDataCaption(), "On no data goto:");
    // Typing stops at 15 characters, one less than the 16-byte field, so the last P is dropped.
    d->cboNoData.TypeText("ABCDEFGHIJKLMNOP", messages);
    EXPECT_EQ(d->cboNoData.text, "ABCDEFGHIJKLMNO");
    const int beeps = messages.beeps;
    // A control character is refused with one beep.
    d->cboNoData.TypeText("\x01", messages);
    EXPECT_EQ(messages.beeps, beeps + 1);
    // SetText bypasses the typing filter, so a 16-character label can still reach OK, and OK must
    // refuse it.
    d->cboNoData.SetText("SIXTEEN_LETTERS_");
    ExpectRefusedKeeping(*d, d->cboNoData);
}

// ---- Record-count dialogs ----
struct CountCase {
    const char* name;
    int funcNo;
    std::optional<DBCountParm> stored;
    std::function<void(RecordCountDialog&)> user;
    std::string parms;
    std::vector<Byte> image;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Every stored count record names the table Orders; only the label and the variable vary.
DBCountParm StoredCount(const std::string& error, Long type, const std::string& var)
{
    DBCountParm r;
    r.TableName.set("Orders");
    r.OnError.Label.set(error);
    r.Var.Type = type;
    r.Var.Name.set(var);
    return r;
}

class RecordCountDialogs : public DatabaseTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RecordCountDialogs, WriteTheLongVariable)
{
    const CountCase& c = GetParam();
    auto d = c.stored ? OpenModify<RecordCountDialog>(*c.stored, "N", c.funcNo) : OpenNew<RecordCountDialog>(c.funcNo);
    ASSERT_TRUE(d);
    // Only Long variables are offered, sorted. PRICE is declared Double, so it is missing from
    // this list.
    EXPECT_EQ(Trimmed(d->cboVariable), (std::vector<std::string>{"AMOUNT", "COUNT", "CUSTNO", "NUMBER"}));
    c.user(*d);
    ExpectAccepted(*d, c.stored ? "N" : "", c.parms);
    EXPECT_EQ(Working(c.funcNo), c.image);
}

// For 38 the error label comes before "Record number"; for 39 it comes after the variable text.
// Select(3) picks NUMBER, the fourth Long variable.
INSTANTIATE_TEST_SUITE_P(Cases, RecordCountDialogs, ::testing::Values(
    CountCase{"record_no_new", 38, {}, kNothing, "Archive Record number=AMOUNT", CountImage("Archive", "", 0, "AMOUNT")},
    CountCase{"record_no_error_label_first", 38, {}, [](RecordCountDialog& d) { d.cboLabel.SetText("END"); d.cboVariable.Select(3); },
              "Archive E=END Record number=NUMBER", CountImage("Archive", "END", 0, "NUMBER")},
    CountCase{"no_of_records_new", 39, {}, kNothing, "Archive Variable AMOUNT=No. of records in database table",
              CountImage("Archive", "", 0, "AMOUNT")},
    CountCase{"no_of_records_error_label_last", 39, {}, [](RecordCountDialog& d) { d.cboLabel.SetText("LOOP"); },
              "Archive Variable AMOUNT=No. of records in database table E=LOOP", CountImage("Archive", "LOOP", 0, "AMOUNT")},
    CountCase{"modify_selects_the_stored_variable", 38, StoredCount("START", dtLong, "CUSTNO"), kNothing,
              "Orders E=START Record number=CUSTNO", CountImage("Orders", "START", 0, "CUSTNO")},
    CountCase{"modify_of_a_variable_now_double_takes_the_first_long", 39, StoredCount("", dtLong, "PRICE"), kNothing,
              "Orders Variable AMOUNT=No. of records in database table", CountImage("Orders", "", 0, "AMOUNT")},
    CountCase{"modify_of_a_removed_variable", 38, StoredCount("", dtLong, "GONE"), kNothing,
              "Orders Record number=AMOUNT", CountImage("Orders", "", 0, "AMOUNT")}));

TEST_F(DatabaseTest, RecordCountPlacesTheVariableByFunction)
{
    EXPECT_TRUE(OpenNew<RecordCountDialog>(39)->VariableFirst());
    EXPECT_FALSE(OpenNew<RecordCountDialog>(38)->VariableFirst());
}

// ---- WHERE dialogs ----
class WhereDialogs : public DatabaseTest {
protected:
    // Opens a new line and switches it to Customers, whose bindings the row tests rely on.
    std::unique_ptr<WhereDialog> OpenOnCustomers(int funcNo = 27)
    {
        auto d = OpenNew<WhereDialog>(funcNo);
        d->SelectTable(IndexOf(d->cboName, "Customers"));
        return d;
    }
    // Row i shows the empty state: field 0, no name, six operators with "=", the numeric list.
    void ExpectEmptyRow(const WhereDialog& d, int i)
    {
        // Tags any failure with the row index, since the same checks run for all five rows.
        SCOPED_TRACE(i);
        const WhereRow& row = d.rows[i];
        EXPECT_EQ(row.cboField.text, " 0");
        EXPECT_EQ(row.txtVar.text, "");
        EXPECT_EQ(row.cboOperator.items, (std::vector<std::string>{"=", "<>", "<", ">", "<=", ">="}));
        EXPECT_EQ(row.cboOperator.listIndex, 0);
        EXPECT_EQ(Trimmed(row.cboVar), kNumeric);
        EXPECT_EQ(row.cboVar.listIndex, 0);
    }
    // Numeric rows list Long and Double variables together; String rows list only String
    // variables.
    const std::vector<std::string> kNumeric{"AMOUNT", "COUNT", "CUSTNO", "NUMBER", "PRICE"};
    const std::vector<std::string> kStrings{"CITY", "NAME", "TOWN"};
};

TEST_F(WhereDialogs, ANewLineOpensWithTheFirstTableAndFiveEmptyRows)
{
    for (int funcNo : {27, 29, 34}) {
        auto d = OpenNew<WhereDialog>(funcNo);
        ASSERT_TRUE(d) << funcNo;
        EXPECT_EQ(d->cboName.text, "Archive");
        for (int i = 0; i < 5; ++i) {
            ExpectEmptyRow(*d, i);
            // The field list runs from " 0" to " 24", 25 entries, where 0 means no field.
            EXPECT_EQ(d->rows[i].cboField.ListCount(), 25);
            EXPECT_EQ(d->rows[i].cboField.items[24], " 24");
        }
        ExpectAccepted(*d, "", "Archive");
        // An OK with every row empty writes only table, label and line. Every row keeps the
        // empty-row words.
        EXPECT_EQ(Working(funcNo), WhereImage("Archive", "", {}));
    }
}

TEST_F(WhereDialogs, EachFieldChoiceSetsItsRowState)
{
    auto d = OpenOnCustomers();
    // A bound String field: its name, "=" and "<>", the String variables, text typed.
    d->SelectField(2, 7);
    const WhereRow& text = d->rows[2];
    EXPECT_EQ(text.txtVar.text, "CITY");
    EXPECT_EQ(text.cboOperator.items, (std::vector<std::string>{"=", "<>"}));
    EXPECT_EQ(text.cboOperator.listIndex, 0);
    EXPECT_EQ(Trimmed(text.cboVar), kStrings);
    EXPECT_EQ(text.cboVar.listIndex, 0);
    d->rows[2].cboVar.SetText({});
    d->rows[2].cboVar.TypeText("Oslo", messages);
    EXPECT_EQ(text.cboVar.text, "Oslo");

    // A bound Long field: six operators, Long and Double variables, whole numbers typed.
    d->SelectField(0, 3);
    WhereRow& number = d->rows[0];
    EXPECT_EQ(number.txtVar.text, "CUSTNO");
    EXPECT_EQ(number.cboOperator.ListCount(), 6);
    EXPECT_EQ(Trimmed(number.cboVar), kNumeric);
    const int beeps = messages.beeps;
    number.cboVar.SetText({});
    // A Long field filters typed text: "-1a2" keeps "-12", and the letter costs one beep.
    number.cboVar.TypeText("-1a2", messages);
    EXPECT_EQ(number.cboVar.text, "-12");
    EXPECT_EQ(messages.beeps, beeps + 1);

    // A bound Double field takes only whole numbers from the keyboard, stored as a Double.
    d->SelectField(1, 5);
    WhereRow& real = d->rows[1];
    EXPECT_EQ(real.txtVar.text, "PRICE");
    EXPECT_EQ(Trimmed(real.cboVar), kNumeric);
    real.cboVar.SetText({});
    real.cboVar.TypeText("7.5", messages);
    // The dot is filtered out, so "7.5" becomes "75". SetText then stores a plain whole number.
    EXPECT_EQ(real.cboVar.text, "75");
    real.cboVar.SetText("7");

    // An unbound field and field 0 leave the row empty.
    d->SelectField(3, 1);
    EXPECT_EQ(d->rows[3].cboField.text, " 1");
    EXPECT_EQ(d->rows[3].txtVar.text, "");
    d->SelectField(4, 3);
    // Choosing field 0 after a bound field returns the row to the empty state.
    d->SelectField(4, 0);
    ExpectEmptyRow(*d, 4);

    // Conditions are written in row order, 0, 1, 2; the unbound row 3 and empty row 4 are skipped.
    ExpectAccepted(*d, "", "Customers F=3: CUSTNO=-12 F=5: PRICE=7 F=7: CITY=Oslo");
    EXPECT_EQ(Working(27), WhereImage("Customers", "", {{0, {3, 0, 8, "-12"}}, {1, {5, 0, 9, "7"}}, {2, {7, 0, 10, "Oslo"}}}));
}

TEST_F(WhereDialogs, AFieldChoiceResetsTheOperatorAndVariable)
{
    auto d = OpenOnCustomers();
    d->SelectField(0, 3);
    // Operator 4 is "<="; the field change below must drop it along with NUMBER.
    d->rows[0].cboOperator.Select(4);
    d->rows[0].cboVar.Select(IndexOf(d->rows[0].cboVar, "NUMBER"));
    d->SelectField(0, 5);
    // Choosing another field resets the operator to "=" and the variable to the first numeric
    // entry.
    EXPECT_EQ(d->rows[0].cboOperator.text, "=");
    EXPECT_EQ(RTrimBlanks(d->rows[0].cboVar.text), "AMOUNT");
}

TEST_F(WhereDialogs, ChoosingATableEmptiesEveryRow)
{
    auto d = OpenOnCustomers(34);
    d->SelectField(0, 3);
    d->SelectField(4, 7);
    d->rows[4].cboOperator.Select(1);
    // Choosing the table already shown still empties every row.
    d->SelectTable(IndexOf(d->cboName, "Customers")); // also the same table again
    for (int i = 0; i < 5; ++i)
        ExpectEmptyRow(*d, i);
    d->SelectField(1, 7);
    // Switching to Orders empties row 1 too; row 1 was bound through Customers' field 7.
    d->SelectTable(IndexOf(d->cboName, "Orders"));
    ExpectEmptyRow(*d, 1);
    ExpectAccepted(*d, "", "Orders");
    EXPECT_EQ(Working(34), WhereImage("Orders", "", {}));
}

TEST_F(WhereDialogs, RowsWriteTheirConditionsInOrderAfterTheErrorLabel)
{
    auto d = OpenOnCustomers(29);
    d->SelectField(0, 3);
    d->rows[0].cboVar.Select(IndexOf(d->rows[0].cboVar, "NUMBER"));
    d->SelectField(4, 7);
    d->rows[4].cboOperator.Select(1);
    d->rows[4].cboVar.Select(IndexOf(d->rows[4].cboVar, "TOWN"));
    d->SelectField(2, 5);
    // Operator 5 is ">=", and row 4's operator 1 is "<>". A typed 100 on the Double field is kept
    // as text.
    d->rows[2].cboOperator.Select(5);
    d->rows[2].cboVar.SetText("100");
    d->cboLabel.SetText("END");
    // The error label comes before the conditions, and rows 0, 2, 4 are written in that order.
    ExpectAccepted(*d, "", "Customers E=END F=3: CUSTNO=NUMBER F=5: PRICE>=100 F=7: CITY<>TOWN");
    EXPECT_EQ(Working(29), WhereImage("Customers", "END", {{0, {3, 0, 0, "NUMBER"}}, {2, {5, 5, 9, "100"}}, {4, {7, 1, 2, "TOWN"}}}));
}

TEST_F(WhereDialogs, AFailingRowStopsOkThereAndAddsNothing)
{
    auto d = OpenOnCustomers();
    d->SelectField(0, 3);
    d->SelectField(1, 3);
    d->rows[1].cboVar.SetText({}); // a Long field needs a whole number
    d->SelectField(2, 7);
    // Row 0 keeps its default AMOUNT and is fine. Row 1, emptied, is the first failing row, so OK
    // stops there with the focus on it.
    ExpectRefusedKeeping(*d, d->rows[1].cboVar);
    d->rows[1].cboVar.SetText("1.5");
    // A decimal is refused for a Long field even when set directly rather than typed.
    ExpectRefusedKeeping(*d, d->rows[1].cboVar);
    d->SelectField(3, 5);
    d->rows[3].cboVar.SetText("  ");
    d->rows[1].cboVar.SetText("15");
    // With row 1 fixed, the all-blank Double value in row 3 becomes the first failure.
    ExpectRefusedKeeping(*d, d->rows[3].cboVar); // a Double field needs a number
    d->rows[3].cboVar.SetText("2.50");
    d->rows[2].cboVar.SetText(std::string(28, 'x')); // pasted: longer than a value's 27 characters
    ExpectRefusedKeeping(*d, d->rows[2].cboVar);
    d->rows[2].cboVar.SetText(std::string(27, 'x'));
    // "2.50" is written as 2.5, and the 27-character value fits.
    ExpectAccepted(*d, "", "Customers F=3: CUSTNO=AMOUNT F=3: CUSTNO=15 F=7: CITY=" + std::string(27, 'x') + " F=5: PRICE=2.5");
}

TEST_F(WhereDialogs, AStringRowWithoutStringVariablesNeedsATypedValue)
{
    // Clearing these three slots leaves no String variable declared, so a String row's variable
    // list is empty.
    for (int slot : {2, 5, 7})
        app.PrgHdr_Variable[slot] = EmptyVariable;
    auto d = OpenOnCustomers();
    d->SelectField(0, 7);
    EXPECT_EQ(d->rows[0].cboVar.ListCount(), 0);
    EXPECT_EQ(d->rows[0].cboVar.listIndex, -1);
    // With an empty list and no typed text, a String row has no value, and OK refuses.
    ExpectRefusedKeeping(*d, d->rows[0].cboVar);
    d->rows[0].cboVar.TypeText("Bergen", messages);
    ExpectAccepted(*d, "", "Customers F=7: CITY=Bergen");
    EXPECT_EQ(Working(27), WhereImage("Customers", "", {{0, {7, 0, 10, "Bergen"}}}));

    // With String variables declared, an emptied text is the empty String.
    auto e = OpenOnCustomers();
    // Declared after opening: the row's String list is filled when the field is chosen, so STREET
    // still makes the list non-empty.
    Declare(8, dtString, "STREET");
    e->SelectField(0, 7);
    e->rows[0].cboVar.SetText({});
    ExpectAccepted(*e, "", "Customers F=7: CITY=");
    EXPECT_EQ(Working(27), WhereImage("Customers", "", {{0, {7, 0, 10, ""}}}));
}

// Every stored WHERE record carries the error label LOOP; tests set the rows.
DBWhereParm StoredWhere(const std::string& table)
{
    DBWhereParm r;
    r.TableName.set(table);
    r.OnError.Label.set("LOOP");
    return r;
}

TEST_F(WhereDialogs, ModifyShowsEachStoredRow)
{
    DBWhereParm stored = StoredWhere("Customers");
    stored.FieldNo[0] = 7; // a declared variable
    stored.Operator[0] = 1;
    stored.Var[0] = Var("TOWN");
    stored.FieldNo[1] = 3; // a typed constant
    stored.Operator[1] = 3;
    stored.Var[1] = Constant(dtLongConst, "42");
    stored.FieldNo[3] = 5; // a variable no longer declared
    stored.Operator[3] = 2;
    stored.Var[3].Type = dtDouble;
    stored.Var[3].Name.set("RATE");
    // Operators 1, 3 and 2 must show as "<>", ">" and "<".
    auto d = OpenModify<WhereDialog>(stored, "W", 34);
    EXPECT_EQ(d->cboName.text, "Customers");
    EXPECT_EQ(d->cboLabel.text, "LOOP");
    EXPECT_EQ(d->rows[0].cboField.text, " 7");
    EXPECT_EQ(d->rows[0].txtVar.text, "CITY");
    EXPECT_EQ(d->rows[0].cboOperator.text, "<>");
    EXPECT_EQ(RTrimBlanks(d->rows[0].cboVar.text), "TOWN");
    EXPECT_EQ(d->rows[1].cboOperator.text, ">");
    EXPECT_EQ(d->rows[1].cboVar.text, "42");
    // A typed constant shows as text with no list entry chosen.
    EXPECT_EQ(d->rows[1].cboVar.listIndex, -1);
    // RATE is not declared, so row 3 falls back to the first numeric variable.
    EXPECT_EQ(RTrimBlanks(d->rows[3].cboVar.text), "AMOUNT");
    ExpectEmptyRow(*d, 2);
    ExpectEmptyRow(*d, 4);
    ExpectAccepted(*d, "W", "Customers E=LOOP F=7: CITY<>TOWN F=3: CUSTNO>42 F=5: PRICE<AMOUNT");
    EXPECT_EQ(Working(34), WhereImage("Customers", "LOOP",
                                      {{0, {7, 1, 2, "TOWN"}}, {1, {3, 3, 8, "42"}}, {3, {5, 2, 0, "AMOUNT"}}}));
}

TEST_F(WhereDialogs, ModifyOpensRowsWithoutABindingEmpty)
{
    DBWhereParm stored = StoredWhere("Customers");
    // Field numbers that are unbound (1), past the 25 entries (30) or negative (-2) all open their
    // row empty and write nothing.
    stored.FieldNo[0] = 1; // bound to nothing
    stored.Var[0] = Var("COUNT");
    stored.FieldNo[1] = 30; // past the table's fields
    stored.Operator[1] = 4;
    stored.Var[1] = Var("COUNT");
    stored.FieldNo[2] = -2;
    stored.FieldNo[3] = 7; // a String field, with an operator only numbers have
    stored.Operator[3] = 4;
    stored.Var[3] = Var("NAME");
    auto d = OpenModify<WhereDialog>(stored, "", 27);
    for (int i : {0, 1, 2, 4})
        ExpectEmptyRow(*d, i);
    // Operator 4 is numeric only, so the String row falls back to "=".
    EXPECT_EQ(d->rows[3].cboOperator.text, "=");
    ExpectAccepted(*d, "", "Customers E=LOOP F=7: CITY=NAME");
    EXPECT_EQ(Working(27), WhereImage("Customers", "LOOP", {{3, {7, 0, 2, "NAME"}}}));
}

TEST_F(WhereDialogs, ATableNoLongerDeclaredOpensTheFirstTableWithEmptyRows)
{
    // Binding Archive's field 3 shows that rows are emptied for a missing table even when the
    // replacement table could serve them.
    app.PrgHdr_DBTable[2].Field[2] = Var("COUNT"); // the first table binds the stored field too
    DBWhereParm stored = StoredWhere("Gone");
    stored.FieldNo[0] = 3;
    stored.Var[0] = Var("COUNT");
    auto d = OpenModify<WhereDialog>(stored, "", 29);
    // The stored table Gone is not declared, so Modify opens the first sorted table.
    EXPECT_EQ(d->cboName.text, "Archive");
    ExpectEmptyRow(*d, 0);
    ExpectAccepted(*d, "", "Archive E=LOOP");
    EXPECT_EQ(Working(29), WhereImage("Archive", "LOOP", {}));
}

// ---- Damaged files ----
// Any table name, any field binding and any stored record: every database dialog opens
// for a new line and for Modify, takes field choices and answers OK without an internal error.
TEST(DamagedDatabase, EveryDialogOpensOverDamagedTablesAndRecords)
{
    constexpr int kRounds = 200;
    // Every database function number the tests above use.
    for (const int funcNo : {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40}) {
        // A seed per function keeps each run repeatable while giving each function different
        // damage.
        std::mt19937 random(static_cast<unsigned>(funcNo) * 7919u);
        for (int round = 0; round < kRounds; ++round) {
            // A new state each round keeps damage from one round out of the next.
            auto state = std::make_unique<EditorState>();
            Application& app = state->app;
            test::MakeEveryFunctionApp(app);
            const int line = test::LineOfFunction(app, funcNo);
            ASSERT_GE(line, 0) << funcNo;
            app.PrgHdr_DBTable[1].Name.set("Archive");
            for (int t = 0; t < 2; ++t) {
                for (Variable& field : app.PrgHdr_DBTable[t].Field) {
                    // About a third of the fields get any stored number as their type, and about a
                    // quarter a name that may or may not be declared.
                    if (random() % 3 == 0)
                        field.Type = static_cast<Long>(test::AnyStoredNumber(random));
                    if (random() % 4 == 0)
                        field.Name.set(random() % 2 ? "Name" : "Gone");
                }
            }
            // The accessor returns a reference to the table name, so the helper can damage one of
            // the kMaxTables names in place.
            test::DamageOneName(app.PrgHdr_DBTable, kMaxTables, [](DBTable& t) -> auto& { return t.Name; }, random);
            test::DamageLine(app, line, random);
            test::DamageSomeNames(app, random);
            const std::string record = test::RecordHex(app, line);
            for (const bool modify : {false, true}) {
                // For WHERE dialogs, picks a field in a random row, presses OK, switches to a
                // random table and picks again. max(1, …) avoids a modulo by zero when no table is
                // listed.
                const std::string error = test::ProgramErrorOfDialog(*state, funcNo, line, modify, [&random](CommandDialog& dialog) {
                    if (auto* where = dynamic_cast<WhereDialog*>(&dialog)) {
                        where->SelectField(static_cast<int>(random() % 5), static_cast<int>(random() % 25));
                        where->OkClick();
                        where->SelectTable(static_cast<int>(random() % std::max(1, where->cboName.ListCount())));
                        where->SelectField(static_cast<int>(random() % 5), static_cast<int>(random() % 25));
                    }
                });
                // Stops at the first internal error, reporting the function, whether it was a new
                // line or Modify, and the record bytes needed to replay it.
                ASSERT_EQ(error, "") << "function " << funcNo << (modify ? " Modify" : " new") << ", record " << record;
            }
        }
    }
}

} // namespace
} // namespace tolmar
