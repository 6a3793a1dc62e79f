#pragma once
// The texts of coded values: function names and one table per coded parameter value.
// FuncName entries are fields (name, NUL, blanks); every other entry is its text
// blank-padded to the table's width without a NUL.
#include "fixedtext.h"
#include "funcnumbers.h"
#include "records.h"

#include <array>
#include <string>
#include <vector>

namespace tolmar {

struct NameTables {
    std::array<FixedText<17>, kFuncCount> FuncName;
    std::vector<std::string> DataTypeName, PathTypeName, YesNoName, CallOutResultName,
        NoOfKeysName, TermKeyName, LayoutName, FieldSeparatorName, TextDelimiterName,
        HourName, MinuteName, SignallingName, KeyLabelPrefix, DateFormatName,
        TimeFormatName, HookActionName, TrimActionName, CounterActionName;
};

// Builds every table.
NameTables InitNameTables();

// The tables of the running program, built once on first use and constant afterwards.
const NameTables& Names();

// The listing texts of operator codes 0..5, a blank on either side; other codes are
// internal errors.
std::string StringArithmeticOpr(Long code);
std::string StringRelationalOpr(Long code);

} // namespace tolmar
