// Not a test: starts as the program does, with its console filter ("unfiltered": without),
// asks for the sound output the way Play does, and warns once as a developer's code
// would. consolemessages_test.cpp reads what it prints.
#include "app/consolemessages.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "unfiltered") != 0)
        tolmar::FilterConsoleMessages();
    QGuiApplication app(argc, argv);
    QMediaDevices::defaultAudioOutput();
    qWarning("A real warning");
    return 0;
}
