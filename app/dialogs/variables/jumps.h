#pragma once
// The jump lines: Goto (a required label), Gosub (a required subroutine label and an
// optional label on error) and Return (an optional label on error).
#include "app/dialogs/dialogframe.h"

namespace tolmar {

class frmGoto : public CommandDialog {
public:
    explicit frmGoto(LineEditContext& context);
    ComboBox cboLabel = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

class frmGosub : public CommandDialog {
public:
    explicit frmGosub(LineEditContext& context);
    ComboBox cboLabel = LabelCombo();
    ComboBox cboError = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

class frmReturn : public CommandDialog {
public:
    explicit frmReturn(LineEditContext& context);
    ComboBox cboError = LabelCombo();

protected:
    void Fill() override;
    bool Accept(std::string& text) override;
};

} // namespace tolmar
