// The sound-tool windows through a real sound server: the recorder records from the
// sink's monitor, shows nothing moving while it records and catches up at the stop,
// saves the recording and plays it to its end; the Listen and Convert windows play
// converted and source files to their ends.
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/playback.h"
#include "app/soundtools/recorder.h"
#include "event_wait.h"
#include "tool_fixture.h"

#include <QCoreApplication>

#include <memory>

namespace tolmar {
namespace {

using test::WaitFor;

struct OneAnswer : FileChooser {
    QString answer;
    bool ChooseOpen(QWidget*, const QString&, QString& path) override { return !(path = answer).isEmpty(); }
    bool ChooseSave(QWidget*, const QString&, QString& path) override { return !(path = answer).isEmpty(); }
};

using ToolsOnTheSoundServer = test::SoundToolTest;

TEST_F(ToolsOnTheSoundServer, RecorderRecordsSavesAndPlaysBack)
{
    OneAnswer files;
    RecorderModel model(ui, files, src, QCoreApplication::applicationDirPath(), data);
    model.mnuItemSettings_Click(2); // Mono 22kHz 8Bits
    model.mnuFileNew_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();

    model.OnTransportClickB();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    ASSERT_TRUE(WaitFor([&] { return model.Device().length() >= 500; }, 10000));
    EXPECT_EQ(model.lblDurationValue, QStringLiteral("0.00")); // the display stands still
    model.OnTransportClickC();
    ASSERT_TRUE(WaitFor([&] { return model.Device().updateInterval() == 0; }, 2000));
    const qint64 recorded = model.Device().length();
    EXPECT_EQ(model.lblDurationValue, QLocale().toString(recorded / 1000.0, 'f', 2));
    EXPECT_EQ(model.HScroll1.value, 32767);

    files.answer = dst + "/take.wav";
    model.mnuFile_Click();
    EXPECT_FALSE(model.mnuFileSaveEnabled);
    ASSERT_TRUE(model.mnuFileSaveAsEnabled);
    model.mnuFileSaveAs_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    WaveData saved;
    QString error;
    ASSERT_TRUE(ReadWaveFile(dst + "/take.wav", saved, error)) << error.toStdString();
    EXPECT_EQ(saved.sampleRate, 22050);
    EXPECT_EQ(saved.bitsPerSample, 8);
    EXPECT_EQ(saved.durationMs(), recorded);
    EXPECT_EQ(QFile(QCoreApplication::applicationDirPath() + "/M22K08B.WAV").size(), 44);

    // Played from the start to its end, the updates show the end and stop.
    model.OnRewindClick();
    model.OnTransportClickA();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    ASSERT_TRUE(WaitFor([&] { return model.Device().mode() == WaveDevice::Stopped && model.Device().updateInterval() == 0; },
                        recorded + 8000));
    EXPECT_EQ(model.lblCurrentValue, model.lblDurationValue);

    // While a file plays the position moves from update to update. How many updates fall
    // into a short play depends on the machine's load, so a long file plays until four
    // positions have been shown, and is then stopped.
    WriteTone(src + "/long.wav", 20000);
    files.answer = src + "/long.wav";
    model.mnuFileOpen_Click();
    QStringList positions;
    model.Changed = [&] {
        positions << model.lblCurrentValue;
        positions.removeDuplicates();
    };
    model.OnTransportClickA();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(WaitFor([&] { return positions.size() > 3 || model.Device().mode() != WaveDevice::Playing; }, 20000));
    EXPECT_EQ(model.Device().mode(), WaveDevice::Playing);
    EXPECT_GT(positions.size(), 3) << positions.join(' ').toStdString();
    model.OnTransportClickC();
    model.cmdExit_Click();
    EXPECT_EQ(model.Device().mode(), WaveDevice::NotOpen);
}

TEST_F(ToolsOnTheSoundServer, ListenPlaysAConvertedFileToItsEnd)
{
    WriteTone(src + "/hello.wav", 400);
    ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("test"), src + "/hello.wav", 4, 8, src + "/hello.R32", 0, 8), 0);
    SetSetting("ListenFileName", src + "/hello.R32");
    ListenModel model(0, ui, start, data);
    model.Form_Load();
    model.cmdPlay_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_EQ(model.Device().mode(), WaveDevice::Playing);
    model.Device().setUpdateInterval(20);
    ASSERT_TRUE(WaitFor([&] { return model.Device().mode() == WaveDevice::Stopped; }, 8000));
    EXPECT_EQ(model.Device().position(), 400);

    // Closing while a file plays stops it.
    model.cmdPlay_Click();
    EXPECT_EQ(model.Device().mode(), WaveDevice::Playing);
    model.cmdExit_Click();
    EXPECT_EQ(model.Device().mode(), WaveDevice::NotOpen);
    EXPECT_TRUE(QFile::exists(data + "/listen.wav"));
}

TEST_F(ToolsOnTheSoundServer, ConvertPlaysTheSourceItself)
{
    auto app = std::make_unique<Application>();
    WriteTone(src + "/a.wav", 300);
    SetSetting("SourceConvertFileName", src + "/a.wav");
    SetSetting("TargetConvertFileName", dst + "/");
    ConvertModel model(*app, 7, ui, start, data);
    model.Form_Load();
    model.cmdSourcePlay_Click();
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_EQ(model.Device().fileName(), src + "/a.wav");
    EXPECT_EQ(model.Device().mode(), WaveDevice::Playing);
    model.cmdConvert_Click();
    model.cmdTargetPlay_Click(); // closes the running play first
    ASSERT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_EQ(model.Device().fileName(), data + "/convert.wav");
    EXPECT_EQ(model.Device().mode(), WaveDevice::Playing);
    model.Form_Unload();
    EXPECT_EQ(model.Device().mode(), WaveDevice::NotOpen);
}

} // namespace
} // namespace tolmar
