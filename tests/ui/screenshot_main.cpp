// Developers' look at the main window: opens an application with a line of every
// function in the editor and saves a picture of the window.
//   main_window_screenshot <picture.png>
// tools/screenshot-main.sh runs it on a virtual screen.
#include "ui_support.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace tolmar;
    if (argc != 2) {
        std::fprintf(stderr, "usage: main_window_screenshot <picture.png>\n");
        return 2;
    }
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolmar"));

    const std::string file = FromQt(config.filePath(QStringLiteral("every.tlq")));
    test::WriteEveryFunctionFile(file);
    test::RecordingMessages messages;
    test::ScriptedFiles files;
    files.answers.push_back(file);
    frmEdit window;
    window.SetMessageSink(&messages);
    window.SetFileChooser(&files);
    window.mnuFileItem_Click(1);
    window.resize(1100, 700);
    window.show();

    int status = 1;
    QTimer::singleShot(500, [&] {
        status = window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
