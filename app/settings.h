#pragma once
// The editor's settings in the per-user store: application "Tolmar", section "Settings".
// Window placement in twips, the speech format, the four recent files and the folder of
// the last chosen application file. Values are decimal text; a missing or unreadable key
// reads as its default. Paths are held as the operating system spells them (PathToQt).
#include <QSize>
#include <QString>

#include <array>
#include <string>

namespace tolmar {

// Twips per logical pixel (1440 twips an inch, 96 logical pixels an inch).
constexpr int kTwipsPerPixel = 15;

// State 0 normal, 1 minimised, 2 maximised; in twips the position of the window's frame
// and the size inside it, the same kind of geometry that is given back to the window.
struct WindowPlacement {
    int State = 0;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The placement a first start gets: an eighth of the screen from the top left corner,
// three quarters of the screen in size.
WindowPlacement DefaultPlacement(QSize screenTwips);

// Whether a placement is the one a maximised window leaves: as far left as it is down,
// centred across the screen's width, and at least as wide as the screen.
bool LooksMaximised(const WindowPlacement& p, int screenWidthTwips);

// Where the application files and the folder lists start until the user has chosen a
// folder: the user's documents folder, or the home folder where there is none. The
// program's own folder is no place for a user's files.
QString UserDocumentsFolder();

class EditorSettings {
public:
    // Zero placement values mean "not set" and are replaced by the screen's defaults.
    WindowPlacement LoadWindowSettings(QSize screenTwips) const;
    void SaveWindowSettings(const WindowPlacement& p) const;

    // The stored format; a missing or unusable one becomes 6 and is written back at once.
    int LoadSpeechFormat() const;
    void SaveSpeechFormat(int speechFormat) const;

    // Newest first; an empty text is an empty slot.
    const std::array<std::string, 4>& RecentFileName() const { return recent_; }
    void LoadRecentFiles();
    // Puts path at the top unless it is empty or listed already (exact comparison);
    // returns whether the list changed.
    bool AddRecentFile(const std::string& path);

    // The folder of the application-file dialogs; defaultFolder when none is stored.
    const std::string& ApplPathName() const { return applPath_; }
    void LoadApplPath(const std::string& defaultFolder);
    void SetApplPathName(const std::string& folder) { applPath_ = folder; }
    void SaveApplPath() const;

private:
    std::array<std::string, 4> recent_;
    std::string applPath_;
};

} // namespace tolmar
