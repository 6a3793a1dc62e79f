#pragma once
// The key filters of names, labels and typed values. Each typed character is accepted,
// refused (the caller beeps) or swallowed silently (Enter), judged from the box's text
// and selection before the key. Only typing is filtered (a view stops a paste at the box's
// length limit, nothing more); text that arrives otherwise is checked by the readers on
// OK (see fieldtext.h and AssignListBoxVar).
#include <cstddef>
#include <string_view>

namespace tolmar {

enum class KeyResult { Accept, Refuse, Swallow };

// Kinds of LegalInput.
enum InputKind : int {
    kLongValue = 0,     // digits, a leading minus sign, at most 9
    kDoubleValue = 1,   // digits, a leading minus sign, one decimal point, at most 27
    kNameValue = 2,     // the name character set, at most 27 (labels, names, String values)
    kUnsignedValue = 3, // digits, at most 9
};

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr std::size_t kLabelLength = 15;  // a goto label or the line's own label (String*16)
constexpr std::size_t kNumberLength = 9;  // whole numbers (kinds 0 and 3)
constexpr std::size_t kValueLength = 27;  // every other value and name (a String*28 name field)

// Blank, punctuation, digits and letters of names and labels.
bool IsNameCharacter(unsigned char ch);

// `selStart`/`selLength`: the selection (or the caret at selStart with length 0).
KeyResult LegalInput(int kind, std::string_view text, std::size_t selStart, std::size_t selLength, unsigned char ch);
KeyResult LegalLabelInput(std::string_view text, std::size_t selLength, unsigned char ch);

// What a box filters its keys with: no filter, LegalInput of a kind, or LegalLabelInput;
// `maxLength` (0 none) is the box's own limit, which counts first where it is smaller.
struct KeyFilter {
    enum class Use { None, Input, Label };
    Use use = Use::None;
    int kind = kNameValue;
    std::size_t maxLength = 0;

    static KeyFilter Input(int kind, std::size_t maxLength = 0) { return {Use::Input, kind, maxLength}; }
    static KeyFilter Label() { return {Use::Label, kNameValue, 0}; }
    static KeyFilter Limit(std::size_t maxLength) { return {Use::None, kNameValue, maxLength}; }

    KeyResult Judge(std::string_view text, std::size_t selStart, std::size_t selLength, unsigned char ch) const;
    // The most characters the box takes (0: no limit): its own maxLength or the filter's
    // limit, whichever is smaller. A view mirrors it, so that a paste stops there too.
    std::size_t LengthLimit() const;
};

} // namespace tolmar
