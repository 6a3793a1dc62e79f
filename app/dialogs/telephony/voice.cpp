/*
 * The voice dialog moves a VoiceParm record into its controls and back. Fill loads the
 * path-variable combo, points the file list at that variable's folder and lists the record's
 * non-empty file slots as the selection. The user's handlers then edit only the selected list: Add
 * appends a checked, trimmed, unique name, while Delete and Clear remove entries. Accept checks
 * every control before writing any field, then builds the summary text.
 */
#include "app/dialogs/telephony/voice.h"

#include "app/dialogs/telephony/speechparts.h"
#include "app/model/application.h"
#include "app/model/messages.h"

#include <algorithm>

namespace tolmar {
namespace {

// This is the title of every message AddClick shows.
const char* const kAddError = "Voice file add error";

} // namespace

// The browse list shows only files matching the voice-format extensions in kVoicePattern.
FileListBox frmVoice::VoiceFileList()
{
    FileListBox files;
    files.pattern = kVoicePattern;
    return files;
}

void frmVoice::Fill()
{
    const VoiceParm& r = Working<Record>();
    // The list is emptied first, so it stays empty when ShowFolderOf returns early because no path
    // variable is listed.
    filVoice.items.clear();
    filVoice.listIndex = -1;
    GetListBoxPathVar(App(), cboPathVar, kPathTypeVoice, r.PathVar);
    // A line whose path variable is no longer declared: the list shows the first one, and
    // the user is told which name was lost.
    if (State().EditLine && cboPathVar.text != ListedText(r.PathVar.view()))
        SetFileListPath(App(), Messages(), filVoice, kPathTypeVoice, r.PathVar, {});
    // The combo must be filled first, because ShowFolderOf does nothing while cboPathVar has no
    // selection. The record's first file is preselected if the folder holds it.
    ShowFolderOf(r.VoiceFile[0].value(), true);
    lstSelectedVoice.items.clear();
    // Empty slots are skipped, so gaps in the record close up in the list.
    for (const FixedText<16>& file : r.VoiceFile)
        if (!file.isEmpty())
            lstSelectedVoice.items.push_back(file.value());
    ClearListBoxSelection(lstSelectedVoice);
    lstSelectedVoice.listIndex = -1;
    // No entry is selected yet, so Delete starts disabled.
    cmdDelete.enabled = false;
    chkDisableHangup.checked = r.DisableHangup != 0;
    GetListBoxLabel(App(), cboLabel[0], r.OnHangup.Label);
    GetListBoxLabel(App(), cboLabel[1], r.OnError.Label);
}

// Points the file list at the folder of the chosen path variable, `fileName` selected when
// it is there. A folder that cannot be shown leaves the program's folder in the list.
void frmVoice::ShowFolderOf(const std::string& fileName, bool reportErrors)
{
    if (cboPathVar.listIndex < 0)
        return;
    if (ShowVoicePathFolder(App(), Messages(), cboPathVar, filVoice, fileName, reportErrors))
        return;
    SetFileListFolder(filVoice, ProgramFolder(), {});
}

void frmVoice::SelectPathVar(int index)
{
    cboPathVar.Select(index);
    // With a new folder there is no file to preselect.
    ShowFolderOf({}, true);
}

void frmVoice::SelectFile(int index)
{
    // An index outside the list is ignored, so -1 leaves the current choice as it is.
    if (index < 0 || index >= static_cast<int>(filVoice.items.size()))
        return;
    filVoice.Select(index);
}

std::string frmVoice::ChosenFile() const
{
    return filVoice.listIndex >= 0 && filVoice.listIndex < static_cast<int>(filVoice.items.size())
               ? filVoice.items[filVoice.listIndex] : std::string();
}

void frmVoice::PlayClick()
{
    if (!player) {
        Messages().ShowMessage("No sound output device is available.", "Play Function", MsgButtons::Ok,
                               MsgIcon::Exclamation);
        return;
    }
    // The file is played from the folder the list is showing, in the application's speech format.
    player->Play(filVoice.path, ChosenFile(), State().SpeechFormat);
}

void frmVoice::AddClick()
{
    std::vector<std::string>& entries = lstSelectedVoice.items;
    // With five entries already, Add refuses before looking at the chosen file.
    if (entries.size() >= kMaxVoiceFiles) {
        Messages().ShowMessage("Maximum number of voice files are " + std::to_string(kMaxVoiceFiles), kAddError,
                               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const std::string chosen = RTrimBlanks(ChosenFile());
    if (!VoiceFileFits(Messages(), chosen, kAddError))
        return;
    // None is added that the record cannot hold.
    if (chosen.empty() || !FitsField(chosen, kVoiceFileLength + 1)) {
        Messages().Beep();
        SetFocus(filVoice);
        return;
    }
    // Both sides are compared without trailing blanks, so "A.VOX  " counts as a copy of "A.VOX".
    if (std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return RTrimBlanks(e) == chosen; })) {
        Messages().ShowMessage("Voice file " + chosen + " exist already.", kAddError, MsgButtons::Ok,
                               MsgIcon::Exclamation);
        return;
    }
    lstSelectedVoice.Insert(static_cast<int>(entries.size()), chosen);
}

void frmVoice::SelectEntry(int index)
{
    lstSelectedVoice.Select(index);
    // Delete is enabled exactly while the list reports a selected entry.
    cmdDelete.enabled = lstSelectedVoice.listIndex >= 0;
}

void frmVoice::DeleteClick()
{
    if (lstSelectedVoice.listIndex < 0)
        Messages().Beep();
    else
        lstSelectedVoice.Remove(lstSelectedVoice.listIndex);
    // Whether an entry was removed or the user only heard a beep, the selection is reset and
    // Delete follows it.
    SelectEntry(-1);
}

void frmVoice::ClearClick()
{
    // Any answer other than Ok, including Cancel, leaves the list untouched.
    if (Messages().ShowMessage("Clear all the voice files ?", "Confirm clear", MsgButtons::OkCancel,
                               MsgIcon::Exclamation) != MsgResult::Ok)
        return;
    lstSelectedVoice.Clear();
    SelectEntry(-1);
}

bool frmVoice::Accept(std::string& text)
{
    VoiceParm& r = Working<Record>();
    // The files to play are the selected ones; the folder on this machine need not hold them.
    if (lstSelectedVoice.items.empty())
        return Refuse(filVoice);
    FixedText<28> pathVar;
    if (!ReadPathVar(App(), cboPathVar, kPathTypeVoice, pathVar))
        return Refuse(cboPathVar);
    // The slots are zero-initialised, so unused ones stay empty and Fill skips them next time.
    std::array<FixedText<16>, kMaxVoiceFiles> files{};
    for (std::size_t i = 0; i < lstSelectedVoice.items.size(); ++i)
        if (i >= files.size() || !WriteField(files[i], RTrimBlanks(lstSelectedVoice.items[i])))
            return Refuse(lstSelectedVoice);
    std::array<FixedText<16>, 2> labels;
    if (const ComboBox* refused = ReadLabels(cboLabel, labels))
        return Refuse(*refused);

    // The record is written only after every check has passed, so a refused Accept leaves it
    // unchanged.
    r.PathVar = pathVar;
    r.VoiceFile = files;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.OnHangup.Label = labels[0];
    r.OnError.Label = labels[1];

    // For example, path variable VOICE with files A.VOX and B.VOX gives "VOICE\A.VOX & B.VOX".
    // HangupTags then appends the hangup and label parts.
    text += r.PathVar.value() + "\\";
    for (std::size_t i = 0; i < lstSelectedVoice.items.size(); ++i)
        text += (i ? " & " : "") + r.VoiceFile[i].value();
    text = HangupTags(text, r.DisableHangup != 0, r.OnHangup, r.OnError);
    return true;
}

} // namespace tolmar
