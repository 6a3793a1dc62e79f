// The Voice dialog's Play without a sound server: the file is still converted, and the
// missing device is said plainly; the dialog stays open and usable.
#include "app/soundtools/playback.h"
#include "tool_fixture.h"
#include "voice_dialog.h"
#include "app/widgets/filelistwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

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

TEST_F(VoicePlay, TheFileListFindsATypedNameAndAddTakesWhatItShows)
{
    for (const char* name : {"alpha.vox", "beta.vox", "menu.o32", "music.wav"})
        Write(src + "/" + name, QByteArray("x"));
    test::VoiceDialogOn voice(ui, src);
    auto* list = voice.dialog.view->findChild<FileListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3); // no wave file
    EXPECT_EQ(list->currentRow(), 0);
    QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    QApplication::sendEvent(list, &m);
    EXPECT_EQ(list->currentItem()->text(), "menu.o32");
    EXPECT_EQ(voice.Model().ChosenFile(), "menu.o32");
    for (QPushButton* b : voice.dialog.view->findChildren<QPushButton*>())
        if (b->text() == "&Add")
            b->click();
    EXPECT_EQ(voice.Model().lstSelectedVoice.items, std::vector<std::string>{"menu.o32"});
    EXPECT_TRUE(ui.shown.empty());
}

} // namespace
} // namespace tolmar
