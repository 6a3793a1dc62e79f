#include "definetables.h"

#include <algorithm>

namespace tolmar {

DefineTablesModel::DefineTablesModel(Application& app, MessageSink& sink)
    : DefineListModel(app, sink,
                      {kMaxTables, 15, "Database table name add error", "Maximum number of database table names are ",
                       "Database table name ", "Clear all the database table names ?"})
{
    // Positions are mapped to the variables' real entries, so a gap in the variable table
    // neither shifts nor drops a binding.
    fieldEntries_.emplace_back();
    for (int j = 0; j < kMaxVariables; ++j) {
        const Variable& v = app.PrgHdr_Variable[j];
        if (!v.Name.isEmpty()) {
            fieldEntries_.push_back(ListedText(v.Name.view()));
            variableIndex_.push_back(j);
        }
    }
    // Every declared table is listed, also those standing behind a free entry.
    for (const DBTable& t : app.PrgHdr_DBTable) {
        if (t.Name.isEmpty())
            continue;
        FieldChoices choices{};
        for (int f = 0; f < kTableFields; ++f)
            choices[f] = PositionOf(t.Field[f]);
        Load(ListedText(t.Name.view()), choices);
    }
    clearEnabled_ = true;
    if (!names_.empty())
        Select(0);
}

int DefineTablesModel::PositionOf(const Variable& field) const
{
    if (field.Name.isEmpty())
        return 0;
    const std::string name = ListedText(field.Name.view());
    for (std::size_t k = 0; k < variableIndex_.size(); ++k) {
        if (ListedText(app_.PrgHdr_Variable[variableIndex_[k]].Name.view()) == name)
            return static_cast<int>(k) + 1;
    }
    return 0; // the variable is no longer declared: the field opens unbound
}

void DefineTablesModel::ChooseField(int field, int position)
{
    if (field >= 0 && field < kTableFields && position >= 0 && position < static_cast<int>(fieldEntries_.size()))
        fields_[field] = position;
}

void DefineTablesModel::TypeName(const std::string& text)
{
    SetNameText(text);
    fields_.fill(0);
}

void DefineTablesModel::SelectionChanged(int index)
{
    if (index >= 0)
        fields_ = companions_[index];
    modifyEnabled_ = deleteEnabled_ = index >= 0;
}

bool DefineTablesModel::AddAllowed()
{
    if (std::any_of(fields_.begin(), fields_.end(), [](int k) { return k != 0; }))
        return true;
    ShowAddError("No variables are selected.");
    return false;
}

void DefineTablesModel::Added(int index)
{
    Select(index);
    SetNameText({});
}

void DefineTablesModel::Cleared()
{
    fields_.fill(0);
    deleteEnabled_ = false;
}

void DefineTablesModel::WriteTable()
{
    app_.PrgHdr_DBTable.fill(DBTable{});
    for (std::size_t t = 0; t < names_.size(); ++t) {
        DBTable& table = app_.PrgHdr_DBTable[t];
        for (int f = 0; f < kTableFields; ++f) {
            const int k = companions_[t][f];
            // The binding takes the variable's name and its type as it is now.
            table.Field[f] = k == 0 ? EmptyVariable : app_.PrgHdr_Variable[variableIndex_[k - 1]];
        }
        table.Name.set(names_[t]);
    }
}

} // namespace tolmar
