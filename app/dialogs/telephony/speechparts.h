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

// The declared name of the path variable chosen in `combo` (of path type `pathType`);
// false while nothing is chosen, which only a list without entries can leave.
bool ReadPathVar(const Application& app, const ComboBox& combo, Long pathType, FixedText<28>& name);

// The yes/no word of a flag as the list texts write it: "No " (with its blank) or "Yes".
const std::string& YesNoText(bool yes);

// " DHD=" and the yes/no word of disable hangup detection, which the speech dialogs write.
std::string DisableHangupText(bool disabled);

// The end the speech dialogs give their list texts: " DHD=" and the yes/no word, then the
// hangup and error labels with their tags (an empty label adds nothing and takes the
// trailing blank of what stands before it).
std::string HangupTags(std::string text, bool disableHangup, const LabelRef& onHangup, const LabelRef& onError);

// Reads each goto-label combo into its label; the combo that cannot be read, else nullptr.
template <std::size_t N>
const ComboBox* ReadLabels(const std::array<ComboBox, N>& combos, std::array<FixedText<16>, N>& labels)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!ReadLabel(combos[i], labels[i]))
            return &combos[i];
    return nullptr;
}

} // namespace tolmar

namespace tolmar {

// The folder of the running program, where the file lists go when a path variable's folder
// cannot be shown.
std::string ProgramFolder();

} // namespace tolmar
