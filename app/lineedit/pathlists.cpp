// Path type, path variable, table, number, name-table and file lists.
#include "app/lineedit/fieldtext.h"
#include "app/lineedit/lists.h"
#include "app/model/application.h"
#include "app/model/messages.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace tolmar {
namespace {

// The last declaration slot of the path type whose name its list entry shows as `entry`,
// -1 where there is none (or the type is no path type).
int PathVarSlotListedAs(const Application& app, Long pathType, std::string_view entry)
{
    // A later slot whose name lists the same as the entry replaces an earlier match, so the last
    // such slot is returned; a type that is no path type skips the scan and gives -1.
    int found = -1;
    if (IsPathType(pathType)) {
        for (int s = 0; s < kPathSlots; ++s) {
            const PathVariable& p = app.PathVar(PathTypeIndex(pathType), s);
            // Slots with a blank name are never offered in the lists, so they are never matched
            // here either.
            if (!p.Name.isEmpty() && IsListedAs(p.Name.view(), entry))
                found = s;
        }
    }
    return found;
}

// Case-insensitive match of one "*.ext"-style pattern (only '*' and '?').
bool Matches(std::string_view name, std::string_view pattern)
{
    if (pattern.empty())
        return name.empty();
    // A '*' tries every split of the name, from matching nothing (i = 0) to taking all of it (i =
    // name.size()). For example, "*.txt" against "a.txt" succeeds at i = 1, where ".txt" is left
    // for the rest of the pattern.
    if (pattern[0] == '*') {
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (Matches(name.substr(i), pattern.substr(1)))
                return true;
        return false;
    }
    // The pattern still has a non-star character but the name is used up.
    if (name.empty())
        return false;
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // A '?' takes any one character; other characters compare lower-cased, so "*.TXT" matches
    // "a.txt".
    return (pattern[0] == '?' || lower(pattern[0]) == lower(name[0])) && Matches(name.substr(1), pattern.substr(1));
}

bool MatchesAny(const std::string& name, const std::string& patterns)
{
    // The patterns are separated by ';' and each is trimmed, so "*.txt; *.csv" works; the first
    // match ends the search. An empty pattern text gives no pattern, so no name matches.
    std::istringstream in(patterns);
    std::string p;
    while (std::getline(in, p, ';'))
        if (Matches(name, TrimBlanks(p)))
            return true;
    return false;
}

} // namespace

void GetListBoxPath(const Application& app, ComboBox& combo, Long firstType, Long pathType)
{
    // 0 comes from a record whose path type was never chosen: nothing to select.
    if (pathType != kNoPathType && pathType != 0 && !IsPathType(pathType))
        ProgramError("Illegal Path Type " + SignedText(pathType) + " in Global GetListBoxPath.");
    combo.Clear();
    // A type is offered only when its first slot has a name, so the entry index and the type
    // number need not agree; the entry whose type equals pathType is selected.
    for (Long t = firstType; t <= kPathTypeGeneral; ++t) {
        if (app.PathVar(PathTypeIndex(t), 0).Name.isEmpty())
            continue;
        const int index = combo.AddItem(Names().PathTypeName[PathTypeIndex(t)]);
        if (t == pathType)
            combo.Select(index);
    }
    // For pathType 0, or a type skipped above, Select is never called.
    if (pathType == kNoPathType)
        combo.Select(0);
}

Long GetPathTypeNo(const ComboBox& combo)
{
    // This is the reverse of GetListBoxPath, matched on the shown type name; no match gives 0, the
    // same value as a type never chosen.
    for (Long t = kPathTypeExport; t <= kPathTypeGeneral; ++t)
        if (combo.text == Names().PathTypeName[PathTypeIndex(t)])
            return t;
    return 0;
}

void GetListBoxPathVar(const Application& app, ComboBox& combo, Long pathType, const FixedText<28>& name)
{
    if (pathType != 0 && !IsPathType(pathType))
        ProgramError("Illegal Path Type " + SignedText(pathType) + " in Global GetListBoxPathVar.");
    combo.Clear();
    if (pathType == 0) // no path type chosen: no path variables to offer
        return;
    bool selected = false;
    for (int s = 0; s < kPathSlots; ++s) {
        const PathVariable& p = app.PathVar(PathTypeIndex(pathType), s);
        if (p.Name.isEmpty())
            continue;
        const int index = combo.AddItem(ListedText(p.Name.view()));
        // The stored fixed field is compared, not the listed text.
        if (p.Name == name) {
            combo.Select(index);
            selected = true;
        }
    }
    // A stored name that no slot holds, or a blank one, selects the first entry.
    if (!selected)
        combo.Select(0);
}

int GetListBoxPathVarNo(const Application& app, const ComboBox& combo, Long pathType)
{
    // Trailing blanks are dropped before the text is compared with the slots' listed names; a name
    // that no slot lists raises a ProgramError.
    const std::string name = RTrimBlanks(combo.text);
    const int found = PathVarSlotListedAs(app, pathType, name);
    if (found < 0)
        ProgramError("Path variable name '" + name + "' not found in Global GetListBoxPathVarNo.");
    return found;
}

bool ReadPathVar(const Application& app, const ComboBox& combo, Long pathType, FixedText<28>& name)
{
    // With nothing chosen, name is left as it was.
    if (combo.listIndex < 0)
        return false;
    // The declared name of the matching slot is copied, not the combo's text.
    name = app.PathVar(PathTypeIndex(pathType), GetListBoxPathVarNo(app, combo, pathType)).Name;
    return true;
}

void GetListBoxDBTable(const Application& app, ComboBox& combo, const FixedText<16>& tableName)
{
    combo.Clear();
    bool selected = false;
    for (const DBTable& t : app.PrgHdr_DBTable) {
        if (t.Name.isEmpty())
            continue;
        const int index = combo.AddItem(t.Name.value());
        if (t.Name == tableName) {
            combo.Select(index);
            selected = true;
        }
    }
    if (!selected)
        combo.Select(0);
}

bool ReadDBTable(const ComboBox& combo, FixedText<16>& tableName)
{
    // When nothing is chosen, WriteField is not called and the field keeps its value.
    return combo.listIndex >= 0 && WriteField(tableName, combo.text);
}

void GetListBoxNumber(ComboBox& combo, Long first, Long steps, Long step, Long value)
{
    combo.Clear();
    bool selected = false;
    // This gives steps + 1 entries; first 1, steps 3, step 2 lists 1, 3, 5, 7. A value that is not
    // on that grid selects 1.
    for (Long k = 0; k <= steps; ++k) {
        const Long n = first + k * step;
        const int index = combo.AddItem(SignedText(n));
        if (n == value) {
            combo.Select(index);
            selected = true;
        }
    }
    if (!selected)
        combo.Select(0);
}

void GetListBoxNames(ComboBox& combo, const std::vector<std::string>& names, Long index, bool trimmed)
{
    combo.Clear();
    for (const std::string& name : names)
        combo.AddItem(trimmed ? RTrimBlanks(name) : name);
    // An index out of range, -1 included, selects the first name.
    combo.Select(index >= 0 && index < combo.ListCount() ? static_cast<int>(index) : 0);
}

int SetFileListPath(const Application& app, MessageSink& messages, FileListBox& files, Long pathType,
                    const FixedText<28>& pathVarName, std::string_view fileName)
{
    // The stored name goes through ListedText so that it compares like a list entry.
    const int slot = PathVarSlotListedAs(app, pathType, ListedText(pathVarName.view()));
    if (slot < 0) {
        // For a type that is no path type, the message names no type.
        const std::string typeName = IsPathType(pathType) ? RTrimBlanks(Names().PathTypeName[PathTypeIndex(pathType)]) : std::string();
        messages.ShowMessage("Path variable name '" + pathVarName.value() + "' not defined in " + typeName + " path.",
                             "Missing path definition", MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    // The folder is the matched slot's Path; the result of SetFileListFolder is passed on.
    return SetFileListFolder(files, app.PathVar(PathTypeIndex(pathType), slot).Path.value(), fileName);
}

int SetFileListFolder(FileListBox& files, const std::string& folder, std::string_view fileName)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Returns 76 and changes nothing in files.
    if (!fs::is_directory(folder, ec))
        return 76;
    std::vector<std::string> names;
    // Only regular files directly in the folder whose names match one of the box's patterns are
    // kept; subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && MatchesAny(name, files.pattern))
            names.push_back(name);
    }
    // The list is sorted before the stored name is looked up, so listIndex counts in sorted order.
    std::sort(names.begin(), names.end(), ListOrderLess);
    files.path = folder;
    files.items = names;
    ClearListBoxSelection(files);
    files.listIndex = -1;
    // The stored name loses its trailing blanks and must then equal a file name exactly, case
    // included.
    const std::string stored = RTrimBlanks(fileName);
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (names[i] == stored)
            files.listIndex = i;
    // A stored name that is not found picks the first file; an empty folder leaves listIndex at -1
    // with nothing selected.
    if (files.listIndex < 0 && !names.empty())
        files.listIndex = 0;
    if (files.listIndex >= 0)
        files.selected[files.listIndex] = true;
    return 0;
}

} // namespace tolmar
