#pragma once
// The three one-parameter dialogs: Delay (milliseconds typed), R Switch (milliseconds
// chosen from 10 to 1000) and Get Channel No. (a declared Long variable).
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmDelay : public CommandDialog {
public:
    explicit frmDelay(LineEditContext& context);
    NumberBox txtDelay{kUnsignedValue, 4, 0, 9999};

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

class frmRSwitch : public CommandDialog {
public:
    explicit frmRSwitch(LineEditContext& context);
    ComboBox cboInterrupt = FixedCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

class frmGetChNo : public CommandDialog {
public:
    explicit frmGetChNo(LineEditContext& context);
    ComboBox cboVariable = NameCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

} // namespace tolmar
