// The function chooser: the names it offers, and what OK and Cancel hand over.
#include "app/funcchooser.h"
#include "tests/lineedit/lineedit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolmar {
namespace {

using test::EditFixture;

bool Offers(const FuncChooser& c, const std::string& name)
{
    // Linear search of the chooser's loaded names.
    return std::find(c.lstFunc.items.begin(), c.lstFunc.items.end(), name) != c.lstFunc.items.end();
}

TEST(FunctionChooser, OffersFiftyNamesAlphabeticallyAndTheHiddenOnesOnlyWithTheFlag)
{
    EditFixture f;
    FuncChooser c(*f.state);
    c.Load();
    // Without HiddenFuncsFlag, Load offers 50 names, sorted by ListOrderLess.
    EXPECT_EQ(c.lstFunc.items.size(), 50u);
    EXPECT_FALSE(Offers(c, "CT Bus Connect"));
    EXPECT_FALSE(Offers(c, "Prototype"));
    EXPECT_TRUE(std::is_sorted(c.lstFunc.items.begin(), c.lstFunc.items.end(), ListOrderLess));
    EXPECT_EQ(c.lstFunc.items.front(), "Add Record");
    EXPECT_EQ(c.lstFunc.items.back(), "Wait for Key");
    // "SELECT Records" sorts among the S names whatever its letter case.
    const auto at = std::find(c.lstFunc.items.begin(), c.lstFunc.items.end(), "SELECT Records");
    EXPECT_EQ(*(at - 1), "Say Number");
    EXPECT_EQ(*(at + 1), "Sound File Count");

    f.state->HiddenFuncsFlag = true;
    // Reloading with the flag gives 52 names, not 102, so Load replaces the list rather than
    // appending to it.
    c.Load();
    EXPECT_EQ(c.lstFunc.items.size(), 52u);
    EXPECT_TRUE(Offers(c, "CT Bus Connect"));
    EXPECT_TRUE(Offers(c, "Prototype"));
}

TEST(FunctionChooser, OkHandsTheChosenFunctionToTheLine)
{
    EditFixture f;
    FuncChooser c(*f.state);
    // Set beforehand to show that Load clears it.
    f.state->FuncSelected = true;
    c.Load();
    EXPECT_FALSE(f.state->FuncSelected);
    c.OkClick(); // Enter at once: the first name
    EXPECT_TRUE(f.state->FuncSelected);
    // The first name, Add Record, is function 26.
    EXPECT_EQ(f.state->CurLine.FuncNo, 26);

    c.Load();
    // Index of "Goto" in the sorted list, as if the user had clicked it.
    c.lstFunc.listIndex = static_cast<int>(std::find(c.lstFunc.items.begin(), c.lstFunc.items.end(), "Goto") - c.lstFunc.items.begin());
    c.OkClick();
    EXPECT_EQ(f.state->CurLine.FuncNo, 10);
    EXPECT_EQ(f.state->CurLine.FuncName, Names().FuncName[10]);
    // The parameter text starts with the function name padded with trailing blanks.
    EXPECT_EQ(f.state->CurParmText, "Goto             ");
    // OkClick closes the chooser.
    EXPECT_FALSE(c.IsOpen());
}

TEST(FunctionChooser, CancelLeavesTheLineAlone)
{
    EditFixture f;
    FuncChooser c(*f.state);
    f.state->CurParmText = "before";
    c.Load();
    c.lstFunc.listIndex = 3;
    // Cancel with a row selected keeps FuncSelected as Load left it and leaves CurParmText alone.
    c.CancelClick();
    EXPECT_FALSE(f.state->FuncSelected);
    EXPECT_EQ(f.state->CurParmText, "before");
}

} // namespace
} // namespace tolmar
