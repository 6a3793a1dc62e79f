/*
 * Maps each function number to the variable kinds, path types and table it needs. It checks the
 * application's declarations against these and shows one warning per missing kind. GetFuncParm
 * clears ParmOK, runs every check that applies and only then calls CommandDialogs::ShowDialog.
 * ParmOK is never set true here; only what ShowDialog runs can set it. An unknown function number,
 * or one without a kind in DefinedVar or DefinedPath, is raised as a program error, which does not
 * return.
 */
#include "app/lineedit/dispatch.h"

#include "app/model/messages.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"

#include <algorithm>
#include <initializer_list>

namespace tolmar {
namespace {

bool In(int funcNo, std::initializer_list<int> numbers)
{
    // A linear search through the listed numbers.
    return std::find(numbers.begin(), numbers.end(), funcNo) != numbers.end();
}

[[noreturn]] void IllegalFunction(int funcNo, const char* routine)
{
    // The message names the function number and the routine that met it.
    ProgramError("Illegal Function Number " + SignedText(funcNo) + " in Global " + routine + ".");
}

// The variable kinds by function number: which data types count, and whether one of
// each of two types is needed.
struct VarKind {
    // Indexed by data type code, dtLong through dtString; true where a variable of that type
    // satisfies the function.
    bool counts[3];
    // When true, one Long and one String are both required instead of any single counted type.
    bool needBoth;
    const char* message;
};

const VarKind* VarKindOf(int funcNo)
{
    static const VarKind any{{true, true, true}, false, "Define a long, double or string variable before using this function."};
    static const VarKind longOrString{{true, false, true}, false, "Define a long or string variable before using this function."};
    static const VarKind longOnly{{true, false, false}, false, "Define a long variable before using this function."};
    static const VarKind stringOnly{{false, false, true}, false, "Define a string variable before using this function."};
    static const VarKind longAndString{{true, false, true}, true, "Define a long and string variable before using this function."};
    // The groups are tried in order and the first match wins. nullptr means the function uses no
    // variables.
    if (In(funcNo, {fnAssign, fnCalculate, fnCondition, fnGetKeys, fnSayNumber, fnVariableExport})) return &any;
    if (In(funcNo, {fnCallOut, fnGetDate, fnGetTime, fnWaitForCall, fnGetDayOfWeek, fnDialNumber})) return &longOrString;
    if (In(funcNo, {fnRandom, fnGetRecordNo, fnGetNoOfRecords, fnGetChannelNo, fnSoundFileCount, fnCTBusConnect, fnPrototype})) return &longOnly;
    if (In(funcNo, {fnRecordSound, fnSayFile, fnTrimString, fnCheckFile, fnDeleteFile, fnRun})) return &stringOnly;
    if (In(funcNo, {fnLenString, fnRightString, fnLeftString, fnInString})) return &longAndString;
    return nullptr;
}

// The path kinds: the run of path type codes of which one must be declared.
struct PathKind {
    // An inclusive run of path type codes; DefinedPath tries each code from firstType to lastType.
    Long firstType, lastType;
    const char* message;
};

const PathKind* PathKindOf(int funcNo)
{
    static const PathKind all{kPathTypeExport, kPathTypeGeneral, "Define a export, message, number, voice or general path variable before using this function."};
    static const PathKind allButGeneral{kPathTypeExport, kPathTypeVoice, "Define a export, message, number or voice path variable before using this function."};
    static const PathKind number{kPathTypeNumber, kPathTypeNumber, "Define a number path variable before using this function."};
    static const PathKind message{kPathTypeMessage, kPathTypeMessage, "Define a message path variable before using this function."};
    static const PathKind general{kPathTypeGeneral, kPathTypeGeneral, "Define a general path variable before using this function."};
    static const PathKind exportPath{kPathTypeExport, kPathTypeExport, "Define a export path variable before using this function."};
    static const PathKind voice{kPathTypeVoice, kPathTypeVoice, "Define a voice path variable before using this function."};
    // One function can appear both here and in VarKindOf or NeedsTable (for example fnCheckFile
    // and fnPrototype), and then each check applies.
    if (In(funcNo, {fnAssignPath, fnCheckPath, fnCheckFile, fnPrototype})) return &all;
    if (funcNo == fnDeleteFile) return &allButGeneral;
    if (funcNo == fnSayNumber) return &number;
    if (In(funcNo, {fnRecordSound, fnSayFile})) return &message;
    if (funcNo == fnRun) return &general;
    if (funcNo == fnVariableExport) return &exportPath;
    if (funcNo == fnVoice) return &voice;
    return nullptr;
}

bool NeedsTable(int funcNo)
{
    // Every function numbered from fnConnectTable to fnUpdateRecord inclusive needs a table, plus
    // the four listed.
    return (funcNo >= fnConnectTable && funcNo <= fnUpdateRecord)
        || In(funcNo, {fnGetRecordNo, fnGetNoOfRecords, fnEmptyTable, fnPrototype});
}

void Warn(MessageSink& messages, const char* text, const char* title)
{
    messages.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace

bool DefinedVar(const Application& app, MessageSink& messages, bool showMessage, int funcNo)
{
    const VarKind* kind = VarKindOf(funcNo);
    if (!kind)
        IllegalFunction(funcNo, "DefinedVar");
    bool found[3] = {false, false, false};
    // Unnamed slots and types outside dtLong..dtString are skipped.
    for (const Variable& v : app.PrgHdr_Variable)
        if (!v.Name.isEmpty() && v.Type >= dtLong && v.Type <= dtString && kind->counts[v.Type])
            found[v.Type] = true;
    // For fnLenString with only a Long declared, found is {true, false, false}, so defined is
    // false and the message shows.
    const bool defined = kind->needBoth ? found[dtLong] && found[dtString] : found[0] || found[1] || found[2];
    if (!defined && showMessage)
        Warn(messages, kind->message, "Variable Define Error");
    return defined;
}

bool DefinedPath(const Application& app, MessageSink& messages, bool showMessage, int funcNo)
{
    const PathKind* kind = PathKindOf(funcNo);
    if (!kind)
        IllegalFunction(funcNo, "DefinedPath");
    bool defined = false;
    // Only slot 0 of each path type is looked at. Once a name is found, || stops further PathVar
    // calls.
    for (Long t = kind->firstType; t <= kind->lastType; ++t)
        defined = defined || !app.PathVar(PathTypeIndex(t), 0).Name.isEmpty();
    if (!defined && showMessage)
        Warn(messages, kind->message, "Path Variable Define Error");
    return defined;
}

bool DefinedDBTable(const Application& app, MessageSink& messages)
{
    // A single table with a non-empty name is enough.
    const bool defined = std::any_of(app.PrgHdr_DBTable.begin(), app.PrgHdr_DBTable.end(),
                                     [](const DBTable& t) { return !t.Name.isEmpty(); });
    if (!defined)
        Warn(messages, "Define a Database table name before using this function.", "Database table name Define Error");
    return defined;
}

void GetFuncParm(EditorState& state, MessageSink& messages, CommandDialogs& dialogs, int funcNo)
{
    state.ParmOK = false;
    if (!IsFunctionNumber(funcNo))
        IllegalFunction(funcNo, "GetFuncParm");
    // Every check runs, so the user learns in one go everything that is missing.
    const Application& app = state.app;
    bool ok = true;
    if (NeedsTable(funcNo))
        ok = DefinedDBTable(app, messages) && ok;
    // fnWaitForCall is left out of the variable check here, although VarKindOf still answers for
    // it when DefinedVar is called directly.
    if (funcNo != fnWaitForCall && VarKindOf(funcNo))
        ok = DefinedVar(app, messages, true, funcNo) && ok;
    if (PathKindOf(funcNo))
        ok = DefinedPath(app, messages, true, funcNo) && ok;
    if (ok)
        dialogs.ShowDialog(funcNo);
}

} // namespace tolmar
