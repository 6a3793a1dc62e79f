/*
 * Edits a Run line. The constructor keeps the program list in declaration order, and Fill shows
 * the stored path variable, program, error label, parameters and wait switch. Accept reads them
 * all before storing any, then writes the list text: path\program, an optional parameters part,
 * the wait answer and the error label.
 */
#include "app/dialogs/telephony/run.h"

namespace tolmar {

frmRun::frmRun(LineEditContext& context, const DialogForm& form)
    : CommandDialog(context, form)
{
    // The program list keeps the declaration order.
    cboFileVar.sorted = false;
}

void frmRun::Fill()
{
    const RunParm& r = Working<Record>();
    GetListBoxPathVar(App(), cboPathVar, kPathTypeGeneral, r.PathVar);
    cboFileVar.Fill(App(), r.Program);
    GetListBoxLabel(App(), cboLabel, r.OnError.Label);
    cboParmVar.Fill(App(), r.Parameters);
    chkTermination.checked = r.WaitForTermination != 0;
}

bool frmRun::Accept(std::string& text)
{
    RunParm& r = Working<Record>();
    Variable program = r.Program, parameters = r.Parameters;
    // A program name of blanks only counts as empty and is refused.
    if (RTrimBlanks(cboFileVar.text).empty() || !cboFileVar.Read(App(), program))
        return Refuse(cboFileVar);
    FixedText<28> pathVar;
    if (!ReadPathVar(App(), cboPathVar, kPathTypeGeneral, pathVar))
        return Refuse(cboPathVar);
    // The parameters have no emptiness check of their own; whether an empty one passes is left to
    // Read.
    if (!cboParmVar.Read(App(), parameters))
        return Refuse(cboParmVar);
    FixedText<16> onError;
    if (!ReadLabel(cboLabel, onError))
        return Refuse(cboLabel);

    r.PathVar = pathVar;
    r.Program = program;
    r.Parameters = parameters;
    r.WaitForTermination = chkTermination.checked ? 1 : 0;
    r.OnError.Label = onError;

    text += r.PathVar.value() + "\\" + r.Program.Name.value();
    // " P=" is written only when a parameters operand was given.
    if (!r.Parameters.Name.isEmpty())
        text += " P=" + r.Parameters.Name.value();
    // The wait answer is always written, as " Term=" with the yes/no word.
    text += " Term=" + YesNoText(r.WaitForTermination != 0);
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
