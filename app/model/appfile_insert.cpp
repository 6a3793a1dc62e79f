// Insert: another "3.10" file's lines go in before a line of the open application, with
// the declarations they bring. Every check runs on the whole file before anything changes.
#include "appfile.h"
#include "appfile_shared.h"
#include "nametables.h"
#include "programerror.h"

#include <algorithm>

namespace tolmar {
namespace {

// A variable slot counts as declared when its type is not dtEmpty; empty slots are skipped by
// every check and by the merge.
bool Declared(const Variable& v) { return v.Type != dtEmpty; }
// A path variable conflicts only when it has a folder; the count and the merge go by its name
// (HasName), so an entry with a name but no folder still takes a slot.
bool HasFolder(const PathVariable& p) { return !p.Path.isEmpty(); }
bool HasName(const PathVariable& p) { return !p.Name.isEmpty(); }
bool Declared(const DBTable& t) { return !t.Name.isEmpty(); }

// Gives the data type's name from the name table, or the number in SignedText form when the type
// lies outside the table, with trailing blanks cut.
std::string TypeName(Long type)
{
    const auto& names = Names().DataTypeName;
    std::string name = type >= 0 && type < Long(names.size()) ? names[type] : SignedText(type);
    // An all-blank name makes find_last_not_of return npos, and npos + 1 wraps to 0, so the whole
    // text is erased and the result is empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Checks a parsed file's header against the open application without changing either. It shows at
// most one message box, for the first finding.
class InsertChecks {
public:
    InsertChecks(const Application& app, const FileHdrBuffer& file, EditorView& view)
        : app_(app), file_(file), view_(view)
    {
    }

    // The first finding gets its box; true when the file may be merged.
    bool Pass(int insertedLines)
    {
        // The checks short-circuit in this order, so a variable conflict hides any path, table or
        // line finding that comes after it.
        return Variables() && PathVariables() && Tables() && Lines(insertedLines);
    }

private:
    // Returns false so that each check can hand its result straight back as `return Refuse(...)`.
    bool Refuse(const std::string& text, const std::string& title)
    {
        view_.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }

    // Searches the declared application variables by name; returns nullptr when the name is
    // unknown.
    const Variable* AppVariable(const FixedText<28>& name) const
    {
        for (const Variable& v : app_.PrgHdr_Variable) {
            if (Declared(v) && v.Name == name)
                return &v;
        }
        return nullptr;
    }

    // Refuses a name declared in both with different types. It then requires the application's
    // declared count plus the file's new names to fit. For example, 498 declared plus 3 from the
    // file, one already known, gives 500, which fits 500 slots.
    bool Variables()
    {
        for (const Variable& f : file_.Variables) {
            if (!Declared(f))
                continue;
            for (const Variable& a : app_.PrgHdr_Variable) {
                if (Declared(a) && a.Name == f.Name && a.Type != f.Type)
                    return Refuse("Variable " + f.Name.value() + " is defined as " + TypeName(a.Type) + " and "
                                      + TypeName(f.Type) + " respectively.",
                                  "Variable Error");
            }
        }
        const auto declared = std::count_if(app_.PrgHdr_Variable.begin(), app_.PrgHdr_Variable.end(),
                                            [](const Variable& v) { return Declared(v); });
        const auto added = std::count_if(file_.Variables.begin(), file_.Variables.end(),
                                         [&](const Variable& v) { return Declared(v) && !AppVariable(v.Name); });
        if (declared + added > kMaxVariables)
            return Refuse("Exceeded maximum number of allowed variables, which are" + SignedText(kMaxVariables) + ".",
                          "Variable Error");
        return true;
    }

    bool PathVariables()
    {
        for (int t = 0; t < kPathTypes; ++t) {
            for (int s = 0; s < kPathSlots; ++s) {
                // The file stores path entries with the type varying fastest: type t, slot s sits
                // at t + kPathTypes * s.
                const PathVariable& f = file_.PathVariables[t + kPathTypes * s];
                if (!HasFolder(f))
                    continue;
                for (int j = 0; j < kPathSlots; ++j) {
                    const PathVariable& a = app_.PathVar(t, j);
                    // Only a same-named entry in any slot of the same type with a different folder
                    // is a conflict; the slot positions need not match.
                    if (HasFolder(a) && a.Name == f.Name && a.Path != f.Path)
                        return Refuse("Path variable " + f.Name.value() + " is defined as " + a.Path.value() + " and "
                                          + f.Path.value() + " respectively.",
                                      "Path Variable Error");
                }
            }
        }
        // The limit holds per type: the application's named slots plus the file's names not yet
        // known for that type must not exceed kPathSlots.
        for (int t = 0; t < kPathTypes; ++t) {
            int n = 0;
            for (int s = 0; s < kPathSlots; ++s)
                n += HasName(app_.PathVar(t, s));
            for (int s = 0; s < kPathSlots; ++s) {
                const PathVariable& f = file_.PathVariables[t + kPathTypes * s];
                n += HasName(f) && AppPathSlot(app_, t, f.Name) < 0;
            }
            if (n > kPathSlots)
                return Refuse("Exceeded maximum number of allowed path variables, which are" + SignedText(kPathSlots)
                                  + ".",
                              "Variable Error");
        }
        return true;
    }

    // A table known to both must name the same variable in every field; the message counts fields
    // from 1.
    bool Tables()
    {
        for (const DBTable& f : file_.Tables) {
            if (!Declared(f))
                continue;
            for (const DBTable& a : app_.PrgHdr_DBTable) {
                if (!Declared(a) || a.Name != f.Name)
                    continue;
                for (int field = 0; field < kTableFields; ++field) {
                    if (a.Field[field].Name != f.Field[field].Name)
                        return Refuse("Database table " + f.Name.value() + " have different variables defined in field"
                                          + SignedText(field + 1),
                                      "Database Table Error");
                }
            }
        }
        const auto declared = std::count_if(app_.PrgHdr_DBTable.begin(), app_.PrgHdr_DBTable.end(),
                                            [](const DBTable& t) { return Declared(t); });
        const auto added = std::count_if(file_.Tables.begin(), file_.Tables.end(),
                                         [&](const DBTable& t) { return Declared(t) && AppTable(app_, t.Name) < 0; });
        if (declared + added > kMaxTables)
            return Refuse("Exceeded maximum number of allowed database tables, which are" + SignedText(kMaxTables) + ".",
                          "Database Table Error");
        return true;
    }

    bool Lines(int insertedLines)
    {
        // The line limit is checked here, so InsertLines can shift lines by the inserted count
        // without running past kMaxLines.
        if (app_.LineCount + insertedLines > kMaxLines)
            return Refuse("Exceeded maximum number of allowed lines, which are" + SignedText(kMaxLines) + ".",
                          "File Error");
        return true;
    }

public:
    // Public and static so that MergeDeclarations finds slots with the same lookup the checks
    // used; returns the slot, or -1.
    static int AppPathSlot(const Application& app, int type, const FixedText<28>& name)
    {
        for (int s = 0; s < kPathSlots; ++s) {
            if (HasName(app.PathVar(type, s)) && app.PathVar(type, s).Name == name)
                return s;
        }
        return -1;
    }

    static int AppTable(const Application& app, const FixedText<16>& name)
    {
        for (int i = 0; i < kMaxTables; ++i) {
            if (Declared(app.PrgHdr_DBTable[i]) && app.PrgHdr_DBTable[i].Name == name)
                return i;
        }
        return -1;
    }

private:
    const Application& app_;
    const FileHdrBuffer& file_;
    EditorView& view_;
};

// Runs only after Pass. A name the application already declares keeps the application's entry.
// Each new one goes into the first free slot of its kind (for path variables, of its type).
void MergeDeclarations(Application& app, const FileHdrBuffer& file)
{
    for (const Variable& f : file.Variables) {
        if (!Declared(f))
            continue;
        const bool known = std::any_of(app.PrgHdr_Variable.begin(), app.PrgHdr_Variable.end(),
                                       [&](const Variable& a) { return Declared(a) && a.Name == f.Name; });
        if (known)
            continue;
        const auto free = std::find_if(app.PrgHdr_Variable.begin(), app.PrgHdr_Variable.end(),
                                       [](const Variable& a) { return !Declared(a); });
        if (free != app.PrgHdr_Variable.end())
            *free = f;
    }
    for (int t = 0; t < kPathTypes; ++t) {
        for (int s = 0; s < kPathSlots; ++s) {
            const PathVariable& f = file.PathVariables[t + kPathTypes * s];
            if (!HasName(f) || InsertChecks::AppPathSlot(app, t, f.Name) >= 0)
                continue;
            for (int j = 0; j < kPathSlots; ++j) {
                if (!HasName(app.PathVar(t, j))) {
                    app.PathVar(t, j) = f;
                    break;
                }
            }
        }
    }
    for (const DBTable& f : file.Tables) {
        if (!Declared(f) || InsertChecks::AppTable(app, f.Name) >= 0)
            continue;
        const auto free = std::find_if(app.PrgHdr_DBTable.begin(), app.PrgHdr_DBTable.end(),
                                       [](const DBTable& a) { return !Declared(a); });
        if (free != app.PrgHdr_DBTable.end())
            *free = f;
    }
}

// Expects position in 0..LineCount and room for the new lines, both ensured by InsertFile.
void InsertLines(Application& app, const ParsedFile& file, int position)
{
    const int inserted = static_cast<int>(file.LineCount());
    // Move the lines behind the position down, the last one first.
    for (int j = app.LineCount - 1; j >= position; --j) {
        app.Lines[j + inserted] = app.Lines[j];
        CopyFuncParm(app, j + inserted, j, app.Lines[j].FuncNo);
    }
    for (int k = 0; k < inserted; ++k)
        StoreParsedLine(app, position + k, file, static_cast<std::size_t>(k));
    LoadLastRecords(app, file);
    app.LineCount += inserted;

    ListTexts& items = app.ListItems;
    // The list may hold fewer texts than position, so it is grown first so that the insertion
    // point exists.
    items.resize(std::max<std::size_t>(items.size(), std::size_t(position)));
    items.InsertEmpty(std::size_t(position), std::size_t(inserted));
    for (int k = 0; k < inserted; ++k)
        items.Set(std::size_t(position + k), RenumberedListText(file.StoredListText(std::size_t(k)), position + k));
    // Every line behind the insert moved down by the inserted count, so its text is renumbered;
    // Set is called only where the text actually changes.
    for (int k = position + inserted; k < int(items.size()); ++k) {
        const std::string text = RenumberedListText(items[std::size_t(k)], k);
        if (text != items[std::size_t(k)])
            items.Set(std::size_t(k), text);
    }
}

} // namespace

bool InsertFile(Application& app, EditorView& view, const std::string& title, const std::string& path, int position,
                FileSystem& files)
{
    BusyGuard busy(view);
    // No current line (an application without lines) inserts at the start.
    position = std::clamp(position, 0, app.LineCount);
    FileBytes bytes;
    if (!ReadApplicationFile(view, files, "Insert", title, path, bytes))
        return false;

    // The span is cut to the bytes present, so a file shorter than 5 bytes gets a shorter version
    // field rather than a read past its end.
    const auto versionField = std::span<const Byte>(bytes).first(std::min(bytes.size(), tlq::kVersionSize));
    // Unlike Open, "3.09" and "3.08" files are refused as well; Insert does not convert older
    // layouts.
    if (tlq::VersionOf(versionField) != tlq::Version::Current) {
        VersionMessage(view, title, versionField,
                       std::string("You can only insert a TLQ file format with version: ") + kFormatVersion);
        return false;
    }
    // false makes discontinued function 35 lines count as damage instead of being dropped.
    ParsedFile file = ParseApplicationFile(std::move(bytes), app, false);
    if (file.damage != Damage::None) {
        DamagedFileMessage(view, title, file);
        return false;
    }
    // All checks finish before the merge, so a refused file leaves the application unchanged.
    if (!InsertChecks(app, file.header, view).Pass(static_cast<int>(file.LineCount())))
        return false;

    MergeDeclarations(app, file.header);
    InsertLines(app, file, position);
    app.Changed = true;
    // Inserted lines have not been compiled, so the application must be compiled again.
    app.Compiled = false;
    view.LinesChanged();
    view.MenusChanged();
    // With an empty file inserted at the end, position equals LineCount and no line is selected.
    if (position < app.LineCount)
        view.SelectLine(position);
    return true;
}

} // namespace tolmar
