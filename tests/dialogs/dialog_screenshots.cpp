// Saves pictures of the function chooser and of command dialogs, as the user sees them,
// into the folder given as the argument (tools/screenshot-dialogs.sh runs it on a
// virtual screen). Not a test: it shows layouts to a person.
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/database/where.h"
#include "app/dialogs/dialogtable.h"
#include "app/funcchooser.h"
#include "app/qtui.h"
#include "tests/lineedit/lineedit_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>

#include <cstdio>

using namespace tolmar;

namespace {

bool Save(QWidget& w, const QDir& dir, const QString& name)
{
    w.show();
    w.raise();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    const QString file = dir.filePath(name);
    const bool ok = w.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(dir.path());

    test::EditFixture f;
    f.Declare(0, dtLong, "COUNT");
    f.Declare(1, dtString, "CALLER");
    f.Declare(2, dtDouble, "PRICE");
    // Path variables of every type; the voice folder holds a few speech files to list.
    const QString voices = dir.filePath(QStringLiteral("voice-files"));
    QDir().mkpath(voices);
    for (const char* name : {"goodbye.vox", "hello.vox", "menu.r32", "number-one.o24", "please-hold.vox"}) {
        QFile file(QDir(voices).filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
    }
    f.DeclarePath('A', 0, "EXPDIR");
    f.DeclarePath('B', 0, "MESSAGES", FromQt(voices));
    f.DeclarePath('C', 0, "NUMBERS", FromQt(voices));
    f.DeclarePath('D', 0, "VOICES", FromQt(voices));
    f.DeclarePath('E', 0, "GENERAL", "/usr/bin");
    f.DeclareTable(0, "Customers");
    f.app.PrgHdr_DBTable[0].Field[2] = f.app.PrgHdr_Variable[0];
    f.app.PrgHdr_DBTable[0].Field[4] = f.app.PrgHdr_Variable[2];
    f.app.PrgHdr_DBTable[0].Field[6] = f.app.PrgHdr_Variable[1];
    f.AddLine(19, "START");
    f.AddLine(13, "NIGHT");
    f.state->HiddenFuncsFlag = false;

    bool ok = true;
    frmFunc chooser(*f.state, nullptr);
    chooser.LoadAndShow();
    ok = Save(chooser, dir, "function-chooser.png") && ok;

    for (const int funcNo : DialogFunctions()) {
        f.PrepareNewLine(funcNo);
        LineEditContext context{*f.state, f.messages, 0};
        DialogInstance d = MakeDialog(funcNo, context, nullptr);
        d.view->LoadAndShow();
        // The WHERE rows in each of their states: numeric, empty, String.
        if (auto* where = dynamic_cast<WhereDialog*>(d.model.get())) {
            where->SelectField(0, 3);
            where->SelectField(2, 7);
            where->rows[2].cboVar.SetText("Oslo");
            where->SelectField(3, 5);
            where->rows[3].cboOperator.Select(5);
            d.view->Refresh();
        }
        QString name = QString::fromLatin1(d.model->Form().caption).toLower().replace(' ', '-').replace('/', '-');
        ok = Save(*d.view, dir, name + ".png") && ok;
    }
    return ok ? 0 : 1;
}
