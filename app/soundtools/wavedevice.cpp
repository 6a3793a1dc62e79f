/*
 * Plays and records a WaveData held in memory through Qt's default audio output and input, keeping
 * a millisecond position and a mode. open loads a file through ReadWaveFile, and close empties
 * everything. play streams the samples from positionMs_ through a QBuffer into a QAudioSink.
 * record cuts the data at the position and appends what a QAudioSource delivers. stop folds the
 * running stream's progress back into positionMs_ and tears the streams down; play, record, the
 * seeks and save all pass through it first. A timer emits statusUpdate at the set interval and
 * also notices a sink gone idle.
 */
#include "wavedevice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

namespace tolmar {
namespace {

QAudioFormat FormatOf(const WaveData& wave)
{
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    // Any depth other than 8 is taken as 16 bits; ReadWaveFile admits only these two.
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

WaveDevice::WaveDevice(QObject* parent) : QObject(parent)
{
    // The poll is a second way to see the end of play, beside the sink's stateChanged signal;
    // finishPlaying sets mode_ to Stopped, so only the first of the two acts.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (mode_ == Playing && sink_ && sink_->state() == QAudio::IdleState)
            finishPlaying();
        emit statusUpdate();
    });
}

WaveDevice::~WaveDevice()
{
    stopStreams();
}

bool WaveDevice::fail(const QString& message)
{
    error_ = message;
    return false;
}

bool WaveDevice::open(const QString& fileName)
{
    // Closing first means a failed open leaves the device NotOpen instead of still holding the
    // previous file.
    close();
    QString error;
    WaveData wave;
    if (!ReadWaveFile(fileName, wave, error))
        return fail(error);
    wave_ = wave;
    fileName_ = fileName;
    positionMs_ = 0;
    mode_ = Stopped;
    error_.clear();
    return true;
}

void WaveDevice::close()
{
    stopStreams();
    mode_ = NotOpen;
    wave_ = WaveData{};
    fileName_.clear();
    positionMs_ = 0;
}

void WaveDevice::stopStreams()
{
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    if (source_) {
        source_->stop();
        source_.reset();
    }
    playBuffer_.close();
}

bool WaveDevice::play()
{
    if (mode_ == NotOpen)
        return fail(QStringLiteral("No wave file is open."));
    // stop stores where a running play or recording had got to before any new stream starts.
    stop();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return fail(QStringLiteral("No sound output device is available."));
    // After a finished play positionMs_ equals length(), so Play again starts from 0.
    if (positionMs_ >= length())
        positionMs_ = 0;
    playBuffer_.setData(wave_.samples);
    playBuffer_.open(QIODevice::ReadOnly);
    // The offset is frame-aligned: 1000 ms of 8000 Hz mono 16-bit is 8000 frames, byte 16000.
    playBuffer_.seek(wave_.byteOffsetOfMs(positionMs_));
    sink_ = std::make_unique<QAudioSink>(output, FormatOf(wave_));
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState && mode_ == Playing)
            finishPlaying();
    });
    sink_->start(&playBuffer_);
    // A sink that could not start is dropped at once; mode_ is still Stopped from stop(), so the
    // device stays usable.
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        stopStreams();
        return fail(QStringLiteral("The sound output device cannot play this file."));
    }
    // processedUSecs counts from this sink's start, so position() adds it to this value.
    startedAtMs_ = positionMs_;
    mode_ = Playing;
    error_.clear();
    return true;
}

void WaveDevice::finishPlaying()
{
    // The position goes to the end rather than to the sink's count, so the next play() starts
    // over.
    positionMs_ = length();
    stopStreams();
    mode_ = Stopped;
    emit done();
}

bool WaveDevice::record()
{
    if (mode_ == NotOpen)
        return fail(QStringLiteral("No wave file is open."));
    stop();
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return fail(QStringLiteral("No sound input device is available."));
    // A recording replaces what follows the position, as a tape would.
    wave_.samples.truncate(wave_.byteOffsetOfMs(positionMs_));
    // The recording takes the open file's format, so the appended bytes match the header that save
    // writes.
    source_ = std::make_unique<QAudioSource>(input, FormatOf(wave_));
    recordInput_ = source_->start();
    if (!recordInput_ || source_->error() != QAudio::NoError) {
        stopStreams();
        return fail(QStringLiteral("The sound input device cannot record."));
    }
    // recordInput_ is a QPointer, so this handler sees null once the input object is destroyed.
    connect(recordInput_, &QIODevice::readyRead, this, [this] {
        if (recordInput_)
            wave_.samples.append(recordInput_->readAll());
    });
    mode_ = Recording;
    error_.clear();
    return true;
}

void WaveDevice::stop()
{
    if (mode_ == Playing) {
        positionMs_ = position();
    } else if (mode_ == Recording) {
        if (recordInput_)
            wave_.samples.append(recordInput_->readAll());
        // The last read can end mid-frame; cutting to whole frames keeps offsets and the saved
        // data aligned, e.g. 4003 bytes of stereo 16-bit become 4000.
        const int frame = wave_.bytesPerFrame();
        wave_.samples.truncate(wave_.samples.size() / frame * frame);
        positionMs_ = length();
    }
    stopStreams();
    // Stopping a closed device leaves it NotOpen.
    if (mode_ != NotOpen)
        mode_ = Stopped;
}

void WaveDevice::seekToStart()
{
    stop();
    positionMs_ = 0;
}

void WaveDevice::seekToEnd()
{
    stop();
    positionMs_ = length();
}

bool WaveDevice::save(const QString& fileName)
{
    if (mode_ == NotOpen)
        return fail(QStringLiteral("No wave file is open."));
    if (mode_ != Stopped)
        stop();
    QString error;
    if (!WriteWaveFile(fileName, wave_, error))
        return fail(error);
    fileName_ = fileName;
    return true;
}

qint64 WaveDevice::position() const
{
    // The start plus the sink's processed time, capped at the length: started at 2000 ms with
    // 1500000 µs processed gives 3500.
    if (mode_ == Playing && sink_)
        return qMin(length(), startedAtMs_ + sink_->processedUSecs() / 1000);
    if (mode_ == Recording)
        return length();
    return positionMs_;
}

qint64 WaveDevice::length() const
{
    return wave_.durationMs();
}

void WaveDevice::setUpdateInterval(int ms)
{
    interval_ = ms;
    // Zero or a negative interval stops the timer and with it the statusUpdate signals.
    if (ms > 0)
        timer_.start(ms);
    else
        timer_.stop();
}

} // namespace tolmar
