// The console: the sound backend's own reports are dropped, every other message is
// printed as before.
#include "app/consolemessages.h"

#include <QFile>
#include <QMessageLogContext>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolmar {
namespace {

// One case: the message's type, category and text, and whether IsSoundBackendChatter must drop it.
struct Message {
    QtMsgType type;
    const char* category;
    const char* text;
    bool dropped;
};

// What Qt Multimedia's PulseAudio backend warns, and what only looks like it.
const Message kMessages[] = {
    {QtWarningMsg, "default", "PulseAudioService: pa_context_connect() failed", true},
    {QtWarningMsg, "default", "PulseAudioService: Context terminated.", true},
    {QtWarningMsg, "default", "PulseAudioService: failed to get sink info", true},
    {QtWarningMsg, "default", "pa_context_connect() failed", false},
    {QtWarningMsg, "default", "QWidget::setLayout: Attempting to set QLayout \"\" on QDialog \"\"", false},
    {QtWarningMsg, "qt.multimedia", "PulseAudioService: pa_context_connect() failed", false},
    {QtCriticalMsg, "default", "PulseAudioService: pa_context_connect() failed", false},
    {QtDebugMsg, "default", "PulseAudioService: pa_context_connect() failed", false},
};

TEST(ConsoleMessages, OnlyTheSoundBackendsOwnWarningsAreDropped)
{
    for (const Message& m : kMessages) {
        // Only the category is set in the context, and that is all the table varies; only a
        // warning in the "default" category whose text starts with "PulseAudioService: " is
        // expected to be dropped.
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        EXPECT_EQ(IsSoundBackendChatter(m.type, context, QString::fromLatin1(m.text)), m.dropped)
            << m.category << ": " << m.text;
    }
}

// Global, because a Qt message handler is a plain function pointer and cannot capture anything.
std::vector<std::string> passedOn;

void Record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn.push_back(message.toStdString());
}

TEST(ConsoleMessages, EveryOtherMessageGoesToTheHandlerInstalledBefore)
{
    // Record is installed first, so it is the handler that the filter must pass messages on to.
    const QtMessageHandler original = qInstallMessageHandler(Record);
    FilterConsoleMessages();
    // A second call must not pass a message on twice: each message that gets through appears only
    // once in the expected list.
    FilterConsoleMessages();
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("A real warning");
    // The critical message is passed on despite its text, because only warnings are filtered.
    qCritical("PulseAudioService: pa_context_connect() failed");
    // Restores the handler that was active before, so later tests print as usual.
    qInstallMessageHandler(original);
    EXPECT_EQ(passedOn,
              (std::vector<std::string>{"A real warning", "PulseAudioService: pa_context_connect() failed"}));
}

// What the probe prints on the console, started without a sound server to reach.
QString ProbeOutput(const QStringList& arguments)
{
    QTemporaryDir runtime;
    // Owner-only permissions on the runtime folder keep the sound library from refusing it, and
    // since it is empty it holds no server to connect to.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Nor may the sound library start a server of its own.
    QFile config(runtime.filePath(QStringLiteral("client.conf")));
    config.open(QIODevice::WriteOnly);
    // With autospawn off, the library cannot start a server of its own when the connection fails.
    config.write("autospawn = no\n");
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without a display, a server address or a message pattern or logging rules, the probe prints
    // plain message text, one message per line.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "QT_MESSAGE_PATTERN", "QT_LOGGING_RULES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    // TOLMAR_CONSOLE_PROBE is the probe program's path, a macro the test is built with.
    probe.start(QStringLiteral(TOLMAR_CONSOLE_PROBE), arguments);
    EXPECT_TRUE(probe.waitForFinished(60000));
    // Qt's default handler prints messages on standard error.
    return QString::fromLocal8Bit(probe.readAllStandardError());
}

TEST(ConsoleMessages, TheProgramPrintsNothingOfTheSoundBackendWithoutASoundServer)
{
    const QString unfiltered = ProbeOutput({QStringLiteral("unfiltered")});
    // Where the backend prints nothing even unfiltered, the filtered run would prove nothing, so
    // the test is skipped.
    if (!unfiltered.contains(QLatin1String("PulseAudioService: pa_context_connect() failed")))
        GTEST_SKIP() << "the sound backend reports nothing here: " << unfiltered.toStdString();
    // Filtered, only the probe's own warning is left.
    EXPECT_EQ(ProbeOutput({}).toStdString(), "A real warning\n");
}

} // namespace
} // namespace tolmar
