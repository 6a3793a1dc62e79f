// The Voice dialog's Play through the real conversion library and a real sound server: a
// speech file of the voice folder is converted into "voice.wav" and played to its end.
#include "app/soundtools/playback.h"
#include "app/soundtools/wavedevice.h"
#include "event_wait.h"
#include "tool_fixture.h"
#include "voice_dialog.h"

namespace tolmar {
namespace {

using test::WaitFor;
using VoiceOnTheSoundServer = test::SoundToolTest;

TEST_F(VoiceOnTheSoundServer, PlayConvertsTheChosenFileAndPlaysItToItsEnd)
{
    WriteTone(src + "/source.wav", 600);
    ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("Convert"), src + "/source.wav", 4, 8, src + "/hello.R32", 0, 8), 0);
    const QString temp = TemporaryWavePath(QStringLiteral("voice.wav"));
    QFile::remove(temp);
    test::VoiceDialogOn voice(ui, src);
    ASSERT_EQ(voice.Model().ChosenFile(), "hello.R32"); // the wave file is no voice file
    voice.Model().PlayClick();
    ASSERT_TRUE(ui.shown.empty()) << ui.shown.back().text;
    auto* device = voice.dialog.view->findChild<WaveDevice*>();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->fileName(), temp);
    WaveData played;
    QString error;
    ASSERT_TRUE(ReadWaveFile(temp, played, error)) << error.toStdString();
    EXPECT_EQ(played.bitsPerSample, 8);
    EXPECT_EQ(played.sampleRate, 8000);
    EXPECT_NEAR(played.durationMs(), 600, 2);
    ASSERT_TRUE(WaitFor([&] { return device->mode() == WaveDevice::Stopped; }, 8000));
    EXPECT_TRUE(voice.Model().IsOpen());
}

} // namespace
} // namespace tolmar
