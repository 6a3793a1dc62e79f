/*
 * Starts the editor: filters console messages, creates the Qt application with its names, installs
 * the program error box, shows the main window, runs events.
 */
#include "app/consolemessages.h"
#include "app/frmedit.h"
#include "app/qtui.h"

#include <QApplication>

int main(int argc, char** argv)
{
    tolmar::FilterConsoleMessages();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolmar"));
    tolmar::InstallProgramErrorBox();
    tolmar::frmEdit window;
    window.show();
    return app.exec();
}
