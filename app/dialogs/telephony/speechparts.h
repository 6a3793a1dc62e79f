#pragma once
// What the speech and Run dialogs share: the path variable chosen from a list of one path
// type, read back as its declared name, and the yes/no words of their list texts.
#include "app/dialogs/dialogframe.h"

#include <array>
#include <string>

namespace tolmar {

constexpr Long kMessagePath = 'B';
constexpr Long kNumberPath = 'C';
constexpr Long kVoicePath = 'D';
constexpr Long kGeneralPath = 'E';

// The end the speech dialogs give their list texts: " DHD=" and the yes/no word, then the
// hangup and error labels with their tags (an empty label adds nothing and takes the
// trailing blank of what stands before it).
std::string HangupTags(std::string text, bool disableHangup, const LabelRef& onHangup, const LabelRef& onError);

} // namespace tolmar

namespace tolmar {

// The folder of the running program, where the file lists go when a path variable's folder
// cannot be shown.
std::string ProgramFolder();

} // namespace tolmar
