// The main window's Recording, Listen and Convert commands open their windows modally;
// each window is closed by its Exit button here, which stores the window's settings.
#include "app/frmedit.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/recorder.h"
#include "tool_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace tolmar {
namespace {

struct MenuCommandsTest : test::SoundToolTest {
    // Runs command; the modal window it opens is found, its caption taken, and closed
    // by its Exit button.
    template <class View>
    QString OpenAndExit(void (frmEdit::*command)(), frmEdit& window)
    {
        QString caption = QStringLiteral("(no window)");
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* view = qobject_cast<View*>(QApplication::activeModalWidget())) {
                caption = view->windowTitle();
                view->cmdExit->click();
            }
        });
        poll.start(10);
        (window.*command)();
        return caption;
    }
};

TEST_F(MenuCommandsTest, EachCommandOpensItsWindow)
{
    frmEdit window;
    window.SetMessageSink(&ui);
    window.state().SpeechFormat = 8;
    EXPECT_EQ(OpenAndExit<ConvertView>(&frmEdit::mnuConvert_Click, window),
              QStringLiteral("Convert Speech Files From WAVE To OKI 24K ADPCM"));
    EXPECT_FALSE(ReadSoundSetting("TargetConvertFileName").isEmpty());
    EXPECT_EQ(OpenAndExit<ListenView>(&frmEdit::mnuListen_Click, window), QStringLiteral("Listen To Speech Files"));
    EXPECT_FALSE(ReadSoundSetting("ListenFileName").isEmpty());
    EXPECT_EQ(OpenAndExit<RecorderView>(&frmEdit::mnuRecording_Click, window),
              QStringLiteral("Recording in WAVE audio format"));
    EXPECT_TRUE(ui.shown.empty()) << LastText();
}

// Enter typed on the Exit button closes the window as a press does; Escape closes it too,
// and either way the settings are written.
TEST_F(MenuCommandsTest, EnterOnExitAndEscapeCloseTheWindows)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        SetSetting("ListenFileName", QString());
        ListenModel model(7, ui, start, data);
        model.Form_Load();
        ListenView view(model);
        view.show();
        view.cmdExit->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(key == Qt::Key_Return ? static_cast<QWidget*>(view.cmdExit) : &view, &press);
        EXPECT_TRUE(model.Closed());
        EXPECT_FALSE(view.isVisible());
        EXPECT_FALSE(ReadSoundSetting("ListenFileName").isEmpty());
    }
}

} // namespace
} // namespace tolmar
