// The Listen window's model without a sound server: what its list shows, the setting
// from one opening to the next, and what a play does.
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/playback.h"
#include "tool_fixture.h"

#include <functional>
#include <memory>

namespace tolmar {
namespace {

// Fixture for ListenModel, which unlike ConvertModel takes no Application. Open builds it for a
// format and runs Form_Load, which reads ListenFileName.
struct ListenWindowTest : test::SoundToolTest {
    std::unique_ptr<ListenModel> Open(int speechFormat = 7)
    {
        auto model = std::make_unique<ListenModel>(speechFormat, ui, start, data);
        model->Form_Load();
        return model;
    }
};

TEST_F(ListenWindowTest, ListsEveryPlayableFileAndNoOther)
{
    // Every accepted extension in upper or lower case, in the order the list gives them. The extra
    // names have a wrong or doubled extension, or none at all.
    const QStringList playable = {"a.wav", "B.WAV", "c.vox", "d.lin", "e.R32", "f.r24", "g.o32", "h.O24", "i.alw", "j.mlw"};
    for (const QString& name : playable + QStringList{"notes.txt", "k.wav.bak", "l.ulw", "wav"})
        Write(src + "/" + name, "x");
    // A folder whose name ends in .wav belongs among the subfolders, not the files.
    QDir(src).mkdir(QStringLiteral("sub.wav"));
    SetSetting("ListenFileName", src + "/");
    auto model = Open();
    EXPECT_EQ(model->Path.Files(), playable);
    // A stored folder without a file selects the first file.
    EXPECT_EQ(model->Path.SelectedFile(), QStringLiteral("a.wav"));
    EXPECT_TRUE(model->Path.Subfolders().contains(src + "/sub.wav"));
}

TEST_F(ListenWindowTest, TheStoredFileComesBack)
{
    for (const StoredCase& c : StoredNameCases()) {
        SCOPED_TRACE(c.stored.toStdString());
        SetSetting("ListenFileName", c.stored);
        auto model = Open();
        EXPECT_EQ(model->Path.Folder(), c.folder);
        EXPECT_EQ(model->Path.SelectedFile(), c.selected);
        // Opening moves the current folder to the stored folder.
        EXPECT_EQ(QDir::currentPath(), c.folder);
        EXPECT_TRUE(ui.shown.empty()) << LastText();
    }
}

TEST_F(ListenWindowTest, ClosingStoresTheChoice)
{
    WriteTone(src + "/one.wav", 50);
    WriteTone(src + "/two.wav", 50);
    SetSetting("ListenFileName", src + "/one.wav");
    auto model = Open();
    model->Path.SetListIndex(1);
    model->cmdExit_Click();
    // Exit stores the selected file as a full path, and the next Open selects it again.
    EXPECT_EQ(ReadSoundSetting("ListenFileName"), src + "/two.wav");
    model = Open();
    EXPECT_EQ(model->Path.SelectedFile(), QStringLiteral("two.wav"));
    model->Path.ChooseFolder(dst); // the user's choice: the current folder stays
    EXPECT_EQ(QDir::currentPath(), src);
    model->Form_Unload();
    EXPECT_EQ(ReadSoundSetting("ListenFileName"), dst + "/");
}

TEST_F(ListenWindowTest, PlayingGoesThroughTheTemporaryFile)
{
    WriteTone(src + "/hello.wav", 300);
    // Converts the wave, format 4, into a .vox in format 8; 0 means success.
    ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("test"), src + "/hello.wav", 4, 8, src + "/hello.vox", 8, 8), 0);
    // Only a RIFF tag and text follow, with no wave header.
    Write(src + "/broken.wav", "RIFF and nothing else");
    SetSetting("ListenFileName", src + "/hello.vox");
    auto model = Open(8); // ".vox" is the application's format, OKI 24K
    model->filPath_DblClick();
    EXPECT_EQ(LastText(), "No sound output device is available.");
    WaveData played;
    QString error;
    // The .vox is converted into data/listen.wav, an 8-bit wave of the same 300 ms.
    ASSERT_TRUE(ReadWaveFile(data + "/listen.wav", played, error)) << error.toStdString();
    EXPECT_EQ(played.bitsPerSample, 8);
    EXPECT_NEAR(played.durationMs(), 300, 2);

    // A damaged wave file is copied but refused by the device, with the reason.
    ui.shown.clear();
    model->Path.SelectName(QStringLiteral("broken.wav"));
    model->cmdPlay_Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, "Play Function");
    // The device refused the damaged copy, so it stays closed while the window remains open.
    EXPECT_EQ(model->Device().mode(), WaveDevice::NotOpen);
    EXPECT_FALSE(model->Closed());
}

// A drive that cannot be read: the disk message under each window's own title, Retry
// tries again, Cancel leaves the drive list on the chosen drive and the rest as it was.
TEST_F(ListenWindowTest, ADriveWithoutDiskAsksForRetry)
{
    WriteTone(src + "/one.wav", 50);
    SetSetting("ListenFileName", src + "/one.wav");
    SetSetting("SourceConvertFileName", src + "/one.wav");
    auto listen = Open();
    auto app = std::make_unique<Application>();
    // The convert model needs its own Application; its source is the same stored file.
    ConvertModel convert(*app, 7, ui, start, data);
    convert.Form_Load();
    struct Case {
        std::function<void()> choose;
        const SpeechFileLists& lists;
        const char* title;
    };
    // A drive assumed to be unreadable where the tests run.
    const QString noDisk = QStringLiteral("Z:/");
    const Case cases[] = {
        {[&] { listen->drvPath_Change(noDisk); }, listen->Path, "Change drive"},
        {[&] { convert.drvSource_Change(noDisk); }, convert.Source, "Change source drive"},
        {[&] { convert.drvTarget_Change(noDisk); }, convert.Target, "Change target drive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString folder = c.lists.Folder();
        ui.shown.clear();
        // Retry shows the message again and Cancel ends it, so two messages are expected.
        ui.answers = {MsgResult::Retry, MsgResult::Cancel};
        c.choose();
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].text, "There is no disk in the selected drive.\r\rInsert a disk and try again.");
        EXPECT_EQ(ui.shown[0].title, c.title);
        EXPECT_EQ(ui.shown[0].buttons, MsgButtons::RetryCancel);
        // The drive list shows the chosen drive while its folder stays as it was.
        EXPECT_EQ(c.lists.Drive(), noDisk);
        EXPECT_EQ(c.lists.Folder(), folder);
    }
    EXPECT_EQ(listen->Path.SelectedFile(), QStringLiteral("one.wav"));
}

} // namespace
} // namespace tolmar
