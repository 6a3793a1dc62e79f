/*
 * Edits a Say File line. Fill saves the stored file operand in stored_ before filling the String
 * variable list, because Accept compares the list against it. Accept reads the message path
 * variable, then the file operand, then both labels, and stores nothing until all are read. It
 * then writes path\file, the " CA" and " R&GC" tags of the set switches, and the hangup tags.
 */
#include "app/dialogs/telephony/sayfile.h"

#include "app/dialogs/telephony/speechparts.h"

namespace tolmar {

void frmSayFile::Fill()
{
    const SayFileParm& r = Working<Record>();
    GetListBoxPathVar(App(), cboPathVar, kPathTypeMessage, r.PathVar);
    stored_ = r.FileVar;
    cboVar.Fill(App(), r.FileVar);
    chkCounterActive.checked = r.CounterActive != 0;
    chkRGControl.checked = r.RateGainControl != 0;
    chkDisableHangup.checked = r.DisableHangup != 0;
    GetListBoxLabel(App(), cboLabel[0], r.OnHangup.Label);
    GetListBoxLabel(App(), cboLabel[1], r.OnError.Label);
}

bool frmSayFile::Accept(std::string& text)
{
    SayFileParm& r = Working<Record>();
    FixedText<28> pathVar;
    if (!ReadPathVar(App(), cboPathVar, kPathTypeMessage, pathVar))
        return Refuse(cboPathVar);
    // A file name stored as a typed text (another editor or an older file may hold one)
    // shows in the list's text with no variable chosen; it stays as it is.
    Variable fileVar = stored_;
    // The stored name is kept only when no list entry is chosen, the stored operand is a typed
    // text and the shown text still equals it. E.g. stored "HELLO" shown as "HELLO" skips Read,
    // while an edit to "HELLO2" goes through Read, which may refuse it.
    const bool keptName = cboVar.listIndex < 0 && fileVar.Type == dtStringConst && cboVar.text == fileVar.Name.value();
    // fileVar starts as stored_, so a kept name is written back unchanged.
    if (!keptName && !cboVar.Read(App(), fileVar))
        return Refuse(cboVar);
    std::array<FixedText<16>, 2> labels;
    if (const ComboBox* refused = ReadLabels(cboLabel, labels))
        return Refuse(*refused);

    r.PathVar = pathVar;
    r.FileVar = fileVar;
    r.CounterActive = chkCounterActive.checked ? 1 : 0;
    r.RateGainControl = chkRGControl.checked ? 1 : 0;
    r.DisableHangup = chkDisableHangup.checked ? 1 : 0;
    r.OnHangup.Label = labels[0];
    r.OnError.Label = labels[1];

    // The file part comes from the operand's name, whether it names a variable or is the kept
    // typed text.
    text += r.PathVar.value() + "\\" + r.FileVar.Name.value();
    if (r.CounterActive != 0)
        text += " CA";
    if (r.RateGainControl != 0)
        text += " R&GC";
    text = HangupTags(text, r.DisableHangup != 0, r.OnHangup, r.OnError);
    return true;
}

} // namespace tolmar
