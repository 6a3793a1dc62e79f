// The wave recorder's model without a sound server: the format labels of wave headers,
// New with the templates made at build time, Open, Save and Save As through the work
// file, the files a save may not overwrite, and the display of the device bar.
#include "app/soundtools/recorder.h"
#include "tool_fixture.h"

#include <QCoreApplication>
#include <QtEndian>

#include <deque>
#include <memory>

namespace tolmar {
namespace {

// Answers the Open and Save As dialogs from a script: a path, or "" for Cancel.
struct ScriptedChooser : FileChooser {
    // One answer is taken per dialog, front first.
    std::deque<QString> answers;
    // The folder each dialog was opened in, in call order.
    QStringList folders;
    bool Answer(const QString& folder, QString& path)
    {
        folders << folder;
        // An empty queue answers as Cancel does, with an empty path.
        path = answers.empty() ? QString() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return !path.isEmpty();
    }
    bool ChooseOpen(QWidget*, const QString& folder, QString& path) override { return Answer(folder, path); }
    bool ChooseSave(QWidget*, const QString& folder, QString& path) override { return Answer(folder, path); }
};

// A wave header with chosen fields: format tag, channels, rate, bits.
QByteArray Header(qint16 tag, qint16 channels, qint32 rate, qint16 bits)
{
    // Starts from the header of a default, empty wave and patches its fields, little-endian, at
    // the offsets used here: tag 20, channels 22, rate 24, bits 34.
    WaveData w;
    QByteArray bytes = WaveFileBytes(w);
    qToLittleEndian<qint16>(tag, bytes.data() + 20);
    qToLittleEndian<qint16>(channels, bytes.data() + 22);
    qToLittleEndian<qint32>(rate, bytes.data() + 24);
    qToLittleEndian<qint16>(bits, bytes.data() + 34);
    return bytes;
}

TEST(GetWaveformDefinitionTest, TellsTheFormatOrQuestionMarks)
{
    QTemporaryDir dir;
    const QByteArray canonical = Header(1, 1, 8000, 16);
    // A format record further in: "fmt" at offset 199 still counts, at 200 it does not.
    const auto shifted = [&](int offset) { return QByteArray(offset - 12, 'x').prepend(canonical.left(12)) + canonical.mid(12); };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char *channels, *rate, *bits;
    };
    // Known rates appear as whole kHz. 48000 Hz, three channels and 24 bits each give "?" only in
    // their own field, while tag 3 turns all three fields to "?".
    const Case cases[] = {
        {"mono 8 kHz 16 bits", canonical, "Mono", "8", "16"},
        {"stereo 44 kHz 8 bits", Header(1, 2, 44100, 8), "Stereo", "44", "8"},
        {"11 kHz", Header(1, 1, 11025, 8), "Mono", "11", "8"},
        {"22 kHz", Header(1, 1, 22050, 16), "Mono", "22", "16"},
        {"48 kHz", Header(1, 1, 48000, 16), "Mono", "?", "16"},
        {"three channels, 24 bits", Header(1, 3, 8000, 24), "?", "8", "?"},
        {"not PCM", Header(3, 1, 8000, 16), "?", "?", "?"},
        {"fmt at offset 199", shifted(199), "Mono", "8", "16"},
        {"fmt at offset 200", shifted(200), "?", "?", "?"},
        {"record cut short", canonical.left(30), "?", "?", "?"},
        {"no fmt", QByteArray(300, 'a'), "?", "?", "?"},
        {"empty", QByteArray(), "?", "?", "?"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("h.wav"));
        // The same path is rewritten for each case.
        test::SoundToolTest::Write(path, c.bytes);
        const WaveFormatTexts texts = GetWaveformDefinition(path);
        EXPECT_EQ(texts.channels.toStdString(), c.channels) << c.name;
        EXPECT_EQ(texts.rate.toStdString(), c.rate) << c.name;
        EXPECT_EQ(texts.bits.toStdString(), c.bits) << c.name;
    }
    // A file that cannot be read gives default-constructed texts.
    EXPECT_EQ(GetWaveformDefinition(dir.filePath(QStringLiteral("missing.wav"))), WaveFormatTexts{});
}

struct RecorderTest : test::SoundToolTest {
    ScriptedChooser files;
    // The templates are looked up next to the test program.
    QString templates = QCoreApplication::applicationDirPath();
    std::unique_ptr<RecorderModel> model;

    void SetUp() override
    {
        test::SoundToolTest::SetUp();
        // src is the folder the dialogs start in, and data holds the work file, as the later tests
        // show.
        model = std::make_unique<RecorderModel>(ui, files, src, templates, data);
    }
    void ExpectFormat(const char* channels, const char* rate, const char* bits)
    {
        EXPECT_EQ(model->lblAudioValue.toStdString(), channels);
        EXPECT_EQ(model->lblkHzValue.toStdString(), rate);
        EXPECT_EQ(model->lblBitsValue.toStdString(), bits);
    }
    void ExpectMenu(bool save, bool saveAs)
    {
        // The menu flags are set by mnuFile_Click, so it runs before they are read.
        model->mnuFile_Click();
        EXPECT_EQ(model->mnuFileSaveEnabled, save);
        EXPECT_EQ(model->mnuFileSaveAsEnabled, saveAs);
    }
};

TEST_F(RecorderTest, NewOpensTheTemplateOfTheChosenFormat)
{
    // Index 4 is mono 8 kHz 16 bits, whose template New opens below.
    EXPECT_EQ(model->TemplateIndex(), 4);
    ExpectMenu(false, false);
    model->mnuFileNew_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_EQ(model->Device().fileName(), templates + "/M08K16B.WAV");
    EXPECT_EQ(model->lblCurrentValue, QStringLiteral("0.00"));
    EXPECT_EQ(model->lblDurationValue, QStringLiteral("0.00"));
    ExpectFormat("Mono", "8", "16");
    EXPECT_TRUE(model->lblFileNameValue.isEmpty());
    // A new recording has no file name, so Save and Save As stay off.
    ExpectMenu(false, false);

    const char* rates[] = {"8", "11", "22", "44"};
    // Indexes 0-3 are 8-bit at 8, 11, 22 and 44 kHz; 4-7 are the same rates at 16 bits.
    for (int i = 0; i < 8; ++i) {
        model->mnuItemSettings_Click(i);
        EXPECT_EQ(model->Device().mode(), WaveDevice::Stopped); // the open recording is not touched
        model->mnuFileNew_Click();
        SCOPED_TRACE(kRecordingFormats[i].caption);
        ExpectFormat("Mono", rates[i % 4], i < 4 ? "8" : "16");
        // Integer division truncates, so 11025 / 1000 is 11.
        EXPECT_EQ(model->Device().wave().sampleRate / 1000, QString::fromLatin1(rates[i % 4]).toInt());
    }
    // A template is a 44-byte header with no samples.
    EXPECT_EQ(QFile(templates + "/M44K16B.WAV").size(), 44);
}

TEST_F(RecorderTest, AMissingTemplateEndsTheWindow)
{
    // This templates folder was never made, so New finds nothing to open.
    RecorderModel bare(ui, files, src, dir.filePath(QStringLiteral("empty")), data);
    bare.mnuFileNew_Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "MCI_ERROR");
    EXPECT_EQ(ui.shown[0].title, "Program Error");
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(bare.Closed());
}

TEST_F(RecorderTest, OpenSaveAsAndSaveGoThroughTheWorkFile)
{
    // 1.5 s of mono at 22050 Hz and 16 bits.
    WriteTone(src + "/take.wav", 1500, 22050, 16);
    files.answers = {src + "/take.wav"};
    model->mnuFileOpen_Click();
    EXPECT_EQ(files.folders, QStringList{src});
    EXPECT_EQ(model->lblFileNameValue, src + "/take.wav");
    EXPECT_EQ(model->lblDurationValue, QStringLiteral("1.50"));
    ExpectFormat("Mono", "22", "16");
    EXPECT_EQ(model->HScroll1.max, 32767);
    ExpectMenu(true, true);

    files.answers = {dst + "/copy.wav"};
    model->mnuFileSaveAs_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_EQ(model->lblFileNameValue, dst + "/copy.wav");
    EXPECT_EQ(Read(dst + "/copy.wav"), Read(src + "/take.wav"));
    // Save As goes through the work file, which now holds the opened file's bytes.
    EXPECT_EQ(Read(model->WorkFile()), Read(src + "/take.wav"));
    EXPECT_EQ(model->Device().fileName(), dst + "/copy.wav");

    // Save writes to the last chosen name again.
    QFile::remove(dst + "/copy.wav");
    // Save rewrites the name chosen by Save As, after it was deleted.
    model->mnuFileSave_Click();
    EXPECT_EQ(Read(dst + "/copy.wav"), Read(src + "/take.wav"));

    // Cancelled dialogs change nothing.
    ui.shown.clear();
    // The answer queue is empty, so both dialogs cancel.
    model->mnuFileSaveAs_Click();
    model->mnuFileOpen_Click();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(model->lblFileNameValue, dst + "/copy.wav");
    EXPECT_EQ(model->Device().length(), 1500);
}

TEST_F(RecorderTest, ADamagedFileOrAFailedSaveLosesNothing)
{
    WriteTone(src + "/take.wav", 700);
    // The header stops after "fmt ", with no format record.
    Write(src + "/damaged.wav", "RIFF\x10\0\0\0WAVEfmt ");
    files.answers = {src + "/take.wav", src + "/damaged.wav"};
    model->mnuFileOpen_Click();
    model->mnuFileOpen_Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, "Open");
    EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(model->Closed());
    EXPECT_EQ(model->lblFileNameValue, src + "/take.wav");
    EXPECT_EQ(model->Device().length(), 700);
    // The dialog's remembered name stays on the last good file.
    EXPECT_EQ(model->DialogFileName(), src + "/take.wav");

    // The work file cannot be written (its place is taken by a folder): the recording stays.
    RecorderModel blocked(ui, files, src, templates, src);
    QDir(src).mkdir(QStringLiteral("LISTEN.WAV"));
    files.answers = {src + "/take.wav", dst + "/copy.wav"};
    blocked.mnuFileOpen_Click();
    ui.shown.clear();
    blocked.mnuFileSaveAs_Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, "Save");
    EXPECT_FALSE(blocked.Closed());
    // No target is written when the work file cannot be.
    EXPECT_FALSE(QFile::exists(dst + "/copy.wav"));
    EXPECT_EQ(blocked.lblFileNameValue, src + "/take.wav");
    EXPECT_EQ(blocked.Device().length(), 700);
}

TEST_F(RecorderTest, SavesNeverOverwriteTheRecordersOwnFiles)
{
    WriteTone(src + "/take.wav", 200);
    files.answers = {src + "/take.wav"};
    model->mnuFileOpen_Click();
    // The work file and two templates, none of which a save may replace.
    const QString own[] = {model->WorkFile(), templates + "/M08K16B.WAV", templates + "/M44K08B.WAV"};
    for (const QString& target : own) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray before = Read(target);
        ui.shown.clear();
        files.answers = {target};
        model->mnuFileSaveAs_Click();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].title, "Save");
        EXPECT_EQ(Read(target), before);
        EXPECT_EQ(model->lblFileNameValue, src + "/take.wav");
        EXPECT_FALSE(model->Closed());
    }

    // A template opened through File > Open is not overwritten by Save either.
    files.answers = {templates + "/M11K08B.WAV"};
    model->mnuFileOpen_Click();
    ui.shown.clear();
    model->mnuFileSave_Click();
    ASSERT_EQ(ui.shown.size(), 1u);
    // The template is still a 44-byte header.
    EXPECT_EQ(QFile(templates + "/M11K08B.WAV").size(), 44);
}

TEST_F(RecorderTest, WithoutASoundServerPlayAndRecordSayWhy)
{
    model->mnuFileNew_Click();
    // Judging by the messages, B records and A plays.
    model->OnTransportClickB();
    EXPECT_EQ(LastText(), "No sound input device is available.");
    model->OnTransportClickA();
    EXPECT_EQ(LastText(), "No sound output device is available.");
    EXPECT_FALSE(model->Closed());
    EXPECT_EQ(model->Device().mode(), WaveDevice::Stopped);
    model->mnuFileNew_Click(); // still usable
    // The two messages come from B and A; New added none.
    EXPECT_EQ(ui.shown.size(), 2u);
}

TEST_F(RecorderTest, TheDeviceBarMovesTheDisplay)
{
    WriteTone(src + "/second.wav", 1000, 8000, 8);
    files.answers = {src + "/second.wav"};
    model->mnuFileOpen_Click();

    // Forward moves to the end: position 1000 ms and the scroll bar at its maximum.
    model->OnForwardClick();
    EXPECT_EQ(model->HScroll1.value, 32767);
    EXPECT_EQ(model->lblCurrentValue, QStringLiteral("0.00")); // Forward leaves the label
    EXPECT_EQ(model->Device().position(), 1000);
    // Status updates are off until a play is attempted.
    EXPECT_EQ(model->Device().updateInterval(), 0);

    model->OnTransportClickA(); // refused here, but the updates are switched on
    EXPECT_EQ(model->Device().updateInterval(), 5);
    model->OnStatusUpdate(); // stopped: the display catches up and the updates stop
    EXPECT_EQ(model->lblCurrentValue, QStringLiteral("1.00"));
    EXPECT_EQ(model->lblDurationValue, QStringLiteral("1.00"));
    EXPECT_EQ(model->HScroll1.value, 32767);
    EXPECT_EQ(model->Device().updateInterval(), 0);

    // Rewind resets both the scroll bar and the current label.
    model->OnRewindClick();
    EXPECT_EQ(model->HScroll1.value, 0);
    EXPECT_EQ(model->lblCurrentValue, QStringLiteral("0.00"));

    model->cmdExit_Click();
    EXPECT_TRUE(model->Closed());
    // Exit also closes the device.
    EXPECT_EQ(model->Device().mode(), WaveDevice::NotOpen);
}

} // namespace
} // namespace tolmar
