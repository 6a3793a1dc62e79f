#pragma once
// What core code needs of the desktop: a message box and the beep. The widget layer
// implements it with real boxes; tests record what was shown and answer with a script.
// Message texts use CR (code 13) for a line break, as the stored texts do.
#include <string>

namespace tolmar {

enum class MsgIcon { None, Exclamation, Critical, Question, Information };
enum class MsgButtons { Ok, OkCancel, RetryCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Retry, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MsgResult ShowMessage(const std::string& text, const std::string& title,
                                  MsgButtons buttons, MsgIcon icon) = 0;
    virtual void Beep() = 0;
};

} // namespace tolmar
