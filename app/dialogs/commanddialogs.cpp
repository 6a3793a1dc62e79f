#include "app/dialogs/commanddialogs.h"

namespace tolmar {

const DialogTable& Dialogs()
{
    static const DialogTable table = [] {
        DialogTable t;
        AddTelephonyDialogs(t);
        AddVariableDialogs(t);
        return t;
    }();
    return table;
}

DialogInstance MakeDialog(int funcNo, LineEditContext& context, QWidget* parent)
{
    const DialogEntry& entry = Dialogs().at(funcNo);
    DialogInstance d;
    d.model = entry.makeModel(context);
    d.view = std::make_unique<CommandDialogView>(*d.model, context.messages, parent);
    entry.layOut(*d.view, *d.model);
    return d;
}

QtCommandDialogs::QtCommandDialogs(EditorState& state, MessageSink& messages, int listIndex, QWidget* parent)
    : context_{state, messages, listIndex}, parent_(parent)
{
}

bool QtCommandDialogs::HasDialog(int funcNo) const
{
    return Dialogs().count(funcNo) != 0;
}

void QtCommandDialogs::ShowDialog(int funcNo)
{
    DialogInstance d = MakeDialog(funcNo, context_, parent_);
    d.view->Run();
}

} // namespace tolmar
