#include "app/dialogs/variables/dates.h"

#include "app/model/nametables.h"

namespace tolmar {

void FormatVarDialog::Fill()
{
    const ChoiceVarParm& r = Working<Record>();
    // The formats keep their padding, as the list text shows them.
    GetListBoxNames(cboFormat, Formats(), r.Choice, false);
    cboVariable.Fill(App(), r.Var);
}

bool FormatVarDialog::Accept(std::string& text)
{
    ChoiceVarParm r = Working<Record>();
    if (cboFormat.listIndex < 0)
        return Refuse(cboFormat);
    if (!cboVariable.Read(App(), r.Var))
        return Refuse(cboVariable);
    r.Choice = cboFormat.listIndex;
    Working<Record>() = r;
    // The format keeps its table padding: the executor reads the field as it stands.
    text += r.Var.Name.value() + "=" + Formats()[static_cast<std::size_t>(r.Choice)];
    return true;
}

const std::vector<std::string>& frmGetDate::Formats() const { return Names().DateFormatName; }
const std::vector<std::string>& frmGetTime::Formats() const { return Names().TimeFormatName; }

void frmGetDayOfWeek::SelectNumbering(int index)
{
    SelectOption(optNumbering, static_cast<std::size_t>(index));
}

void frmGetDayOfWeek::Fill()
{
    const ChoiceVarParm& r = Working<Record>();
    // A choice outside the two numberings (a damaged file) shows the first.
    SelectNumbering(r.Choice == 1 ? 1 : 0);
    cboVariable.Fill(App(), r.Var);
}

bool frmGetDayOfWeek::Accept(std::string& text)
{
    ChoiceVarParm r = Working<Record>();
    if (!cboVariable.Read(App(), r.Var))
        return Refuse(cboVariable);
    r.Choice = optNumbering[0].checked ? 0 : 1;
    Working<Record>() = r;
    text += r.Var.Name.value() + "   " + kNumberings[static_cast<std::size_t>(r.Choice)];
    return true;
}

} // namespace tolmar
