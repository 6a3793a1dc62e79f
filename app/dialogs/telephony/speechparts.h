#pragma once
// What the speech dialogs share: the end of their list texts, and a voice file list
// pointed at the folder of its path variable.
#include "app/dialogs/dialogframe.h"

#include <string>

namespace tolmar {

// The end the speech dialogs give their list texts: " DHD=" and the yes/no word, then the
// hangup and error labels with their tags (an empty label adds nothing and takes the
// trailing blank of what stands before it).
std::string HangupTags(std::string text, bool disableHangup, const LabelRef& onHangup, const LabelRef& onError);

// The folder of the running program, where the file lists go when a path variable's folder
// cannot be shown.
std::string ProgramFolder();

// Points `files` at the folder of the voice path variable chosen in `pathVar`, `fileName`
// selected when it is there. A folder that cannot be shown is reported when
// `reportErrors`, leaves the list as it was and gives false; the caller decides where the
// list goes then.
bool ShowVoicePathFolder(const Application& app, MessageSink& messages, const ComboBox& pathVar, FileListBox& files,
                         const std::string& fileName, bool reportErrors);

// The voice file fields of Voice and Say Number hold 15 characters of a file's name.
constexpr std::size_t kVoiceFileLength = 15;
// Whether a voice file chosen in a file list is short enough for its field; a longer name
// is refused with a message under `title` that names the limit, so the user knows why.
bool VoiceFileFits(MessageSink& messages, const std::string& fileName, const std::string& title);

} // namespace tolmar
