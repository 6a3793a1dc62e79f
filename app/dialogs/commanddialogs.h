#pragma once
// The command dialogs with their Qt views, as the dispatcher opens them: the model made
// from its row of the dialog table, the view laid out by the model's LayOut function.
#include "app/dialogs/dialogview.h"
#include "app/lineedit/dispatch.h"

#include <memory>

namespace tolmar {

// A dialog model with its view, made but not loaded; empty where the function has none.
struct DialogInstance {
    std::unique_ptr<CommandDialog> model;
    std::unique_ptr<CommandDialogView> view;
};
DialogInstance MakeDialog(int funcNo, LineEditContext& context, QWidget* parent);

class QtCommandDialogs : public CommandDialogs {
public:
    // `listIndex` is the main window's selected line, which a dialog opened for Modify shows.
    QtCommandDialogs(EditorState& state, MessageSink& messages, int listIndex, QWidget* parent);
    void ShowDialog(int funcNo) override;

private:
    LineEditContext context_;
    QWidget* parent_;
};

} // namespace tolmar
