// One main() for every test that needs a QApplication: it runs headless and keeps
// settings and runtime files in private folders, so no test sees the user's desktop
// or another run's settings. Test discovery runs the binary at build time, outside
// CTest's environment, which is why this is done here and not in the test properties.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QTemporaryDir privateHome;
    const std::string base = privateHome.path().toStdString();
    const std::string config = base + "/config";
    const std::string runtime = base + "/runtime";
    const std::string data = base + "/data";
    QDir().mkpath(QString::fromStdString(config));
    QDir().mkpath(QString::fromStdString(runtime));
    QDir().mkpath(QString::fromStdString(data));
    QFile::setPermissions(QString::fromStdString(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // A test that starts its own sound server sets this itself before it starts it.
    if (!std::getenv("TOLMAR_KEEP_RUNTIME_DIR"))
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tolmar");
    QCoreApplication::setApplicationName("Tolmar");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
