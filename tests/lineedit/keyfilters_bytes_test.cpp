// The key filters over all 256 byte values against the character sets written out in
// full: a letter let in or left out shows only when every byte is tried.
#include "app/lineedit/keyfilters.h"

#include <gtest/gtest.h>

#include <string>

namespace tolmar {
namespace {

using R = KeyResult;

// The name character set, Latin-1: digits, the 37 punctuation characters in their
// order (§ ! # ¤ % & / ( ) = ? ` ^ * _ : ; > < , . - ' ¨ ´ + ½ @ £ $ { [ ] } | ~ \),
// the small and capital letters with æ ø å and Æ Ø Å, and the blank.
const std::string kDigits = "0123456789";
const std::string kPunctuation = "\xA7!#\xA4%&/()=?`^*_:;><,.-'\xA8\xB4+\xBD@\xA3${[]}|~\\";
const std::string kSmall = "abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5";
const std::string kCapital = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC6\xD8\xC5";
const std::string kNameSet = kDigits + kPunctuation + kSmall + kCapital + " ";

bool In(const std::string& set, int byte)
{
    return set.find(static_cast<char>(byte)) != std::string::npos;
}

// Backspace is taken and Enter swallowed by every filter; the rest by the set.
R Expected(const std::string& accepted, int byte)
{
    if (byte == 8)
        return R::Accept;
    if (byte == 13)
        return R::Swallow;
    return In(accepted, byte) ? R::Accept : R::Refuse;
}

TEST(KeyFilterBytes, TheNameSetHasItsCharacters)
{
    EXPECT_EQ(kPunctuation.size(), 37u);
    EXPECT_EQ(kNameSet.size(), 10u + 37u + 29u + 29u + 1u);
    EXPECT_FALSE(In(kNameSet, '"'));
}

TEST(KeyFilterBytes, NamesAndLabelsTakeExactlyTheNameSet)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto ch = static_cast<unsigned char>(byte);
        EXPECT_EQ(IsNameCharacter(ch), In(kNameSet, byte)) << "byte " << byte;
        EXPECT_EQ(LegalInput(kNameValue, "", 0, 0, ch), Expected(kNameSet, byte)) << "byte " << byte;
        EXPECT_EQ(LegalInput(kNameValue, "ab", 2, 0, ch), Expected(kNameSet, byte)) << "byte " << byte;
        EXPECT_EQ(LegalLabelInput("", 0, ch), Expected(kNameSet, byte)) << "byte " << byte;
        EXPECT_EQ(LegalLabelInput("ab", 0, ch), Expected(kNameSet, byte)) << "byte " << byte;
    }
}

TEST(KeyFilterBytes, NumbersTakeDigitsAndTheirSigns)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto ch = static_cast<unsigned char>(byte);
        // In an empty box a minus sign may start a Long or a Double, and a Double takes a point.
        EXPECT_EQ(LegalInput(kLongValue, "", 0, 0, ch), Expected(kDigits + "-", byte)) << "byte " << byte;
        EXPECT_EQ(LegalInput(kDoubleValue, "", 0, 0, ch), Expected(kDigits + "-.", byte)) << "byte " << byte;
        EXPECT_EQ(LegalInput(kUnsignedValue, "", 0, 0, ch), Expected(kDigits, byte)) << "byte " << byte;
    }
}

} // namespace
} // namespace tolmar
