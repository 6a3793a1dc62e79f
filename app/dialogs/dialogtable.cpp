/*
 * Builds, on first use, one descriptor per function number from the dialog rows, each holding the
 * row's form and a factory for its model. FindDialog, DialogFunctions and MakeDialogModel all
 * answer from that table.
 */
#include "app/dialogs/dialogtable.h"

#include <array>
#include <optional>

namespace tolmar {
namespace {

using Descriptors = std::array<std::optional<DialogDescriptor>, kFuncCount>;

const Descriptors& AllDescriptors()
{
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe.
    static const Descriptors table = [] {
        Descriptors t;
        ForEachDialogRow([&t](const auto& row) {
            using R = std::remove_cvref_t<decltype(row)>;
            // at() throws for a function number outside the table. If two rows share a number, the
            // later row wins. The captureless lambda converts to the plain function pointer; it
            // looks up the form again when it is called.
            t.at(R::funcNo) = DialogDescriptor{row.form, [](LineEditContext& c) -> std::unique_ptr<CommandDialog> {
                return std::make_unique<typename R::Model>(c, FindDialog(R::funcNo)->form);
            }};
        });
        return t;
    }();
    return table;
}

} // namespace

const DialogDescriptor* FindDialog(int funcNo)
{
    // The range check comes before indexing; a function without a row leaves its optional empty
    // and yields nullptr.
    if (funcNo < 0 || funcNo >= kFuncCount || !AllDescriptors()[funcNo])
        return nullptr;
    return &*AllDescriptors()[funcNo];
}

std::vector<int> DialogFunctions()
{
    std::vector<int> numbers;
    // Scanning upward from 0 gives the ascending order.
    for (int n = 0; n < kFuncCount; ++n)
        if (FindDialog(n))
            numbers.push_back(n);
    return numbers;
}

std::unique_ptr<CommandDialog> MakeDialogModel(int funcNo, LineEditContext& context)
{
    const DialogDescriptor* d = FindDialog(funcNo);
    return d ? d->make(context) : nullptr;
}

} // namespace tolmar
