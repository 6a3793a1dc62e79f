#pragma once
// The wave audio device the sound tools drive, in the manner of a media control: open a
// wave file, play, record, stop, seek to the start or the end, save, position and length
// in milliseconds, a mode, and status updates at an interval. It plays and records
// through Qt Multimedia and keeps the recording in memory; files are read and written
// here, not by the sound system. Without a sound device every command that needs one
// fails with a clear error and the device stays usable.
#include "wavefile.h"

#include <QBuffer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace tolmar {

class WaveDevice : public QObject {
    Q_OBJECT
public:
    // The mode numbers a media control reports.
    enum Mode { NotOpen = 524, Stopped = 525, Playing = 526, Recording = 527 };

    explicit WaveDevice(QObject* parent = nullptr);
    ~WaveDevice() override;

    bool open(const QString& fileName);
    void close();
    bool play();
    bool record();
    void stop();
    void seekToStart();
    void seekToEnd();
    bool save(const QString& fileName);

    Mode mode() const { return mode_; }
    qint64 position() const;
    qint64 length() const;
    QString fileName() const { return fileName_; }
    // The file the recording now belongs to, after it was copied there from a save.
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    const WaveData& wave() const { return wave_; }
    QString errorString() const { return error_; }

    // Milliseconds between two statusUpdate signals; 0 stops them.
    void setUpdateInterval(int ms);
    int updateInterval() const { return interval_; }

signals:
    void statusUpdate();
    // Play reached the end of the recording by itself.
    void done();

private:
    bool fail(const QString& message);
    void finishPlaying();
    void stopStreams();

    Mode mode_ = NotOpen;
    QString fileName_;
    WaveData wave_;
    qint64 positionMs_ = 0;      // where the next play or record starts
    qint64 startedAtMs_ = 0;     // position when the running play started
    QString error_;
    int interval_ = 0;
    QTimer timer_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QAudioSource> source_;
    QBuffer playBuffer_;
    QPointer<QIODevice> recordInput_;
};

} // namespace tolmar
