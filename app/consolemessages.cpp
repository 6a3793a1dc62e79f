#include "consolemessages.h"

#include <QMessageLogContext>
#include <QString>

#include <cstring>

namespace tolmar {

namespace {

QtMessageHandler handlerBefore = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!IsSoundBackendChatter(type, context, message))
        handlerBefore(type, context, message);
}

} // namespace

bool IsSoundBackendChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The backend warns with plain qWarning, which Qt files under the category "default".
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "default") == 0 &&
           message.startsWith(QLatin1String("PulseAudioService: "));
}

void FilterConsoleMessages()
{
    if (!handlerBefore)
        handlerBefore = qInstallMessageHandler(FilterMessage);
}

} // namespace tolmar
