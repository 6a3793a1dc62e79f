#pragma once
// A main window for tests of core code: records every call in order, shows message
// boxes through RecordingMessages (answered from its script) and keeps the state a
// real window would show (busy pointer, selected line, caption).
#include "app/model/editorview.h"
#include "core_support.h"

#include <string>
#include <vector>

namespace tolmar::test {

class FakeView : public EditorView {
public:
    RecordingMessages messages;
    // One entry per call, in order: "busy on", "busy off", "select 5", "message <title>",
    // "caption <title>", "lines", "menus", "recent <path>", "beep".
    std::vector<std::string> events;
    bool busy = false;
    bool busyWhenLastMessageShown = false;
    int selectedLine = -1; // -1: nothing selected by a SelectLine call
    std::string caption;

    MsgResult ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override
    {
        events.push_back("message " + title);
        busyWhenLastMessageShown = busy;
        return messages.ShowMessage(text, title, buttons, icon);
    }
    void Beep() override
    {
        events.push_back("beep");
        messages.Beep();
    }
    void SetCaption(const std::string& fileTitle) override
    {
        caption = fileTitle;
        events.push_back("caption " + fileTitle);
    }
    void LinesChanged() override { events.push_back("lines"); }
    void MenusChanged() override { events.push_back("menus"); }
    void AddRecentFile(const std::string& path) override { events.push_back("recent " + path); }
    void SetBusy(bool on) override
    {
        busy = on;
        events.push_back(on ? "busy on" : "busy off");
    }
    void SelectLine(int line) override
    {
        selectedLine = line;
        events.push_back("select " + std::to_string(line));
    }

    const std::vector<ShownMessage>& shown() const { return messages.shown; }
};

} // namespace tolmar::test
