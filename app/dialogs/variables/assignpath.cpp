/*
 * Edits the Assign Path record: a path type and two path variables of that type. Choosing a type
 * refills both variable lists. Accept works on a copy and stores it only when every box has read.
 */
#include "app/dialogs/variables/assignpath.h"

#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {

void frmAssignPa::Fill()
{
    const AssignPathParm& r = Working<Record>();
    ShowStoredPathType(App(), cboPath, r.PathType);
    // The lists are refilled for the shown type before each selects its stored variable; calling
    // the handler after the loop would replace the stored selections.
    cboPath_Click();
    const Long type = GetPathTypeNo(cboPath);
    for (int k = 0; k < 2; ++k)
        GetListBoxPathVar(App(), cboPathVar[k], type, r.PathVar[k]);
}

void frmAssignPa::SelectPath(int index)
{
    cboPath.Select(index);
    cboPath_Click();
}

void frmAssignPa::cboPath_Click()
{
    for (ComboBox& c : cboPathVar)
        GetListBoxPathVar(App(), c, GetPathTypeNo(cboPath), FixedText<28>{});
}

bool frmAssignPa::Accept(std::string& text)
{
    // A copy, so a refusal leaves the working record as it was.
    AssignPathParm r = Working<Record>();
    // Without a chosen type the record would hold no path type and the list text would
    // name none.
    r.PathType = GetPathTypeNo(cboPath);
    if (r.PathType == 0)
        return Refuse(cboPath);
    for (int k = 0; k < 2; ++k) {
        if (!ReadPathVar(App(), cboPathVar[k], r.PathType, r.PathVar[k]))
            return Refuse(cboPathVar[k]);
    }
    Working<Record>() = r;
    text += RTrimBlanks(Names().PathTypeName[PathTypeIndex(r.PathType)]) + ":  " + r.PathVar[0].value() + " = " + r.PathVar[1].value();
    return true;
}

} // namespace tolmar
