/*
 * Reads and writes PCM RIFF WAVE files as a WaveData whose samples are the data chunk's bytes.
 * ReadWaveFile loads the whole file and walks its chunks from byte 12. It takes the format from
 * the "fmt " chunk and the samples from the first "data" chunk that follows it. Any size, format
 * or chunk order it cannot use is refused with a sentence for the user. WaveFileBytes puts the
 * canonical header in front of the samples, and WriteWaveFile writes those bytes through
 * QSaveFile.
 */
#include "wavefile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace tolmar {
namespace {

quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }

void Put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void Put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

} // namespace

qint64 WaveData::durationMs() const
{
    const qint64 frameBytes = bytesPerFrame();
    if (frameBytes <= 0 || sampleRate <= 0)
        return 0;
    // Whole frames first, then milliseconds rounded down: 16001 bytes of mono 16-bit at 8000 Hz
    // are 8000 frames, so 1000 ms.
    return samples.size() / frameBytes * 1000 / sampleRate;
}

qint64 WaveData::byteOffsetOfMs(qint64 ms) const
{
    const qint64 frameBytes = bytesPerFrame();
    if (frameBytes <= 0)
        return 0;
    // The frame count is rounded down and the offset is clamped to the data's last whole frame.
    // For example, 500 ms at 22050 Hz stereo 16-bit is 11025 frames, byte 44100; a time past the
    // end gives the end.
    const qint64 frames = ms * sampleRate / 1000;
    return qBound<qint64>(0, frames * frameBytes, samples.size() / frameBytes * frameBytes);
}

bool ReadWaveFile(const QString& path, WaveData& out, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The file cannot be opened: %1").arg(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The 12-byte RIFF header is "RIFF", a size that is not checked, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        error = QStringLiteral("The file is not a wave file.");
        return false;
    }
    WaveData data;
    bool haveFormat = false;
    qsizetype at = 12;
    // Each chunk is a 4-byte id, a 32-bit little-endian size and a body padded to an even length.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = U32(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = bytes.size() - body;
        if (id == "fmt ") {
            // Both the claimed size and the bytes actually left must cover the 16-byte PCM format.
            if (size < 16 || available < 16) {
                error = QStringLiteral("The wave file's format chunk is damaged.");
                return false;
            }
            const char* f = bytes.constData() + body;
            // Format tag 1 is plain PCM; any other tag is refused.
            if (U16(f) != 1) {
                error = QStringLiteral("The wave file does not hold PCM data.");
                return false;
            }
            data.channels = U16(f + 2);
            data.sampleRate = static_cast<int>(U32(f + 4));
            // Byte rate and block align, which come before this field, are not read; bytesPerFrame
            // is derived from channels and bits instead.
            data.bitsPerSample = U16(f + 14);
            if ((data.channels != 1 && data.channels != 2) || (data.bitsPerSample != 8 && data.bitsPerSample != 16)
                || data.sampleRate < 1000 || data.sampleRate > 192000) {
                error = QStringLiteral("The wave file's format cannot be played (%1 channels, %2 Hz, %3 bits).")
                            .arg(data.channels).arg(data.sampleRate).arg(data.bitsPerSample);
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk ahead of any format is refused rather than skipped.
            if (!haveFormat) {
                error = QStringLiteral("The wave file has no format before its data.");
                return false;
            }
            // A size that claims more than the file holds is read to the end of the file.
            const qsizetype n = static_cast<qsizetype>(qMin<quint64>(size, static_cast<quint64>(available)));
            // The check on the format makes bytesPerFrame at least 1 here; a trailing partial
            // frame is cut, e.g. 1001 bytes of 16-bit mono keep 1000.
            data.samples = bytes.mid(body, n / data.bytesPerFrame() * data.bytesPerFrame());
            out = data;
            return true;
        }
        // A chunk that claims more than the rest of the file ends the walk, so a damaged size
        // never moves the position past the end.
        if (static_cast<quint64>(size) > static_cast<quint64>(available))
            break;
        // Odd sizes carry a pad byte: after a 5-byte chunk at 12, the next one starts at 12 + 8 +
        // 5 + 1 = 26.
        at = body + static_cast<qsizetype>(size) + (size & 1);
    }
    error = QStringLiteral("The wave file has no data.");
    return false;
}

QByteArray WaveFileBytes(const WaveData& data)
{
    QByteArray b;
    const quint32 dataSize = static_cast<quint32>(data.samples.size());
    b.append("RIFF");
    // The RIFF size counts all that follows it: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    Put32(b, 36 + dataSize);
    b.append("WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<quint16>(data.channels));
    Put32(b, static_cast<quint32>(data.sampleRate));
    // Byte rate and block align are derived: 44100 Hz stereo 16-bit gives 176400 and 4.
    Put32(b, static_cast<quint32>(data.sampleRate * data.bytesPerFrame()));
    Put16(b, static_cast<quint16>(data.bytesPerFrame()));
    Put16(b, static_cast<quint16>(data.bitsPerSample));
    b.append("data");
    Put32(b, dataSize);
    b.append(data.samples);
    return b;
}

bool WriteWaveFile(const QString& path, const WaveData& data, QString& error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(WaveFileBytes(data)) < 0 || !file.commit()) {
        error = QStringLiteral("The file cannot be written: %1").arg(file.errorString());
        return false;
    }
    return true;
}

} // namespace tolmar
