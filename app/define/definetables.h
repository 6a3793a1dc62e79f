#pragma once
// Define Database Tables: up to 50 tables, each a name and 24 fields bound to declared
// variables (or to none). The field lists offer every declared variable; a choice is
// kept as a position in those lists and turned back into the variable's name and
// current type on OK, which rewrites PrgHdr_DBTable from entry 0 in alphabetical order.
#include "definelist.h"

#include <array>

namespace tolmar {

// The position chosen in each field list; 0 is the empty entry (field unbound).
using FieldChoices = std::array<int, kTableFields>;

class DefineTablesModel : public DefineListModel<FieldChoices> {
public:
    static constexpr const char* kCaption = "Define Database Tables";

    DefineTablesModel(Application& app, MessageSink& sink);

    // The entries of every field list: the empty entry, then the declared variables.
    const std::vector<std::string>& FieldEntries() const { return fieldEntries_; }
    const FieldChoices& Fields() const { return fields_; }
    // The user chose entry `position` in the list of field `field` (0 to 23).
    void ChooseField(int field, int position);
    // The user typed in the name box: a new table starts with no field chosen.
    void TypeName(const std::string& text);

protected:
    void SelectionChanged(int index) override;
    bool AddAllowed() override;
    FieldChoices AddedCompanion() const override { return fields_; }
    void Added(int index) override;
    void Removed() override {}
    void Cleared() override;
    void WriteTable() override;

private:
    // The field list position of the declared variable named like `field`, 0 for none.
    int PositionOf(const Variable& field) const;

    std::vector<std::string> fieldEntries_;
    std::vector<int> variableIndex_; // position k >= 1 stands for PrgHdr_Variable[variableIndex_[k - 1]]
    FieldChoices fields_{};
};

} // namespace tolmar
