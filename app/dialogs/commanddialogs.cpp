/*
 * Builds a command dialog by function number: MakeDialogModel makes the model, a view is made over
 * it, and the view is laid out by the LayOut overload that matches the model's class. ShowDialog
 * runs the view only when a model exists.
 */
#include "app/dialogs/commanddialogs.h"

#include "app/dialogs/dialogtable.h"

#include <array>

namespace tolmar {
namespace {

using LayOutFunction = void (*)(CommandDialogView&, CommandDialog&);

// The view table: each row's model laid out by its own LayOut function.
LayOutFunction LayOutOf(int funcNo)
{
    // The table is built once, on first use, from each row of the dialog table; the `at` call
    // throws on a row whose number is out of range.
    static const auto table = [] {
        std::array<LayOutFunction, kFuncCount> t{};
        ForEachDialogRow([&t](const auto& row) {
            using R = std::remove_cvref_t<decltype(row)>;
            // The cast selects the LayOut overload for the row's own model class.
            t.at(R::funcNo) = [](CommandDialogView& v, CommandDialog& d) { LayOut(v, static_cast<typename R::Model&>(d)); };
        });
        return t;
    }();
    return funcNo >= 0 && funcNo < kFuncCount ? table[funcNo] : nullptr;
}

} // namespace

DialogInstance MakeDialog(int funcNo, LineEditContext& context, QWidget* parent)
{
    DialogInstance d;
    d.model = MakeDialogModel(funcNo, context);
    // When a function has no dialog, both pointers stay empty and ShowDialog shows nothing.
    if (!d.model)
        return d;
    d.view = std::make_unique<CommandDialogView>(*d.model, context.messages, parent);
    LayOutOf(funcNo)(*d.view, *d.model);
    return d;
}

QtCommandDialogs::QtCommandDialogs(EditorState& state, MessageSink& messages, int listIndex, QWidget* parent)
    : context_{state, messages, listIndex}, parent_(parent)
{
}

void QtCommandDialogs::ShowDialog(int funcNo)
{
    DialogInstance d = MakeDialog(funcNo, context_, parent_);
    if (d.view)
        d.view->Run();
}

} // namespace tolmar
