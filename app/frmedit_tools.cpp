// The sound tools: Recording, Listen and Convert, each a modal window that reports
// through the main window's messages. Their folder lists start where the application
// files do.
#include "app/frmedit.h"
#include "app/qtui.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/recorder.h"

namespace tolmar {

void frmEdit::mnuRecording_Click()
{
    QtFileChooser files(WaveFileDialogs());
    RecorderModel model(view(), files, ToQt(settings().ApplPathName()));
    RecorderView window(model, this);
    window.exec();
}

void frmEdit::mnuListen_Click()
{
    ListenModel model(state().SpeechFormat, view(), ToQt(settings().ApplPathName()));
    model.Form_Load();
    ListenView window(model, this);
    window.exec();
}

void frmEdit::mnuConvert_Click()
{
    ConvertModel model(application(), state().SpeechFormat, view(), ToQt(settings().ApplPathName()));
    model.Form_Load();
    ConvertView window(model, this);
    window.exec();
}

} // namespace tolmar
