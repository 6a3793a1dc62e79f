/*
 * Helpers the speech dialogs share: the hangup and error end of their list texts, the folder of
 * the running program, pointing a file list at a voice path variable's folder, and the length
 * check on voice file names. The folder helper reports a failure only when asked and leaves it to
 * its caller where the list goes instead.
 */
#include "app/dialogs/telephony/speechparts.h"

#include "app/model/application.h"
#include "app/model/fileerrors.h"
#include "app/model/messages.h"
#include "app/model/nametables.h"

#include <filesystem>

namespace tolmar {

std::string HangupTags(std::string text, bool disableHangup, const LabelRef& onHangup, const LabelRef& onError)
{
    // " DHD=" and its yes/no word come before both labels.
    text += DisableHangupText(disableHangup);
    text = AppendLabelParm(text, " H=", onHangup.Label);
    return AppendLabelParm(text, " E=", onError.Label);
}

std::string ProgramFolder()
{
    std::error_code ec;
    // On Linux /proc/self/exe links to the running executable; if it cannot be read, the current
    // working folder is used instead.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec).string() : self.parent_path().string();
}

bool ShowVoicePathFolder(const Application& app, MessageSink& messages, const ComboBox& pathVar, FileListBox& files,
                         const std::string& fileName, bool reportErrors)
{
    // The slot of the voice path variable chosen in the combo, which picks that variable's stored
    // folder below.
    const int slot = GetListBoxPathVarNo(app, pathVar, kPathTypeVoice);
    // SetFileListFolder gives 0 on success and an error code otherwise; that code is what is
    // reported.
    const int error = SetFileListFolder(files, app.PathVar(PathTypeIndex(kPathTypeVoice), slot).Path.value(), fileName);
    if (error != 0 && reportErrors)
        PathErrorMessage(messages, error);
    return error == 0;
}

// Ties the limit to both records' fields, one less than their width; a field of another width
// stops the build.
static_assert(kVoiceFileLength == decltype(VoiceParm::VoiceFile)::value_type::width - 1);
static_assert(kVoiceFileLength == decltype(SayNumberParm::VoiceFile)::value_type::width - 1);

bool VoiceFileFits(MessageSink& messages, const std::string& fileName, const std::string& title)
{
    // With the limit of 15, a 15-character name passes and a 16-character one is refused with the
    // message.
    if (fileName.size() <= kVoiceFileLength)
        return true;
    messages.ShowMessage("Voice file " + fileName + " is longer than " + std::to_string(kVoiceFileLength)
                             + " characters.",
                         title, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

} // namespace tolmar
