/*
 * Builds the whole listing as lines and joins them into file text. MakeListing fixes the order:
 * header, declared variables, database tables, paths, then each script line's head followed by its
 * parameter block. Listing the code loads every line's record into the working records, so app
 * changes as it is listed. ListingFileName gives the name of the text file.
 */
#include "listingtext.h"

#include "listingblocks.h"
#include "listingformat.h"

#include "app/model/nametables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace tolmar::listing {
namespace {

bool EndsWithTxt(const std::string& path)
{
    // Reads the last three characters, so the caller must ensure the path has at least three.
    const std::string tail = path.substr(path.size() - 3);
    // The path's characters are upper-cased before the comparison, so "txt" matches as well.
    return std::equal(tail.begin(), tail.end(), "TXT", [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

std::string Padded(std::string text, std::size_t width)
{
    // Only pads; a longer text stays whole.
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

// The width of a declaration section's name column: its longest name.
template <class NameAt>
std::size_t LongestName(int count, NameAt nameAt)
{
    // Unset names are skipped so they don't widen the column; with none set the width is 0.
    std::size_t width = 0;
    for (int k = 0; k < count; ++k) {
        if (IsSet(nameAt(k)))
            width = std::max(width, FieldText(nameAt(k)).size());
    }
    return width;
}

void AppendHeader(const Application& app, const std::string& filePath, const std::string& dateTime,
                  std::vector<std::string>& out)
{
    const std::string version = FieldText(app.FormatVersion);
    // The version text is used twice, once followed by ".00".
    const std::string gap(11, ' ');
    out.push_back("Date/Time: " + dateTime);
    out.push_back("File Name: " + filePath);
    out.push_back("Compiled : " + std::string(app.Compiled ? "Yes" : "No ") + gap + "Tolmar V" + version + ".00" + gap
                  + "TLQ File Format V" + version);
    out.emplace_back();
}

// Each section is there when its first entry is set: the Define dialogs fill the tables
// from their first entry on.
void AppendVariables(const Application& app, std::vector<std::string>& out)
{
    if (!IsSet(app.PrgHdr_Variable[0].Name))
        return;
    out.emplace_back("Declared Variables:");
    out.emplace_back();
    // The name column is as wide as the longest declared name, so every " As " lines up.
    const std::size_t width = LongestName(kMaxVariables, [&](int k) -> const auto& { return app.PrgHdr_Variable[k].Name; });
    for (const Variable& v : app.PrgHdr_Variable) {
        if (IsSet(v.Name))
            out.push_back(Padded(FieldText(v.Name), width) + " As " + ValueName(Names().DataTypeName, v.Type));
    }
}

void AppendTables(const Application& app, std::vector<std::string>& out)
{
    if (!IsSet(app.PrgHdr_DBTable[0].Name))
        return;
    out.emplace_back();
    out.emplace_back("Declared Database Tables:");
    for (const DBTable& table : app.PrgHdr_DBTable) {
        if (!IsSet(table.Name))
            continue;
        out.emplace_back();
        out.push_back("Database table name = " + FieldText(table.Name));
        for (std::size_t f = 0; f < table.Field.size(); ++f) {
            const Variable& v = table.Field[f];
            if (IsSet(v.Name)) {
                char number[8];
                // Fields are numbered by position from 001, so an unset field leaves a gap in the
                // numbering.
                std::snprintf(number, sizeof number, "%03zu", f + 1);
                out.push_back("Variable(" + std::string(number) + ") = " + FieldText(v.Name) + " As "
                              + ValueName(Names().DataTypeName, v.Type));
            }
        }
    }
}

void AppendPaths(const Application& app, std::vector<std::string>& out)
{
    for (int type = 0; type < kPathTypes; ++type) {
        if (!IsSet(app.PathVar(type, 0).Name))
            continue;
        out.emplace_back();
        // Path type codes start at kPathTypeExport, so the loop index maps to code kPathTypeExport
        // + type.
        out.push_back("Declared " + PathTypeText(kPathTypeExport + type) + " Paths:");
        out.emplace_back();
        const std::size_t width = LongestName(kPathSlots, [&](int s) -> const auto& { return app.PathVar(type, s).Name; });
        for (int slot = 0; slot < kPathSlots; ++slot) {
            const PathVariable& p = app.PathVar(type, slot);
            if (IsSet(p.Name))
                out.push_back(Padded(FieldText(p.Name), width) + " = " + FieldText(p.Path));
        }
    }
}

void AppendCode(Application& app, std::vector<std::string>& out)
{
    out.emplace_back();
    out.emplace_back("Voice/Response Application Code:");
    out.emplace_back();
    for (int i = 0; i < app.LineCount; ++i) {
        out.push_back(LineHead(app, i));
        // Loads each line into its function's working record; after the loop, those records hold
        // the last listed line of each function.
        AppendParameterBlock(app, i, out);
    }
}

} // namespace

std::string ListingFileName(const std::string& filePath)
{
    // Too short to hold an extension, so there is no listing name.
    if (filePath.size() < 3)
        return {};
    // "X.ABC" becomes "X.TXT" and "X.TXT" becomes "X.TXT.TXT", so the result never equals the
    // input; the dot is not checked.
    if (EndsWithTxt(filePath))
        return filePath + ".TXT";
    return filePath.substr(0, filePath.size() - 3) + "TXT";
}

std::string LineHead(const Application& app, int line)
{
    const FuncLine& l = app.Lines[line];
    // The raw fields keep their full width, so every line head has the same length and the
    // parameter lines align under it.
    return LineNumberText(line) + "  " + NullToSpace(l.Label.view()) + "  " + NullToSpace(l.FuncName.view()) + "  ";
}

std::vector<std::string> MakeListing(Application& app, const std::string& filePath, const std::string& dateTime)
{
    std::vector<std::string> out;
    // Only a size guess; the vector grows as needed.
    out.reserve(64 + static_cast<std::size_t>(app.LineCount) * 6);
    AppendHeader(app, filePath, dateTime, out);
    AppendVariables(app, out);
    AppendTables(app, out);
    AppendPaths(app, out);
    AppendCode(app, out);
    return out;
}

std::string ListingFileText(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    // Exact size: each line plus two for CRLF, which follows every line, the last included.
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace tolmar::listing
