#pragma once
// The one application the editor holds: header, declaration tables, script lines with
// their parameter buffers, change flags, and the initial and working parameter record
// of every function number. The program owns exactly one; nothing here is global.
#include "listtexts.h"
#include "parmrecords.h"
#include "parmslots.h"
#include "records.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tolmar {

constexpr int kMaxVariables = 500;
constexpr int kPathTypes = PathTypeIndex(kPathTypeGeneral) + 1;
constexpr int kPathSlots = 20;
constexpr int kPathVariableEntries = kPathTypes * kPathSlots;
constexpr int kMaxTables = 50;
constexpr int kTableFields = 24;
constexpr int kLineSlots = 10001;   // Lines(0..10000)
constexpr int kMaxLines = 9999;     // lines are added and inserted only below this
constexpr const char* kFormatVersion = "3.10";

struct Application {
    Application();

    FixedText<5> FormatVersion = FixedText<5>::of(kFormatVersion);
    bool Compiled = false;
    bool Changed = false;
    std::array<Variable, kMaxVariables> PrgHdr_Variable{};
    // Entry t + 5 * s holds the path variable of type index t in slot s, the order of the file.
    std::array<PathVariable, kPathVariableEntries> PrgHdr_PathVariable{};
    std::array<DBTable, kMaxTables> PrgHdr_DBTable{};
    int LineCount = 0;
    std::vector<FuncLine> Lines;          // kLineSlots entries
    ParmSlots FuncParmBuffer;             // kLineSlots entries
    // The text of each line's item in the line list: its number formatted "0000", then
    // its list text (label, function name, parameters, tab-separated). The list on the
    // screen mirrors these; the file stores them. LineCount entries.
    ListTexts ListItems;

    // By function number; std::monostate for the numbers that name no function.
    std::array<AnyParm, kFuncCount> Initial{};
    std::array<AnyParm, kFuncCount> Working{};

    PathVariable& PathVar(int typeIndex, int slot) { return PrgHdr_PathVariable[typeIndex + kPathTypes * slot]; }
    const PathVariable& PathVar(int typeIndex, int slot) const { return PrgHdr_PathVariable[typeIndex + kPathTypes * slot]; }

    template <class T> T& WorkingParm(int funcNo) { return std::get<T>(Working[funcNo]); }
    template <class T> const T& InitialParm(int funcNo) const { return std::get<T>(Initial[funcNo]); }
};

// The empty application: declarations cleared, no lines, initial records reset.
// Lines, parameter buffers and working records keep what they held.
void ClearApplication(Application& app);

} // namespace tolmar
