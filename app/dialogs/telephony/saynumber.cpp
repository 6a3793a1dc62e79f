#include "app/dialogs/telephony/saynumber.h"

#include "app/dialogs/telephony/speechparts.h"
#include "app/lineedit/dispatch.h"
#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {
namespace {

// The pattern of a file list whose folder cannot be shown: no speech file matches it.
constexpr const char* kNoFilePattern = "12345678.123";

} // namespace

void frmSayNo::Fill()
{
    const SayNumberParm& r = Working<Record>();
    // A missing folder is reported once while loading, by the step that shows the stored
    // file, not also by the play option that opens the list.
    loading_ = true;
    for (int i = 0; i < 2; ++i) {
        chkPlay[i].checked = false;
        cboPathVar[i].Clear();
        filVoice[i] = FileListBox{};
        keptFile_[i].clear();
        cboPathVar[i].enabled = filVoice[i].enabled = false;
    }
    cboVariable.Fill(App(), r.Var);
    GetListBoxLayout(ChosenType(), r.Layout);
    for (int i = 0; i < 2; ++i) {
        if (r.Play[i] == 0)
            continue;
        SetPlay(i, true);
        if (!chkPlay[i].checked)
            continue;
        GetListBoxPathVar(App(), cboPathVar[i], kPathTypeVoice, r.PathVar[i]);
        if (cboPathVar[i].text != ListedText(r.PathVar[i].view()))
            SetFileListPath(App(), Messages(), filVoice[i], kPathTypeVoice, r.PathVar[i], {});
        ShowVoiceFolder(i, r.VoiceFile[i].value(), true);
    }
    GetListBoxPathVar(App(), cboPathVar[kNumberPathVar], kPathTypeNumber, r.PathVar[kNumberPathVar]);
    chkDisableHangup.checked = r.DisableHangup != 0;
    GetListBoxLabel(App(), cboLabel, r.OnHangup.Label);
    FollowVariableType();
    loading_ = false;
}

void frmSayNo::SelectVariable(int index)
{
    cboVariable.Select(index);
    cboVariable_Click();
}

void frmSayNo::cboVariable_Click()
{
    GetListBoxLayout(ChosenType(), Initial<Record>().Layout);
    FollowVariableType();
}

// "After period" is offered for a Double variable only.
void frmSayNo::FollowVariableType()
{
    const bool isDouble = ChosenType() == dtDouble;
    if (!isDouble)
        SetPlay(kAfterPeriod, false);
    chkPlay[kAfterPeriod].enabled = isDouble;
    cboPathVar[kAfterPeriod].enabled = filVoice[kAfterPeriod].enabled = isDouble && chkPlay[kAfterPeriod].checked;
}

void frmSayNo::GetListBoxLayout(Long dataType, Long layout)
{
    cboLayout.Clear();
    const std::vector<std::string>& names = Names().LayoutName;
    switch (dataType) {
    case dtLong:
        for (int i = 0; i < 3; ++i)
            cboLayout.AddItem(RTrimBlanks(names[i]));
        break;
    case dtDouble:
        for (int i = 0; i < 2; ++i)
            cboLayout.AddItem(RTrimBlanks(names[i]));
        break;
    case dtString:
        cboLayout.AddItem(RTrimBlanks(names[1]));
        layout = 0;
        break;
    default: // no variable chosen: nothing to lay out
        return;
    }
    // A layout the type does not offer (the variable was declared again with another
    // type, or a damaged file) shows the first.
    cboLayout.Select(layout >= 0 && layout < cboLayout.ListCount() ? static_cast<int>(layout) : 0);
}

void frmSayNo::SetPlay(int option, bool checked)
{
    SetChecked(chkPlay[option], checked, [this, option] { chkPlay_Click(option); });
}

void frmSayNo::chkPlay_Click(int option)
{
    if (!chkPlay[option].checked) {
        cboPathVar[option].enabled = filVoice[option].enabled = false;
        return;
    }
    if (!DefinedPath(App(), Messages(), true, fnVoice)) {
        SetPlay(option, false);
        return;
    }
    GetListBoxPathVar(App(), cboPathVar[option], kPathTypeVoice, Initial<Record>().PathVar[option]);
    ShowVoiceFolder(option, {}, !loading_);
    // Also after a folder error, so that another voice path variable can be chosen.
    cboPathVar[option].enabled = filVoice[option].enabled = true;
}

void frmSayNo::SelectVoicePath(int option, int index)
{
    cboPathVar[option].Select(index);
    ShowVoiceFolder(option, {}, true);
}

// Points the option's file list at the folder of its chosen voice path variable, with
// `fileName` selected when it is there. A folder that cannot be shown leaves the list with
// no file of the program's folder, and the stored file chosen.
void frmSayNo::ShowVoiceFolder(int option, const std::string& fileName, bool reportErrors)
{
    FileListBox& files = filVoice[option];
    if (cboPathVar[option].listIndex < 0)
        return;
    files.pattern = "*.*";
    keptFile_[option].clear();
    if (ShowVoicePathFolder(App(), Messages(), cboPathVar[option], files, fileName, reportErrors))
        return;
    files.pattern = kNoFilePattern;
    SetFileListFolder(files, ProgramFolder(), {});
    keptFile_[option] = fileName;
}

void frmSayNo::SelectFile(int option, int index)
{
    FileListBox& files = filVoice[option];
    if (index < 0 || index >= static_cast<int>(files.items.size()))
        return;
    files.Select(index);
}

std::string frmSayNo::ChosenFile(int option) const
{
    const FileListBox& files = filVoice[option];
    if (files.listIndex >= 0 && files.listIndex < static_cast<int>(files.items.size()))
        return files.items[files.listIndex];
    return keptFile_[option];
}

bool frmSayNo::Accept(std::string& text)
{
    SayNumberParm& r = Working<Record>();
    std::array<FixedText<28>, 3> pathVar{};
    std::array<FixedText<16>, 2> voiceFile{};
    for (int i = 0; i < 2; ++i) {
        if (!chkPlay[i].checked)
            continue;
        // The file list offers names longer than the record holds: the user is told why
        // such a one is refused.
        if (!VoiceFileFits(Messages(), ChosenFile(i), "Voice file error")) {
            SetFocus(filVoice[i]);
            return false;
        }
        if (ChosenFile(i).empty() || !WriteField(voiceFile[i], ChosenFile(i)))
            return Refuse(filVoice[i]);
        if (!ReadPathVar(App(), cboPathVar[i], kPathTypeVoice, pathVar[i]))
            return Refuse(cboPathVar[i]);
    }
    Variable var;
    if (!cboVariable.Read(App(), var))
        return Refuse(cboVariable);
    if (cboLayout.listIndex < 0)
        return Refuse(cboLayout);
    if (!ReadPathVar(App(), cboPathVar[kNumberPathVar], kPathTypeNumber, pathVar[kNumberPathVar]))
        return Refuse(cboPathVar[kNumberPathVar]);
    FixedText<16> onHangup;
    if (!ReadLabel(cboLabel, onHangup))
        return Refuse(cboLabel);

    r.Var = var;
    r.Layout = cboLayout.listIndex + (var.Type == dtString ? 1 : 0);
    for (int i = 0; i < 2; ++i)
        r.Play[i] = chkPlay[i].checked ? 1 : 0;
    r.PathVar = pathVar;
    r.VoiceFile = voiceFile;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.OnHangup.Label = onHangup;

    text += r.PathVar[kNumberPathVar].value() + "\\" + r.Var.Name.value();
    text += "  Layout=" + Names().LayoutName[r.Layout];
    if (r.Play[kAfterPeriod] != 0)
        text += "  After period=" + r.PathVar[kAfterPeriod].value() + "\\" + r.VoiceFile[kAfterPeriod].value();
    if (r.Play[kAtTheEnd] != 0)
        text += "  At the end=" + r.PathVar[kAtTheEnd].value() + "\\" + r.VoiceFile[kAtTheEnd].value();
    text += DisableHangupText(r.DisableHangup != 0);
    text = AppendLabelParm(text, " H=", r.OnHangup.Label);
    return true;
}

} // namespace tolmar
