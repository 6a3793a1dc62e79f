#pragma once
// The fixed-width field writer of the dialogs: a text goes into a String*N field only
// when it fits with its NUL (at most N - 1 characters) and holds no control character.
// Key filters stop most bad text while it is typed, but pasted text and text set by the
// program reach OK unfiltered; this is the one check that keeps every field whole.
#include "app/model/fixedtext.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolmar {

// A character no record field may hold: C0 and C1 controls and DEL. The Qt layer maps
// characters outside Latin-1 to DEL, so they are refused here too.
constexpr bool IsControlCharacter(unsigned char c) { return c < 32 || (c >= 127 && c < 160); }

bool FitsField(std::string_view text, std::size_t width);

// Writes `text` into `field` and returns true, or returns false and leaves it untouched.
template <std::size_t N>
bool WriteField(FixedText<N>& field, std::string_view text)
{
    if (!FitsField(text, N))
        return false;
    field.set(text);
    return true;
}

// The text with leading and trailing blanks removed (goto labels, the line's label).
std::string TrimBlanks(std::string_view text);
// The text without trailing blanks.
std::string RTrimBlanks(std::string_view text);

// How every list shows a stored name or folder (variables, path variables, the Define
// lists): the field's text up to its NUL, trailing blanks removed, so an entry or a
// combo's text never carries the field's padding. A damaged file may put blanks before the
// NUL or a NUL inside a name; shown and compared by this one rule, such a name is still
// found again from its list entry.
std::string ListedText(std::string_view field);
// Whether a list entry (or a combo's text) shows the stored field.
bool IsListedAs(std::string_view field, std::string_view entry);

} // namespace tolmar
