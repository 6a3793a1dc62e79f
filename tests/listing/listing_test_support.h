#pragma once
// Helpers of the listing tests: a listing of an application with a fixed date, a
// main-window view that records what it is asked to show, and a private folder.
#include "app/listing/listingtext.h"
#include "app/model/editorview.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tolmar::test {

inline const std::string kTestDate = "14.12.2026 15:00";
inline const std::string kTestFile = "/apps/EVERY.tlq";

inline std::unique_ptr<Application> NewApplication()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    return app;
}

inline std::vector<std::string> ListingOf(Application& app)
{
    return listing::MakeListing(app, kTestFile, kTestDate);
}

// The lines after the code section's heading: line heads and parameter lines.
inline std::vector<std::string> CodeLinesOf(Application& app)
{
    const std::vector<std::string> all = ListingOf(app);
    std::size_t k = 0;
    while (k < all.size() && all[k] != "Voice/Response Application Code:")
        ++k;
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), k + 2)), all.end()};
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The main window as the Print command sees it: messages are recorded and answered
// from a script; the command must leave caption, lines, menus and selection alone.
class RecordingView : public EditorView {
public:
    RecordingMessages messages;
    bool busy = false;
    int busyCalls = 0;

    MsgResult ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override
    {
        return messages.ShowMessage(text, title, buttons, icon);
    }
    void Beep() override { messages.Beep(); }
    void SetCaption(const std::string&) override { ADD_FAILURE() << "the caption is not the listing's business"; }
    void LinesChanged() override { ADD_FAILURE() << "the lines do not change"; }
    void MenusChanged() override { ADD_FAILURE() << "the menus do not change"; }
    void AddRecentFile(const std::string&) override { ADD_FAILURE() << "a listing is no recent file"; }
    void SetBusy(bool on) override
    {
        busy = on;
        ++busyCalls;
    }
    void SelectLine(int) override { ADD_FAILURE() << "the selection does not change"; }
};

// A fresh folder of the test's own, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path()
            / ("tolmar_listing_" + std::to_string(::getpid()) + "_"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

} // namespace tolmar::test
