#pragma once
// What Open, Save and Insert share: running a file step with the Retry/Cancel answers,
// reading a whole file, and the messages about a file as a whole.
#include "appfile_format.h"
#include "editorview.h"
#include "fileerrors.h"
#include "filesystem.h"

#include <string>
#include <vector>

namespace tolmar {

// Runs one step of a file operation until it succeeds. A failure is shown under the
// operation's title; Retry runs the step again from its start. Returns false when the
// operation must end: the user gave up, or the error is one the messages do not name
// (it gets a plain box of its own).
template <class Step>
bool RunFileStep(EditorView& view, const std::string& operation, const std::string& path, Step&& step)
{
    for (;;) {
        const std::error_code error = step();
        if (!error)
            return true;
        view.SetBusy(false);
        const FileErrorAnswer answer = FileErrorMessage(view, operation, FileErrorCodeOf(error));
        if (answer == faNotMine)
            OtherFileErrorMessage(view, operation, path, error);
        if (answer != faRetry)
            return false;
    }
}

// Reads the file to open or insert whole (at most the longest application file). A
// missing or empty file gets "File ... doesn't exist."; read errors go through
// RunFileStep. Returns false when the operation ends.
bool ReadApplicationFile(EditorView& view, FileSystem& files, const std::string& operation,
                         const std::string& title, const std::string& path, FileBytes& bytes);

// The one "File Error" box for a damaged file.
void DamagedFileMessage(EditorView& view, const std::string& title, const ParsedFile& file);

// The "File Error" box for a file whose version is not accepted; `tail` is the second
// line, or empty for none.
void VersionMessage(EditorView& view, const std::string& title, std::span<const Byte> versionField,
                    const std::string& tail);

// Puts a parsed line into line slot `slot`: its FuncLine and its record's image; or its
// FuncLine only.
void StoreParsedHead(Application& app, int slot, const ParsedFile& file, std::size_t line);
void StoreParsedLine(Application& app, int slot, const ParsedFile& file, std::size_t line);

// After a read the working record of each function holds the last record of that
// function that was read, as it would after passing every record through it.
void LoadLastRecords(Application& app, const ParsedFile& file);

} // namespace tolmar
