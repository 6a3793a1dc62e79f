// One change to the every-function application, and what the compile says about it:
// the message, its title, the selected line and the pass that reports it.
#include "app/compiler/compiler.h"
#include "compiler_test_support.h"
#include "tests/support/fake_view.h"

#include <gtest/gtest.h>

namespace tolmar::test {
namespace {

// Stands in for the selected line when the error belongs to no line, as with the table binding
// errors of pass 1. The test then expects the view's selected line to equal this value.
constexpr int kNoLine = -1;
// The message title for most errors. Each case also names the title it expects, so a change of
// title shows up case by case.
const std::string kError = "Compilation Error";
// The title used for the label errors that name a jump target, such as "on error" or "on timeout"
// labels. Conditional labels ("then" or "else") use kError instead.
const std::string kGetLineNo = "Compilation Error - GetLineNo";

// One expected compile failure: a change to the fixture application, plus the message, title,
// selected line and pass it should produce.
struct ErrorCase {
    std::string name;
    Change change;
    // Only the first "{line}" is replaced, and no expected text here holds more than one.
    std::string text; // "{line}" stands for the selected line, with its leading blank
    std::string title;
    // This is a function number, not a line number. The test looks up the line that holds this
    // function in the fixture and expects the compile to select it.
    int lineOfFunction; // the function whose line is selected, or kNoLine
    // Number of the compile pass, 1 to 5 in these cases, that FirstFailingPass should report for
    // this change.
    int pass;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes when an assertion
// fails.
std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.name; }

// Builds an operand of the given type and name. The type decides whether the compiler looks the
// name up: the passing cases show that dtLongConst or dtStringConst operands with unknown names
// still compile.
Variable Var(Long type, const std::string& name) { return TypedConstant(type, name); }
// Fixed-width label and table name, 16 bytes. "GotoLabelWithoutNul" fills all 16 and expects
// exactly 16 X's back in the message.
FixedText<16> Text16(const std::string& s) { return FixedText<16>::of(s); }
// Fixed-width variable and path name, 28 bytes. "VariableNameWithoutNul" expects all 28 N's in the
// message, so a name that fills the field is read without a terminator.
FixedText<28> Text28(const std::string& s) { return FixedText<28>::of(s); }

// Wraps an edit of table entry 0, the table the messages call 'Customers', into a Change that
// works on the whole application.
Change DeclareTable(std::function<void(DBTable&)> change)
{
    // The edit is captured by value, so the returned Change stays usable after the argument is
    // gone.
    return [change](Application& app) { change(app.PrgHdr_DBTable[0]); };
}

// Built anew on each call; ValuesIn copies the cases into the test suite.
std::vector<ErrorCase> ErrorCases()
{
    // The shared tail of every variable message. Those messages read "Variable 'X' in line{line}"
    // followed by this text.
    const std::string notDefined = " is not defined or data type mismatch.";
    // The cases are grouped by pass. "WhereUndeclaredTableSkipsFieldCheck" sits with the WHERE
    // rows but expects pass 3, because field 30 goes unchecked while its table is undeclared, so
    // the first error found is the table name.
    return {
        // ---- Pass 1: table field bindings (only while table entry 0 is in use) ----
        {"BindingUndeclared", DeclareTable([](DBTable& t) { t.Field[2].Name.set("Ghost"); }),
         "Variable 'Ghost' in database 'Customers' column 3 is not defined.", kError, kNoLine, 1},
        {"BindingNameCase", DeclareTable([](DBTable& t) { t.Field[0].Name.set("name"); }),
         "Variable 'name' in database 'Customers' column 1 is not defined.", kError, kNoLine, 1},
        {"BindingOfConstantType", DeclareTable([](DBTable& t) { t.Field[0].Type = dtStringConst; }),
         "Variable 'Name' in database 'Customers' column 1 is not defined.", kError, kNoLine, 1},
        {"BindingInLaterTable",
         [](Application& app) {
             // Table entry 7 is checked too, since entry 0 is still in use in the fixture. Compare
             // "BindingsUncheckedWithoutTableEntryZero" among the passing cases.
             app.PrgHdr_DBTable[7].Name.set("Orders");
             // Columns are reported from 1: Field[23] becomes "column 24", just as Field[2]
             // becomes "column 3" in the first case.
             app.PrgHdr_DBTable[7].Field[23] = Var(dtLong, "Missing");
         },
         "Variable 'Missing' in database 'Orders' column 24 is not defined.", kError, kNoLine, 1},

        // ---- Pass 1: variable operands ----
        {"AssignUndeclared", Edit<AssignParm>(0, [](auto& r) { r.Var[0] = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 0, 1},
        {"AssignTypeMismatch", Edit<AssignParm>(0, [](auto& r) { r.Var[0] = Var(dtString, "Counter"); }),
         "Variable 'Counter' in line{line}" + notDefined, kError, 0, 1},
        {"AssignNameCase", Edit<AssignParm>(0, [](auto& r) { r.Var[1] = Var(dtLong, "counter"); }),
         "Variable 'counter' in line{line}" + notDefined, kError, 0, 1},
        {"AssignBlankBeforeNul", Edit<AssignParm>(0, [](auto& r) { r.Var[1] = Var(dtLong, "Counter "); }),
         "Variable 'Counter ' in line{line}" + notDefined, kError, 0, 1},
        {"AssignEmptyVariable", Edit<AssignParm>(0, [](auto& r) { r.Var[1] = EmptyVariable; }),
         "Variable '' in line{line}" + notDefined, kError, 0, 1},
        {"AssignImpossibleType", Edit<AssignParm>(0, [](auto& r) { r.Var[0].Type = 5; }),
         "Variable 'Counter' in line{line}" + notDefined, kError, 0, 1},
        {"VariableNameWithoutNul", Edit<AssignParm>(0, [](auto& r) { r.Var[0].Name.bytes.fill('N'); }),
         "Variable '" + std::string(28, 'N') + "' in line{line}" + notDefined, kError, 0, 1},
        {"CalculateThird", Edit<CalculateParm>(2, [](auto& r) { r.Var[2] = Var(dtDouble, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 2, 1},
        {"ConditionSecond", Edit<ConditionParm>(3, [](auto& r) { r.Var[1] = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 3, 1},
        {"CallOutNumber", Edit<CallOutParm>(5, [](auto& r) { r.Number = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 5, 1},
        {"GetDateVar", Edit<ChoiceVarParm>(6, [](auto& r) { r.Var = Var(dtLong, "Text"); }),
         "Variable 'Text' in line{line}" + notDefined, kError, 6, 1},
        {"GetKeysVar", Edit<GetKeysParm>(7, [](auto& r) { r.Var = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 7, 1},
        {"RandomVar", Edit<RandomParm>(11, [](auto& r) { r.Var = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 11, 1},
        {"RecordSoundNamedFile", Edit<RecordSoundParm>(12, [](auto& r) { r.FileVar = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 12, 1},
        {"SayNumberVar", Edit<SayNumberParm>(16, [](auto& r) { r.Var = Var(dtDouble, "Number"); }),
         "Variable 'Number' in line{line}" + notDefined, kError, 16, 1},
        {"ExportLastVariable", Edit<VarExpParm>(17, [](auto& r) { r.ExpVar[24] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 17, 1},
        {"ExportEmptyFileVar", Edit<VarExpParm>(17, [](auto& r) { r.FileVar = EmptyVariable; }),
         "Variable '' in line{line}" + notDefined, kError, 17, 1},
        {"CallerIdWhenSet", Edit<WaitForCallParm>(19, [](auto& r) { r.CallerIDVar = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 19, 1},
        {"CalledIdWhenSet", Edit<WaitForCallParm>(19, [](auto& r) { r.CalledIDVar = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 19, 1},
        {"SayFileNamedFile", Edit<SayFileParm>(21, [](auto& r) { r.FileVar = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 21, 1},
        {"GetDayOfWeekVar", Edit<ChoiceVarParm>(36, [](auto& r) { r.Var = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 36, 1},
        {"DialNumber", Edit<DialNumberParm>(37, [](auto& r) { r.Number = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 37, 1},
        {"GetRecordNoVar", Edit<DBCountParm>(38, [](auto& r) { r.Var = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 38, 1},
        {"GetNoOfRecVar", Edit<DBCountParm>(39, [](auto& r) { r.Var = Var(dtDouble, "Counter"); }),
         "Variable 'Counter' in line{line}" + notDefined, kError, 39, 1},
        {"ChannelNoVar", Edit<ChannelNoParm>(41, [](auto& r) { r.Var = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 41, 1},
        {"TrimSecond", Edit<TrimStrParm>(44, [](auto& r) { r.Var[1] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 44, 1},
        {"LenFirst", Edit<LenStrParm>(45, [](auto& r) { r.Var[0] = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 45, 1},
        {"RightSecond", Edit<SubStrParm>(46, [](auto& r) { r.Var[1] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 46, 1},
        {"InStringThird", Edit<SubStrParm>(48, [](auto& r) { r.Var[2] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 48, 1},
        {"CheckFileVar", Edit<FileCheckParm>(50, [](auto& r) { r.FileVar = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 50, 1},
        {"DeleteFileVar", Edit<FileCheckParm>(51, [](auto& r) { r.FileVar = Var(dtLong, "FileName"); }),
         "Variable 'FileName' in line{line}" + notDefined, kError, 51, 1},
        {"SoundFileCountVar", Edit<ChoiceVarParm>(52, [](auto& r) { r.Var = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 52, 1},
        {"RunProgram", Edit<RunParm>(53, [](auto& r) { r.Program = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 53, 1},
        {"CtBusFourth", Edit<CTBusParm>(54, [](auto& r) { r.Var[3] = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 54, 1},
        {"PrototypeEighth", Edit<PrototypeParm>(55, [](auto& r) { r.Var[7] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 55, 1},

        // ---- Pass 1: WHERE rows (field variable of the table, then the row's variable) ----
        {"WhereRowVariable", Edit<DBWhereParm>(27, [](auto& r) { r.Var[0] = Var(dtString, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 27, 1},
        {"WhereFieldTypeChanged", DeclareTable([](DBTable& t) { t.Field[1].Type = dtString; }),
         "Variable 'Number' in line{line}" + notDefined, kError, 27, 1},
        {"WhereFieldBeforeRowVariable",
         [](Application& app) {
             app.PrgHdr_DBTable[0].Field[0].Type = dtLong; // field 1 is "Name", declared as String
             // The row's own variable is undefined as well. The message names 'Name' and not
             // 'AlsoMissing', so the field is checked before the row's variable.
             Edit<DBWhereParm>(27, [](auto& r) { r.Var[0] = Var(dtString, "AlsoMissing"); })(app);
         },
         "Variable 'Name' in line{line}" + notDefined, kError, 27, 1},
        {"WhereFieldUnbound", Edit<DBWhereParm>(29, [](auto& r) { r.FieldNo[4] = 4; r.Var[4] = Var(dtLong, "Counter"); }),
         "Field 4 of database 'Customers' in line{line} is not defined.", kError, 29, 1},
        {"WhereFieldOutOfRange", Edit<DBWhereParm>(34, [](auto& r) { r.FieldNo[2] = 25; r.Var[2] = Var(dtLong, "Counter"); }),
         "Field 25 of database 'Customers' in line{line} is not defined.", kError, 34, 1},
        {"WhereUndeclaredTableStillChecksVariable",
         Edit<DBWhereParm>(29, [](auto& r) { r.TableName.set("Orders"); r.Var[1] = Var(dtLong, "Nope"); }),
         "Variable 'Nope' in line{line}" + notDefined, kError, 29, 1},
        {"WhereUndeclaredTableSkipsFieldCheck",
         Edit<DBWhereParm>(29, [](auto& r) { r.TableName.set("Orders"); r.FieldNo[3] = 30; r.Var[3] = Var(dtLong, "Counter"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 29, 3},

        // ---- Function numbers that name no function ----
        {"DiscontinuedFunction", [](Application& app) { app.Lines[4].FuncNo = 35; },
         "Illegal Function Number 35 in line 4.", kError, 4, 1},
        {"FunctionNumberOutOfRange", [](Application& app) { app.Lines[13].FuncNo = 300; },
         "Illegal Function Number 300 in line 13.", kError, 13, 1},
        {"NegativeFunctionNumber", [](Application& app) { app.Lines[15].FuncNo = -2; },
         "Illegal Function Number-2 in line 15.", kError, 15, 1},

        // ---- Pass 2: path operands ----
        {"AssignPathSecond", Edit<AssignPathParm>(1, [](auto& r) { r.PathVar[1] = Text28("Nope"); }),
         "Path variable 'Nope' is not defined.", kError, 1, 2},
        {"AssignPathTypeOutOfRange", Edit<AssignPathParm>(1, [](auto& r) { r.PathType = 70; }),
         "Path type 70 in line{line} is not defined.", kError, 1, 2},
        {"AssignPathTypeZero", Edit<AssignPathParm>(1, [](auto& r) { r.PathType = 0; }),
         "Path type 0 in line{line} is not defined.", kError, 1, 2},
        {"RecordSoundWrongType", Edit<RecordSoundParm>(12, [](auto& r) { r.PathVar = Text28("VoiceDir"); }),
         "Path variable 'VoiceDir' is not defined.", kError, 12, 2},
        {"SayNumberPlayedVoicePath", Edit<SayNumberParm>(16, [](auto& r) { r.PathVar[1] = Text28("Nope"); }),
         "Path variable 'Nope' is not defined.", kError, 16, 2},
        {"SayNumberNumberPathAlways",
         Edit<SayNumberParm>(16, [](auto& r) { r.Play = {0, 0}; r.PathVar[2] = Text28("VoiceDir"); }),
         "Path variable 'VoiceDir' is not defined.", kError, 16, 2},
        {"ExportPath", Edit<VarExpParm>(17, [](auto& r) { r.ExportPath = Text28("GenDir"); }),
         "Path variable 'GenDir' is not defined.", kError, 17, 2},
        {"VoiceOnlyMessagePath", Edit<VoiceParm>(18, [](auto& r) { r.PathVar = Text28("MsgDir"); }),
         "Path variable 'MsgDir' is not defined.", kError, 18, 2},
        {"SayFileEmptyPath", Edit<SayFileParm>(21, [](auto& r) { r.PathVar = Text28(""); }),
         "Path variable '' is not defined.", kError, 21, 2},
        {"CheckPathOfRecordType", Edit<CheckPathParm>(49, [](auto& r) { r.PathType = 'A'; }),
         "Path variable 'MsgDir' is not defined.", kError, 49, 2},
        {"CheckFileNameCase", Edit<FileCheckParm>(50, [](auto& r) { r.PathVar = Text28("voiceDir"); }),
         "Path variable 'voiceDir' is not defined.", kError, 50, 2},
        {"DeleteFileBlankBeforeNul", Edit<FileCheckParm>(51, [](auto& r) { r.PathVar = Text28("VoiceDir "); }),
         "Path variable 'VoiceDir ' is not defined.", kError, 51, 2},
        {"DeleteFileTypeMinusOne", Edit<FileCheckParm>(51, [](auto& r) { r.PathType = -1; }),
         "Path type-1 in line{line} is not defined.", kError, 51, 2},
        {"RunPath", Edit<RunParm>(53, [](auto& r) { r.PathVar = Text28("MsgDir"); }),
         "Path variable 'MsgDir' is not defined.", kError, 53, 2},
        {"PrototypeFourthPathEmpty", Edit<PrototypeParm>(55, [](auto& r) { r.PathVar[3] = Text28(""); }),
         "Path variable '' is not defined.", kError, 55, 2},
        {"PrototypeTypeOutOfRange", Edit<PrototypeParm>(55, [](auto& r) { r.PathType = 3; }),
         "Path type 3 in line{line} is not defined.", kError, 55, 2},

        // ---- Pass 3: table operands ----
        {"ConnectTableCase", Edit<DBConnectParm>(24, [](auto& r) { r.TableName = Text16("customers"); }),
         "Database table name 'customers' in line{line} is not defined.", kError, 24, 3},
        {"DisconnectTable", Edit<DBTableParm>(25, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 25, 3},
        {"AddRecordTable", Edit<DBTableParm>(26, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 26, 3},
        {"DeleteRecordTable", Edit<DBWhereParm>(27, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 27, 3},
        {"InsertRecordTable", Edit<DBMoveParm>(30, [](auto& r) { r.TableName = Text16("Customers "); }),
         "Database table name 'Customers ' in line{line} is not defined.", kError, 30, 3},
        {"GetPrevRecordTable", Edit<DBMoveParm>(33, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 33, 3},
        {"GetNoOfRecTable", Edit<DBCountParm>(39, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 39, 3},
        {"EmptyTableTable", Edit<DBTableParm>(40, [](auto& r) { r.TableName = Text16("Orders"); }),
         "Database table name 'Orders' in line{line} is not defined.", kError, 40, 3},
        {"PrototypeWithoutTable", Edit<PrototypeParm>(55, [](auto& r) { r.TableName = Text16(""); }),
         "Database table name '' in line{line} is not defined.", kError, 55, 3},

        // ---- Pass 4: duplicated labels (first pair by line) ----
        {"DuplicatedPair", Relabel(7, "L3"), "Label 'L3' duplicated in line 3 and 7", kError, 3, 4},
        {"DuplicatedLowestFirstLine",
         [](Application& app) { Relabel(7, "L3")(app); Relabel(9, "L1")(app); },
         "Label 'L1' duplicated in line 1 and 9", kError, 1, 4},
        {"DuplicatedThreeTimes",
         [](Application& app) { Relabel(3, "L1")(app); Relabel(9, "L1")(app); },
         "Label 'L1' duplicated in line 1 and 3", kError, 1, 4},

        // ---- Pass 5: label operands ----
        {"GotoNotFound", Edit<LabelRef>(10, [](auto& r) { r.Label = Text16("Nowhere"); }),
         "Label 'Nowhere' not found in line{line}", kGetLineNo, 10, 5},
        {"GotoEmptyRequired", Edit<LabelRef>(10, [](auto& r) { r.Label = Text16(""); }),
         "Label '' not found in line{line}", kGetLineNo, 10, 5},
        {"GotoBlankBeforeNul", Edit<LabelRef>(10, [](auto& r) { r.Label = Text16("L19 "); }),
         "Label 'L19 ' not found in line{line}", kGetLineNo, 10, 5},
        {"GotoLabelCase", Edit<LabelRef>(10, [](auto& r) { r.Label = Text16("l19"); }),
         "Label 'l19' not found in line{line}", kGetLineNo, 10, 5},
        {"GotoLabelWithoutNul", Edit<LabelRef>(10, [](auto& r) { r.Label.bytes.fill('X'); }),
         "Label 'XXXXXXXXXXXXXXXX' not found in line{line}", kGetLineNo, 10, 5},
        {"AssignOnError", Edit<AssignParm>(0, [](auto& r) { r.OnError.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 0, 5},
        {"ConditionThenEmpty", Edit<ConditionParm>(3, [](auto& r) { r.Labels[0] = Text16(""); }),
         "Label '' not found in line{line}", kError, 3, 5},
        {"ConditionElseNotFound", Edit<ConditionParm>(3, [](auto& r) { r.Labels[1] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kError, 3, 5},
        {"CallOutLastResult", Edit<CallOutParm>(5, [](auto& r) { r.Labels[6] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 5, 5},
        {"GetKeysTimeoutRequired", Edit<GetKeysParm>(7, [](auto& r) { r.OnTimeout.Label = Text16(""); }),
         "Label '' not found in line{line}", kGetLineNo, 7, 5},
        {"GosubRequired", Edit<GosubParm>(9, [](auto& r) { r.GosubLabel.Label = Text16(""); }),
         "Label '' not found in line{line}", kGetLineNo, 9, 5},
        {"RecordSoundSilenceRequired", Edit<RecordSoundParm>(12, [](auto& r) { r.OnSilence.Label = Text16(""); }),
         "Label '' not found in line{line}", kGetLineNo, 12, 5},
        {"ReturnOnError", Edit<ReturnParm>(14, [](auto& r) { r.OnError.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 14, 5},
        {"SayNumberOnHangup", Edit<SayNumberParm>(16, [](auto& r) { r.OnHangup.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 16, 5},
        {"VoiceOnError", Edit<VoiceParm>(18, [](auto& r) { r.OnError.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 18, 5},
        {"OnceADayLabelWhateverFlag",
         Edit<WaitForCallParm>(19, [](auto& r) { r.OnceADay = 0; r.OnceADayLabel.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 19, 5},
        {"WaitForKeyLastKey", Edit<WaitForKeyParm>(20, [](auto& r) { r.Labels[18] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 20, 5},
        {"ConnectOnBusy", Edit<DBConnectParm>(24, [](auto& r) { r.OnBusy.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 24, 5},
        {"GetFirstOnNoData", Edit<DBMoveParm>(28, [](auto& r) { r.OnNoData.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 28, 5},
        {"InsertRecordOnNoData", Edit<DBMoveParm>(30, [](auto& r) { r.OnNoData.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 30, 5},
        {"DialNumberNoDialTone", Edit<DialNumberParm>(37, [](auto& r) { r.OnNoDialTone.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 37, 5},
        {"CheckPathElse", Edit<CheckPathParm>(49, [](auto& r) { r.Labels[0] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kError, 49, 5},
        {"DeleteFileThen", Edit<FileCheckParm>(51, [](auto& r) { r.Labels[1] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kError, 51, 5},
        {"RunOnError", Edit<RunParm>(53, [](auto& r) { r.OnError.Label = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 53, 5},
        {"PrototypeLastLabel", Edit<PrototypeParm>(55, [](auto& r) { r.Labels[7] = Text16("Nope"); }),
         "Label 'Nope' not found in line{line}", kGetLineNo, 55, 5},
    };
}

// Each case in ErrorCases runs through both tests below.
class CompileError : public ::testing::TestWithParam<ErrorCase> {
protected:
    // Constructed before each test body and destroyed after it, so it covers every call the test
    // makes.
    ProgramErrorCatcher noProgramEnd;
};

// Applies the change after building the application, then checks both the message the user sees
// and the application's flags.
TEST_P(CompileError, ReportsOnceOnItsLineAndLeavesTheApplicationNotCompiled)
{
    // Copying is avoided: the case lives as long as the suite's parameter list.
    const ErrorCase& c = GetParam();
    // A fresh application for each case, so no change leaks into the next one.
    auto app = EveryFunctionApp();
    // The line is looked up before the change is applied. Some changes rewrite a line's function
    // number, and the lookup is meant to use the fixture as built.
    const int line = c.lineOfFunction == kNoLine ? kNoLine : LineOfFunction(*app, c.lineOfFunction);
    // After this the application holds exactly one deliberate error.
    c.change(*app);
    std::string text = c.text;
    // The "{line}" placeholder is 6 characters long, hence the 6 passed to replace. The
    // placeholder is filled with the line number in the form the expected texts use: " 4" after
    // "line", and "-1" with no blank, as "Path type-1" shows.
    if (const auto at = text.find("{line}"); at != std::string::npos)
        text.replace(at, 6, SignedText(line));
    // Starting from Compiled true lets the assertion below show that a failed compile clears the
    // flag, rather than it simply never having been set.
    app->Compiled = true; // as after an earlier compile: the result replaces it
    // Starting from Changed false lets the test check that reporting an error does not mark the
    // application as edited.
    app->Changed = false;

    // Records each message, the selected line and the busy state, so the assertions can inspect
    // them afterwards.
    FakeView view;
    mnuCompile_Click(*app, view);

    // Exactly one message is expected: the compile stops at the first error instead of reporting
    // several. ASSERT stops the test here, so the [0] lookups below stay in range.
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, text);
    EXPECT_EQ(view.shown()[0].title, c.title);
    EXPECT_EQ(view.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(view.shown()[0].buttons, MsgButtons::Ok);
    // The view was still busy when the message appeared, and the check after the compile shows it
    // was released once the compile finished.
    EXPECT_TRUE(view.busyWhenLastMessageShown);
    // Equals kNoLine for errors that belong to no line, such as the table binding errors.
    EXPECT_EQ(view.selectedLine, line);
    EXPECT_FALSE(app->Compiled);
    EXPECT_FALSE(app->Changed);
    EXPECT_FALSE(view.busy);
}

// Unlike the test above, this one passes the change to EveryFunctionApp itself and asks only which
// pass finds the error.
TEST_P(CompileError, IsReportedByItsPass)
{
    const ErrorCase& c = GetParam();
    auto app = EveryFunctionApp(c.change);
    FakeView view;
    // A case whose error is found by an earlier pass than expected fails here, even when its
    // message matches.
    EXPECT_EQ(FirstFailingPass(*app, view), c.pass);
}

// The case names become gtest parameter names, so each must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFunctionApp, CompileError, ::testing::ValuesIn(ErrorCases()),
                         [](const auto& info) { return info.param.name; });

// Changes after which the application still compiles: operands the compiler does not
// check, conditions that switch an operand off, optional labels left empty.
struct PassingCase {
    // Named "PrefixChange" in the test output, so a failing case is easy to locate.
    std::string name;
    // An empty Change, as in "FixtureAsItStands", is how the unchanged fixture is written.
    Change change;
};

// Prints a passing case by its name in gtest's failure output.
std::ostream& operator<<(std::ostream& os, const PassingCase& c) { return os << c.name; }

std::vector<PassingCase> PassingCases()
{
    // A fresh vector on each call, like ErrorCases.
    return {
        {"FixtureAsItStands", {}},
        {"TypedConstantsNeedNoDeclaration",
         Edit<AssignParm>(0, [](auto& r) { r.Var = {Var(dtLongConst, "Nope"), Var(dtStringConst, "")}; })},
        {"TypedDoubleConstant", Edit<CalculateParm>(2, [](auto& r) { r.Var[1] = Var(dtDoubleConst, "Amount"); })},
        {"VariableInAnotherSlot",
         [](Application& app) {
             // Slot 499 is the last one in PrgHdr_Variable. With slot 3 emptied below, compiling
             // still works, so the lookup searches past an empty slot instead of stopping at it.
             app.PrgHdr_Variable[499] = app.PrgHdr_Variable[3];
             // Leaves a gap before the moved variable.
             app.PrgHdr_Variable[3] = EmptyVariable;
         }},
        {"BindingsUncheckedWithoutTableEntryZero",
         [](Application& app) {
             // Table entry 1 takes over the table, so the table operands of pass 3 still find it
             // by name.
             app.PrgHdr_DBTable[1] = app.PrgHdr_DBTable[0];
             // With entry 0 empty, the binding check of pass 1 is switched off, which is why the
             // undeclared "Ghost" below is accepted.
             app.PrgHdr_DBTable[0] = DBTable{};
             // This same name makes "BindingUndeclared" fail when it sits in entry 0.
             app.PrgHdr_DBTable[1].Field[5].Name.set("Ghost");
         }},
        {"BindingTypeNotCompared", DeclareTable([](DBTable& t) { t.Field[2].Type = dtLong; })},
        {"RecordSoundUnnamedFile", Edit<RecordSoundParm>(12, [](auto& r) { r.FileVar = EmptyVariable; })},
        {"SayFileUnnamedFile", Edit<SayFileParm>(21, [](auto& r) { r.FileVar = EmptyVariable; })},
        {"ExportEmptyEntriesSkipped", Edit<VarExpParm>(17, [](auto& r) { r.ExpVar[1] = EmptyVariable; })},
        {"CallerIdOff",
         Edit<WaitForCallParm>(19, [](auto& r) {
             // A zero flag switches the caller ID operand off. "CallerIdWhenSet" shows that the
             // same undeclared variable fails while the flag is set.
             r.GetCallerID = 0;
             r.CallerIDVar = Var(dtString, "Nope");
             // The same applies to the called ID operand, checked against "CalledIdWhenSet".
             r.GetCalledID = 0;
             r.CalledIDVar = Var(dtString, "Nope");
         })},
        {"RightStringCountUnchecked", Edit<SubStrParm>(46, [](auto& r) { r.Var[2] = Var(dtLong, "Nope"); })},
        {"LeftStringCountUnchecked", Edit<SubStrParm>(47, [](auto& r) { r.Var[2] = Var(dtLong, "Nope"); })},
        {"RunParametersUnchecked", Edit<RunParm>(53, [](auto& r) { r.Parameters = Var(dtString, "Nope"); })},
        {"CtBusBoardUnchecked", Edit<CTBusParm>(54, [](auto& r) { r.Var[4] = Var(dtLong, "Nope"); })},
        {"PrototypeFunctionUnchecked", Edit<PrototypeParm>(55, [](auto& r) { r.Func = Var(dtLong, "Nope"); })},
        {"WhereRowsNotInUse",
         Edit<DBWhereParm>(27, [](auto& r) {
             // Field number 0 marks the row as not in use, so its variable is never checked.
             r.FieldNo[2] = 0;
             r.Var[2] = Var(dtLong, "Nope");
             // A negative field number also marks the row as not in use. By contrast, 25 (as in
             // "WhereFieldOutOfRange") and 4 are in use and get checked.
             r.FieldNo[3] = -4;
             r.Var[3] = Var(dtLong, "Nope");
         })},
        {"SayNumberVoicePathsNotPlayed",
         Edit<SayNumberParm>(16, [](auto& r) { r.Play = {0, 0}; r.PathVar[0] = Text28("Nope"); r.PathVar[1] = Text28(""); })},
        {"PrototypeWithoutPathType",
         Edit<PrototypeParm>(55, [](auto& r) { r.PathType = 0; r.PathVar = {Text28("Nope"), Text28(""), Text28(""), Text28("")}; })},
        {"PathInAnotherSlot",
         [](Application& app) {
             // 'E' - 'A' is 4, the path type whose slot 1 holds the fixture's path. Moving it to
             // slot 19 shows that the path lookup searches every slot.
             app.PathVar('E' - 'A', 19) = app.PathVar('E' - 'A', 1);
             // Empties slot 1 so that only the copy in slot 19 can satisfy the lookup.
             app.PathVar('E' - 'A', 1) = EmptyPathVariable;
         }},
        {"LabelsDifferingInCaseOrBlank",
         [](Application& app) { Relabel(4, "l0")(app); Relabel(15, "L0 ")(app); }},
        {"LinesWithoutLabels", [](Application& app) { Relabel(4, "")(app); Relabel(15, "")(app); }},
        {"ConditionElseEmpty", Edit<ConditionParm>(3, [](auto& r) { r.Labels[1] = Text16(""); })},
        {"CheckPathBothEmpty", Edit<CheckPathParm>(49, [](auto& r) { r.Labels = {}; })},
        {"CheckFileBothEmpty", Edit<FileCheckParm>(50, [](auto& r) { r.Labels = {}; })},
        {"OptionalLabelsEmpty",
         [](Application& app) {
             // These labels are optional and may be left empty, while "GetKeysTimeoutRequired"
             // shows that an empty timeout label on the same line fails.
             Edit<GetKeysParm>(7, [](auto& r) { r.OnHangup = EmptyLabelRef; r.OnError = EmptyLabelRef; })(app);
             // The error label of a gosub is optional, while an empty gosub target fails, as
             // "GosubRequired" shows.
             Edit<GosubParm>(9, [](auto& r) { r.OnError = EmptyLabelRef; })(app);
             // An empty label is accepted in this slot, while "Nope" fails there, as
             // "CallOutLastResult" shows.
             Edit<CallOutParm>(5, [](auto& r) { r.Labels[6] = Text16(""); })(app);
         }},
        {"WithoutLines", [](Application& app) { app.LineCount = 0; }},
    };
}

class CompilesAfter : public ::testing::TestWithParam<PassingCase> {
protected:
    ProgramErrorCatcher noProgramEnd;
};

TEST_P(CompilesAfter, Change)
{
    // The change is applied while the application is built, as in IsReportedByItsPass.
    auto app = EveryFunctionApp(GetParam().change);
    FakeView view;
    mnuCompile_Click(*app, view);
    // A successful compile also shows exactly one message, an information message rather than an
    // error.
    ASSERT_EQ(view.shown().size(), 1u);
    // The streamed text appears only on failure and shows which error the compiler reported
    // instead.
    EXPECT_EQ(view.shown()[0].title, "Compile Information") << view.shown()[0].text;
    // A successful compile sets the flag that a failed one clears.
    EXPECT_TRUE(app->Compiled);
}

// Shares the prefix EveryFunctionApp with the error suite. The test names still differ because the
// fixture classes differ.
INSTANTIATE_TEST_SUITE_P(EveryFunctionApp, CompilesAfter, ::testing::ValuesIn(PassingCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tolmar::test
