#pragma once
// The layout of the application file, described once. All numbers little-endian, every
// item back to back:
//
//   offset  bytes        item
//   0       5            format version "3.10" and a NUL
//   5       2            compiled flag (Integer, -1 or 0)
//   7       500 x 32     declared variables (Variable)
//   16007   100 x 288    path variables (PathVariable), entry type + 5 x slot
//   44807   50 x 784     database tables (DBTable)
//   84007   2            line count L (Integer, 0..10001)
//   84009   L x 180      list texts: "0000" line number and list text, blank-padded, no NUL
//   then per line       FuncLine (35 bytes) and the FuncRecLen(FuncNo) bytes of its record
//
// "3.09" files have the same header; "3.08" files an older one (ReadOldHeader). Both store
// some records in older layouts, which the reader converts. The parser checks a file whole
// before the caller changes anything in memory.
#include "application.h"
#include "filesystem.h"
#include "image.h"

#include <array>
#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolmar {

namespace tlq {

constexpr std::size_t kVersionSize = 5;
constexpr std::size_t kFlagSize = 2;
constexpr std::size_t kVariablesAt = kVersionSize + kFlagSize;
constexpr std::size_t kPathVariablesAt = kVariablesAt + kMaxVariables * ImageSizeOf<Variable>();
constexpr std::size_t kTablesAt = kPathVariablesAt + kPathVariableEntries * ImageSizeOf<PathVariable>();
constexpr std::size_t kLineCountAt = kTablesAt + kMaxTables * ImageSizeOf<DBTable>();
constexpr std::size_t kHeaderSize = kLineCountAt + 2; // the header block, version included
constexpr std::size_t kListTextSize = 180;
constexpr std::size_t kLineSize = ImageSizeOf<FuncLine>();
constexpr std::size_t kLargestRecord = 888;
constexpr std::size_t kLargestUpgrade = 236; // DBWhereParm; Call Out's is 180
// No application file is longer; bytes behind this are never looked at.
constexpr std::size_t kMaxFileSize = kHeaderSize + kLineSlots * (kListTextSize + kLineSize + kLargestRecord);

static_assert(kPathVariablesAt == 16007 && kTablesAt == 44807 && kLineCountAt == 84007 && kHeaderSize == 84009);

// The versions the reader knows; Insert takes the current one only.
enum class Version { Current, V309, V308, Other };
Version VersionOf(std::span<const Byte> field);
// The version as the refusal messages show it: the text before the first NUL (all five
// characters when there is none), trailing blanks removed.
std::string VersionText(std::span<const Byte> field);

} // namespace tlq

// The header tables staged between the application and a file: what the writer writes
// and what the readers read, before anything in memory changes.
// Its field list is the order of the header block behind the version (84004 bytes).
struct FileHdrBuffer {
    Integer Compiled = 0;
    std::array<Variable, kMaxVariables> Variables{};
    std::array<PathVariable, kPathVariableEntries> PathVariables{}; // entry type + 5 x slot
    std::array<DBTable, kMaxTables> Tables{};
    Integer LineCount = 0;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Compiled", r.Compiled);
        v("Variables", r.Variables);
        v("PathVariables", r.PathVariables);
        v("Tables", r.Tables);
        v("LineCount", r.LineCount);
    }
};

// Appends the header block without the version.
void WriteHeader(std::vector<Byte>& out, const FileHdrBuffer& header);

// Why a file was refused as damaged.
enum class Damage { None, TooShort, LineCount, UnknownFunction, TextWithoutNul, DataType };

// Where a FuncLine image holds its function number.
constexpr std::size_t kFuncNoAt = 16;

// A file parsed whole: its header, and for every line kept its FuncLine and its record
// in the current layout. Texts and records that need no upgrade are read where they lie
// in the file's bytes, which the parsed file keeps.
struct ParsedFile {
    FileBytes bytes;
    tlq::Version version = tlq::Version::Other;
    FileHdrBuffer header;
    std::vector<const Byte*> lines;     // each kept line's FuncLine image
    std::vector<std::span<const Byte>> records; // each kept line's record image, FuncRecLen bytes
    std::vector<int> fileLine;          // each kept line's number in the file
    std::deque<std::array<Byte, tlq::kLargestUpgrade>> upgraded; // records converted from older layouts
    const Byte* listTexts = nullptr;    // the file's list texts, 180 bytes each
    int dropped = 0;                    // discontinued lines (function 35) left out
    std::array<int, kFuncCount> lastLine = Filled<int, kFuncCount>(-1); // by function: its last kept line

    Damage damage = Damage::None;
    int damageLine = -1;   // the line (as counted in the file) where the damage was found
    long long damageValue = 0;

    std::size_t LineCount() const { return lines.size(); }
    int FuncNo(std::size_t k) const { return GetInteger(lines[k] + kFuncNoAt); }

    // The list text of kept line k as the file stores it, and whether the line moved up
    // behind a dropped one (its text then needs its new number).
    std::string_view StoredListText(std::size_t k) const
    {
        return {reinterpret_cast<const char*>(listTexts) + std::size_t(fileLine[k]) * tlq::kListTextSize, tlq::kListTextSize};
    }
    bool Moved(std::size_t k) const { return fileLine[k] != int(k); }
};

// Parses a file of a known version. dropDiscontinued: lines of function 35 are dropped
// (Open); otherwise they count as damage (Insert). The initial records of the application
// supply the WHERE rows of upgraded records.
ParsedFile ParseApplicationFile(FileBytes bytes, const Application& app, bool dropDiscontinued);

// A list text of exactly 180 characters (cut or blank-padded).
std::string ListText180(std::string_view text);
// The same with its first four characters replaced by the line number formatted "0000".
std::string RenumberedListText(std::string_view text, int line);

} // namespace tolmar
