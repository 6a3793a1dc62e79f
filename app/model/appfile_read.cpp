// Open: the file is read and checked whole, then replaces the application in one step.
#include "appfile.h"
#include "appfile_shared.h"

#include <algorithm>

namespace tolmar {
namespace {

// Versions whose applications exist but must be ported by hand before this editor reads them.
constexpr const char* kPortableVersions[] = {
    "3.07", "3.06", "3.05", "3.04", "3.03", "3.02", "3.01", "3.00", "2.05", "2.04",
    "2.03", "2.02", "2.01", "2.00", "1.13", "1.12", "1.11", "1.10", "1.09", "1.08",
    "1.07", "1.06", "1.05", "1.04", "1.03", "1.02", "1.01", "1.00",
};

std::string PortingAdvice(const std::string& version)
{
    const bool old = std::any_of(std::begin(kPortableVersions), std::end(kPortableVersions),
                                 [&](const char* v) { return version == v; });
    return old ? "The Voice/Response Application must be manually ported to version: 3.08.xx or newer" : "";
}

void TakeOver(Application& app, ParsedFile& file)
{
    const FileHdrBuffer& h = file.header;
    app.PrgHdr_Variable = h.Variables;
    app.PrgHdr_PathVariable = h.PathVariables;
    app.PrgHdr_DBTable = h.Tables;
    // Only a current file that lost no lines keeps the compiled state it was saved with.
    app.Compiled = file.version == tlq::Version::Current && file.dropped == 0 && h.Compiled != 0;
    app.LineCount = static_cast<int>(file.LineCount());
    const std::size_t count = file.LineCount();
    for (std::size_t i = 0; i < count; ++i)
        StoreParsedHead(app, static_cast<int>(i), file, i);
    LoadLastRecords(app, file);
    // The parameter buffers and the line list read the file's records and texts where
    // they lie. Lines behind a dropped one moved up; their texts get their new numbers
    // once all are in the list. Moving the bytes keeps them where they are, so the
    // parsed file's views stay valid.
    const auto bytes = std::make_shared<const FileBytes>(std::move(file.bytes));
    app.FuncParmBuffer.TakeRecords(bytes, count, [&](std::size_t i) { return file.records[i]; });
    app.ListItems.Adopt(bytes);
    app.ListItems.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view text = file.StoredListText(i);
        app.ListItems.PushStored(reinterpret_cast<const Byte*>(text.data()), text.size());
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (file.Moved(i))
            app.ListItems.Set(i, RenumberedListText(app.ListItems[i], int(i)));
    }
    app.FormatVersion = FixedText<5>::of(kFormatVersion);
    app.Changed = false;
}

} // namespace

bool OpenFile(Application& app, EditorView& view, std::string& fileTitle, std::string& filePath,
              const std::string& title, const std::string& path, FileSystem& files)
{
    BusyGuard busy(view);
    if (title == fileTitle) {
        view.ShowMessage("File " + title + " is already open.", "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    FileBytes bytes;
    if (!ReadApplicationFile(view, files, "Open", title, path, bytes))
        return false;

    const auto versionField = std::span<const Byte>(bytes).first(std::min(bytes.size(), tlq::kVersionSize));
    if (bytes.size() >= tlq::kVersionSize && tlq::VersionOf(versionField) == tlq::Version::Other) {
        VersionMessage(view, title, versionField, PortingAdvice(tlq::VersionText(versionField)));
        return false;
    }
    ParsedFile file = ParseApplicationFile(std::move(bytes), app, true);
    if (file.damage != Damage::None) {
        DamagedFileMessage(view, title, file);
        return false;
    }
    if (file.dropped > 0)
        view.ShowMessage("The WHERE Clause Database function is remove because it is discontinued.",
                         "Function Discontinued", MsgButtons::Ok, MsgIcon::None);

    TakeOver(app, file);
    fileTitle = title;
    filePath = path;
    view.SetCaption(title);
    view.LinesChanged();
    view.MenusChanged();
    if (app.LineCount > 0)
        view.SelectLine(0);
    return true;
}

} // namespace tolmar
