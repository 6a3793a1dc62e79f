#include "app/dialogs/telephony/callout.h"

#include "app/model/nametables.h"
#include "app/model/programerror.h"

namespace tolmar {
namespace {

constexpr bool kRequired[7] = {true, true, true, false, true, false, false};
constexpr std::size_t kRingsWidth = 2;

// The whole number the rings text starts with, blanks before it skipped; 0 when it starts
// with none ("5x" reads as 5, "x5" as 0). The box holds two characters; OK refuses more.
Long LeadingNumber(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    Long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        n = n * 10 + (text[i] - '0');
    return negative ? -n : n;
}

} // namespace

void frmCallOut::Fill()
{
    const CallOutParm& r = Working<Record>();
    for (std::size_t i = 0; i < cboLabel.size(); ++i)
        GetListBoxLabel(App(), cboLabel[i], r.Labels[i]);
    // A new line shows its rings with the blank of the sign, as it always has.
    txtTimeout.SetText(State().EditLine ? std::to_string(r.Rings) : SignedText(r.Rings));
    chkWaitForDialTone.checked = r.WaitForDialTone == 1;
    cboVariable.Fill(App(), r.Number);
}

bool frmCallOut::Accept(std::string& text)
{
    CallOutParm& r = Working<Record>();
    for (std::size_t i = 0; i < cboLabel.size(); ++i) {
        if (kRequired[i] && RequiredLabelMissing(cboLabel[i]))
            return Refuse(cboLabel[i]);
    }
    const Long rings = LeadingNumber(txtTimeout.text);
    if (RTrimBlanks(txtTimeout.text).empty() || txtTimeout.text.size() > kRingsWidth || rings < 1 || rings > 60)
        return Refuse(txtTimeout);
    Variable number;
    if (!cboVariable.Read(App(), number))
        return Refuse(cboVariable);
    // A typed telephone number is stored as a whole number: one that would lose a leading
    // zero or a sign on the way is refused, never dialled as another number.
    if (cboVariable.listIndex < 0 && number.Name.value() != TrimBlanks(cboVariable.text))
        return Refuse(cboVariable);
    std::array<FixedText<16>, 7> labels;
    if (const Control* tooLong = ReadLabels(cboLabel, labels))
        return Refuse(*tooLong);
    r.Labels = labels;
    r.Rings = rings;
    r.WaitForDialTone = chkWaitForDialTone.checked ? 1 : 0;
    r.Number = number;

    const NameTables& names = Names();
    text += number.Name.value() + " ";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i].isEmpty())
            text += RTrimBlanks(names.CallOutResultName[i]) + labels[i].value() + " ";
    }
    text += " NOR=" + SignedText(rings) + " Wait=" + YesNoText(r.WaitForDialTone != 0);
    return true;
}

} // namespace tolmar
