#include "parmrecords.h"

#include "application.h"
#include "programerror.h"

#include <cstring>

namespace tolmar {

AnyParm InitialRecord(int funcNo)
{
    switch (funcNo) {
    case 0: return AssignParm{};
    case 1: return AssignPathParm{};
    case 2: return CalculateParm{};
    case 3: return ConditionParm{};
    case 4: return DelayParm{};
    case 5: return CallOutParm{};
    case 6: return ChoiceVarParm{};
    case 7: return GetKeysParm{};
    case 8: return ChoiceVarParm{};
    case 9: return GosubParm{};
    case 10: return LabelRef{};
    case 11: return RandomParm{};
    case 12: return RecordSoundParm{};
    case 13: return RemarkParm{};
    case 14: return ReturnParm{};
    case 15: return RSwitchParm{};
    case 16: return SayNumberParm{};
    case 17: return VarExpParm{};
    case 18: return VoiceParm{};
    case 19: return WaitForCallParm{};
    case 20: return WaitForKeyParm{};
    case 21: return SayFileParm{};
    case 24: return DBConnectParm{};
    case 25: return DBTableParm{};
    case 26: return DBTableParm{};
    case 27: return DBWhereParm{};
    case 28: return DBMoveParm{};
    case 29: return DBWhereParm{};
    case 30: return DBMoveParm{};
    case 31: return DBMoveParm{};
    case 32: return DBMoveParm{};
    case 33: return DBMoveParm{};
    case 34: return DBWhereParm{};
    case 36: return ChoiceVarParm{};
    case 37: return DialNumberParm{};
    case 38: return DBCountParm{};
    case 39: return DBCountParm{};
    case 40: return DBTableParm{};
    case 41: return ChannelNoParm{};
    case 43: return HookParm{};
    case 44: return TrimStrParm{};
    case 45: return LenStrParm{};
    case 46: return SubStrParm{};
    case 47: return SubStrParm{};
    case 48: return SubStrParm{};
    case 49: return CheckPathParm{};
    case 50: return FileCheckParm{};
    case 51: return FileCheckParm{};
    case 52: return ChoiceVarParm{};
    case 53: return RunParm{};
    case 54: return CTBusParm{};
    case 55: return PrototypeParm{};
    default: return std::monostate{};
    }
}

bool IsFunctionNumber(int funcNo)
{
    return !std::holds_alternative<std::monostate>(InitialRecord(funcNo));
}

std::size_t ImageSize(const AnyParm& record)
{
    return std::visit([](const auto& r) -> std::size_t {
        using T = std::remove_cvref_t<decltype(r)>;
        if constexpr (std::is_same_v<T, std::monostate>)
            return 0;
        else
            return ImageSizeOf<T>();
    }, record);
}

void WriteImage(const AnyParm& record, Byte* out)
{
    std::visit([out](const auto& r) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(r)>, std::monostate>)
            WriteImage(r, out);
    }, record);
}

void ReadImage(AnyParm& record, const Byte* in)
{
    std::visit([in](auto& r) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(r)>, std::monostate>)
            ReadImage(r, in);
    }, record);
}

std::array<Long, kFuncCount> GetFuncRecordLength()
{
    std::array<Long, kFuncCount> lengths{};
    for (int n = 0; n < kFuncCount; ++n)
        lengths[n] = static_cast<Long>(ImageSize(InitialRecord(n)));
    for (Long length : lengths) {
        if (length > static_cast<Long>(kParmBufferSize))
            ProgramError("Too large record in procedure GetFuncRecordLength " + SignedText(length) + "bytes.");
    }
    return lengths;
}

Long FuncRecLen(int funcNo)
{
    static const std::array<Long, kFuncCount> lengths = GetFuncRecordLength();
    return funcNo >= 0 && funcNo < kFuncCount ? lengths[funcNo] : 0;
}

namespace {

void StoreRecord(Application& app, int line, int funcNo, const AnyParm* records, const char* routine)
{
    if (!IsFunctionNumber(funcNo))
        ProgramError("Illegal Function Number " + SignedText(funcNo) + " in " + routine + ".");
    // The one-Long records (4, 15, 43) come out as their four bytes, like every other image.
    WriteImage(records[funcNo], app.FuncParmBuffer[line].data());
}

} // namespace

void UpdateFuncParm(Application& app, int line, int funcNo)
{
    StoreRecord(app, line, funcNo, app.Working.data(), "UpdateFuncParm");
}

void InitFuncParm(Application& app, int line, int funcNo)
{
    StoreRecord(app, line, funcNo, app.Initial.data(), "InitFuncParm");
}

void CopyFuncParm(Application& app, int toLine, int fromLine, int funcNo)
{
    if (toLine != fromLine)
        std::memcpy(app.FuncParmBuffer[toLine].data(), app.FuncParmBuffer[fromLine].data(), FuncRecLen(funcNo));
}

void LoadFuncParm(Application& app, int line)
{
    const int funcNo = app.Lines[line].FuncNo;
    if (IsFunctionNumber(funcNo))
        ReadImage(app.Working[funcNo], app.FuncParmBuffer[line].data());
}

} // namespace tolmar
