// Operator lists: an entry's position is its code, except the lone "&" of Strings.
#include "app/lineedit/lists.h"
#include "app/model/programerror.h"

namespace tolmar {
namespace {

void Fill(ComboBox& combo, std::initializer_list<const char*> entries, Long op)
{
    combo.Clear();
    for (const char* e : entries)
        combo.AddItem(e);
    // A code the list does not offer (also one out of range in a damaged file) shows the first.
    combo.Select(op >= 0 && op < combo.ListCount() ? static_cast<int>(op) : 0);
}

} // namespace

void GetArithmeticOpr(ComboBox& combo, Long dataType, Long op)
{
    switch (dataType) {
    case dtLong: Fill(combo, {"+", "-", "*", "/"}, op); break;
    case dtDouble: Fill(combo, {"+", "-", "*", "/", "^"}, op); break;
    case dtString: Fill(combo, {"&"}, 0); break;
    default: ProgramError("Illegal variable datatype " + SignedText(dataType) + " in Global GetArithmeticOpr");
    }
}

void GetRelationalOpr(ComboBox& combo, Long dataType, Long op)
{
    switch (dataType) {
    case dtLong: case dtDouble: Fill(combo, {"=", "<>", "<", ">", "<=", ">="}, op); break;
    case dtString: Fill(combo, {"=", "<>"}, op); break;
    default: ProgramError("Illegal variable datatype " + SignedText(dataType) + " in Global GetRelationalOpr.");
    }
}

} // namespace tolmar
