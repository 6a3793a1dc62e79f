#include "app/dialogs/variables/remark.h"

namespace tolmar {

frmRemark::frmRemark(LineEditContext& context)
    : CommandDialog(context, {13, "Remark", 440})
{
    txtRemark.filter = KeyFilter::Limit(51);
}

void frmRemark::Fill()
{
    txtRemark.SetText(Working<RemarkParm>().Text.value());
}

bool frmRemark::txtRemark_KeyPress(unsigned char ch)
{
    if (ch != kEnter || txtRemark.text.empty())
        return false;
    OkClick();
    return true;
}

bool frmRemark::Accept(std::string& text)
{
    if (!WriteField(Working<RemarkParm>().Text, txtRemark.text))
        return Refuse(txtRemark);
    text += txtRemark.text;
    return true;
}

} // namespace tolmar
