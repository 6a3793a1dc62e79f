// The Voice dialog's Play without a sound server: the file is still converted, and the
// missing device is said plainly; the dialog stays open and usable.
#include "app/soundtools/playback.h"
#include "tool_fixture.h"
#include "voice_dialog.h"

namespace tolmar {
namespace {

using VoicePlay = test::SoundToolTest;

TEST_F(VoicePlay, WithoutASoundDeviceSaysSoAndStaysOpen)
{
    WriteTone(src + "/source.wav", 300);
    ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("Convert"), src + "/source.wav", 4, 8, src + "/menu.o32", 7, 8), 0);
    test::VoiceDialogOn voice(ui, src);
    voice.Model().PlayClick();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No sound output device is available.");
    EXPECT_EQ(ui.shown[0].title, "Play Function");
    WaveData played;
    QString error;
    EXPECT_TRUE(ReadWaveFile(TemporaryWavePath(QStringLiteral("voice.wav")), played, error)) << error.toStdString();
    // The file gone since the list was shown: the library's message, and the older
    // temporary file is not played.
    QFile::remove(src + "/menu.o32");
    voice.Model().PlayClick();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "Error opening input filename.");
    EXPECT_EQ(ui.shown[1].title, "Speech File Convert Error");
    voice.Model().AddClick();
    EXPECT_EQ(voice.Model().lstSelectedVoice.items, std::vector<std::string>{"menu.o32"});
    EXPECT_TRUE(voice.Model().IsOpen());
}

} // namespace
} // namespace tolmar
