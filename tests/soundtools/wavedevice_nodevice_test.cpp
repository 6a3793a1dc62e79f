// The wave device with no sound server: files open, save and report their length, and
// play and record fail with a clear error while the device stays usable.
#include "app/soundtools/wavedevice.h"
#include "wave_samples.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolmar {
namespace {

// Runs one device through its whole life without sound. Tone(250) at the default 8000 Hz, 16 bits,
// mono holds 2000 frames, so the device must report 250 ms once open.
TEST(WaveDeviceWithoutSoundTest, PlayAndRecordFailClearly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    QString error;
    ASSERT_TRUE(WriteWaveFile(file, test::Tone(250), error));

    WaveDevice device;
    // Before any open, play is refused because no file is open, not because output is missing.
    EXPECT_EQ(device.mode(), WaveDevice::NotOpen);
    EXPECT_FALSE(device.play());
    EXPECT_EQ(device.errorString(), QStringLiteral("No wave file is open."));

    ASSERT_TRUE(device.open(file)) << device.errorString().toStdString();
    EXPECT_EQ(device.mode(), WaveDevice::Stopped);
    EXPECT_EQ(device.length(), 250);
    EXPECT_EQ(device.position(), 0);

    EXPECT_FALSE(device.play());
    EXPECT_EQ(device.errorString(), QStringLiteral("No sound output device is available."));
    EXPECT_EQ(device.mode(), WaveDevice::Stopped);
    EXPECT_FALSE(device.record());
    EXPECT_EQ(device.errorString(), QStringLiteral("No sound input device is available."));
    EXPECT_EQ(device.length(), 250); // a refused recording cut nothing

    device.seekToEnd();
    EXPECT_EQ(device.position(), 250);
    device.seekToStart();
    EXPECT_EQ(device.position(), 0);

    const QString copy = dir.filePath(QStringLiteral("copy.wav"));
    // Saving makes the copy the device's file. Closing and reopening the copy shows that all 250
    // ms were written.
    ASSERT_TRUE(device.save(copy));
    EXPECT_EQ(device.fileName(), copy);
    device.close();
    EXPECT_EQ(device.mode(), WaveDevice::NotOpen);
    EXPECT_EQ(device.length(), 0);
    ASSERT_TRUE(device.open(copy));
    EXPECT_EQ(device.length(), 250);
}

// An open that fails keeps the device NotOpen and leaves a non-empty reason in errorString.
TEST(WaveDeviceWithoutSoundTest, AFailedOpenLeavesNoDevice)
{
    WaveDevice device;
    EXPECT_FALSE(device.open(QStringLiteral("/nonexistent/folder/x.wav")));
    EXPECT_EQ(device.mode(), WaveDevice::NotOpen);
    EXPECT_FALSE(device.errorString().isEmpty());
}

} // namespace
} // namespace tolmar
