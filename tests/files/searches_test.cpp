// The searches over the operand table: every function's variable, label and path-variable
// operands, the conditional ones, and the fields that look like operands but are not.
#include "file_test_support.h"
#include "tests/support/every_function.h"

#include "app/model/searches.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolmar::test {
namespace {

// Selects which of the three searches a case runs: variable operands, label operands or
// path-variable operands.
enum class Kind { Var, Label, Path };

// Search keys: a Long variable named Key, the label KeyLabel both as the LabelRef the label search
// takes and as the 16-byte text records store, and a 28-byte path name searched under various
// types.
const Variable kVarKey{dtLong, FixedText<28>::of("Key")};
const LabelRef kLabelKey = Label("KeyLabel");
const FixedText<16> kLabelText = FixedText<16>::of("KeyLabel");
const FixedText<28> kPathName = FixedText<28>::of("KeyPath");

// One row of the operand table: a function number, the search it runs, a setter that writes the
// key into one field of that function's record, and whether the search must then report the line.
struct OperandCase {
    const char* name;
    int funcNo;
    Kind kind;
    Long pathType; // the key's type for path searches
    // Changes exactly one field of an initial record, so a hit can come only from that field.
    std::function<void(AnyParm&)> set;
    bool found;
};

// Adapts a lambda written for a concrete record type into one over AnyParm by extracting T with
// std::get; T must be the record type of the row's function.
template <class T, class F>
std::function<void(AnyParm&)> On(F f)
{
    return [f](AnyParm& r) { f(std::get<T>(r)); };
}

// Runs one search on one line with the fixed keys and returns its answer unchanged.
bool Search(Application& app, int line, Kind kind, Long pathType)
{
    switch (kind) {
    case Kind::Var: return FoundVarFunc(app, line, kVarKey);
    case Kind::Label: return FoundLblFunc(app, line, kLabelKey);
    // The path type letter goes into the key's type field, so D with KeyPath asks for a D folder
    // named KeyPath and the same name under C is a different key.
    case Kind::Path: return FoundPathFunc(app, line, Variable{pathType, kPathName});
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

class Operand : public ::testing::TestWithParam<OperandCase> {};

TEST_P(Operand, IsFoundExactlyWhereTheTableSays)
{
    const OperandCase& c = GetParam();
    auto app = NewApp();
    // Working starts from the initial record before the line is appended, and the first check
    // requires such a line to match nothing.
    app->Working[c.funcNo] = InitialRecord(c.funcNo);
    AppendLine(*app, c.funcNo, "");
    EXPECT_FALSE(Search(*app, 0, c.kind, c.pathType)) << "the initial record uses nothing";

    // A fresh initial record gets the key in one field through the row's setter.
    AnyParm record = InitialRecord(c.funcNo);
    c.set(record);
    app->Working[c.funcNo] = record;
    UpdateFuncParm(*app, 0, c.funcNo);
    app->Working[c.funcNo] = InitialRecord(c.funcNo); // the search must read the buffer
    // The answer must equal found even though Working again holds the initial record.
    EXPECT_EQ(Search(*app, 0, c.kind, c.pathType), c.found);
}

// Path types are given as letter codes held in a Long.
constexpr Long A = 'A', B = 'B', C = 'C', D = 'D', E = 'E';

// Rows pin down the conditional rules: a typed constant or another data type with the same name is
// no match; labels match case-sensitively; a folder counts only under its record's path type or
// the kind its field stands for; SayNumber folders 0 and 1 are found with Play set and missed with
// it clear; caller and called ID variables count only with their Get flag at 1; DB where variables
// only with a nonzero FieldNo; Remark text, Insert Record's OnNoData and Prototype's Func never
// count.
INSTANTIATE_TEST_SUITE_P(Table, Operand, ::testing::Values(
    OperandCase{"AssignTarget", 0, Kind::Var, 0, On<AssignParm>([](auto& r) { r.Var[0] = kVarKey; }), true},
    OperandCase{"AssignSource", 0, Kind::Var, 0, On<AssignParm>([](auto& r) { r.Var[1] = kVarKey; }), true},
    OperandCase{"AssignTypedConstant", 0, Kind::Var, 0,
                On<AssignParm>([](auto& r) { r.Var[1] = TypedConstant(dtLongConst, "Key"); }), false},
    OperandCase{"AssignOtherDataType", 0, Kind::Var, 0,
                On<AssignParm>([](auto& r) { r.Var[0] = TypedConstant(dtString, "Key"); }), false},
    OperandCase{"AssignOnError", 0, Kind::Label, 0, On<AssignParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"AssignLabelOtherCase", 0, Kind::Label, 0,
                On<AssignParm>([](auto& r) { r.OnError.Label.set("KEYLABEL"); }), false},
    OperandCase{"AssignPathRecordType", 1, Kind::Path, C,
                On<AssignPathParm>([](auto& r) { r.PathType = C; r.PathVar[1] = kPathName; }), true},
    OperandCase{"AssignPathOtherType", 1, Kind::Path, D,
                On<AssignPathParm>([](auto& r) { r.PathType = C; r.PathVar[0] = kPathName; }), false},
    OperandCase{"CalculateOperand2", 2, Kind::Var, 0, On<CalculateParm>([](auto& r) { r.Var[2] = kVarKey; }), true},
    OperandCase{"CalculateOnError", 2, Kind::Label, 0, On<CalculateParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"ConditionOperand", 3, Kind::Var, 0, On<ConditionParm>([](auto& r) { r.Var[1] = kVarKey; }), true},
    OperandCase{"ConditionElse", 3, Kind::Label, 0, On<ConditionParm>([](auto& r) { r.Labels[1] = kLabelText; }), true},
    OperandCase{"CallOutNumber", 5, Kind::Var, 0, On<CallOutParm>([](auto& r) { r.Number = kVarKey; }), true},
    OperandCase{"CallOutSeventhLabel", 5, Kind::Label, 0, On<CallOutParm>([](auto& r) { r.Labels[6] = kLabelText; }), true},
    OperandCase{"GetDate", 6, Kind::Var, 0, On<ChoiceVarParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"GetKeysVar", 7, Kind::Var, 0, On<GetKeysParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"GetKeysTimeout", 7, Kind::Label, 0, On<GetKeysParm>([](auto& r) { r.OnTimeout.Label = kLabelText; }), true},
    OperandCase{"GetTime", 8, Kind::Var, 0, On<ChoiceVarParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"GosubLabel", 9, Kind::Label, 0, On<GosubParm>([](auto& r) { r.GosubLabel.Label = kLabelText; }), true},
    OperandCase{"Goto", 10, Kind::Label, 0, On<LabelRef>([](auto& r) { r.Label = kLabelText; }), true},
    OperandCase{"Random", 11, Kind::Var, 0, On<RandomParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"RecordSoundFile", 12, Kind::Var, 0, On<RecordSoundParm>([](auto& r) { r.FileVar = kVarKey; }), true},
    OperandCase{"RecordSoundSilence", 12, Kind::Label, 0, On<RecordSoundParm>([](auto& r) { r.OnSilence.Label = kLabelText; }), true},
    OperandCase{"RecordSoundMessageFolder", 12, Kind::Path, B, On<RecordSoundParm>([](auto& r) { r.PathVar = kPathName; }), true},
    OperandCase{"RecordSoundNotVoice", 12, Kind::Path, D, On<RecordSoundParm>([](auto& r) { r.PathVar = kPathName; }), false},
    OperandCase{"RemarkTextIsNoLabel", 13, Kind::Label, 0, On<RemarkParm>([](auto& r) { r.Text.set("KeyLabel"); }), false},
    OperandCase{"ReturnOnError", 14, Kind::Label, 0, On<ReturnParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"SayNumberVar", 16, Kind::Var, 0, On<SayNumberParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"SayNumberHangup", 16, Kind::Label, 0, On<SayNumberParm>([](auto& r) { r.OnHangup.Label = kLabelText; }), true},
    OperandCase{"SayNumberVoicePlayed", 16, Kind::Path, D,
                On<SayNumberParm>([](auto& r) { r.Play[1] = 1; r.PathVar[1] = kPathName; }), true},
    OperandCase{"SayNumberVoiceNotPlayed", 16, Kind::Path, D,
                On<SayNumberParm>([](auto& r) { r.Play[0] = 0; r.PathVar[0] = kPathName; }), false},
    OperandCase{"SayNumberNumberFolder", 16, Kind::Path, C, On<SayNumberParm>([](auto& r) { r.PathVar[2] = kPathName; }), true},
    OperandCase{"SayNumberNumberFolderNotVoice", 16, Kind::Path, D,
                On<SayNumberParm>([](auto& r) { r.PathVar[2] = kPathName; }), false},
    OperandCase{"ExportVariable", 17, Kind::Var, 0, On<VarExpParm>([](auto& r) { r.ExpVar[24] = kVarKey; }), true},
    OperandCase{"ExportFile", 17, Kind::Var, 0, On<VarExpParm>([](auto& r) { r.FileVar = kVarKey; }), true},
    OperandCase{"ExportOnError", 17, Kind::Label, 0, On<VarExpParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"ExportFolder", 17, Kind::Path, A, On<VarExpParm>([](auto& r) { r.ExportPath = kPathName; }), true},
    OperandCase{"VoiceHangup", 18, Kind::Label, 0, On<VoiceParm>([](auto& r) { r.OnHangup.Label = kLabelText; }), true},
    OperandCase{"VoiceFolder", 18, Kind::Path, D, On<VoiceParm>([](auto& r) { r.PathVar = kPathName; }), true},
    OperandCase{"CallerIDOn", 19, Kind::Var, 0,
                On<WaitForCallParm>([](auto& r) { r.GetCallerID = 1; r.CallerIDVar = kVarKey; }), true},
    OperandCase{"CallerIDOff", 19, Kind::Var, 0,
                On<WaitForCallParm>([](auto& r) { r.GetCallerID = 0; r.CallerIDVar = kVarKey; }), false},
    OperandCase{"CalledIDOn", 19, Kind::Var, 0,
                On<WaitForCallParm>([](auto& r) { r.GetCalledID = 1; r.CalledIDVar = kVarKey; }), true},
    OperandCase{"CalledIDOff", 19, Kind::Var, 0, On<WaitForCallParm>([](auto& r) { r.CalledIDVar = kVarKey; }), false},
    OperandCase{"OnceADay", 19, Kind::Label, 0, On<WaitForCallParm>([](auto& r) { r.OnceADayLabel.Label = kLabelText; }), true},
    OperandCase{"WaitForKeyTimeout", 20, Kind::Label, 0, On<WaitForKeyParm>([](auto& r) { r.Labels[18] = kLabelText; }), true},
    OperandCase{"SayFileFile", 21, Kind::Var, 0, On<SayFileParm>([](auto& r) { r.FileVar = kVarKey; }), true},
    OperandCase{"SayFileFolder", 21, Kind::Path, B, On<SayFileParm>([](auto& r) { r.PathVar = kPathName; }), true},
    OperandCase{"ConnectBusy", 24, Kind::Label, 0, On<DBConnectParm>([](auto& r) { r.OnBusy.Label = kLabelText; }), true},
    OperandCase{"DisconnectError", 25, Kind::Label, 0, On<DBTableParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"AddRecordError", 26, Kind::Label, 0, On<DBTableParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"DeleteRowInUse", 27, Kind::Var, 0, On<DBWhereParm>([](auto& r) { r.FieldNo[4] = 2; r.Var[4] = kVarKey; }), true},
    OperandCase{"DeleteRowUnused", 27, Kind::Var, 0, On<DBWhereParm>([](auto& r) { r.FieldNo[2] = 0; r.Var[2] = kVarKey; }), false},
    OperandCase{"DeleteError", 27, Kind::Label, 0, On<DBWhereParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"FirstRecordNoData", 28, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnNoData.Label = kLabelText; }), true},
    OperandCase{"SelectRow", 29, Kind::Var, 0, On<DBWhereParm>([](auto& r) { r.FieldNo[0] = 1; r.Var[0] = kVarKey; }), true},
    OperandCase{"InsertRecordOutOfRange", 30, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnNoData.Label = kLabelText; }), false},
    OperandCase{"InsertRecordError", 30, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"LastRecordNoData", 31, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnNoData.Label = kLabelText; }), true},
    OperandCase{"NextRecordNoData", 32, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnNoData.Label = kLabelText; }), true},
    OperandCase{"PrevRecordNoData", 33, Kind::Label, 0, On<DBMoveParm>([](auto& r) { r.OnNoData.Label = kLabelText; }), true},
    OperandCase{"UpdateRow", 34, Kind::Var, 0, On<DBWhereParm>([](auto& r) { r.FieldNo[3] = 24; r.Var[3] = kVarKey; }), true},
    OperandCase{"DayOfWeek", 36, Kind::Var, 0, On<ChoiceVarParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"DialNumber", 37, Kind::Var, 0, On<DialNumberParm>([](auto& r) { r.Number = kVarKey; }), true},
    OperandCase{"DialNoTone", 37, Kind::Label, 0, On<DialNumberParm>([](auto& r) { r.OnNoDialTone.Label = kLabelText; }), true},
    OperandCase{"RecordNo", 38, Kind::Var, 0, On<DBCountParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"RecordCount", 39, Kind::Var, 0, On<DBCountParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"EmptyTableError", 40, Kind::Label, 0, On<DBTableParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"ChannelNo", 41, Kind::Var, 0, On<ChannelNoParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"Trim", 44, Kind::Var, 0, On<TrimStrParm>([](auto& r) { r.Var[1] = kVarKey; }), true},
    OperandCase{"Len", 45, Kind::Var, 0, On<LenStrParm>([](auto& r) { r.Var[0] = kVarKey; }), true},
    OperandCase{"Right", 46, Kind::Var, 0, On<SubStrParm>([](auto& r) { r.Var[2] = kVarKey; }), true},
    OperandCase{"Left", 47, Kind::Var, 0, On<SubStrParm>([](auto& r) { r.Var[1] = kVarKey; }), true},
    OperandCase{"InString", 48, Kind::Var, 0, On<SubStrParm>([](auto& r) { r.Var[0] = kVarKey; }), true},
    OperandCase{"CheckPathLabel", 49, Kind::Label, 0, On<CheckPathParm>([](auto& r) { r.Labels[1] = kLabelText; }), true},
    OperandCase{"CheckPathFolder", 49, Kind::Path, E,
                On<CheckPathParm>([](auto& r) { r.PathType = E; r.PathVar = kPathName; }), true},
    OperandCase{"CheckFileFolderOfItsType", 50, Kind::Path, B,
                On<FileCheckParm>([](auto& r) { r.PathType = B; r.PathVar = kPathName; }), true},
    OperandCase{"CheckFileFolderOtherType", 50, Kind::Path, D,
                On<FileCheckParm>([](auto& r) { r.PathType = B; r.PathVar = kPathName; }), false},
    OperandCase{"CheckFileVar", 50, Kind::Var, 0, On<FileCheckParm>([](auto& r) { r.FileVar = kVarKey; }), true},
    OperandCase{"DeleteFileLabel", 51, Kind::Label, 0, On<FileCheckParm>([](auto& r) { r.Labels[0] = kLabelText; }), true},
    OperandCase{"SoundFileCount", 52, Kind::Var, 0, On<ChoiceVarParm>([](auto& r) { r.Var = kVarKey; }), true},
    OperandCase{"RunParameters", 53, Kind::Var, 0, On<RunParm>([](auto& r) { r.Parameters = kVarKey; }), true},
    OperandCase{"RunFolder", 53, Kind::Path, E, On<RunParm>([](auto& r) { r.PathVar = kPathName; }), true},
    OperandCase{"RunFolderNotExport", 53, Kind::Path, A, On<RunParm>([](auto& r) { r.PathVar = kPathName; }), false},
    OperandCase{"CTBusBoard", 54, Kind::Var, 0, On<CTBusParm>([](auto& r) { r.Var[4] = kVarKey; }), true},
    OperandCase{"CTBusError", 54, Kind::Label, 0, On<CTBusParm>([](auto& r) { r.OnError.Label = kLabelText; }), true},
    OperandCase{"PrototypeVarUnchecked", 55, Kind::Var, 0, On<PrototypeParm>([](auto& r) { r.Var[7] = kVarKey; }), true},
    OperandCase{"PrototypeFuncIsNoOperand", 55, Kind::Var, 0, On<PrototypeParm>([](auto& r) { r.Func = kVarKey; }), false},
    OperandCase{"PrototypeLabel", 55, Kind::Label, 0, On<PrototypeParm>([](auto& r) { r.Labels[7] = kLabelText; }), true},
    OperandCase{"PrototypeFolder", 55, Kind::Path, A,
                On<PrototypeParm>([](auto& r) { r.PathType = A; r.PathVar[3] = kPathName; }), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Functions without an operand of a kind answer without reading the line's buffer: a
// buffer that no record could hold is never looked at.
TEST(Searches, FunctionsWithoutOperandsOfAKindDoNotReadTheBuffer)
{
    struct Case { int funcNo; Kind kind; };
    // Each pair names a function and a search kind it has no operand of; 0, Assign, has no path
    // operand and 13, Remark, no label.
    const Case cases[] = {{4, Kind::Var}, {13, Kind::Label}, {15, Kind::Path}, {43, Kind::Var}, {1, Kind::Var},
                          {9, Kind::Var}, {10, Kind::Var}, {14, Kind::Path}, {20, Kind::Var}, {49, Kind::Var},
                          {24, Kind::Var}, {33, Kind::Path}, {40, Kind::Var}, {44, Kind::Label}, {0, Kind::Path}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.funcNo);
        auto app = NewApp();
        AppendLine(*app, c.funcNo, "");
        // The buffer is overwritten after AppendLine, so only a search that skips decoding can
        // answer cleanly.
        app->FuncParmBuffer[0].fill('x');
        // If the search decoded the buffer into Working, this copy would no longer equal it
        // afterwards.
        const AnyParm before = app->Working[c.funcNo];
        // D is passed as path type for every row; only path rows read it.
        EXPECT_FALSE(Search(*app, 0, c.kind, D));
        EXPECT_TRUE(before == app->Working[c.funcNo]);
    }
}

TEST(Searches, EveryFunctionApplication)
{
    // Line by line over a realistic application: which lines use Counter, the label L0
    // and the voice folder VoiceDir.
    auto app = std::make_unique<Application>();
    MakeEveryFunctionApp(*app);
    std::vector<int> var, label, path;
    // The variable search compares type and the whole name, so the key is Counter's declaration
    // from the application, not a name alone.
    const Variable counter = DeclaredVariable(*app, "Counter");
    for (int i = 0; i < app->LineCount; ++i) {
        // Results collect function numbers in line order, not line indexes; a function used on
        // several lines would appear once per line.
        const int f = app->Lines[i].FuncNo;
        if (FoundVarFunc(*app, i, counter))
            var.push_back(f);
        if (FoundLblFunc(*app, i, Label("L9")))
            label.push_back(f);
        if (FoundPathFunc(*app, i, Variable{'D', FixedText<28>::of("VoiceDir")}))
            path.push_back(f);
    }
    // Counter, label L9 and the D folder VoiceDir are expected on exactly these functions;
    // changing MakeEveryFunctionApp's lines changes these lists.
    EXPECT_EQ(var, (std::vector<int>{0, 3, 11, 36, 38, 39, 48, 52, 54, 55}));
    EXPECT_EQ(label, (std::vector<int>{3, 20}));
    EXPECT_EQ(path, (std::vector<int>{16, 18, 50, 51}));
}

// Function numbers with no table entry, such as 22 and -3, make each search raise a program error;
// the three texts differ in module name and trailing period and are compared exactly.
TEST(Searches, IllegalFunctionNumbersAreInternalErrors)
{
    auto app = NewApp();
    AppendLine(*app, 4, "");
    app->Lines[0].FuncNo = 22;
    EXPECT_EQ(ProgramErrorOf([&] { FoundVarFunc(*app, 0, kVarKey); }),
              "Illegal Function Number  22 in TolmarSub - FoundVarFunc");
    EXPECT_EQ(ProgramErrorOf([&] { FoundLblFunc(*app, 0, kLabelKey); }),
              "Illegal Function Number  22 in TOLMAR1 - FoundLblFunc.");
    app->Lines[0].FuncNo = -3;
    EXPECT_EQ(ProgramErrorOf([&] { FoundPathFunc(*app, 0, kVarKey); }),
              "Illegal Function Number -3 in TolmarSub - FoundPathFunc");
}

TEST(Searches, SameVariableComparesTypeAndTheWholeField)
{
    // The empty variable equals a default-constructed Variable.
    EXPECT_TRUE(SameVariable(EmptyVariable, Variable{}));
    // Same name under another type is a different variable.
    EXPECT_FALSE(SameVariable(kVarKey, Variable{dtDouble, kVarKey.Name}));
    Variable blankBehind = kVarKey;
    blankBehind.Name.bytes[3] = ' '; // "Key" then a blank before the NUL
    blankBehind.Name.bytes[4] = '\0';
    // Names are compared over all 28 bytes, so a trailing blank before the NUL is not ignored.
    EXPECT_FALSE(SameVariable(kVarKey, blankBehind));
}

} // namespace
} // namespace tolmar::test
