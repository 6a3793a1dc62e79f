/*
 * Edits the variable declarations, each a name with its data type code. The dialog's data type
 * choice is kept in dataType_; it is loaded from an entry when that entry is selected. OK rewrites
 * PrgHdr_Variable from the sorted lists.
 */
#include "definevariables.h"

namespace tolmar {

DefineVariablesModel::DefineVariablesModel(Application& app, MessageSink& sink)
    : DefineListModel(app, sink,
                      {kMaxVariables, 14, "Variable add error", "Maximum number of variables are ", "Variable ",
                       "Clear all the variables ?"})
{
    // Empty entries are skipped wherever they stand, so a table with gaps loses nothing.
    for (const Variable& v : app.PrgHdr_Variable) {
        if (!v.Name.isEmpty())
            Load(ListedText(v.Name.view()), v.Type);
    }
    clearEnabled_ = !names_.empty();
}

void DefineVariablesModel::SelectionChanged(int index)
{
    // Selecting an entry empties the name box; Modify fills it again afterwards.
    SetNameText({});
    if (index >= 0)
        dataType_ = companions_[index];
    modifyEnabled_ = deleteEnabled_ = index >= 0;
}

void DefineVariablesModel::Added(int index)
{
    SetNameText({});
    clearEnabled_ = !names_.empty();
    // Selecting the new entry runs SelectionChanged, which loads its stored type back into
    // dataType_.
    Select(index);
}

void DefineVariablesModel::Removed()
{
    clearEnabled_ = !names_.empty();
}

void DefineVariablesModel::Cleared()
{
    modifyEnabled_ = deleteEnabled_ = clearEnabled_ = false;
}

void DefineVariablesModel::WriteTable()
{
    // The table is emptied first, so entries beyond the list's length end up free.
    app_.PrgHdr_Variable.fill(EmptyVariable);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        app_.PrgHdr_Variable[i].Type = companions_[i];
        app_.PrgHdr_Variable[i].Name.set(names_[i]);
    }
}

} // namespace tolmar
