#pragma once
// The parameter records by function number: one initial and one working instance for
// each of the 52 function numbers, the record-length table, and the moves of images
// between records and the lines' 1024-byte parameter buffers.
#include "image.h"
#include "records.h"

#include <array>
#include <utility>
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

// The record type of every function number: the one place that says which record a
// function's lines hold. Numbers that name no function (22, 23, 35, 42) have none.
template <int FuncNo> struct FuncRecord { using type = std::monostate; };
template <> struct FuncRecord<0> { using type = AssignParm; };
template <> struct FuncRecord<1> { using type = AssignPathParm; };
template <> struct FuncRecord<2> { using type = CalculateParm; };
template <> struct FuncRecord<3> { using type = ConditionParm; };
template <> struct FuncRecord<4> { using type = DelayParm; };
template <> struct FuncRecord<5> { using type = CallOutParm; };
template <> struct FuncRecord<6> { using type = ChoiceVarParm; };
template <> struct FuncRecord<7> { using type = GetKeysParm; };
template <> struct FuncRecord<8> { using type = ChoiceVarParm; };
template <> struct FuncRecord<9> { using type = GosubParm; };
template <> struct FuncRecord<10> { using type = LabelRef; };
template <> struct FuncRecord<11> { using type = RandomParm; };
template <> struct FuncRecord<12> { using type = RecordSoundParm; };
template <> struct FuncRecord<13> { using type = RemarkParm; };
template <> struct FuncRecord<14> { using type = ReturnParm; };
template <> struct FuncRecord<15> { using type = RSwitchParm; };
template <> struct FuncRecord<16> { using type = SayNumberParm; };
template <> struct FuncRecord<17> { using type = VarExpParm; };
template <> struct FuncRecord<18> { using type = VoiceParm; };
template <> struct FuncRecord<19> { using type = WaitForCallParm; };
template <> struct FuncRecord<20> { using type = WaitForKeyParm; };
template <> struct FuncRecord<21> { using type = SayFileParm; };
template <> struct FuncRecord<24> { using type = DBConnectParm; };
template <> struct FuncRecord<25> { using type = DBTableParm; };
template <> struct FuncRecord<26> { using type = DBTableParm; };
template <> struct FuncRecord<27> { using type = DBWhereParm; };
template <> struct FuncRecord<28> { using type = DBMoveParm; };
template <> struct FuncRecord<29> { using type = DBWhereParm; };
template <> struct FuncRecord<30> { using type = DBMoveParm; };
template <> struct FuncRecord<31> { using type = DBMoveParm; };
template <> struct FuncRecord<32> { using type = DBMoveParm; };
template <> struct FuncRecord<33> { using type = DBMoveParm; };
template <> struct FuncRecord<34> { using type = DBWhereParm; };
template <> struct FuncRecord<36> { using type = ChoiceVarParm; };
template <> struct FuncRecord<37> { using type = DialNumberParm; };
template <> struct FuncRecord<38> { using type = DBCountParm; };
template <> struct FuncRecord<39> { using type = DBCountParm; };
template <> struct FuncRecord<40> { using type = DBTableParm; };
template <> struct FuncRecord<41> { using type = ChannelNoParm; };
template <> struct FuncRecord<43> { using type = HookParm; };
template <> struct FuncRecord<44> { using type = TrimStrParm; };
template <> struct FuncRecord<45> { using type = LenStrParm; };
template <> struct FuncRecord<46> { using type = SubStrParm; };
template <> struct FuncRecord<47> { using type = SubStrParm; };
template <> struct FuncRecord<48> { using type = SubStrParm; };
template <> struct FuncRecord<49> { using type = CheckPathParm; };
template <> struct FuncRecord<50> { using type = FileCheckParm; };
template <> struct FuncRecord<51> { using type = FileCheckParm; };
template <> struct FuncRecord<52> { using type = ChoiceVarParm; };
template <> struct FuncRecord<53> { using type = RunParm; };
template <> struct FuncRecord<54> { using type = CTBusParm; };
template <> struct FuncRecord<55> { using type = PrototypeParm; };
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
