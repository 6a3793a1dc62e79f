/*
 * Judges each key before it changes a box. KeyFilter::Judge swallows Enter and applies the box's
 * own length limit first. It then hands the key to LegalInput, chosen by value kind, or to
 * LegalLabelInput. Backspace passes every length rule. LengthLimit reports the combined cap that
 * views mirror.
 */
#include "app/lineedit/keyfilters.h"

#include "app/model/programerror.h"

#include <algorithm>

namespace tolmar {
namespace {

// The 37 punctuation characters of names (Latin-1); the double quote is not one of them.
constexpr std::string_view kPunctuation =
    "\xA7!#\xA4%&/()=?`^*_:;><,.-'\xA8\xB4+\xBD@\xA3${[]}|~\\";

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// A full box still takes a key while its whole text is selected (the key replaces it).
KeyResult LengthRule(std::string_view text, std::size_t selLength, std::size_t limit)
{
    // With a limit of 9 and nine digits in the box, a key is refused unless all nine are selected.
    // Selecting only some of them still refuses it.
    return text.size() >= limit && selLength != text.size() ? KeyResult::Refuse : KeyResult::Accept;
}

// A minus sign only where it will be the first character of the number and the only one.
KeyResult MinusRule(std::string_view text, std::size_t selStart, std::size_t selLength)
{
    // A bare caret in a non-empty box refuses the minus, so it can only go into an empty box or
    // over a selection.
    if (!text.empty() && selLength == 0)
        return KeyResult::Refuse;
    // Clamped, so a selection reaching past the text cannot start substr out of range.
    const std::size_t end = std::min(text.size(), selStart + selLength);
    // For "-12" with selStart 0 and selLength 2, no minus lies outside the selection, so the key
    // is accepted and the text becomes "-2".
    const bool minusKept = text.substr(0, selStart).find('-') != std::string_view::npos
        || text.substr(end).find('-') != std::string_view::npos;
    return selStart == 0 && !minusKept ? KeyResult::Accept : KeyResult::Refuse;
}

} // namespace

bool IsNameCharacter(unsigned char ch)
{
    if (ch == ' ' || IsDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
        return true;
    switch (ch) {
    case 0xE6: case 0xF8: case 0xE5: case 0xC6: case 0xD8: case 0xC5: // æ ø å Æ Ø Å
        return true;
    default:
        return ch != 0 && kPunctuation.find(static_cast<char>(ch)) != std::string_view::npos;
    }
}

KeyResult LegalInput(int kind, std::string_view text, std::size_t selStart, std::size_t selLength, unsigned char ch)
{
    // Kinds outside 0..3 are internal errors, not user input.
    if (kind < kLongValue || kind > kUnsignedValue)
        ProgramError("Illegal variable datatype " + SignedText(kind) + " in Global LegalInput.");
    // Backspace and Enter are decided before any length or character rule applies.
    if (ch == kBackspace)
        return KeyResult::Accept;
    if (ch == kEnter)
        return KeyResult::Swallow;
    switch (kind) {
    case kLongValue:
        if (ch == '-')
            return MinusRule(text, selStart, selLength);
        return IsDigit(ch) ? LengthRule(text, selLength, kNumberLength) : KeyResult::Refuse;
    case kDoubleValue:
        if (ch == '-')
            return MinusRule(text, selStart, selLength);
        if (ch == '.') {
            // The length rule comes first, so a full box refuses a point the same way it refuses a
            // digit.
            if (LengthRule(text, selLength, kValueLength) == KeyResult::Refuse)
                return KeyResult::Refuse;
            return text.find('.') != std::string_view::npos ? KeyResult::Refuse : KeyResult::Accept;
        }
        return IsDigit(ch) ? LengthRule(text, selLength, kValueLength) : KeyResult::Refuse;
    case kNameValue:
        return IsNameCharacter(ch) ? LengthRule(text, selLength, kValueLength) : KeyResult::Refuse;
    default: // kUnsignedValue
        return IsDigit(ch) ? LengthRule(text, selLength, kNumberLength) : KeyResult::Refuse;
    }
}

// The selection is ignored, so a full label box refuses even when its whole text is selected,
// unlike LengthRule.
KeyResult LegalLabelInput(std::string_view text, std::size_t /*selLength*/, unsigned char ch)
{
    if (ch == kBackspace)
        return KeyResult::Accept;
    if (ch == kEnter)
        return KeyResult::Swallow;
    if (!IsNameCharacter(ch))
        return KeyResult::Refuse;
    return text.size() >= kLabelLength ? KeyResult::Refuse : KeyResult::Accept;
}

KeyResult KeyFilter::Judge(std::string_view text, std::size_t selStart, std::size_t selLength, unsigned char ch) const
{
    if (ch == kEnter)
        return KeyResult::Swallow;
    // The box's own limit must accept before the kind's rule is asked. A key passes only when both
    // accept.
    if (ch != kBackspace && maxLength != 0 && LengthRule(text, selLength, maxLength) == KeyResult::Refuse)
        return KeyResult::Refuse;
    switch (use) {
    case Use::Input: return LegalInput(kind, text, selStart, selLength, ch);
    case Use::Label: return LegalLabelInput(text, selLength, ch);
    case Use::None: break;
    }
    return KeyResult::Accept;
}

// For Input of kLongValue: maxLength 5 gives 5, maxLength 20 gives 9. For Use::None with maxLength
// 0 the result is 0.
std::size_t KeyFilter::LengthLimit() const
{
    std::size_t limit = 0;
    switch (use) {
    case Use::Input: limit = kind == kLongValue || kind == kUnsignedValue ? kNumberLength : kValueLength; break;
    case Use::Label: limit = kLabelLength; break;
    case Use::None: break;
    }
    if (maxLength != 0 && (limit == 0 || maxLength < limit))
        limit = maxLength;
    return limit;
}

} // namespace tolmar
