#pragma once
// The list fillers of the command dialogs and the readers that turn a choice back into
// a record value. Every dialog fills its combos with these on load and reads them on OK:
//
//   variable operand   GetListBoxVar (declared variables of the wanted data types, the
//                      stored one selected, a typed constant shown as text);
//                      AssignListBoxVar on OK (declared variable, or typed constant of a
//                      data type: "007" -> 7, "1.50" -> 1.5, "1.5" refused for a Long);
//                      GetListboxVarNo (the declaration slot of the chosen name).
//   goto label         GetListBoxLabel (the labels the lines bear); ReadLabel on OK.
//   path type/variable GetListBoxPath + GetPathTypeNo, GetListBoxPathVar +
//                      GetListBoxPathVarNo; the PathPair of dialogframe.h keeps them in step.
//   table              GetListBoxDBTable, ReadDBTable; number ranges GetListBoxNumber;
//                      the entries of a name table GetListBoxNames.
//   operators          GetArithmeticOpr, GetRelationalOpr (position = code, except "&").
//   files              SetFileListPath (the files of a path variable's folder).
//   list text          AppendLabelParm (a label tag such as " E=" and the label).
//
// A reader that returns false has refused the control's content: the dialog beeps and
// puts the focus there (CommandDialog::Refuse). Impossible arguments are internal errors.
#include "app/lineedit/controls.h"
#include "app/model/records.h"

#include <string>
#include <vector>

namespace tolmar {

struct Application;
class MessageSink;

// ---- Variables and labels ----
void GetListBoxVar(const Application& app, bool showLong, bool showDouble, bool showString,
                   ComboBox& combo, const Variable& value);
// dataType -1: a declared variable only (refused while nothing is selected); 0, 1, 2: a
// declared variable or a typed constant of that data type.
bool AssignListBoxVar(const Application& app, const ComboBox& combo, Long dataType, Variable& value);
int GetListboxVarNo(const Application& app, const ComboBox& combo);

void GetListBoxLabel(const Application& app, ComboBox& combo, const FixedText<16>& label);
// The combo's text without leading and trailing blanks into a label field; false when it
// does not fit (more than 15 characters) or holds a control character.
bool ReadLabel(const ComboBox& combo, FixedText<16>& label);
// A required label given as blanks only counts as missing: true, and the box is emptied
// so the user sees where the label belongs.
bool RequiredLabelMissing(ComboBox& combo);
std::string AppendLabelParm(const std::string& text, const std::string& prefix, const FixedText<16>& label);

// ---- Path types, path variables, tables, numbers ----
void GetListBoxPath(const Application& app, ComboBox& combo, Long firstType, Long pathType);
Long GetPathTypeNo(const ComboBox& combo);
void GetListBoxPathVar(const Application& app, ComboBox& combo, Long pathType, const FixedText<28>& name);
int GetListBoxPathVarNo(const Application& app, const ComboBox& combo, Long pathType);
// The declared name of the path variable chosen in `combo` (of path type `pathType`),
// copied so it is stored exactly as declared; false while nothing is chosen, which only a
// list without entries can leave.
bool ReadPathVar(const Application& app, const ComboBox& combo, Long pathType, FixedText<28>& name);
void GetListBoxDBTable(const Application& app, ComboBox& combo, const FixedText<16>& tableName);
// The chosen table's name; false while the list has nothing selected (no table declared).
bool ReadDBTable(const ComboBox& combo, FixedText<16>& tableName);
void GetListBoxNumber(ComboBox& combo, Long first, Long steps, Long step, Long value);
// The entries of a name table (nametables.h) in table order, `trimmed` without their
// padding, with entry `index` selected; an index past the table (only a damaged file
// holds one) selects the first, so OK never writes or lists a value the table lacks.
void GetListBoxNames(ComboBox& combo, const std::vector<std::string>& names, Long index, bool trimmed);

// A file list box: the files of one folder that match its pattern ("*.*", "*.wav;*.vox").
struct FileListBox : ListBox {
    std::string path;
    std::string pattern = "*.*";
};
// Shows the folder of the named path variable and selects the stored file (else the
// first). Returns 0, or the error code of a folder that does not exist (76) for the
// caller's PathErrorMessage; an undefined path variable shows its message and returns 0
// with the list as it was.
int SetFileListPath(const Application& app, MessageSink& messages, FileListBox& files, Long pathType,
                    const FixedText<28>& pathVarName, std::string_view fileName);
// Shows the files of `folder` that match the list's pattern, `fileName` selected (else the
// first); returns 0, or 76 for a folder that does not exist (the list then stays as it was).
int SetFileListFolder(FileListBox& files, const std::string& folder, std::string_view fileName);

// ---- Operators ----
void GetArithmeticOpr(ComboBox& combo, Long dataType, Long op);
void GetRelationalOpr(ComboBox& combo, Long dataType, Long op);

} // namespace tolmar
