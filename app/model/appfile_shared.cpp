/*
 * Loads an application file and takes a parsed one into the Application. ReadApplicationFile sizes
 * the file and then reads it, each step through RunFileStep, so a disk error offers Retry or ends
 * the operation. DamagedFileMessage and VersionMessage build the one "File Error" box for a file
 * that cannot be taken. StoreParsedHead, StoreParsedLine and LoadLastRecords copy a ParsedFile's
 * line heads, record images and last record per function into the Application.
 */
#include "appfile_shared.h"


#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <string>

namespace tolmar {

bool ReadApplicationFile(EditorView& view, FileSystem& files, const std::string& operation,
                         const std::string& title, const std::string& path, FileBytes& bytes)
{
    // Both the missing case and an empty read end here; it returns false so the caller can return
    // its result directly.
    const auto doesNotExist = [&] {
        view.ShowMessage("File " + title + " doesn't exist.", "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    };
    std::uintmax_t size = 0;
    bool missing = false;
    // A missing file or a non-folder path part is turned into success with `missing` set, so
    // RunFileStep shows no "Path do not exist." box for ENOENT or ENOTDIR, and the caller shows
    // "doesn't exist" instead.
    const bool sized = RunFileStep(view, operation, path, [&] {
        const std::error_code error = files.Size(path, size);
        missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        return missing ? std::error_code{} : error;
    });
    if (!sized)
        return false;
    // A file of zero bytes counts as missing.
    if (missing || size == 0)
        return doesNotExist();
    // The read is capped at tlq::kMaxFileSize bytes, and a Retry reads again from the start.
    if (!RunFileStep(view, operation, path, [&] { return files.Read(path, tlq::kMaxFileSize, bytes); }))
        return false;
    // The read can come back empty after a nonzero Size when the file shrank between the two
    // steps, since Read shortens the buffer to what it got.
    return bytes.empty() ? doesNotExist() : true;
}

void DamagedFileMessage(EditorView& view, const std::string& title, const ParsedFile& file)
{
    const std::string where = file.damageLine >= 0 ? "Line " + std::to_string(file.damageLine) : "The header";
    std::string reason;
    switch (file.damage) {
    case Damage::TooShort:
        reason = "The file ends before its last line is complete.";
        break;
    case Damage::LineCount:
        reason = "Its line count " + std::to_string(file.damageValue) + " is outside 0 to 10001.";
        break;
    case Damage::UnknownFunction:
        reason = where + " has the function number " + std::to_string(file.damageValue) + ", which names no function.";
        break;
    case Damage::TextWithoutNul:
        reason = where + " has a text field without its terminating null character.";
        break;
    case Damage::DataType:
        reason = "A declared variable has an unknown data type.";
        break;
    case Damage::None:
        return;
    }
    view.ShowMessage("File " + title + " is damaged and cannot be read.\r" + reason, "File Error", MsgButtons::Ok,
                     MsgIcon::Exclamation);
}

void VersionMessage(EditorView& view, const std::string& title, std::span<const Byte> versionField,
                    const std::string& tail)
{
    std::string text = "File " + title + " has TLQ file format version: " + tlq::VersionText(versionField);
    if (!tail.empty())
        text += "\r" + tail;
    view.ShowMessage(text, "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
}

// Both branches fill app.Lines[slot] from the kLineSize bytes at file.lines[line]. The plain copy
// is chosen at compile time only where the in-memory FuncLine matches the file's layout.
void StoreParsedHead(Application& app, int slot, const ParsedFile& file, std::size_t line)
{
    // A line head's image is its layout in memory (two texts around a little-endian
    // Integer), so it is copied whole rather than field by field.
    if constexpr (std::endian::native == std::endian::little && offsetof(FuncLine, FuncNo) == 16
                  && offsetof(FuncLine, FuncName) == 18 && std::is_trivially_copyable_v<FuncLine>)
        std::memcpy(static_cast<void*>(&app.Lines[slot]), file.lines[line], tlq::kLineSize);
    else
        ReadImage(app.Lines[slot], file.lines[line]);
}

void StoreParsedLine(Application& app, int slot, const ParsedFile& file, std::size_t line)
{
    StoreParsedHead(app, slot, file, line);
    const std::span<const Byte> record = file.records[line];
    // The slot's buffer must hold at least record.size() bytes.
    std::memcpy(app.FuncParmBuffer[slot].data(), record.data(), record.size());
}

// A function whose lastLine is negative has no line in the file and keeps its working record. When
// lastLine[5] is 7, Working[5] is decoded from records[7].
void LoadLastRecords(Application& app, const ParsedFile& file)
{
    for (int f = 0; f < kFuncCount; ++f) {
        if (file.lastLine[f] >= 0)
            ReadImage(app.Working[f], file.records[file.lastLine[f]].data());
    }
}

} // namespace tolmar
