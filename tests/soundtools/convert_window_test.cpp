// The Convert window's model without a sound server: conversions through the real
// library into every application format, the messages, the settings from one opening to
// the next, the voice path list, and a failed conversion that leaves an older target.
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/playback.h"
#include "tool_fixture.h"

#include <memory>

namespace tolmar {
namespace {

// Fixture for ConvertModel: each test gets a fresh Application, which DeclareVoicePath fills
// before Open builds the model from it.
struct ConvertWindowTest : test::SoundToolTest {
    std::unique_ptr<Application> app = std::make_unique<Application>();

    // Builds the model for a speech format index and runs Form_Load, which reads the stored source
    // and target names. The default 7 is the OKI 32K row of the table below.
    std::unique_ptr<ConvertModel> Open(int speechFormat = 7)
    {
        auto model = std::make_unique<ConvertModel>(*app, speechFormat, ui, start, data);
        model->Form_Load();
        return model;
    }
    // Stores both names that Form_Load reads. A value ending in "/" names a folder with no file
    // chosen, as the tests below use it.
    void Sides(const QString& source, const QString& target)
    {
        SetSetting("SourceConvertFileName", source);
        SetSetting("TargetConvertFileName", target);
    }
    void DeclareVoicePath(int slot, const char* name, const QString& folder)
    {
        // 'D' - 'A' evaluates to 3, the first index PathVar takes; slot is the second. Both fields
        // must be set before Open, because the combo items are already in place when Open returns.
        app->PathVar('D' - 'A', slot).Name = FixedText<28>::of(name);
        app->PathVar('D' - 'A', slot).Path = FixedText<260>::of(folder.toStdString());
    }
    // Hidden files are counted too, so a temporary file left in the target folder would show here.
    QStringList TargetFolderEntries() const { return QDir(dst).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(ConvertWindowTest, ConvertsIntoEveryApplicationFormat)
{
    struct Case {
        int format;
        const char* extension;
        const char* caption;
        int bytesPer100ms;
    };
    // bytesPer100ms follows the rate in the caption. 32 kbit/s is 4000 bytes a second, which is
    // 400 per 100 ms. The two 8-bit PCM laws give 800 and linear 128 kbit/s gives 1600.
    const Case cases[] = {
        {0, "R32", "Convert Speech Files From WAVE To Rhetorex 32Kbit/sec ADPCM", 400},
        {1, "R24", "Convert Speech Files From WAVE To Rhetorex 24Kbit/sec ADPCM", 300},
        {2, "MLW", "Convert Speech Files From WAVE To u-Law PCM", 800},
        {3, "ALW", "Convert Speech Files From WAVE To A-Law PCM", 800},
        {6, "LIN", "Convert Speech Files From WAVE To Linear 128Kbit/Sec", 1600},
        {7, "O32", "Convert Speech Files From WAVE To OKI 32K ADPCM", 400},
        {8, "O24", "Convert Speech Files From WAVE To OKI 24K ADPCM", 300},
    };
    // One 500 ms tone is converted by every case, and each target lands in the root of dst.
    WriteTone(src + "/Hello.wav", 500);
    Sides(src + "/Hello.wav", dst + "/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        // Messages are cleared per case, so the emptiness check after the click concerns this
        // format only.
        ui.shown.clear();
        auto model = Open(c.format);
        EXPECT_EQ(model->Caption().toStdString(), c.caption);
        // The stored source name selects the file, so the convert click has a file to work on.
        ASSERT_EQ(model->Source.SelectedFile(), QStringLiteral("Hello.wav"));
        model->cmdConvert_Click();
        EXPECT_TRUE(ui.shown.empty()) << LastText();

        // The name keeps its case and gets the format's extension in capitals.
        const QString target = dst + "/Hello." + QLatin1String(c.extension);
        // A 500 ms tone gives five times the per-100 ms size, within 8 bytes: for O32, 5 * 400 =
        // 2000.
        EXPECT_NEAR(QFile(target).size(), 5 * c.bytesPer100ms, 8);
        EXPECT_EQ(model->Target.SelectedFile(), QFileInfo(target).fileName());
        // Converting also moves the process's current folder to the target folder.
        EXPECT_EQ(QDir::currentPath(), QDir(dst).absolutePath());

        // The file holds speech of the format: it converts back to half a second.
        const QString back = data + "/back.wav";
        // Converts back with 4 as the target format, the index the listen and playback tests use
        // for a .wav file. 0 means success.
        ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("test"), target, c.format, 8, back, 4, 8), 0);
        WaveData wave;
        QString error;
        ASSERT_TRUE(ReadWaveFile(back, wave, error)) << error.toStdString();
        EXPECT_NEAR(wave.durationMs(), 500, 2);
        // Each model is unloaded before the next case opens a new one from the same stored names.
        model->Form_Unload();
    }
    // Seven cases give seven files, since every extension differs, and no temporary file stays
    // behind.
    EXPECT_EQ(TargetFolderEntries().size(), 7) << TargetFolderEntries().join(' ').toStdString();
}

TEST_F(ConvertWindowTest, AFailedConversionKeepsTheOlderTarget)
{
    WriteTone(src + "/greeting.wav", 300, 8000, 16, 2); // stereo: refused by the library
    // An older target with known content, to check that it survives the failed conversion.
    Write(dst + "/greeting.O32", "older");
    Sides(src + "/greeting.wav", dst + "/greeting.O32");
    auto model = Open(7);
    model->cmdConvert_Click();
    // The library's refusal is shown exactly once.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Illegal Wave file: File must be mono.");
    EXPECT_EQ(ui.shown[0].title, "Speech File Convert Error");
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Read(dst + "/greeting.O32"), QByteArray("older"));
    EXPECT_EQ(TargetFolderEntries(), QStringList{"greeting.O32"}); // no half-made file left
    EXPECT_EQ(model->Source.SelectedFile(), QStringLiteral("greeting.wav"));

    // A good source then replaces it without a question.
    WriteTone(src + "/greeting.wav", 300);
    ui.shown.clear();
    model->cmdConvert_Click();
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    // 300 ms at 400 bytes per 100 ms gives 1200 bytes.
    EXPECT_EQ(QFile(dst + "/greeting.O32").size(), 1200);
    EXPECT_EQ(TargetFolderEntries(), QStringList{"greeting.O32"});
}

// Folders as deep as users keep them: a target name of any length converts, without the
// "Error opening output filename." a fixed 80-character name field would give.
TEST_F(ConvertWindowTest, LongTargetNamesConvert)
{
    WriteTone(src + "/a.wav", 100);
    // 79 and 80 lie on each side of the 80-character limit named above; 240 is far past it.
    for (const int length : {79, 80, 240}) {
        SCOPED_TRACE(length);
        // The folder name is sized so the whole target reaches length. dir.filePath adds one "/"
        // and "/a.O32" adds six, hence the 7. With a 30-character dir path and length 80, 43 't's
        // give 30 + 1 + 43 + 6 = 80.
        const QString folder = dir.filePath(QString(length - int(dir.path().size()) - 7, QLatin1Char('t')));
        QDir().mkpath(folder);
        const QString target = folder + "/a.O32";
        ASSERT_EQ(target.size(), length);
        Sides(src + "/a.wav", folder + "/");
        ui.shown.clear();
        auto model = Open(7);
        model->cmdConvert_Click();
        EXPECT_TRUE(ui.shown.empty()) << LastText();
        // 100 ms at OKI 32K is 400 bytes.
        EXPECT_EQ(QFile(target).size(), 400);
    }
}

TEST_F(ConvertWindowTest, NothingSelectedGivesEachCommandsMessage)
{
    Sides(src + "/", dst + "/"); // both folders empty
    auto model = Open();
    // -1 is the list index when the source folder holds no wave file.
    EXPECT_EQ(model->Source.ListIndex(), -1);
    struct Case {
        void (ConvertModel::*command)();
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {&ConvertModel::cmdConvert_Click, "Select a WAVE speech file (*.WAV).", "Convert Function"},
        {&ConvertModel::cmdSourcePlay_Click, "Select a WAVE speech file (*.WAV).", "Play Function"},
        {&ConvertModel::filSource_DblClick, "Select a WAVE speech file (*.WAV).", "Play Function"},
        {&ConvertModel::cmdTargetPlay_Click, "Select a speech file.", "Play Function"},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        ((*model).*c.command)();
        ASSERT_EQ(ui.shown.size(), 1u) << c.text;
        EXPECT_EQ(ui.shown[0].text, c.text);
        EXPECT_EQ(ui.shown[0].title, c.title);
        EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
        // No command opens the device when nothing is selected.
        EXPECT_EQ(model->Device().mode(), WaveDevice::NotOpen);
    }
    // The convert command wrote nothing either.
    EXPECT_TRUE(TargetFolderEntries().isEmpty());
}

TEST_F(ConvertWindowTest, PlayingReachesTheDeviceWhichHasNoOutputHere)
{
    WriteTone(src + "/a.wav", 400);
    Sides(src + "/a.wav", dst + "/");
    // Format 2 is u-Law, so the target here is a.MLW.
    auto model = Open(2);
    model->cmdConvert_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();

    model->cmdSourcePlay_Click();
    EXPECT_EQ(LastText(), "No sound output device is available.");
    EXPECT_EQ(ui.shown.back().title, "Play Function");
    EXPECT_EQ(model->Device().fileName(), src + "/a.wav"); // the source itself, no copy
    // A wave source is played in place, so the temporary file is not created.
    EXPECT_FALSE(QFile::exists(model->TemporaryFile()));

    model->cmdTargetPlay_Click();
    EXPECT_EQ(LastText(), "No sound output device is available.");
    // The target is first converted into data/convert.wav, and the device opens that file. Its
    // length is the 400 ms of the tone.
    EXPECT_EQ(model->Device().fileName(), data + "/convert.wav");
    EXPECT_EQ(model->Device().length(), 400);
    model->Form_Unload();
    // Unloading closes the device but leaves the converted file in place.
    EXPECT_EQ(model->Device().mode(), WaveDevice::NotOpen);
    EXPECT_TRUE(QFile::exists(data + "/convert.wav"));
}

TEST_F(ConvertWindowTest, SelectionsComeBackAtTheNextOpening)
{
    for (const char* name : {"a.wav", "b.wav"})
        WriteTone(src + "/" + name, 50);
    for (const char* name : {"x.O32", "y.O32", "z.txt"})
        Write(dst + "/" + name, "1234");
    Sides(src + "/", dst + "/");
    auto model = Open();
    // The target side lists only files of the model's format, so z.txt is left out.
    EXPECT_EQ(model->Target.Files(), (QStringList{"x.O32", "y.O32"}));
    // A stored folder name without a file selects the first file.
    EXPECT_EQ(model->Source.SelectedFile(), QStringLiteral("a.wav"));
    model->Source.SetListIndex(1);
    model->Target.SetListIndex(1);
    // Exit closes the window and stores both selections as full paths.
    model->cmdExit_Click();
    EXPECT_TRUE(model->Closed());
    EXPECT_EQ(ReadSoundSetting("SourceConvertFileName"), src + "/b.wav");
    EXPECT_EQ(ReadSoundSetting("TargetConvertFileName"), dst + "/y.O32");

    // The current folder is moved elsewhere first, so the check below shows that Open sets it
    // again.
    QDir::setCurrent(dir.path());
    model = Open();
    EXPECT_EQ(model->Source.Folder(), src);
    EXPECT_EQ(model->Source.SelectedFile(), QStringLiteral("b.wav"));
    EXPECT_EQ(model->Target.SelectedFile(), QStringLiteral("y.O32"));
    EXPECT_EQ(QDir::currentPath(), dst); // the target side moved last
    // No path variable is declared in this test, so the combo holds only its fixed first item.
    EXPECT_EQ(model->cboTargetPathVar.items, std::vector<std::string>{"User selected"});
    EXPECT_EQ(model->cboTargetPathVar.text, "User selected");

    // With nothing selected the folder is stored with a closing "/".
    model->Target.SetListIndex(-1);
    model->Form_Unload();
    EXPECT_EQ(ReadSoundSetting("TargetConvertFileName"), dst + "/");
}

TEST_F(ConvertWindowTest, StoredNamesThatNoLongerFit)
{
    // For each stored source name, checks the folder and selection that Open derives from it, with
    // no message. The target side is dir itself.
    for (const StoredCase& c : StoredNameCases()) {
        SCOPED_TRACE(c.stored.toStdString());
        Sides(c.stored, dir.path() + "/");
        auto model = Open();
        EXPECT_EQ(model->Source.Folder(), c.folder);
        EXPECT_EQ(model->Source.SelectedFile(), c.selected);
        EXPECT_TRUE(ui.shown.empty()) << LastText();
    }
}

TEST_F(ConvertWindowTest, VoicePathVariablesMoveTheTargetLists)
{
    // Gives the target list one file once Prompts is chosen.
    Write(dst + "/p.O32", "1234");
    DeclareVoicePath(0, "Prompts", dst + "/");
    // A folder that was never made.
    DeclareVoicePath(1, "Missing", dir.filePath("none"));
    // A path on a drive letter, expected to give the disk message rather than the path message.
    DeclareVoicePath(3, "Windows", QStringLiteral("C:\\VOICE"));
    Sides(src + "/", src + "/");
    auto model = Open();
    EXPECT_EQ(model->cboTargetPathVar.items, (std::vector<std::string>{"User selected", "Prompts", "Missing", "Windows"}));
    EXPECT_EQ(model->cboTargetPathVar.text, "User selected");
    EXPECT_EQ(model->Target.Folder(), src); // preparing the list moved nothing

    // Index 1 is the first declared variable, Prompts, because item 0 is "User selected".
    model->cboTargetPathVar_Click(1);
    EXPECT_EQ(model->Target.Folder(), dst);
    EXPECT_EQ(model->Target.SelectedFile(), QStringLiteral("p.O32"));
    EXPECT_EQ(QDir::currentPath(), dst);
    EXPECT_TRUE(ui.shown.empty());

    struct Case {
        int index;
        const char* text;
        const char* title;
    };
    const Case failures[] = {
        {2, "Path do not exist for the defined path variable.", "Path not found"},
        {3, "Disk do not exist for the defined path variable.", "Disk not found"},
    };
    for (const Case& c : failures) {
        ui.shown.clear();
        model->cboTargetPathVar_Click(c.index);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, c.text);
        EXPECT_EQ(ui.shown[0].title, c.title);
        // After a failed choice the target list is on start, the folder the fixture passes to the
        // model.
        EXPECT_EQ(model->Target.Folder(), start);
        // The combo keeps showing the chosen item even when its path fails.
        EXPECT_EQ(model->cboTargetPathVar.text, model->cboTargetPathVar.items[c.index]);
    }
    // Moves the list to src so the next check can show that item 0 leaves it there.
    model->Target.ChooseFolder(src);
    model->cboTargetPathVar_Click(0); // "User selected" leaves the lists alone
    EXPECT_EQ(model->Target.Folder(), src);
}

TEST_F(ConvertWindowTest, AFormatWithoutCaptionIsAnInternalError)
{
    // Indexes 5, -1 and 9 have no caption. The expected text has a space before an unsigned number
    // and none before a minus.
    EXPECT_EQ(test::ProgramErrorOf([&] { Open(5); }), "Illegal speech format index = 5");
    EXPECT_EQ(test::ProgramErrorOf([&] { Open(-1); }), "Illegal speech format index =-1");
    EXPECT_EQ(test::ProgramErrorOf([&] { Open(9); }), "Illegal speech format index = 9");
    // An empty text means index 4 raises no program error.
    EXPECT_EQ(test::ProgramErrorOf([&] { Open(4); }), "");
}

} // namespace
} // namespace tolmar
