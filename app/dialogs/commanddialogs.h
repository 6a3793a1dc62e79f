#pragma once
// The program's command dialogs by function number: for each, how its model is made and
// how its view is laid out. The dispatcher reaches them through QtCommandDialogs; a
// dialog group adds its entries in one function (AddTelephonyDialogs, ...), so a new
// dialog is one model, one layout function and one table line.
#include "app/dialogs/dialogview.h"
#include "app/lineedit/dispatch.h"

#include <functional>
#include <map>
#include <memory>

namespace tolmar {

struct DialogEntry {
    std::function<std::unique_ptr<CommandDialog>(LineEditContext&)> makeModel;
    std::function<void(CommandDialogView&, CommandDialog&)> layOut;
};
using DialogTable = std::map<int, DialogEntry>;

// An entry for dialog model D laid out by `layOut`.
template <class D>
DialogEntry MakeEntry(void (*layOut)(CommandDialogView&, D&))
{
    return {[](LineEditContext& c) -> std::unique_ptr<CommandDialog> { return std::make_unique<D>(c); },
            [layOut](CommandDialogView& v, CommandDialog& d) { layOut(v, static_cast<D&>(d)); }};
}

void AddTelephonyDialogs(DialogTable& table);
void AddVariableDialogs(DialogTable& table);

const DialogTable& Dialogs();

// A dialog model with its view, made but not loaded.
struct DialogInstance {
    std::unique_ptr<CommandDialog> model;
    std::unique_ptr<CommandDialogView> view;
};
DialogInstance MakeDialog(int funcNo, LineEditContext& context, QWidget* parent);

class QtCommandDialogs : public CommandDialogs {
public:
    // `listIndex` is the main window's selected line, which a dialog opened for Modify shows.
    QtCommandDialogs(EditorState& state, MessageSink& messages, int listIndex, QWidget* parent);
    bool HasDialog(int funcNo) const override;
    void ShowDialog(int funcNo) override;

private:
    LineEditContext context_;
    QWidget* parent_;
};

} // namespace tolmar
