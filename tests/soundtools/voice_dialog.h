#pragma once
// The Voice dialog with its view, opened for a new line on an application whose one voice
// path variable names `folder`, as the sound tests play from it.
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/telephony/voice.h"
#include "app/model/nametables.h"
#include "app/qtui.h"

#include <memory>

namespace tolmar::test {

struct VoiceDialogOn {
    std::unique_ptr<EditorState> state = std::make_unique<EditorState>();
    std::unique_ptr<LineEditContext> context;
    DialogInstance dialog;

    VoiceDialogOn(MessageSink& ui, const QString& folder)
    {
        ClearApplication(state->app);
        PathVariable& prompts = state->app.PathVar('D' - 'A', 0);
        prompts.Name.set("PROMPTS");
        prompts.Path.set(PathFromQt(folder));
        state->EditLine = false;
        state->CurLine.FuncNo = 18;
        state->CurParmText = NullToSpace(Names().FuncName[18].view());
        context = std::make_unique<LineEditContext>(LineEditContext{*state, ui, -1});
        dialog = MakeDialog(18, *context, nullptr);
        dialog.view->LoadAndShow();
    }
    frmVoice& Model() { return static_cast<frmVoice&>(*dialog.model); }
};

} // namespace tolmar::test
