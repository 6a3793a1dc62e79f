// main() of the tests that really play and record: before Qt looks for sound devices it
// starts a private PulseAudio server whose null sink plays into nothing and whose
// monitor is the default recording source, and it stops that server at the end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool StartSoundServer()
{
    if (!Run(QStringLiteral("pulseaudio"), {QStringLiteral("--start"), QStringLiteral("--exit-idle-time=-1"),
                                             QStringLiteral("--daemonize=yes")}))
        return false;
    for (int i = 0; i < 50; ++i) {
        if (Run(QStringLiteral("pactl"), {QStringLiteral("info")}))
            break;
        QThread::msleep(100);
    }
    Run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=testsink")});
    Run(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("testsink")});
    Run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                  QStringLiteral("master=testsink.monitor"), QStringLiteral("source_name=sinkloop")});
    return Run(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("sinkloop")});
}

// Stops the server and removes the private folders once this process has ended. Stopping
// it earlier races the sound client's own thread, which still holds its connection until
// the process exits, and makes the client library abort after the tests have passed.
void StopSoundServerAfterExit(const QString& runtime, const QString& home)
{
    int pid = 0;
    QFile pidFile(runtime + QStringLiteral("/pulse/pid"));
    if (pidFile.open(QIODevice::ReadOnly))
        pid = pidFile.readAll().trimmed().toInt();
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.1; done; %2 rm -rf '%3'")
                               .arg(QCoreApplication::applicationPid())
                               .arg(pid > 0 ? QStringLiteral("kill %1; sleep 0.5;").arg(pid) : QString())
                               .arg(home);
    QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
}

} // namespace

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;

    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home;
    home.setAutoRemove(false); // removed with the server, after this process
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);

    const bool serverUp = listing || StartSoundServer();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!serverUp) {
        std::fprintf(stderr, "The private sound server did not start (is pulseaudio installed?).\n");
        StopSoundServerAfterExit(runtime, home.path());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    StopSoundServerAfterExit(runtime, home.path());
    // The sound client library's own teardown at exit can still fail an assertion in its
    // main loop and abort after every test has passed. The result is known by now, so the
    // process ends with it and skips that teardown.
    std::fflush(nullptr);
    std::_Exit(result);
}
