#include "app/frmedit.h"
#include "app/helpviewer.h"
#include "app/qtui.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolmar"));
    tolmar::InstallProgramErrorBox();
    tolmar::frmEdit window;
    tolmar::InstallHelpKey([&window](int helpContext) { window.helpViewer().ShowTopic(helpContext); });
    window.show();
    return app.exec();
}
