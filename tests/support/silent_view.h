#pragma once
// A main window that shows nothing and answers every message box with OK, so that a
// benchmark times the core routine alone.
#include "app/model/editorview.h"

#include <string>

namespace tolmar::bench {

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

} // namespace tolmar::bench
