// The sound tools: Recording, Listen and Convert.
#include "app/frmedit.h"

namespace tolmar {

void frmEdit::mnuRecording_Click()
{
    ShowNotAvailable("Recording");
}

void frmEdit::mnuListen_Click()
{
    ShowNotAvailable("Listen");
}

void frmEdit::mnuConvert_Click()
{
    ShowNotAvailable("Convert");
}

} // namespace tolmar
