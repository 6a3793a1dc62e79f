// Wave files in and out: formats, damaged headers, sizes that lie.
#include "app/soundtools/wavefile.h"
#include "wave_samples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tolmar {
namespace {

// Each test gets its own temporary folder. `path` names a file in it and `writeBytes` stores raw
// bytes there, so damaged files can be built by hand.
struct WaveFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void writeBytes(const QString& p, const QByteArray& b) const
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

// Eight formats, all mono and 120 ms long. At 22050 Hz and 16 bits that is 2646 frames, or 5292
// bytes, so the file must be exactly 44 + 5292 bytes, with nothing after the header but samples.
TEST_F(WaveFileTest, RoundTripOfEveryRecorderFormat)
{
    for (int rate : {8000, 11025, 22050, 44100}) {
        for (int bits : {8, 16}) {
            const WaveData tone = test::Tone(120, rate, bits);
            QString error;
            ASSERT_TRUE(WriteWaveFile(path("t.wav"), tone, error)) << error.toStdString();
            WaveData back;
            ASSERT_TRUE(ReadWaveFile(path("t.wav"), back, error)) << error.toStdString();
            EXPECT_EQ(back.sampleRate, rate);
            EXPECT_EQ(back.bitsPerSample, bits);
            EXPECT_EQ(back.channels, 1);
            EXPECT_EQ(back.samples, tone.samples);
            // Each rate times 120 divides evenly by 1000 (11025 gives 1323 frames), so the
            // duration must come back as exactly 120.
            EXPECT_EQ(back.durationMs(), 120) << rate << " Hz " << bits << " bits";
            EXPECT_EQ(QFile(path("t.wav")).size(), 44 + tone.samples.size());
        }
    }
}

TEST_F(WaveFileTest, DamagedFilesAreRefusedWithAReason)
{
    // In the standard wave header, offset 20 holds the format code and offset 22 the channel
    // count. Each copy changes one of them to 3.
    const QByteArray good = WaveFileBytes(test::Tone(50));
    QByteArray notPcm = good;
    qToLittleEndian<quint16>(3, notPcm.data() + 20);
    QByteArray threeChannels = good;
    qToLittleEndian<quint16>(3, threeChannels.data() + 22);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cut cases stop at 20 bytes, inside the format chunk, and at 36 bytes, just where the
    // data chunk would begin.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("hello, this is not a wave file at all")},
        {"header only", good.left(20)},
        {"no data chunk", good.left(36)},
        {"not pcm", notPcm},
        {"three channels", threeChannels},
    };
    for (const Case& c : cases) {
        writeBytes(path("bad.wav"), c.bytes);
        WaveData out;
        out.sampleRate = 1234;
        QString error;
        EXPECT_FALSE(ReadWaveFile(path("bad.wav"), out, error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_EQ(out.sampleRate, 1234) << c.name; // nothing half read
    }
    QString error;
    WaveData out;
    // A file that does not exist is refused too.
    EXPECT_FALSE(ReadWaveFile(path("missing.wav"), out, error));
}

// Tone(100) at 8000 Hz and 16 bits gives 1600 data bytes. The size field at offset 40 now claims
// far more, and one chopped byte leaves 1599, so the reader keeps the 1598 bytes of whole samples
// up to the end of the file.
TEST_F(WaveFileTest, DataSizeBeyondTheFileReadsToItsEnd)
{
    QByteArray bytes = WaveFileBytes(test::Tone(100));
    qToLittleEndian<quint32>(0x7FFFFFF0u, bytes.data() + 40);
    bytes.chop(1); // and an odd byte short: the half sample is dropped
    writeBytes(path("long.wav"), bytes);
    WaveData out;
    QString error;
    ASSERT_TRUE(ReadWaveFile(path("long.wav"), out, error)) << error.toStdString();
    EXPECT_EQ(out.samples.size(), 1600 - 2);
}

} // namespace
} // namespace tolmar
