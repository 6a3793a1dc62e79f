/*
 * Shares the path pair and the two labels among Check Path, Check File and Delete File. Each
 * Accept first checks that at least one label is given. It then reads the path pair, the file name
 * where there is one, and the labels, refusing at the first control that fails; the record holds
 * ELSE first and THEN second. Delete File differs from Check File only in its list text, chosen by
 * the form's function number.
 */
#include "app/dialogs/variables/filechecks.h"

#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {

// ---- The path and the two labels ----
void PathCheckDialog::SelectPathType(int index)
{
    paths.cboPathType.Select(index);
    paths.PathTypeClick(App());
}

void PathCheckDialog::FillLabels(const Labels& labels)
{
    GetListBoxLabel(App(), cboElse, labels[0]);
    GetListBoxLabel(App(), cboThen, labels[1]);
}

const Control* PathCheckDialog::CheckLabelsGiven()
{
    // Either label is enough; with neither, the THEN box is cleared and refused.
    if (!RTrimBlanks(cboElse.text).empty() || !RTrimBlanks(cboThen.text).empty())
        return nullptr;
    // The box held only blanks or nothing, so clearing it leaves it truly empty for the user.
    cboThen.SetText({});
    return &cboThen;
}

const Control* PathCheckDialog::ReadLabels(Labels& labels)
{
    if (!ReadLabel(cboElse, labels[0]))
        return &cboElse;
    if (!ReadLabel(cboThen, labels[1]))
        return &cboThen;
    return nullptr;
}

std::string PathCheckDialog::PathTypeText(Long pathType)
{
    return RTrimBlanks(Names().PathTypeName[PathTypeIndex(pathType)]);
}

std::string PathCheckDialog::JumpText(const Labels& labels)
{
    // Example: THEN "L1" with ELSE "L2" gives "L1 ELSE L2"; no THEN with ELSE "L2" gives "CONTINUE
    // ELSE L2".
    std::string text = labels[1].isEmpty() ? "CONTINUE" : labels[1].value();
    if (!labels[0].isEmpty())
        text += " ELSE " + labels[0].value();
    return text;
}

// ---- Check Path ----
void frmCheckPath::Fill()
{
    const CheckPathParm& r = Working<Record>();
    paths.Fill(App(), r.PathType, r.PathVar);
    FillLabels(r.Labels);
}

bool frmCheckPath::Accept(std::string& text)
{
    CheckPathParm& r = Working<Record>();
    if (const Control* c = CheckLabelsGiven())
        return Refuse(*c);
    if (const Control* c = paths.Read(App(), r.PathType, r.PathVar))
        return Refuse(*c);
    if (const Control* c = ReadLabels(r.Labels))
        return Refuse(*c);
    text += PathTypeText(r.PathType) + ":  IF " + r.PathVar.value() + " DO NOT EXISTS THEN " + JumpText(r.Labels);
    return true;
}

// ---- Check File and Delete File ----
VarOperand FileCheckDialog::FileNameBox()
{
    // Not sorted: the String variables stand in declaration order.
    VarOperand box = VarOperand::FreeText();
    box.sorted = false;
    return box;
}

void FileCheckDialog::Fill()
{
    const FileCheckParm& r = Working<Record>();
    paths.Fill(App(), r.PathType, r.PathVar);
    cboFileVar.Fill(App(), r.FileVar);
    FillLabels(r.Labels);
}

bool FileCheckDialog::Accept(std::string& text)
{
    FileCheckParm& r = Working<Record>();
    if (const Control* c = CheckLabelsGiven())
        return Refuse(*c);
    if (const Control* c = paths.Read(App(), r.PathType, r.PathVar))
        return Refuse(*c);
    if (!cboFileVar.Read(App(), r.FileVar))
        return Refuse(cboFileVar);
    if (const Control* c = ReadLabels(r.Labels))
        return Refuse(*c);
    // The folder is the type's name and the path variable joined by a backslash. Delete File
    // appends the file name to it; Check File names the file variable in the condition instead.
    const std::string folder = PathTypeText(r.PathType) + "\\" + r.PathVar.value();
    if (Deletes())
        text += folder + "\\" + r.FileVar.Name.value() + ":  IF THE FILE WASN'T DELETED THEN ";
    else
        text += folder + ":  IF " + r.FileVar.Name.value() + " DO NOT EXISTS THEN ";
    text += JumpText(r.Labels);
    return true;
}

} // namespace tolmar
