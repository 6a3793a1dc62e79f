#pragma once
// The application file (".tlq", format "3.10"): save whole or in part, open with the
// upgrade of "3.09" and "3.08" files, and insert another file into the open application.
// The routines talk to the main window only through EditorView (caption, line list,
// menus, recent files, busy pointer, selection, message boxes) and never end the
// program because of a file's content: a damaged file is refused with one "File Error"
// box and the application in memory stays exactly as it was.
#include "application.h"
#include "editorview.h"
#include "filesystem.h"

#include <string>

namespace tolmar {

// Writes lines first..last (none when last < first) to path; the file's line count is
// the number of lines written. whole: the whole application with every declaration
// (File > Save, Save As); otherwise a part file (Save Part As) with only the variables and
// path variables those lines use, its list texts renumbered from 0000 and the compiled
// flag 0. The new file replaces an old one only when it was written whole; a failure is
// reported to the user and leaves the old file as it was. Returns whether the file was
// written. A whole save clears Changed; a part save leaves it. The written file is handed
// to AddRecentFile. first < 0 (Save Part As without a selected line) writes nothing.
bool SaveFile(Application& app, EditorView& view, const std::string& path, bool whole, int first, int last,
              FileSystem& files = OsFileSystem());

// Opens the file at path (title: its name, for the caption and the messages) in place of
// the application in memory. fileTitle and filePath are the editor's current ones; they
// become title and path when the file is read, and are left as they are on a refusal
// (already open, missing, unknown version, damaged, read error), as is everything else.
// On success the caption, line list and menus are refreshed and line 0 selected.
bool OpenFile(Application& app, EditorView& view, std::string& fileTitle, std::string& filePath,
              const std::string& title, const std::string& path, FileSystem& files = OsFileSystem());

// Inserts the lines of the "3.10" file at path before line position (-1 counts as 0,
// LineCount appends) and adds the declarations they bring that the application lacks.
// Conflicting declarations, exceeded limits (500 variables, 20 path variables a type,
// 50 tables, 9999 lines) and damaged files are refused with one box before anything
// changes. Returns whether the lines were inserted; then Changed is set, Compiled
// cleared, the list and menus refreshed and the first inserted line selected.
bool InsertFile(Application& app, EditorView& view, const std::string& title, const std::string& path,
                int position, FileSystem& files = OsFileSystem());

// Whether a part file of lines first..last needs the declared variable: a line uses it,
// or a field of a declared table is bound to it (a part file carries every table).
bool UsedVar(Application& app, const Variable& variable, int first, int last);

// Whether one of lines first..last uses the path variable pathRef: Type holds its path
// type code, Name its whole name field.
bool UsedPath(Application& app, const Variable& pathRef, int first, int last);

} // namespace tolmar
