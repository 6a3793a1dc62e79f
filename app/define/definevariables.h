#pragma once
// Define Variables: up to 500 variables, each a name and a data type (Long, Double,
// String). OK rewrites PrgHdr_Variable from entry 0 in alphabetical order, without gaps.
#include "definelist.h"

namespace tolmar {

class DefineVariablesModel : public DefineListModel<Long> {
public:
    static constexpr const char* kCaption = "Define Variable";

    DefineVariablesModel(Application& app, MessageSink& sink);

    // The chosen option button: 0 Long, 1 Double, 2 String.
    Long DataType() const { return dataType_; }
    void SetDataType(Long type) { dataType_ = type; }

protected:
    void SelectionChanged(int index) override;
    Long AddedCompanion() const override { return dataType_; }
    void Added(int index) override;
    void Removed() override;
    void Cleared() override;
    void WriteTable() override;

private:
    Long dataType_ = dtLong;
};

} // namespace tolmar
