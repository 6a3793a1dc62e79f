// Playing speech files without a sound server: what is copied or converted into the
// temporary wave file, every message, and that nothing older is ever played.
#include "app/soundtools/playback.h"
#include "app/soundtools/wavedevice.h"
#include "tests/support/core_support.h"
#include "wave_samples.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolmar {
namespace {

// Fixture with a single WaveDevice that every play in a test goes through.
struct PlaybackTest : ::testing::Test {
    QTemporaryDir dir;
    test::RecordingMessages ui;
    WaveDevice device;
    // The temporary wave that every play writes into, inside the test's own folder.
    QString temp() const { return dir.filePath(QStringLiteral("listen.wav")); }

    void writeTone(const char* name, int ms)
    {
        QString error;
        ASSERT_TRUE(WriteWaveFile(dir.filePath(QString::fromLatin1(name)), test::Tone(ms), error));
    }
    void convert(const char* from, const char* to, int toFormat)
    {
        // Converts from a wave, format 4, at 8 bits into toFormat; 0 means success.
        ASSERT_EQ(ConvertSpeechFile(ui, QStringLiteral("Convert Function"), dir.filePath(QString::fromLatin1(from)),
                                    4, 8, dir.filePath(QString::fromLatin1(to)), toFormat, 8),
                  0);
    }
    // Returns "" when nothing was shown, so a comparison fails instead of reading past the end.
    std::string lastText() const { return ui.shown.empty() ? std::string() : ui.shown.back().text; }
};

TEST_F(PlaybackTest, NothingChosenOrNoSpeechFile)
{
    // An empty name, a wrong extension, and an extension made of digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Select a speech file."},
        {"notes.txt", "Illegal speech file extension selected."},
        {"a.024", "Illegal speech file extension selected."},
    };
    for (const auto& [name, text] : cases) {
        ui.shown.clear();
        PlaySpeechFile(device, ui, dir.path(), QString::fromLatin1(name), temp(), 0);
        ASSERT_EQ(ui.shown.size(), 1u) << name;
        EXPECT_EQ(ui.shown[0].text, text);
        EXPECT_EQ(ui.shown[0].title, "Play Function");
        EXPECT_EQ(ui.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(device.mode(), WaveDevice::NotOpen);
        EXPECT_FALSE(QFile::exists(temp()));
    }
}

TEST_F(PlaybackTest, SpeechFilesAreConvertedToAnEightBitWave)
{
    writeTone("source.wav", 500);
    convert("source.wav", "greeting.R32", 0);
    convert("source.wav", "greeting.vox", 7); // a ".vox" file is in the application's format
    // The R32 file plays with app format 1, yet still yields 500 ms, so its extension decides its
    // format. Only .vox takes the application's format, 7 here.
    for (const auto& [name, appFormat] : {std::pair{"greeting.R32", 1}, std::pair{"greeting.vox", 7}}) {
        // Removing the temporary file means each case has to write it anew.
        QFile::remove(temp());
        ui.shown.clear();
        PlaySpeechFile(device, ui, dir.path(), QString::fromLatin1(name), temp(), appFormat);
        WaveData played;
        QString error;
        ASSERT_TRUE(ReadWaveFile(temp(), played, error)) << name << ": " << error.toStdString();
        EXPECT_EQ(played.bitsPerSample, 8);
        EXPECT_EQ(played.sampleRate, 8000);
        EXPECT_NEAR(played.durationMs(), 500, 2);
        // It got as far as the device, which has no sound output here.
        EXPECT_EQ(lastText(), "No sound output device is available.") << name;
        EXPECT_EQ(device.fileName(), temp());
    }
}

TEST_F(PlaybackTest, WaveFilesAreCopiedAndTheTemporaryFilePlaysItself)
{
    writeTone("GREETING.WAV", 300);
    PlaySpeechFile(device, ui, dir.path(), QStringLiteral("GREETING.WAV"), temp(), 0);
    QFile a(dir.filePath(QStringLiteral("GREETING.WAV"))), b(temp());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compares the two byte for byte.
    EXPECT_EQ(a.readAll(), b.readAll());
    b.close();

    ui.shown.clear();
    // The temporary file as the source is played in place; its length is the 300 ms tone.
    PlaySpeechFile(device, ui, dir.path(), QStringLiteral("listen.wav"), temp(), 0);
    EXPECT_EQ(lastText(), "No sound output device is available.");
    EXPECT_EQ(device.length(), 300);
}

TEST_F(PlaybackTest, AFailedConversionPlaysNothing)
{
    writeTone("listen.wav", 200); // an older temporary file that must not be played
    ui.shown.clear();
    // missing.O32 was never written, so conversion fails on its input.
    PlaySpeechFile(device, ui, dir.path(), QStringLiteral("missing.O32"), temp(), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Error opening input filename.");
    EXPECT_EQ(ui.shown[0].title, "Speech File Convert Error");
    // The older listen.wav is not opened after the failure.
    EXPECT_EQ(device.mode(), WaveDevice::NotOpen);
}

TEST_F(PlaybackTest, TheLibraryIsBoundOnce)
{
    QString error;
    // Binds the conversion function from the library; a second call returns the same pointer.
    const auto first = ConvertFunction(error);
    ASSERT_NE(first, nullptr) << error.toStdString();
    EXPECT_EQ(ConvertFunction(error), first);
}

} // namespace
} // namespace tolmar
