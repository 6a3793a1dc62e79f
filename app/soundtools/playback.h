#pragma once
// Playing any speech file: a wave file is copied, any other format converted into an
// 8 kHz 8-bit wave file, into the caller's temporary wave file, which the caller's
// device then plays. Also the program's one binding of the conversion library.
#include "app/model/messages.h"
#include "convert/sndwarp.h"

#include <QString>

namespace tolmar {

class WaveDevice;

// The conversion function, bound at the first call by loading libsndwarp.so (beside the
// program first, then through the usual library search) and kept for the whole run.
// On failure returns nullptr and sets `error`; a later call tries again.
sndwarp::ConvertFunction ConvertFunction(QString& error);

// Converts through the library, the formats given as the editor's speech format codes;
// shows the library's failure under `title` and returns -1 when it cannot be loaded,
// otherwise returns the result code (shown by the caller).
int ConvertSpeechFile(MessageSink& ui, const QString& title, const QString& source, int sourceFormat,
                      int sourceKHz, const QString& target, int targetFormat, int targetKHz);

// Where the program keeps the files it writes beside itself: its own folder when that is
// writable, else the per-user data folder.
QString ProgramDataFolder();

// The full name of a temporary wave file ("convert.wav", "listen.wav", "voice.wav").
QString TemporaryWavePath(const QString& name);

// Plays `fileName` from `folder` through `device` via the temporary wave file `tempPath`.
// `speechFormat` is the application's format, which a ".VOX" file is taken to be in.
void PlaySpeechFile(WaveDevice& device, MessageSink& ui, const QString& folder, const QString& fileName,
                    const QString& tempPath, int speechFormat);

// Opens a wave file in the device and plays it; failures are shown under "Play Function".
bool PlayWaveFile(WaveDevice& device, MessageSink& ui, const QString& path);

// Shows the wait cursor while alive.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tolmar
