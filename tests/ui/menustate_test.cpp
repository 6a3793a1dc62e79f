// The menus that follow from each state the editor can be in.
#include "app/menustate.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

// One row of the table: Phase and LineCount are set on a new EditorState, and the whole MenuStates
// result is compared. The name labels failures and becomes the test name.
struct MenuCase {
    const char* name;
    EditorPhase phase;
    int lines;
    MenuStates expected; // fileItems, fileDelete, edit, add, insert, modify, define, gotoCompilePrint
};

class MenuStatesTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuStatesTest, FollowFromPhaseAndLineCount)
{
    const MenuCase& c = GetParam();
    // Only Phase and app.LineCount are set; every other field keeps its constructed default.
    auto state = std::make_unique<EditorState>();
    state->Phase = c.phase;
    state->app.LineCount = c.lines;
    EXPECT_EQ(MenuStatesFor(*state), c.expected) << c.name;
}

using P = EditorPhase;
// With FileRead, 0 and 5 lines give every flag true, but 9999 lines turn off add and insert. With
// LinesEdited and 0 lines, fileItems, modify and gotoCompilePrint go off while fileDelete, edit,
// add, insert and define stay on.
INSTANTIATE_TEST_SUITE_P(
    EveryPhase, MenuStatesTest,
    ::testing::Values(
        MenuCase{"no application", P::NoApplication, 0, {false, false, false, false, false, false, false, false}},
        MenuCase{"new", P::NewApplication, 0, {false, true, true, true, false, false, true, false}},
        MenuCase{"file without lines", P::FileRead, 0, {true, true, true, true, true, true, true, true}},
        MenuCase{"file with lines", P::FileRead, 5, {true, true, true, true, true, true, true, true}},
        MenuCase{"file of 9999 lines", P::FileRead, 9999, {true, true, true, false, false, true, true, true}},
        MenuCase{"after an add", P::LinesEdited, 1, {true, true, true, true, true, true, true, true}},
        MenuCase{"9999th line added", P::LinesEdited, 9999, {true, true, true, false, false, true, true, true}},
        MenuCase{"last line deleted", P::LinesEdited, 0, {false, true, true, true, true, false, true, false}},
        MenuCase{"cleared", P::Cleared, 0, {true, true, true, true, false, false, true, false}},
        MenuCase{"file inserted after clear", P::Cleared, 3, {true, true, true, true, true, true, true, true}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in names, so "file of 9999 lines"
        // becomes "file_of_9999_lines". The cast avoids calling isalnum with a negative char.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

} // namespace
} // namespace tolmar
