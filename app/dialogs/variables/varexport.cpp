/*
 * Keeps two pairs of parallel list boxes in step: Fill loads the declared variables sorted by name
 * and the record's export entries in stored order. Each name list has a type list whose entry k
 * holds the type of name k. The click handlers and the Add, Delete and Clear buttons change the
 * export pair at the same index in both lists. They also mark the six shared option buttons with
 * the type of the entry touched last. Accept checks the boxes on a copy of the working record and
 * stores the copy and the list text only when every check passes.
 */
#include "app/dialogs/variables/varexport.h"

#include "app/model/application.h"
#include "app/model/messages.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

#include <algorithm>

namespace tolmar {

// Returns the first row whose selected flag is set; with no selected row, or an empty list, it
// returns -1.
int frmVarExp::SelectedExport() const
{
    for (int i = 0; i < static_cast<int>(lstExpVariable.selected.size()); ++i)
        if (lstExpVariable.selected[i])
            return i;
    return -1;
}

// The six option buttons form one group, whichever frame they are drawn over.
std::array<CheckBox*, 6> frmVarExp::Options()
{
    return {&optDataType[0], &optDataType[1], &optDataType[2], &optExpDataType[0], &optExpDataType[1], &optExpDataType[2]};
}

// All six buttons are cleared, not just the given three, so only the entry marked last shows a
// type. std::stol skips the leading blank of a text such as " 2", and the code indexes the triple
// directly, so the codes from dtLong to dtString map to its three buttons in order.
void frmVarExp::MarkType(std::array<CheckBox, 3>& options, const std::string& typeText)
{
    const long type = std::stol(typeText);
    // A type outside the three (a damaged file) marks none.
    for (CheckBox* o : Options())
        o->checked = false;
    if (type >= dtLong && type <= dtString)
        options[static_cast<std::size_t>(type)].checked = true;
}

// Checks the clicked button and unchecks the other five, which makes the two frames act as one
// radio group.
void frmVarExp::ClickDataType(CheckBox& option)
{
    for (CheckBox* o : Options())
        o->checked = o == &option;
}

void frmVarExp::Fill()
{
    const VarExpParm& r = Working<Record>();
    // Emptying all four lists first keeps a second Fill from adding to the entries of the first.
    for (ListBox* l : {&lstVariable, &lstDataType, &lstExpVariable, &lstExpDataType})
        l->Clear();
    lstDataType.enabled = lstExpDataType.enabled = false;
    for (const Variable& v : App().PrgHdr_Variable) {
        // A file may name a slot whose type says it is free; it is not offered.
        if (v.Name.isEmpty() || v.Type == dtEmpty)
            continue;
        const std::string name = ListedText(v.Name.view());
        // upper_bound puts a name after any equal names already listed, so equal names keep the
        // variable table's order, and the type goes in at the same index. Example: with A and C
        // listed, B goes in at index 1 of both lists.
        const auto at = static_cast<int>(std::upper_bound(lstVariable.items.begin(), lstVariable.items.end(), name, ListOrderLess)
                                         - lstVariable.items.begin());
        lstVariable.Insert(at, name);
        lstDataType.Insert(at, SignedText(v.Type));
    }
    for (CheckBox* o : Options())
        o->checked = false;
    if (!lstVariable.items.empty())
        lstVariable_Click(0);

    // Export entries keep the record's order, and empty slots are skipped, so entries after a gap
    // close up.
    for (const Variable& v : r.ExpVar) {
        if (v.Name.isEmpty())
            continue;
        const int at = static_cast<int>(lstExpVariable.items.size());
        lstExpVariable.Insert(at, ListedText(v.Name.view()));
        lstExpDataType.Insert(at, SignedText(v.Type));
    }
    cmdDelete.enabled = false;
    GetListBoxNames(cboFieldSeparator, Names().FieldSeparatorName, r.FieldSeparator, true);
    GetListBoxNames(cboTextDelimiter, Names().TextDelimiterName, r.TextDelimiter, true);
    GetListBoxPathVar(App(), cboPathVar, kPathTypeExport, r.ExportPath);
    cboVariable.Fill(App(), r.FileVar);
    GetListBoxLabel(App(), cboLabel, r.OnError.Label);
}

void frmVarExp::lstVariable_Click(int index)
{
    lstVariable.Select(index);
    if (lstVariable.listIndex >= 0)
        MarkType(optDataType, lstDataType.items[lstVariable.listIndex]);
}

void frmVarExp::lstVariable_DblClick(int index)
{
    // Adds the double-clicked row exactly as Add/Insert does, with the same limit and duplicate
    // checks.
    lstVariable_Click(index);
    cmdAdd_Click();
}

void frmVarExp::lstExpVariable_Click(int index)
{
    lstExpVariable.Select(index);
    if (lstExpVariable.listIndex >= 0)
        MarkType(optExpDataType, lstExpDataType.items[lstExpVariable.listIndex]);
    cmdDelete.enabled = SelectedExport() >= 0;
}

void frmVarExp::lstExpVariable_DblClick()
{
    // The next Add appends rather than inserts.
    lstExpVariable.Select(-1);
    cmdDelete.enabled = false;
}

void frmVarExp::cmdAdd_Click()
{
    SetFocus(lstVariable);
    const int count = static_cast<int>(lstExpVariable.items.size());
    // The limit is checked before the chosen row, so a full list reports the maximum even when no
    // variable is chosen.
    if (count >= kMaxExport) {
        Messages().ShowMessage("Maximum number of export variables are " + SignedText(kMaxExport),
                               "Export variable add error", MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const int chosen = lstVariable.listIndex;
    if (chosen < 0)
        return;
    // Names are compared with trailing blanks removed on both sides.
    const std::string name = RTrimBlanks(lstVariable.items[chosen]);
    for (const std::string& entry : lstExpVariable.items) {
        if (RTrimBlanks(entry) == name) {
            Messages().ShowMessage("Variable " + name + " exist already.", "Variable add error", MsgButtons::Ok,
                                   MsgIcon::Exclamation);
            return;
        }
    }
    const int selected = SelectedExport();
    // Inserts before the selected export entry, or appends when none is selected. Example: with A,
    // B, C and B selected, adding D gives A, D, B, C; the selection is then dropped, so the next
    // Add appends.
    const int at = selected >= 0 ? selected : count;
    lstExpVariable.Insert(at, lstVariable.items[chosen]);
    lstExpDataType.Insert(at, lstDataType.items[chosen]);
    lstExpVariable.Select(-1);
    cmdDelete.enabled = false;
    MarkType(optExpDataType, lstDataType.items[chosen]);
}

void frmVarExp::cmdDelete_Click()
{
    // Removing at one index from both lists keeps names and types aligned; with no selected entry
    // there is only a beep.
    const int selected = SelectedExport();
    if (selected >= 0) {
        lstExpVariable.Remove(selected);
        lstExpDataType.Remove(selected);
        lstExpVariable.Select(-1);
    } else {
        Messages().Beep();
    }
    // After a removal the selection was just dropped, so Delete ends up disabled.
    cmdDelete.enabled = SelectedExport() >= 0;
    SetFocus(lstVariable);
}

void frmVarExp::cmdClear_Click()
{
    // The lists are emptied only on OK; focus returns to the defined list either way.
    if (Messages().ShowMessage("Clear all the export variables ?", "Confirm clear", MsgButtons::OkCancel,
                               MsgIcon::Exclamation) == MsgResult::Ok) {
        lstExpVariable.Clear();
        lstExpDataType.Clear();
        cmdDelete.enabled = false;
    }
    SetFocus(lstVariable);
}

bool frmVarExp::Accept(std::string& text)
{
    // Working on a copy means a refusal leaves the working record unchanged.
    VarExpParm r = Working<Record>();
    if (lstExpVariable.items.empty())
        return Refuse(lstExpVariable);
    if (cboVariable.text.empty())
        return Refuse(cboVariable);
    if (cboFieldSeparator.listIndex < 0)
        return Refuse(cboFieldSeparator);
    if (cboTextDelimiter.listIndex < 0)
        return Refuse(cboTextDelimiter);
    if (!ReadPathVar(App(), cboPathVar, kPathTypeExport, r.ExportPath))
        return Refuse(cboPathVar);
    r.FieldSeparator = cboFieldSeparator.listIndex;
    r.TextDelimiter = cboTextDelimiter.listIndex;
    // A typed name too long for its field, or holding a control character, is refused.
    if (!cboVariable.Read(App(), r.FileVar))
        return Refuse(cboVariable);
    if (!ReadLabel(cboLabel, r.OnError.Label))
        return Refuse(cboLabel);
    // All slots are blanked first, so no entry from an earlier, longer list survives; the list
    // then fills the slots from 0 in list order.
    r.ExpVar.fill(Variable{});
    std::string names;
    for (std::size_t k = 0; k < lstExpVariable.items.size(); ++k) {
        r.ExpVar[k].Type = static_cast<Long>(std::stol(lstExpDataType.items[k]));
        r.ExpVar[k].Name.set(RTrimBlanks(lstExpVariable.items[k]));
        // Names are joined with " & ", so A, B and C give "A & B & C".
        names += (k ? " & " : "") + r.ExpVar[k].Name.value();
    }
    Working<Record>() = r;
    // Example: path EXP, file variable F and entries A and B give "EXP\F Exp=A & B  FS=", then the
    // trimmed separator and delimiter names.
    text += r.ExportPath.value() + "\\" + r.FileVar.Name.value() + " Exp=" + names
        + "  FS=" + RTrimBlanks(Names().FieldSeparatorName[static_cast<std::size_t>(r.FieldSeparator)])
        + "  TD=" + RTrimBlanks(Names().TextDelimiterName[static_cast<std::size_t>(r.TextDelimiter)]);
    // The text and the on-error label go through AppendLabelParm with the " E=" key, and its
    // result replaces the text.
    text = AppendLabelParm(text, " E=", r.OnError.Label);
    return true;
}

} // namespace tolmar
