/*
 * Moves a CT Bus Connect line between its record and the dialog. Fill shows the five bus operands,
 * the bus type options and the error label. Accept checks each control in turn and refuses at the
 * first that fails. It writes the record only once every check has passed, then appends the
 * listing text. All five operands come from BusOperand, so they share its digits-only key filter.
 */
#include "app/dialogs/telephony/ctbus.h"

namespace tolmar {

VarOperand frmCTBusCon::BusOperand()
{
    VarOperand operand = VarOperand::Value(kLongVars, dtLong);
    // Streams, timeslots and boards are counted from 0: digits only.
    operand.filter = KeyFilter::Input(kUnsignedValue);
    return operand;
}

void frmCTBusCon::Fill()
{
    const CTBusParm& r = Working<Record>();
    for (std::size_t i = 0; i < cboVar.size(); ++i)
        cboVar[i].Fill(App(), r.Var[i]);
    ShowOption(optCTBusType, r.BusType);
    GetListBoxLabel(App(), cboLabel, r.OnError.Label);
}

void frmCTBusCon::optCTBusType_Click(int index)
{
    SelectOption(optCTBusType, static_cast<std::size_t>(index));
}

bool frmCTBusCon::Accept(std::string& text)
{
    CTBusParm& r = Working<Record>();
    // A negative result means no bus type is chosen, and the refusal then focuses the first option
    // button.
    const int busType = SelectedOption(optCTBusType);
    if (busType < 0)
        return Refuse(optCTBusType[0]);
    std::array<Variable, 5> vars;
    for (std::size_t i = 0; i < cboVar.size(); ++i) {
        // A pasted text holds what the keys could not give (a sign, "+7"): refused as well.
        const bool typed = cboVar[i].listIndex < 0;
        // A typed operand (listIndex below 0) must also be all digits once trimmed: "12" passes,
        // while "-3" or "1 2" is refused.
        if (!cboVar[i].Read(App(), vars[i])
            || (typed && TrimBlanks(cboVar[i].text).find_first_not_of("0123456789") != std::string::npos))
            return Refuse(cboVar[i]);
    }
    FixedText<16> onError;
    if (!ReadLabel(cboLabel, onError))
        return Refuse(cboLabel);
    // The record is assigned only here, after every check, so a refused OK leaves it as it was.
    r.Var = vars;
    r.BusType = busType;
    r.OnError.Label = onError;

    text += (r.BusType == 0 ? "MVIP  " : "H.100  ");
    // The board, stored fifth at kBoard, is listed first as BN.
    text += "BN=" + vars[kBoard].Name.value() + " FS=" + vars[0].Name.value() + " FT=" + vars[1].Name.value()
        + " TS=" + vars[2].Name.value() + " TT=" + vars[3].Name.value();
    text = AppendLabelParm(text, " E=", onError);
    return true;
}

} // namespace tolmar
