#pragma once
// What the file routines, the edit commands and the compiler need of the main window,
// so they run and are tested without one. The main window implements it; tests use a
// recording fake.
#include "messages.h"

#include <string>

namespace tolmar {

class EditorView : public MessageSink {
public:
    // The caption becomes "Tolbox Voice Response Editor: " followed by the title.
    virtual void SetCaption(const std::string& fileTitle) = 0;
    // The line list shows Application::ListItems again (after open, insert, clear...).
    virtual void LinesChanged() = 0;
    // Menu states are derived again from the application and editor state.
    virtual void MenusChanged() = 0;
    // Puts a written file at the head of the recent files.
    virtual void AddRecentFile(const std::string& path) = 0;
    // The hourglass pointer while long work runs.
    virtual void SetBusy(bool busy) = 0;
    // Clears the line list's selection and selects one line (errors point at their line).
    virtual void SelectLine(int line) = 0;
};

// Shows the hourglass for the lifetime of the guard, on every way out.
class BusyGuard {
public:
    explicit BusyGuard(EditorView& view) : view_(view) { view_.SetBusy(true); }
    ~BusyGuard() { view_.SetBusy(false); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    EditorView& view_;
};

} // namespace tolmar
