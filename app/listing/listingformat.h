#pragma once
// The building blocks of listing lines: how fields, numbers, labels and coded values
// read in the listing. A listing is made from whatever the application holds, also a
// damaged file's values, so none of these ends the program: a value outside its name
// table reads "?" and its number, and no NUL ever reaches the listing text.
#include "app/model/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolmar::listing {

// A field counts as empty when, without its trailing blanks, it is exactly one NUL.
bool IsEmptyField(std::string_view field);
template <std::size_t N> bool IsSet(const FixedText<N>& field) { return !IsEmptyField(field.view()); }
inline bool IsSet(const Variable& v) { return IsSet(v.Name); }

// The value of a field: trailing blanks and its NUL removed (a field that lost its NUL
// keeps all but its trailing blanks); NULs inside the value read as blanks.
std::string FieldText(std::string_view field);
template <std::size_t N> std::string FieldText(const FixedText<N>& field) { return FieldText(field.view()); }

// A variable shows its name, a typed constant its text, an empty operand nothing.
inline std::string OperandText(const Variable& v) { return FieldText(v.Name); }

// Line numbers read "0000"; a label never compiled holds -1 and reads "-0001".
std::string LineNumberText(long long n);

// label -> 0012
std::string LabelTarget(const FixedText<16>& label, Long lineNo);
inline std::string LabelTarget(const LabelRef& ref) { return LabelTarget(ref.Label, ref.LineNo); }

// " 5" and "-3": the sign position is kept for numbers that are not negative.
std::string NumberText(Long n);
// "5" and "-3".
std::string TrimmedNumberText(Long n);

// A name table entry at its full width, or trimmed.
std::string ValueName(const std::vector<std::string>& table, Long index);
std::string TrimmedValueName(const std::vector<std::string>& table, Long index);

// "Yes" or "No " (three characters).
std::string YesNoText(Long flag);
// The path type's name for its code ("Export" ...), trimmed.
std::string PathTypeText(Long code);

// " + " ... and " = ", " <> " ...: one blank either side.
std::string ArithmeticOperatorText(Long code);
std::string RelationalOperatorText(Long code);

} // namespace tolmar::listing
