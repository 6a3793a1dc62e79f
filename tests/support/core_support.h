#pragma once
// Helpers for tests of core code: internal errors become exceptions, message boxes are
// recorded and answered from a script.
#include "app/model/messages.h"
#include "app/model/programerror.h"

#include <deque>
#include <string>
#include <vector>

namespace tolmar::test {

// While alive, ProgramError throws ProgramErrorRaised carrying the message text.
class ProgramErrorCatcher {
public:
    ProgramErrorCatcher()
        : previous_(SetProgramErrorHandler([](const std::string& text) { throw ProgramErrorRaised(text); }))
    {
    }
    ~ProgramErrorCatcher() { SetProgramErrorHandler(previous_); }
    ProgramErrorCatcher(const ProgramErrorCatcher&) = delete;
    ProgramErrorCatcher& operator=(const ProgramErrorCatcher&) = delete;

private:
    ProgramErrorHandler previous_;
};

// The text of the internal error `f` raises, or "" when it raises none.
template <class F>
std::string ProgramErrorOf(F&& f)
{
    ProgramErrorCatcher catcher;
    try {
        f();
    } catch (const ProgramErrorRaised& e) {
        return e.what();
    }
    return {};
}

struct ShownMessage {
    std::string text, title;
    MsgButtons buttons;
    MsgIcon icon;
};

class RecordingMessages : public MessageSink {
public:
    std::vector<ShownMessage> shown;
    std::deque<MsgResult> answers; // answered in order; Ok (or Cancel for two-button boxes) when empty
    int beeps = 0;

    MsgResult ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override
    {
        shown.push_back({text, title, buttons, icon});
        if (!answers.empty()) {
            MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    void Beep() override { ++beeps; }
};

} // namespace tolmar::test
