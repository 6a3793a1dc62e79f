#pragma once
// A main window that shows nothing and answers every message box with OK, for the
// benchmarks and fuzzers, which time or exercise the core routines alone. One that must
// answer message boxes otherwise overrides ShowMessage.
#include "app/model/editorview.h"

#include <string>

namespace tolmar::test {

class SilentView : public EditorView {
public:
    MsgResult ShowMessage(const std::string&, const std::string&, MsgButtons, MsgIcon) override { return MsgResult::Ok; }
    void Beep() override {}
    void SetCaption(const std::string&) override {}
    void LinesChanged() override {}
    void MenusChanged() override {}
    void AddRecentFile(const std::string&) override {}
    void SetBusy(bool) override {}
    void SelectLine(int) override {}
};

} // namespace tolmar::test
