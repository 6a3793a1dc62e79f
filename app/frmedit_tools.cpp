// The sound tools: Recording, Listen and Convert.
#include "app/frmedit.h"

namespace tolmar {

void frmEdit::mnuRecording_Click()
{
    NotAvailable("Recording");
}

void frmEdit::mnuListen_Click()
{
    NotAvailable("Listen");
}

void frmEdit::mnuConvert_Click()
{
    NotAvailable("Convert");
}

} // namespace tolmar
