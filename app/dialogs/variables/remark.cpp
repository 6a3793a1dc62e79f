/*
 * Shows the remark text and, on OK, stores it in the record's field and uses it as the list text.
 */
#include "app/dialogs/variables/remark.h"

namespace tolmar {

void frmRemark::Fill()
{
    txtRemark.SetText(Working<Record>().Text.value());
}

bool frmRemark::txtRemark_KeyPress(unsigned char ch)
{
    // Enter in a non-empty box runs OK and reports the key handled; any other key returns false.
    if (ch != kEnter || txtRemark.text.empty())
        return false;
    OkClick();
    return true;
}

bool frmRemark::Accept(std::string& text)
{
    if (!WriteField(Working<Record>().Text, txtRemark.text))
        return Refuse(txtRemark);
    text += txtRemark.text;
    return true;
}

} // namespace tolmar
