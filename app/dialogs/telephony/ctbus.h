#pragma once
// CT Bus Connect: connects a stream and timeslot of a board's CT bus (MVIP or H.100) to
// another. The board number and the four stream and timeslot operands are each a declared
// Long variable or a whole number typed with digits only; optional label on error.
#include "app/dialogs/dialogframe.h"

#include <array>

namespace tolmar {

class frmCTBusCon : public CommandDialog {
public:
    using CommandDialog::CommandDialog;
    using Record = CTBusParm;

    std::array<CheckBox, 2> optCTBusType; // 0 MVIP, 1 H.100
    // From stream, from timeslot, to stream, to timeslot, board number: the record's order.
    static constexpr std::size_t kBoard = 4;
    std::array<VarOperand, 5> cboVar{BusOperand(), BusOperand(), BusOperand(), BusOperand(), BusOperand()};
    ComboBox cboLabel = LabelCombo();

    void optCTBusType_Click(int index);

protected:
    void Fill() override;
    bool Accept(std::string& text) override;

private:
    static VarOperand BusOperand();
};
void LayOut(CommandDialogView& view, frmCTBusCon& dialog);

} // namespace tolmar
