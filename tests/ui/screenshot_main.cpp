// Developers' look at the main window: opens a small application in the editor and
// saves a picture of the window.
//   main_window_screenshot <picture.png>
// tools/screenshot-main.sh runs it on a virtual screen.
#include "app/model/appfile.h"
#include "app/model/nametables.h"
#include "fake_view.h"
#include "ui_support.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

struct ScriptLine {
    const char* label;
    int funcNo;
    const char* parameters;
};

// A call answered, a menu read and a jump back: the lines as the Edit commands store them.
void WriteDemo(const std::string& path)
{
    using namespace tolmar;
    static const ScriptLine script[] = {
        {"Start", 19, "Rings: 2"},
        {"", 43, "Off Hook"},
        {"", 18, "welcome.R32"},
        {"Menu", 7, "Choice, keys: 1, timeout: 5"},
        {"", 3, "IF Choice = 1 THEN Sales ELSE Menu"},
        {"Sales", 21, "OfferFile"},
        {"", 2, "Calls = Calls + 1"},
        {"", 13, "Hang up and wait for the next call"},
        {"", 43, "On Hook"},
        {"", 10, "Start"},
    };
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    for (const ScriptLine& l : script) {
        const int n = app->LineCount++;
        app->Lines[n].Label.set(l.label);
        app->Lines[n].FuncNo = static_cast<Integer>(l.funcNo);
        app->Lines[n].FuncName = Names().FuncName[l.funcNo];
        UpdateFuncParm(*app, n, l.funcNo);
        app->ListItems.push_back(LineItemText(n, std::string("\t") + l.label + "\t" +
                                                     Names().FuncName[l.funcNo].value() + "\t" + l.parameters));
    }
    test::FakeView view;
    SaveFile(*app, view, path, true, 0, app->LineCount - 1);
}

} // namespace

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

    const std::string file = FromQt(config.filePath(QStringLiteral("demo.tlq")));
    WriteDemo(file);
    test::RecordingMessages messages;
    test::ScriptedFiles files;
    files.answers.push_back(file);
    frmEdit window;
    window.SetMessageSink(&messages);
    window.SetFileChooser(&files);
    window.mnuFileItem_Click(1);
    window.show();

    // exit() and not quit(): quitting would close the window, which asks to compile.
    QTimer::singleShot(500, [&] { QCoreApplication::exit(window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1); });
    return app.exec();
}
