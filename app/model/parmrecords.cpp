/*
 * Builds a fresh parameter record for any function number and moves record byte images between
 * Application's Working or Initial records and each line's FuncParmBuffer. Numbers outside
 * 0..kFuncCount-1, and numbers without a record, become std::monostate. Each entry point then
 * either skips them or rejects them.
 */
#include "parmrecords.h"

#include "application.h"
#include "programerror.h"

#include <cstring>

namespace tolmar {

AnyParm InitialRecord(int funcNo)
{
    // One maker per function number, made from the record type of each.
    using Maker = AnyParm (*)();
    // An immediately invoked template lambda expands N over 0..kFuncCount-1 into one captureless
    // lambda per number. Each converts to a Maker that returns a value-initialised RecordOf<N>.
    // Numbers with no FuncRecord specialisation therefore make a std::monostate.
    static constexpr auto kMakers = []<int... N>(std::integer_sequence<int, N...>) {
        return std::array<Maker, kFuncCount>{[]() -> AnyParm { return RecordOf<N>{}; }...};
    }(std::make_integer_sequence<int, kFuncCount>{});
    // A default AnyParm holds std::monostate, so -1 or kFuncCount gives the same result as a
    // number without a record.
    return funcNo >= 0 && funcNo < kFuncCount ? kMakers[funcNo]() : AnyParm{};
}

bool IsFunctionNumber(int funcNo)
{
    // Builds a whole record only to look at its alternative. For example, 22 has no FuncRecord
    // specialisation, so it gives false.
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
    // Computed once, on the first call, so the oversize check fires then and not at program start.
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
    // Copying a buffer onto itself is skipped. A number without a record has length 0 and copies
    // nothing.
    if (toLine != fromLine)
        std::memcpy(app.FuncParmBuffer[toLine].data(), app.FuncParmBuffer[fromLine].data(), FuncRecLen(funcNo));
}

void LoadFuncParm(Application& app, int line)
{
    const int funcNo = app.Lines[line].FuncNo;
    // Unlike StoreRecord, an invalid number here is skipped silently rather than raising a
    // ProgramError.
    if (IsFunctionNumber(funcNo))
        ReadImage(app.Working[funcNo], app.FuncParmBuffer[line].data());
}

} // namespace tolmar
