// Save, Save As and Save Part As: the file is built whole in memory, written beside the
// old one and put in its place only when complete.
#include "appfile.h"
#include "appfile_shared.h"
#include "programerror.h"
#include "searches.h"

#include <algorithm>
#include <cstring>

namespace tolmar {
namespace {

bool HasValue(std::string_view field)
{
    // Anything in front of the NUL, blanks included, is a value.
    const auto last = field.find_last_not_of(' ');
    return last != std::string_view::npos && last > 0;
}

FileHdrBuffer WholeHeader(const Application& app)
{
    FileHdrBuffer h;
    h.Compiled = app.Compiled ? -1 : 0;
    h.Variables = app.PrgHdr_Variable;
    h.PathVariables = app.PrgHdr_PathVariable;
    h.Tables = app.PrgHdr_DBTable;
    return h;
}

// A part carries the variables and path variables its lines use, packed from entry 0 in
// the application's order, and every table. Its lines keep the label line numbers of the
// whole application, so it is never marked compiled.
FileHdrBuffer PartHeader(Application& app, int first, int last)
{
    FileHdrBuffer h;
    h.Compiled = 0;
    int k = 0;
    for (const Variable& v : app.PrgHdr_Variable) {
        if (HasValue(v.Name.view()) && UsedVar(app, v, first, last))
            h.Variables[k++] = v;
    }
    for (int t = 0; t < kPathTypes; ++t) {
        int slot = 0;
        for (int s = 0; s < kPathSlots; ++s) {
            const PathVariable& p = app.PathVar(t, s);
            if (HasValue(p.Name.view()) && UsedPath(app, Variable{kPathTypeExport + t, p.Name}, first, last))
                h.PathVariables[t + kPathTypes * slot++] = p;
        }
    }
    h.Tables = app.PrgHdr_DBTable;
    return h;
}

std::vector<Byte> FileImage(const Application& app, FileHdrBuffer& header, int first, int last)
{
    const int count = std::max(0, last - first + 1);
    header.LineCount = static_cast<Integer>(count);
    std::size_t size = tlq::kHeaderSize + std::size_t(count) * (tlq::kListTextSize + tlq::kLineSize);
    for (int i = first; i <= last; ++i)
        size += FuncRecLen(app.Lines[i].FuncNo);

    std::vector<Byte> out;
    out.reserve(size);
    out.insert(out.end(), app.FormatVersion.bytes.begin(), app.FormatVersion.bytes.end());
    WriteHeader(out, header);
    for (int i = first; i <= last; ++i) {
        const std::string_view item = i < int(app.ListItems.size()) ? app.ListItems[i] : std::string_view();
        const std::string renumbered = first > 0 ? RenumberedListText(item, i - first) : std::string();
        const std::string_view text = first > 0 ? std::string_view(renumbered) : item;
        const std::size_t n = std::min(text.size(), tlq::kListTextSize);
        out.insert(out.end(), text.begin(), text.begin() + n);
        out.insert(out.end(), tlq::kListTextSize - n, ' ');
    }
    for (int i = first; i <= last; ++i) {
        const FuncLine& line = app.Lines[i];
        const std::size_t at = out.size();
        out.resize(at + tlq::kLineSize + FuncRecLen(line.FuncNo));
        WriteImage(line, out.data() + at);
        // The buffer already holds the record's image, byte for byte what the file stores.
        const std::size_t length = FuncRecLen(line.FuncNo);
        std::memcpy(out.data() + at + tlq::kLineSize, app.FuncParmBuffer.Front(i, length), length);
    }
    return out;
}

// After a save the working record of each function holds the last saved record of it.
void LoadLastSavedRecords(Application& app, int first, int last)
{
    std::array<bool, kFuncCount> done{};
    for (int i = last; i >= first; --i) {
        const int f = app.Lines[i].FuncNo;
        if (!done[f]) {
            done[f] = true;
            LoadFuncParm(app, i);
        }
    }
}

} // namespace

bool UsedVar(Application& app, const Variable& variable, int first, int last)
{
    if (HasValue(app.PrgHdr_DBTable[0].Name.view())) {
        for (const DBTable& table : app.PrgHdr_DBTable) {
            if (!HasValue(table.Name.view()))
                continue;
            for (const Variable& field : table.Field) {
                if (HasValue(field.Name.view()) && SameVariable(variable, field))
                    return true;
            }
        }
    }
    for (int i = first; i <= last; ++i) {
        if (FoundVarFunc(app, i, variable))
            return true;
    }
    return false;
}

bool UsedPath(Application& app, const Variable& pathRef, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (FoundPathFunc(app, i, pathRef))
            return true;
    }
    return false;
}

bool SaveFile(Application& app, EditorView& view, const std::string& path, bool whole, int first, int last,
              FileSystem& files)
{
    if (first < 0)
        return false;
    last = std::min(last, app.LineCount - 1);
    for (int i = first; i <= last; ++i) {
        if (FuncRecLen(app.Lines[i].FuncNo) == 0) // exactly the numbers without a function
            ProgramError("Illegal Function Number " + SignedText(app.Lines[i].FuncNo) + " in Global SaveFile.");
    }
    BusyGuard busy(view);
    FileHdrBuffer header = whole ? WholeHeader(app) : PartHeader(app, first, last);
    const std::vector<Byte> bytes = FileImage(app, header, first, last);

    std::unique_ptr<ReplacementFile> file;
    const bool written = RunFileStep(view, "Save", path, [&] { return files.Create(path, file); })
        && RunFileStep(view, "Save", path, [&] { return file->Write(bytes); })
        && RunFileStep(view, "Save", path, [&] { return file->Commit(); });
    file.reset();
    LoadLastSavedRecords(app, first, last);
    if (!written)
        return false;
    view.AddRecentFile(path);
    if (whole)
        app.Changed = false;
    return true;
}

} // namespace tolmar
