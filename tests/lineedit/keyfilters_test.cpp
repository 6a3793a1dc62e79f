// The key filters over typed keys: (kind, text, selection, key) -> accepted, refused, swallowed.
#include "app/lineedit/controls.h"
#include "app/lineedit/keyfilters.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

namespace tolmar {
namespace {

using R = KeyResult;
constexpr int kLabelFilter = -1; // LegalLabelInput in the table

struct KeyCase {
    int kind;
    std::string text;
    std::size_t selStart, selLength;
    unsigned char key;
    R expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " '" << c.text << "' sel " << c.selStart << "+" << c.selLength << " key " << int(c.key);
}

class KeyFilterTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterTable, JudgesTheKey)
{
    const KeyCase& c = GetParam();
    const R got = c.kind == kLabelFilter ? LegalLabelInput(c.text, c.selLength, c.key)
                                         : LegalInput(c.kind, c.text, c.selStart, c.selLength, c.key);
    EXPECT_EQ(got, c.expected) << "kind " << c.kind << " text '" << c.text << "' sel " << c.selStart << "+"
                               << c.selLength << " key " << int(c.key);
}

const std::string nine = "123456789";
const std::string s27(27, 'a');
const std::string d27 = "1234567890123456789012345.6";

INSTANTIATE_TEST_SUITE_P(Cases, KeyFilterTable, ::testing::Values(
    // Long: a minus sign only where it starts the number, nine digits at most.
    KeyCase{0, "", 0, 0, '-', R::Accept},
    KeyCase{0, "12", 2, 0, '-', R::Refuse},
    KeyCase{0, "12", 0, 0, '-', R::Refuse},
    KeyCase{0, "12", 0, 2, '-', R::Accept},
    KeyCase{0, "12", 1, 1, '-', R::Refuse},     // would give "1-"
    KeyCase{0, "-12", 1, 1, '-', R::Refuse},    // a second minus
    KeyCase{0, "-12", 0, 1, '-', R::Accept},    // replaces the minus
    KeyCase{0, "12", 2, 0, '3', R::Accept},
    KeyCase{0, nine, 9, 0, '1', R::Refuse},
    KeyCase{0, nine, 0, 9, '1', R::Accept},
    KeyCase{0, nine, 0, 3, '1', R::Refuse},
    KeyCase{0, nine, 9, 0, 8, R::Accept},       // Backspace always
    KeyCase{0, "1", 1, 0, 13, R::Swallow},      // Enter inserts nothing, no beep
    KeyCase{0, "1", 1, 0, '.', R::Refuse},
    KeyCase{0, "1", 1, 0, 'a', R::Refuse},
    // Double: one decimal point, even when the first one is selected.
    KeyCase{1, "1", 1, 0, '.', R::Accept},
    KeyCase{1, "1.5", 3, 0, '.', R::Refuse},
    KeyCase{1, "1.5", 1, 1, '.', R::Refuse},
    KeyCase{1, "", 0, 0, '-', R::Accept},
    KeyCase{1, "1.5", 3, 0, '-', R::Refuse},
    KeyCase{1, d27, 27, 0, '1', R::Refuse},
    KeyCase{1, d27, 0, 27, '1', R::Accept},
    KeyCase{1, "12", 2, 0, 'e', R::Refuse},
    // Names, labels and String values: the name character set, 27 at most.
    KeyCase{2, "", 0, 0, 'A', R::Accept},
    KeyCase{2, "", 0, 0, ' ', R::Accept},
    KeyCase{2, "", 0, 0, 'z', R::Accept},
    KeyCase{2, "", 0, 0, '_', R::Accept},
    KeyCase{2, "", 0, 0, '7', R::Accept},
    KeyCase{2, "", 0, 0, 0xE6, R::Accept},      // æ
    KeyCase{2, "", 0, 0, 0xC5, R::Accept},      // Å
    KeyCase{2, "", 0, 0, 0xA7, R::Accept},      // §
    KeyCase{2, "", 0, 0, '@', R::Accept},
    KeyCase{2, "", 0, 0, '\\', R::Accept},
    KeyCase{2, "", 0, 0, '"', R::Refuse},
    KeyCase{2, "", 0, 0, 0xE9, R::Refuse},      // é
    KeyCase{2, "", 0, 0, 0xFC, R::Refuse},      // ü
    KeyCase{2, "", 0, 0, 9, R::Refuse},         // Tab
    KeyCase{2, s27, 27, 0, 'a', R::Refuse},
    KeyCase{2, s27, 0, 27, 'a', R::Accept},
    KeyCase{2, "ab", 2, 0, 13, R::Swallow},
    // Unsigned: digits only.
    KeyCase{3, "", 0, 0, '-', R::Refuse},
    KeyCase{3, "", 0, 0, '5', R::Accept},
    KeyCase{3, nine, 9, 0, '5', R::Refuse},
    // Goto labels: 15 at most, and a full box refuses even over a selection.
    KeyCase{kLabelFilter, std::string(14, 'L'), 14, 0, 'x', R::Accept},
    KeyCase{kLabelFilter, std::string(15, 'L'), 15, 0, 'x', R::Refuse},
    KeyCase{kLabelFilter, std::string(15, 'L'), 0, 15, 'x', R::Refuse},
    KeyCase{kLabelFilter, std::string(15, 'L'), 15, 0, 8, R::Accept},
    KeyCase{kLabelFilter, "", 0, 0, 13, R::Swallow},
    KeyCase{kLabelFilter, "", 0, 0, '"', R::Refuse}));

TEST(KeyFilters, AnImpossibleKindIsAnInternalError)
{
    EXPECT_EQ(test::ProgramErrorOf([] { LegalInput(4, "", 0, 0, 'a'); }), "Illegal variable datatype  4 in Global LegalInput.");
    EXPECT_EQ(test::ProgramErrorOf([] { LegalInput(-1, "", 0, 0, 'a'); }), "Illegal variable datatype -1 in Global LegalInput.");
}

TEST(KeyFilters, TypingIntoABoxBeepsOnEveryRefusedKeyAndKeepsItsText)
{
    test::RecordingMessages messages;
    TextBox label;
    label.filter = KeyFilter::Input(kNameValue, kLabelLength); // the line's label box
    label.TypeText("START\"LOOP_1234567890", messages);
    EXPECT_EQ(label.text, "STARTLOOP_12345"); // the quote and everything past 15 refused
    EXPECT_EQ(messages.beeps, 6);
    label.SelectAll();
    label.Type('X', messages); // a full box takes a key over its whole text
    EXPECT_EQ(label.text, "X");
    label.Type(13, messages);
    EXPECT_EQ(label.text, "X");
    EXPECT_EQ(messages.beeps, 6);
}

// What a view mirrors as its box's maximum length: the box's own limit where it is
// smaller than the filter's, else the filter's; none for a box without either.
TEST(KeyFilters, TheLengthLimitIsTheSmallerOfTheBoxsAndTheFilters)
{
    EXPECT_EQ(KeyFilter::Input(kLongValue).LengthLimit(), 9u);
    EXPECT_EQ(KeyFilter::Input(kDoubleValue).LengthLimit(), 27u);
    EXPECT_EQ(KeyFilter::Input(kNameValue).LengthLimit(), 27u);
    EXPECT_EQ(KeyFilter::Input(kUnsignedValue).LengthLimit(), 9u);
    EXPECT_EQ(KeyFilter::Input(kNameValue, 15).LengthLimit(), 15u);
    EXPECT_EQ(KeyFilter::Input(kUnsignedValue, 3).LengthLimit(), 3u);
    EXPECT_EQ(KeyFilter::Input(kLongValue, 40).LengthLimit(), 9u);
    EXPECT_EQ(KeyFilter::Label().LengthLimit(), 15u);
    EXPECT_EQ(KeyFilter::Limit(51).LengthLimit(), 51u);
    EXPECT_EQ(KeyFilter{}.LengthLimit(), 0u);
}

} // namespace
} // namespace tolmar
