/*
 * Reads and writes the editor's settings (window placement, speech format, four recent files and
 * the application folder) through QSettings in its "Settings" group, and works out default window
 * placements. Each method opens its own Store, so between calls only the recent list and
 * application folder that EditorSettings keeps are held. Numbers are stored as decimal text, paths
 * in the system's file-name encoding.
 */
#include "settings.h"

#include "app/model/speechformat.h"
#include "app/qtui.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace tolmar {

namespace {

class Store {
public:
    Store() : s_(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")) { s_.beginGroup(QStringLiteral("Settings")); }
    // A whole number in 32 bits, or fallback for a missing or unreadable key.
    int Number(const char* key, int fallback)
    {
        bool ok = false;
        // Values are read as trimmed text: " 1200 " gives 1200, while "abc" or 3000000000 gives
        // fallback.
        const qlonglong v = s_.value(QLatin1String(key)).toString().trimmed().toLongLong(&ok);
        if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return fallback;
        return static_cast<int>(v);
    }
    std::string Path(const QString& key) { return PathFromQt(s_.value(key).toString()); }
    void Write(const char* key, int value) { s_.setValue(QLatin1String(key), QString::number(value)); }
    void WritePath(const QString& key, const std::string& path) { s_.setValue(key, PathToQt(path)); }

private:
    QSettings s_;
};

// Slots 0 to 3 are stored as RecentFileName1 to RecentFileName4.
QString RecentKey(int slot) { return QStringLiteral("RecentFileName%1").arg(slot + 1); }

// Rounded to the nearest whole number, halves to the even one.
int Part(int whole, double share) { return static_cast<int>(std::nearbyint(whole * share)); }

} // namespace

QString UserDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    // Used when there is no documents location or it is not an existing folder.
    return QDir::homePath();
}

WindowPlacement DefaultPlacement(QSize screenTwips)
{
    WindowPlacement p;
    // On a screen of 15360 by 11520 twips this gives Top 1440, Left 1920, Width 11520 and Height
    // 8640, leaving an eighth free on every side.
    p.Top = Part(screenTwips.height(), 0.125);
    p.Left = Part(screenTwips.width(), 0.125);
    p.Width = Part(screenTwips.width(), 0.75);
    p.Height = Part(screenTwips.height(), 0.75);
    return p;
}

bool LooksMaximised(const WindowPlacement& p, int screenWidthTwips)
{
    // A maximised window reaches past the screen's edges or touches them; without that
    // condition a normal window centred on a square screen would pass as maximised.
    return 2LL * p.Left + p.Width == screenWidthTwips && p.Left == p.Top && p.Left <= 0;
}

WindowPlacement EditorSettings::LoadWindowSettings(QSize screenTwips) const
{
    Store store;
    const WindowPlacement defaults = DefaultPlacement(screenTwips);
    WindowPlacement p;
    p.State = store.Number("frmEditWindowStateNumber", 0);
    p.Top = store.Number("frmEditTopPosition", 0);
    // A stored 0 counts as unset and gets the default; negative positions are kept.
    if (p.Top == 0)
        p.Top = defaults.Top;
    p.Left = store.Number("frmEditLeftPosition", 0);
    if (p.Left == 0)
        p.Left = defaults.Left;
    p.Width = store.Number("frmEditWidthPosition", 0);
    if (p.Width <= 0)
        p.Width = defaults.Width;
    p.Height = store.Number("frmEditHeightPosition", 0);
    if (p.Height <= 0)
        p.Height = defaults.Height;
    return p;
}

void EditorSettings::SaveWindowSettings(const WindowPlacement& p) const
{
    Store store;
    store.Write("frmEditWindowStateNumber", p.State);
    store.Write("frmEditTopPosition", p.Top);
    store.Write("frmEditLeftPosition", p.Left);
    store.Write("frmEditWidthPosition", p.Width);
    store.Write("frmEditHeightPosition", p.Height);
}

int EditorSettings::LoadSpeechFormat() const
{
    Store store;
    // The fallback -1 has no item, so a missing key also ends in the default; so does a stored
    // wave format, which has no item either.
    const int format = store.Number("SpeechAudioFormat", -1);
    if (SpeechItemOf(format) >= 0)
        return format;
    // A damaged value is treated as a missing one: the editor must still start.
    SaveSpeechFormat(sfLinear16);
    return sfLinear16;
}

void EditorSettings::SaveSpeechFormat(int speechFormat) const
{
    Store().Write("SpeechAudioFormat", speechFormat);
}

void EditorSettings::LoadRecentFiles()
{
    Store store;
    for (int i = 0; i < 4; ++i)
        recent_[i] = store.Path(RecentKey(i));
}

bool EditorSettings::AddRecentFile(const std::string& path)
{
    // An empty or already listed path changes nothing; a listed path is not moved to the top.
    if (path.empty())
        return false;
    for (const std::string& listed : recent_)
        if (listed == path)
            return false;
    // Slot 3's path falls off, the others move down one, and the new path takes slot 0.
    for (int i = 3; i > 0; --i)
        recent_[i] = recent_[i - 1];
    recent_[0] = path;
    Store store;
    for (int i = 0; i < 4; ++i)
        store.WritePath(RecentKey(i), recent_[i]);
    // Reloading leaves recent_ exactly as the store now returns it.
    LoadRecentFiles();
    return true;
}

void EditorSettings::LoadApplPath(const std::string& defaultFolder)
{
    applPath_ = Store().Path(QStringLiteral("ApplPathName"));
    // The default is not written back; only SaveApplPath stores the folder.
    if (applPath_.empty())
        applPath_ = defaultFolder;
}

void EditorSettings::SaveApplPath() const
{
    Store().WritePath(QStringLiteral("ApplPathName"), applPath_);
}

} // namespace tolmar
