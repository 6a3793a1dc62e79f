// The wave device through a real sound server: a file plays to its end, status updates
// show the position advancing, and a recording from the sink's monitor becomes a wave
// file of the opened file's format.
#include "app/soundtools/wavedevice.h"
#include "event_wait.h"
#include "wave_samples.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tolmar {
namespace {

using test::WaitFor;

TEST(WaveDeviceTest, PlaysToTheEnd)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    QString error;
    ASSERT_TRUE(WriteWaveFile(file, test::Tone(600), error));

    WaveDevice device;
    ASSERT_TRUE(device.open(file));
    device.setUpdateInterval(5);
    ASSERT_TRUE(device.play()) << device.errorString().toStdString();
    EXPECT_EQ(device.mode(), WaveDevice::Playing);
    ASSERT_TRUE(WaitFor([&] { return device.mode() == WaveDevice::Stopped; }, 8000));
    EXPECT_EQ(device.position(), 600);
}

// How many updates fall into a short play depends on the machine's load, so a long file
// plays until the updates have come and shown the position moving, and is then stopped.
TEST(WaveDeviceTest, StatusUpdatesComeWhileThePositionMoves)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.wav"));
    QString error;
    ASSERT_TRUE(WriteWaveFile(file, test::Tone(20000), error));

    WaveDevice device;
    ASSERT_TRUE(device.open(file));
    int updates = 0;
    qint64 seenMidway = -1;
    QObject::connect(&device, &WaveDevice::statusUpdate, [&] {
        ++updates;
        if (device.mode() == WaveDevice::Playing && device.position() > 0 && device.position() < 20000)
            seenMidway = device.position();
    });
    device.setUpdateInterval(5);
    ASSERT_TRUE(device.play()) << device.errorString().toStdString();
    EXPECT_TRUE(WaitFor([&] { return (updates > 5 && seenMidway > 0) || device.mode() != WaveDevice::Playing; }, 20000));
    EXPECT_EQ(device.mode(), WaveDevice::Playing);
    EXPECT_GT(updates, 5);
    EXPECT_GT(seenMidway, 0) << "the position never moved while playing";
    device.stop();
    EXPECT_EQ(device.mode(), WaveDevice::Stopped);
    EXPECT_GE(device.position(), seenMidway); // stopped where it had come to
    EXPECT_LT(device.position(), 20000);
}

TEST(WaveDeviceTest, RecordsFromTheMonitorAndSaves)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("M22K08B.WAV"));
    QString error;
    WaveData format = test::Tone(0, 22050, 8);
    ASSERT_TRUE(WriteWaveFile(empty, format, error));

    WaveDevice device;
    ASSERT_TRUE(device.open(empty));
    EXPECT_EQ(device.length(), 0);
    ASSERT_TRUE(device.record()) << device.errorString().toStdString();
    EXPECT_EQ(device.mode(), WaveDevice::Recording);
    ASSERT_TRUE(WaitFor([&] { return device.length() >= 400; }, 10000)) << "recorded " << device.length() << " ms";
    device.stop();
    EXPECT_EQ(device.mode(), WaveDevice::Stopped);
    const qint64 recorded = device.length();
    EXPECT_GE(recorded, 400);

    const QString saved = dir.filePath(QStringLiteral("take.wav"));
    ASSERT_TRUE(device.save(saved));
    WaveData back;
    ASSERT_TRUE(ReadWaveFile(saved, back, error));
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.bitsPerSample, 8);
    EXPECT_EQ(back.channels, 1);
    EXPECT_EQ(back.durationMs(), recorded);
}

} // namespace
} // namespace tolmar
