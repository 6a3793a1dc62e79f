#pragma once
// The parameter records by function number: one initial and one working instance for
// each of the 52 function numbers, the record-length table, and the moves of images
// between records and the lines' 1024-byte parameter buffers.
#include "funcnumbers.h"
#include "image.h"
#include "records.h"

#include <array>
#include <utility>
#include <variant>

namespace tolmar {

struct Application;

constexpr std::size_t kParmBufferSize = 1024;

using AnyParm = std::variant<std::monostate,
    AssignParm,
    AssignPathParm,
    CalculateParm,
    ConditionParm,
    DelayParm,
    CallOutParm,
    ChoiceVarParm,
    GetKeysParm,
    GosubParm,
    LabelRef,
    RandomParm,
    RecordSoundParm,
    RemarkParm,
    ReturnParm,
    RSwitchParm,
    SayNumberParm,
    VarExpParm,
    VoiceParm,
    WaitForCallParm,
    WaitForKeyParm,
    SayFileParm,
    DBConnectParm,
    DBTableParm,
    DBWhereParm,
    DBMoveParm,
    DialNumberParm,
    DBCountParm,
    ChannelNoParm,
    HookParm,
    TrimStrParm,
    LenStrParm,
    SubStrParm,
    CheckPathParm,
    FileCheckParm,
    RunParm,
    CTBusParm,
    PrototypeParm>;

// The record type of every function number: the one place that says which record a
// function's lines hold. Numbers that name no function (22, 23, 35, 42) have none.
template <int FuncNo> struct FuncRecord { using type = std::monostate; };
template <> struct FuncRecord<fnAssign> { using type = AssignParm; };
template <> struct FuncRecord<fnAssignPath> { using type = AssignPathParm; };
template <> struct FuncRecord<fnCalculate> { using type = CalculateParm; };
template <> struct FuncRecord<fnCondition> { using type = ConditionParm; };
template <> struct FuncRecord<fnDelay> { using type = DelayParm; };
template <> struct FuncRecord<fnCallOut> { using type = CallOutParm; };
template <> struct FuncRecord<fnGetDate> { using type = ChoiceVarParm; };
template <> struct FuncRecord<fnGetKeys> { using type = GetKeysParm; };
template <> struct FuncRecord<fnGetTime> { using type = ChoiceVarParm; };
template <> struct FuncRecord<fnGosub> { using type = GosubParm; };
template <> struct FuncRecord<fnGoto> { using type = LabelRef; };
template <> struct FuncRecord<fnRandom> { using type = RandomParm; };
template <> struct FuncRecord<fnRecordSound> { using type = RecordSoundParm; };
template <> struct FuncRecord<fnRemark> { using type = RemarkParm; };
template <> struct FuncRecord<fnReturn> { using type = ReturnParm; };
template <> struct FuncRecord<fnRSwitch> { using type = RSwitchParm; };
template <> struct FuncRecord<fnSayNumber> { using type = SayNumberParm; };
template <> struct FuncRecord<fnVariableExport> { using type = VarExpParm; };
template <> struct FuncRecord<fnVoice> { using type = VoiceParm; };
template <> struct FuncRecord<fnWaitForCall> { using type = WaitForCallParm; };
template <> struct FuncRecord<fnWaitForKey> { using type = WaitForKeyParm; };
template <> struct FuncRecord<fnSayFile> { using type = SayFileParm; };
template <> struct FuncRecord<fnConnectTable> { using type = DBConnectParm; };
template <> struct FuncRecord<fnDisconnectTable> { using type = DBTableParm; };
template <> struct FuncRecord<fnAddRecord> { using type = DBTableParm; };
template <> struct FuncRecord<fnDeleteRecord> { using type = DBWhereParm; };
template <> struct FuncRecord<fnGetFirstRecord> { using type = DBMoveParm; };
template <> struct FuncRecord<fnSelectRecords> { using type = DBWhereParm; };
template <> struct FuncRecord<fnInsertRecord> { using type = DBMoveParm; };
template <> struct FuncRecord<fnGetLastRecord> { using type = DBMoveParm; };
template <> struct FuncRecord<fnGetNextRecord> { using type = DBMoveParm; };
template <> struct FuncRecord<fnGetPrevRecord> { using type = DBMoveParm; };
template <> struct FuncRecord<fnUpdateRecord> { using type = DBWhereParm; };
template <> struct FuncRecord<fnGetDayOfWeek> { using type = ChoiceVarParm; };
template <> struct FuncRecord<fnDialNumber> { using type = DialNumberParm; };
template <> struct FuncRecord<fnGetRecordNo> { using type = DBCountParm; };
template <> struct FuncRecord<fnGetNoOfRecords> { using type = DBCountParm; };
template <> struct FuncRecord<fnEmptyTable> { using type = DBTableParm; };
template <> struct FuncRecord<fnGetChannelNo> { using type = ChannelNoParm; };
template <> struct FuncRecord<fnOnOffHook> { using type = HookParm; };
template <> struct FuncRecord<fnTrimString> { using type = TrimStrParm; };
template <> struct FuncRecord<fnLenString> { using type = LenStrParm; };
template <> struct FuncRecord<fnRightString> { using type = SubStrParm; };
template <> struct FuncRecord<fnLeftString> { using type = SubStrParm; };
template <> struct FuncRecord<fnInString> { using type = SubStrParm; };
template <> struct FuncRecord<fnCheckPath> { using type = CheckPathParm; };
template <> struct FuncRecord<fnCheckFile> { using type = FileCheckParm; };
template <> struct FuncRecord<fnDeleteFile> { using type = FileCheckParm; };
template <> struct FuncRecord<fnSoundFileCount> { using type = ChoiceVarParm; };
template <> struct FuncRecord<fnRun> { using type = RunParm; };
template <> struct FuncRecord<fnCTBusConnect> { using type = CTBusParm; };
template <> struct FuncRecord<fnPrototype> { using type = PrototypeParm; };
template <int FuncNo> using RecordOf = typename FuncRecord<FuncNo>::type;

// A new record of the function's type with its initial values; std::monostate for
// the numbers that name no function and for numbers outside 0..55.
AnyParm InitialRecord(int funcNo);

// True for the 52 numbers that name a function.
bool IsFunctionNumber(int funcNo);

std::size_t ImageSize(const AnyParm& record);
void WriteImage(const AnyParm& record, Byte* out);
void ReadImage(AnyParm& record, const Byte* in);

// Fills the record-length table and checks every length against the buffer size.
std::array<Long, kFuncCount> GetFuncRecordLength();

// The image length of the function's record; 0 for the numbers without a record.
Long FuncRecLen(int funcNo);

// Stores the function's working (Update) or initial (Init) record into a line's buffer.
void UpdateFuncParm(Application& app, int line, int funcNo);
void InitFuncParm(Application& app, int line, int funcNo);
// Copies FuncRecLen(funcNo) bytes from one line's buffer to another's.
void CopyFuncParm(Application& app, int toLine, int fromLine, int funcNo);
// The reverse of UpdateFuncParm: the line's buffer into the working record of its function.
void LoadFuncParm(Application& app, int line);

} // namespace tolmar
