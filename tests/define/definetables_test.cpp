// The Define Database Tables dialog driven as a user drives it.
#include "app/define/definetables.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

using test::RecordingMessages;

// Each test starts with variables at entries 0, 2 and 3. The choice lists number the declared
// variables in entry order after an empty first choice: Count is 1, Name 2, Price 3.
class DefineTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A gap at entry 1: positions must follow the real entries.
        Declare(0, dtLong, "Count");
        Declare(2, dtString, "Name");
        Declare(3, dtDouble, "Price");
    }
    void Declare(int entry, Long type, const std::string& name)
    {
        app->PrgHdr_Variable[entry] = {type, FixedText<28>::of(name)};
    }
    static Variable Var(Long type, const std::string& name) { return {type, FixedText<28>::of(name)}; }
    // Writes a table's name and the listed fields into one entry; its other fields keep whatever
    // the entry held.
    void DeclareTable(int entry, const std::string& name, std::initializer_list<std::pair<int, Variable>> fields)
    {
        DBTable& t = app->PrgHdr_DBTable[entry];
        t.Name.set(name);
        for (const auto& [f, v] : fields)
            t.Field[f] = v;
    }
    const DBTable& Table(int i) const { return app->PrgHdr_DBTable[i]; }

    std::unique_ptr<Application> app = std::make_unique<Application>();
    RecordingMessages messages;
};

TEST_F(DefineTablesTest, EveryDeclaredTableIsListedWithItsFieldsBoundToTheRightVariables)
{
    // Entry 0 free, tables behind it.
    DeclareTable(4, "Orders", {{0, Var(dtDouble, "Price")}, {23, Var(dtString, "Name")}});
    DeclareTable(1, "Clients", {{2, Var(dtLong, "Count")}});
    DefineTablesModel dlg(*app, messages);
    EXPECT_EQ(dlg.FieldEntries(), (std::vector<std::string>{"", "Count", "Name", "Price"}));
    // Tables are listed by name, whatever their entries, so Clients from entry 1 comes before
    // Orders from entry 4.
    EXPECT_EQ(dlg.Names(), (std::vector<std::string>{"Clients", "Orders"}));
    EXPECT_EQ(dlg.Selected(), 0);
    // Field 2 of Clients is bound to Count, which is choice 1.
    EXPECT_EQ(dlg.Fields()[2], 1);
    EXPECT_TRUE(dlg.ModifyEnabled() && dlg.DeleteEnabled() && dlg.ClearEnabled());
    dlg.Select(1);
    EXPECT_EQ(dlg.Fields()[0], 3);
    EXPECT_EQ(dlg.Fields()[23], 2);

    dlg.Ok();
    EXPECT_EQ(Table(0).Name.value(), "Clients");
    EXPECT_EQ(Table(0).Field[2], Var(dtLong, "Count"));
    EXPECT_EQ(Table(1).Name.value(), "Orders");
    EXPECT_EQ(Table(1).Field[0], Var(dtDouble, "Price"));
    // Ok packs the tables into entries 0 and 1 by name, but fields keep their own indexes, and
    // unbound ones stay empty.
    EXPECT_EQ(Table(1).Field[1], EmptyVariable);
    EXPECT_EQ(Table(1).Field[23], Var(dtString, "Name"));
    for (int i = 2; i < kMaxTables; ++i)
        ASSERT_EQ(Table(i), DBTable{}) << i;
}

TEST_F(DefineTablesTest, AddNeedsABoundFieldAndTypingANameStartsWithNone)
{
    DefineTablesModel dlg(*app, messages);
    EXPECT_TRUE(dlg.ClearEnabled());
    EXPECT_FALSE(dlg.ModifyEnabled() || dlg.DeleteEnabled());
    // ChooseField takes a field index and a choice number.
    dlg.ChooseField(5, 2);
    dlg.TypeName("Orders"); // typing clears the choices
    EXPECT_EQ(dlg.Fields(), FieldChoices{});
    dlg.Add();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "No variables are selected.");
    EXPECT_EQ(messages.shown[0].title, "Database table name add error");
    EXPECT_TRUE(dlg.Names().empty());

    // A table whose only bound field is field 24.
    dlg.ChooseField(23, 3);
    dlg.Add();
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"Orders"});
    EXPECT_EQ(dlg.Selected(), 0);
    EXPECT_EQ(dlg.NameText(), "");
    // Add empties the name box but leaves the field choices as they were chosen.
    EXPECT_EQ(dlg.Fields()[23], 3); // the lists stay as chosen
    EXPECT_TRUE(app->Changed);
    dlg.Ok();
    EXPECT_EQ(Table(0).Field[23], Var(dtDouble, "Price"));
}

TEST_F(DefineTablesTest, ModifyThenAddPutsTheTableBackWithItsFields)
{
    DeclareTable(0, "Orders", {{0, Var(dtLong, "Count")}, {2, Var(dtString, "Name")}});
    const DBTable before = Table(0);
    DefineTablesModel dlg(*app, messages);
    // Modify takes the selected table out of the list and puts its name in the box, keeping its
    // bindings. Add then puts it back unchanged.
    dlg.Modify();
    EXPECT_EQ(dlg.NameText(), "Orders");
    EXPECT_TRUE(dlg.Names().empty());
    dlg.Add();
    dlg.Ok();
    EXPECT_EQ(Table(0), before);
}

TEST_F(DefineTablesTest, BindingsFollowTheVariablesAsTheyAreNow)
{
    // "Gone" is no longer declared; "Count" became a Double since the table was defined.
    DeclareTable(0, "Orders", {{0, Var(dtLong, "Gone")}, {1, Var(dtLong, "Count")}});
    Declare(0, dtDouble, "Count");
    const DBTable before = Table(0);
    {
        DefineTablesModel dlg(*app, messages);
        // Bindings are matched by variable name. "Gone" has no match and shows as choice 0, none.
        EXPECT_EQ(dlg.Fields()[0], 0);
        dlg.Cancel();
        // Cancel writes nothing, so the stale bindings stay in the table.
        EXPECT_EQ(Table(0), before);
    }
    DefineTablesModel dlg(*app, messages);
    dlg.Ok();
    EXPECT_EQ(Table(0).Field[0], EmptyVariable);
    // Ok rewrites each binding from the variable as it is now declared, dropping Gone and giving
    // Count its new Double type.
    EXPECT_EQ(Table(0).Field[1], Var(dtDouble, "Count"));
}

TEST_F(DefineTablesTest, DuplicatesLimitAndClear)
{
    for (int i = 0; i < kMaxTables; ++i)
        DeclareTable(i, "T" + std::to_string(i), {{0, Var(dtLong, "Count")}});
    DefineTablesModel dlg(*app, messages);
    dlg.TypeName("Extra");
    // A field is bound, so only the table limit can refuse this add.
    dlg.ChooseField(0, 1);
    dlg.Add();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Maximum number of database table names are  50");

    dlg.Select(0);
    dlg.Delete();
    EXPECT_TRUE(dlg.ClearEnabled()); // Delete leaves Clear alone
    dlg.TypeName("T7");
    dlg.ChooseField(0, 1);
    // Deleting T0 freed an entry, so T7 is refused only because the name already exists.
    dlg.Add();
    EXPECT_EQ(messages.shown.back().text, "Database table name T7 exist already.");

    messages.answers.push_back(MsgResult::Ok);
    dlg.Clear();
    EXPECT_EQ(messages.shown.back().text, "Clear all the database table names ?");
    EXPECT_TRUE(dlg.Names().empty());
    EXPECT_FALSE(dlg.DeleteEnabled());
    // Clear also resets every field choice to none.
    EXPECT_EQ(dlg.Fields(), FieldChoices{});
    dlg.Ok();
    // After Clear, Ok leaves every table entry at its default.
    for (int i = 0; i < kMaxTables; ++i)
        ASSERT_EQ(Table(i), DBTable{}) << i;
}

} // namespace
} // namespace tolmar
