#pragma once
// What the program lets through to the console. Qt Multimedia's PulseAudio backend
// reports there, as warnings of its own, what the program already tells the user in a
// box ("No sound output device is available."): without a sound server every first use
// of a sound device printed "PulseAudioService: pa_context_connect() failed". Those
// reports are dropped; every other message goes on to Qt's handler as before, so real
// warnings still reach developers.
#include <QtGlobal>

class QMessageLogContext;
class QString;

namespace tolmar {

// A report of the sound backend: a warning without a category of its own whose text
// begins "PulseAudioService: ".
bool IsSoundBackendChatter(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Installs the message handler that drops the sound backend's reports and hands every
// other message to the handler installed before it. Only the first call installs it.
void FilterConsoleMessages();

} // namespace tolmar
