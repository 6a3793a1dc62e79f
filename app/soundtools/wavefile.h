#pragma once
// Mono and stereo PCM wave files held whole in memory: what the sound tools play,
// record into and save. Reading checks every size against the file before it trusts
// it, so a damaged file is refused with a reason instead of being half read.
#include <QByteArray>
#include <QString>

namespace tolmar {

struct WaveData {
    int channels = 1;
    int sampleRate = 8000;
    int bitsPerSample = 16;
    QByteArray samples; // the data chunk, as stored

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 durationMs() const;
    qint64 byteOffsetOfMs(qint64 ms) const; // frame-aligned, within the data
};

// Reads a RIFF WAVE file of PCM data (8 or 16 bits). On failure returns false and sets
// `error` to a sentence for the user.
bool ReadWaveFile(const QString& path, WaveData& out, QString& error);

// Writes a canonical 44-byte-header wave file; the file is replaced only when whole.
bool WriteWaveFile(const QString& path, const WaveData& data, QString& error);

// The bytes of a canonical wave file (header and data), as WriteWaveFile writes them.
QByteArray WaveFileBytes(const WaveData& data);

} // namespace tolmar
