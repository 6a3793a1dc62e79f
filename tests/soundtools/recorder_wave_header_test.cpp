// The wave headers the recorder writes, byte by byte as players read them: the eight
// format templates made at build time, what a save of each writes, and a known file.
#include "app/soundtools/wavedevice.h"
#include "app/soundtools/wavefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace tolmar {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const QByteArray& b)
{
    return Bytes(b.begin(), b.end());
}

Bytes FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? BytesOf(f.readAll()) : Bytes{};
}

// A mono PCM header with no samples: the four bytes of the rate and of the byte rate,
// the block alignment and the bits, as written out below.
struct Template {
    const char* file;
    Bytes rate, byteRate;
    unsigned char blockAlign, bits;

    Bytes Header() const
    {
        Bytes h = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0};
        h.insert(h.end(), rate.begin(), rate.end());
        h.insert(h.end(), byteRate.begin(), byteRate.end());
        h.insert(h.end(), {blockAlign, 0, bits, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0});
        return h;
    }
};

const Template kTemplates[] = {
    {"M08K08B.WAV", {0x40, 0x1F, 0, 0}, {0x40, 0x1F, 0, 0}, 1, 8},     // 8000, 8000
    {"M11K08B.WAV", {0x11, 0x2B, 0, 0}, {0x11, 0x2B, 0, 0}, 1, 8},     // 11025, 11025
    {"M22K08B.WAV", {0x22, 0x56, 0, 0}, {0x22, 0x56, 0, 0}, 1, 8},     // 22050, 22050
    {"M44K08B.WAV", {0x44, 0xAC, 0, 0}, {0x44, 0xAC, 0, 0}, 1, 8},     // 44100, 44100
    {"M08K16B.WAV", {0x40, 0x1F, 0, 0}, {0x80, 0x3E, 0, 0}, 2, 16},    // 8000, 16000
    {"M11K16B.WAV", {0x11, 0x2B, 0, 0}, {0x22, 0x56, 0, 0}, 2, 16},    // 11025, 22050
    {"M22K16B.WAV", {0x22, 0x56, 0, 0}, {0x44, 0xAC, 0, 0}, 2, 16},    // 22050, 44100
    {"M44K16B.WAV", {0x44, 0xAC, 0, 0}, {0x88, 0x58, 0x01, 0}, 2, 16}, // 44100, 88200
};

TEST(RecorderWaveHeader, EachTemplateAndItsSaveHoldTheFortyFourBytesOfItsFormat)
{
    QTemporaryDir dir;
    for (const Template& t : kTemplates) {
        SCOPED_TRACE(t.file);
        const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(t.file);
        EXPECT_EQ(FileBytes(path), t.Header());

        WaveDevice device;
        ASSERT_TRUE(device.open(path)) << device.errorString().toStdString();
        const QString saved = dir.filePath(QStringLiteral("saved.wav"));
        ASSERT_TRUE(device.save(saved)) << device.errorString().toStdString();
        EXPECT_EQ(FileBytes(saved), t.Header());
    }
}

TEST(RecorderWaveHeader, AKnownRecordingIsWrittenByteByByte)
{
    WaveData recording;
    recording.channels = 1;
    recording.sampleRate = 8000;
    recording.bitsPerSample = 16;
    recording.samples = QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    const Bytes want = {
        'R', 'I', 'F', 'F', 0x2A, 0x00, 0x00, 0x00, // 36 + 6
        'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        0x10, 0x00, 0x00, 0x00, // format chunk size 16
        0x01, 0x00, 0x01, 0x00, // PCM, mono
        0x40, 0x1F, 0x00, 0x00, // 8000 samples per second
        0x80, 0x3E, 0x00, 0x00, // 16000 bytes per second
        0x02, 0x00, 0x10, 0x00, // 2-byte blocks of 16 bits
        'd', 'a', 't', 'a', 0x06, 0x00, 0x00, 0x00,
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
    };
    EXPECT_EQ(BytesOf(WaveFileBytes(recording)), want);

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteWaveFile(dir.filePath(QStringLiteral("take.wav")), recording, error)) << error.toStdString();
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("take.wav"))), want);
}

} // namespace
} // namespace tolmar
