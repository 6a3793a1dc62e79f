#pragma once
// Voice: up to five voice files, played in order from one voice path variable's folder.
// The user browses the folder's voice files, listens to one (Play) and builds the list of
// selected files with Add, Delete and Clear; disable-hangup and two labels.
#include "app/dialogs/dialogframe.h"

#include <array>
#include <string>

namespace tolmar {

// What Play needs of the desktop: the chosen file copied or converted into the temporary
// wave file and played on the sound device. The player shows every failure itself (no
// file, no speech file, the conversion, the library, no sound device).
class SpeechPlayer {
public:
    virtual ~SpeechPlayer() = default;
    // `speechFormat` is the application's format, which a ".vox" file is taken to be in.
    virtual void Play(const std::string& folder, const std::string& fileName, int speechFormat) = 0;
};

class frmVoice : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = VoiceParm;
    static constexpr std::size_t kMaxVoiceFiles = 5;
    static constexpr const char* kVoicePattern = "*.vox;*.lin;*.r32;*.r24;*.o32;*.o24;*.alw;*.mlw";

    ComboBox cboPathVar = NameCombo();
    FileListBox filVoice = VoiceFileList();
    ListBox lstSelectedVoice;
    Control cmdDelete;
    CheckBox chkDisableHangup;
    std::array<ComboBox, 2> cboLabel{LabelCombo(), LabelCombo()}; // on hangup, on error

    // Set by the view; without one, Play says that no sound device is available.
    SpeechPlayer* player = nullptr;

    // The user's actions; each runs the handler of its control.
    void SelectPathVar(int index);   // the file list follows the chosen path variable
    void SelectFile(int index);
    void PlayClick();                // also a double click on a file
    void AddClick();
    void SelectEntry(int index);     // an entry of the selected files
    void DeleteClick();              // also a double click on an entry
    void ClearClick();

    // The file of the file list that Play plays and Add adds; "" when none is chosen.
    std::string ChosenFile() const;

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    static FileListBox VoiceFileList();
    void ShowFolderOf(const std::string& fileName, bool reportErrors);
};
void LayOut(CommandDialogView& view, frmVoice& dialog);

} // namespace tolmar
