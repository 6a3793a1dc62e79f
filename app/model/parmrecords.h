#pragma once
// The parameter records by function number: one initial and one working instance for
// each of the 52 function numbers, the record-length table, and the moves of images
// between records and the lines' 1024-byte parameter buffers.
#include "image.h"
#include "records.h"

#include <array>
#include <variant>

namespace tolmar {

struct Application;

constexpr int kFuncCount = 56;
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

// A new record of the function's type with its initial values; std::monostate for
// the numbers that name no function (22, 23, 35, 42) and for numbers outside 0..55.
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
