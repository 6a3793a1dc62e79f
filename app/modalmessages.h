#pragma once
// Message boxes of the modal dialogs: each box stands over the dialog open when it is
// shown (the model that asks for it is made before its dialog exists).
#include "app/qtui.h"

#include <QApplication>

namespace tolmar {

class ModalMessageSink : public MessageSink {
public:
    MsgResult ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override
    {
        return QtMessageSink(QApplication::activeModalWidget()).ShowMessage(text, title, buttons, icon);
    }
    void Beep() override { QApplication::beep(); }
};

} // namespace tolmar
