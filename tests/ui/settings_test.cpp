// The settings store: placement defaults and round trip, speech format, recent files,
// the last folder.
#include "app/settings.h"
#include "ui_support.h"

#include <QSettings>

namespace tolmar::test {
namespace {

// Reads the raw string under "Settings/" from the same store that ClearSettings empties, so a test
// can check what EditorSettings actually wrote.
QString Stored(const char* key)
{
    QSettings store(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    return store.value(QStringLiteral("Settings/") + QLatin1String(key)).toString();
}

// Writes a raw string so a test can plant a damaged or partial value before loading.
void Store(const char* key, const QString& value)
{
    QSettings store(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
    store.setValue(QStringLiteral("Settings/") + QLatin1String(key), value);
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSettings(); }
    // Built with the fixture, before SetUp clears the store; each test loads what it needs
    // explicitly.
    EditorSettings settings;
};

TEST_F(SettingsTest, FirstStartPlacesTheWindowByTheScreenSize)
{
    // The order is state, top, left, width, height. On a 15360 by 11520 screen the default is top
    // 1440 (11520/8), left 1920 (15360/8), width 11520 (3/4 of 15360) and height 8640 (3/4 of
    // 11520).
    const WindowPlacement p = settings.LoadWindowSettings(QSize(15360, 11520));
    EXPECT_EQ(p, (WindowPlacement{0, 1440, 1920, 11520, 8640}));
}

TEST_F(SettingsTest, PlacementIsWrittenAndReadBack)
{
    // Negative positions and a width wider than the screen are stored and read back unchanged, as
    // decimal strings.
    settings.SaveWindowSettings({2, -60, -60, 19320, 15480});
    EXPECT_EQ(Stored("frmEditLeftPosition"), "-60");
    EXPECT_EQ(Stored("frmEditWindowStateNumber"), "2");
    EXPECT_EQ(settings.LoadWindowSettings(QSize(19200, 15360)), (WindowPlacement{2, -60, -60, 19320, 15480}));
}

TEST_F(SettingsTest, ZeroOrUnreadablePositionsFallBackToTheScreenDefaults)
{
    Store("frmEditTopPosition", "0");
    Store("frmEditLeftPosition", "abc");
    Store("frmEditWidthPosition", "99999999999");
    Store("frmEditHeightPosition", "3000");
    Store("frmEditWindowStateNumber", "0");
    // Each field falls back on its own. Top 0 gives 1440, the unreadable left gives 1920, and the
    // width too large for an int gives 11520. Height 3000 and state 0 are kept.
    EXPECT_EQ(settings.LoadWindowSettings(QSize(15360, 11520)), (WindowPlacement{0, 1440, 1920, 11520, 3000}));
}

// In these cases left must equal top and the width must reach the screen width. A square screen's
// default has equal top and left, but its width of 14400 is short of 19200.
TEST(PlacementTest, MaximisedLookingPlacements)
{
    const int screen = 19200;
    EXPECT_TRUE(LooksMaximised({0, -60, -60, screen + 120, 15000}, screen));
    EXPECT_TRUE(LooksMaximised({0, 0, 0, screen, 100}, screen));
    EXPECT_FALSE(LooksMaximised({0, 0, -60, screen + 120, 15000}, screen)); // left differs from top
    EXPECT_FALSE(LooksMaximised(DefaultPlacement(QSize(screen, 15360)), screen));
    // The default placement on a square screen is centred with left equal to top.
    EXPECT_FALSE(LooksMaximised(DefaultPlacement(QSize(screen, screen)), screen));
}

TEST_F(SettingsTest, MissingSpeechFormatBecomesLinearAndIsStoredAtOnce)
{
    // A missing format loads as 6 and is written back in the same call.
    EXPECT_EQ(settings.LoadSpeechFormat(), 6);
    EXPECT_EQ(Stored("SpeechAudioFormat"), "6");
}

TEST_F(SettingsTest, StoredSpeechFormatIsKept)
{
    Store("SpeechAudioFormat", "7");
    EXPECT_EQ(settings.LoadSpeechFormat(), 7);
}

TEST_F(SettingsTest, DamagedSpeechFormatDoesNotStopTheProgram)
{
    // Each damaged value loads as 6 and overwrites the stored text, while the valid 7 in the test
    // before is kept.
    for (const char* damaged : {"5", "4", "-7", "x"}) {
        Store("SpeechAudioFormat", QString::fromLatin1(damaged));
        EXPECT_EQ(settings.LoadSpeechFormat(), 6) << damaged;
        EXPECT_EQ(Stored("SpeechAudioFormat"), "6") << damaged;
    }
}

TEST_F(SettingsTest, RecentFilesRotateNewestFirstAndDropTheOldest)
{
    for (const char* path : {"/a/1.tlq", "/a/2.tlq", "/a/3.tlq", "/a/4.tlq", "/a/5.tlq"})
        EXPECT_TRUE(settings.AddRecentFile(path));
    // Only four slots exist, so after five adds /a/1.tlq is gone; slot 1 holds the newest file.
    EXPECT_EQ(settings.RecentFileName(), (std::array<std::string, 4>{"/a/5.tlq", "/a/4.tlq", "/a/3.tlq", "/a/2.tlq"}));
    EXPECT_EQ(Stored("RecentFileName1"), "/a/5.tlq");
    EXPECT_EQ(Stored("RecentFileName4"), "/a/2.tlq");

    // A listed path keeps its place; another letter case is another file; empty is ignored.
    EXPECT_FALSE(settings.AddRecentFile("/a/3.tlq"));
    EXPECT_FALSE(settings.AddRecentFile(""));
    EXPECT_EQ(settings.RecentFileName()[2], "/a/3.tlq");
    EXPECT_TRUE(settings.AddRecentFile("/A/3.tlq"));
    EXPECT_EQ(settings.RecentFileName()[0], "/A/3.tlq");
}

TEST_F(SettingsTest, ASingleStoredSlotMovesDownWhenAFileIsAdded)
{
    Store("RecentFileName3", "/x/old.tlq");
    settings.LoadRecentFiles();
    // Loading keeps each slot's position, empty slots included.
    EXPECT_EQ(settings.RecentFileName(), (std::array<std::string, 4>{"", "", "/x/old.tlq", ""}));
    settings.AddRecentFile("/x/new.tlq");
    // Adding moves every slot down one place and drops the old slot 4, so /x/old.tlq goes from 3
    // to 4.
    EXPECT_EQ(settings.RecentFileName(), (std::array<std::string, 4>{"/x/new.tlq", "", "", "/x/old.tlq"}));
}

TEST_F(SettingsTest, LastFolderDefaultsToTheGivenFolderWithoutWritingIt)
{
    // The given folder is only a default and is not stored. SaveApplPath writes the folder, and a
    // fresh EditorSettings then reads it instead of the default.
    settings.LoadApplPath("/home/u/Documents");
    EXPECT_EQ(settings.ApplPathName(), "/home/u/Documents");
    EXPECT_FALSE(QSettings(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")).contains(QStringLiteral("Settings/ApplPathName")));
    settings.SetApplPathName("/home/u/apps");
    settings.SaveApplPath();
    EditorSettings again;
    again.LoadApplPath("/home/u/Documents");
    EXPECT_EQ(again.ApplPathName(), "/home/u/apps");
}

} // namespace
} // namespace tolmar::test
