// Not a test: takes pictures of the Convert, Listen and recorder windows over a folder
// of made-up speech files, for developers to check the layout.
//   screenshot_soundtools <output folder>
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/recorder.h"
#include "app/soundtools/speechlists.h"
#include "tests/support/core_support.h"
#include "wave_samples.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

using namespace tolmar;

// A file chooser that needs no dialog: an open hands back the preset answer and succeeds only if
// that answer is not empty, while every save is refused, so the recorder can load a file but never
// write one.
struct FixedAnswer : FileChooser {
    QString answer;
    bool ChooseOpen(QWidget*, const QString&, QString& path) override { return !(path = answer).isEmpty(); }
    bool ChooseSave(QWidget*, const QString&, QString&) override { return false; }
};

// Writes a single byte so that a file of that name exists for the target list to show; the bytes
// are not real speech data.
void Touch(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
}

// Returns whether the picture was saved, but prints the file name either way. Twenty rounds of
// event processing with 10 ms pauses give about 200 ms for layout and list filling to finish
// before the grab.
bool Picture(QWidget& window, const QString& file)
{
    window.show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const bool saved = window.grab().save(file);
    std::printf("%s\n", qPrintable(file));
    window.hide();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);
    QTemporaryDir dir;
    // User-scope settings are pointed into the temporary folder before the stored file names below
    // are written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    const QString src = dir.filePath(QStringLiteral("recordings"));
    const QString dst = dir.filePath(QStringLiteral("voice"));
    QDir().mkpath(src);
    QDir().mkpath(dst + QStringLiteral("/greetings"));
    QString error;
    for (const char* name : {"Welcome.wav", "closed.wav", "menu.wav", "thanks.wav"})
        WriteWaveFile(src + QLatin1Char('/') + QLatin1String(name), test::Tone(1200, 8000, 16), error);
    for (const char* name : {"Welcome.O32", "closed.O32", "menu.vox"})
        Touch(dst + QLatin1Char('/') + QLatin1String(name));
    // These stored names decide which folder and file each window's lists select when Form_Load
    // runs.
    WriteSoundSetting("SourceConvertFileName", src + QStringLiteral("/menu.wav"));
    WriteSoundSetting("TargetConvertFileName", dst + QStringLiteral("/Welcome.O32"));
    WriteSoundSetting("ListenFileName", src + QStringLiteral("/thanks.wav"));

    test::RecordingMessages ui;
    auto application = std::make_unique<Application>();
    application->PathVar(3, 0).Name = FixedText<28>::of("Prompts");
    application->PathVar(3, 0).Path = FixedText<260>::of(dst.toStdString());
    // Each picture is combined as `Picture(...) && ok`, with Picture called first, so a failed
    // save does not keep the later windows from being shot.
    bool ok = true;

    ConvertModel convert(*application, 7, ui, dir.path(), dir.path());
    convert.Form_Load();
    ConvertView convertView(convert);
    ok = Picture(convertView, out + QStringLiteral("/convert.png")) && ok;

    ListenModel listen(7, ui, dir.path(), dir.path());
    listen.Form_Load();
    ListenView listenView(listen);
    ok = Picture(listenView, out + QStringLiteral("/listen.png")) && ok;

    FixedAnswer files;
    files.answer = src + QStringLiteral("/Welcome.wav");
    RecorderModel recorder(ui, files, src, QCoreApplication::applicationDirPath(), dir.path());
    // With the chooser answering Welcome.wav, this opens that tone in the recorder without any
    // dialog.
    recorder.mnuFileOpen_Click();
    RecorderView recorderView(recorder);
    ok = Picture(recorderView, out + QStringLiteral("/recorder.png")) && ok;
    // The exit code is 1 if any picture failed to save.
    return ok ? 0 : 1;
}
