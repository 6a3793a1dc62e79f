/*
 * Builds the table that tells, for each function number, which fields of its parameter record are
 * its variable, path, table and label operands. Small template helpers turn a member pointer into
 * a FieldAt accessor and attach the gate, compiler-check and required settings. BuildTable fills
 * one row per function, and functions that use the same record type share a row. It then marks
 * which numbers name a function. OperandsOf builds the table on its first call; a function given
 * no row here, such as Delay or Remark, keeps empty operand lists.
 */
#include "operands.h"

namespace tolmar {
namespace {

// Covers elements first .. first + count - 1 of an array field; Var<&AssignParm::Var>(0, 2) covers
// Var[0] and Var[1]. For a plain field FieldOf ignores the index.
template <auto M>
VariableOperand Var(int first = 0, int count = 1)
{
    return {&FieldOf<M>, first, count};
}

// The compile checks it as gated, so it is checked only when the name is not empty.
template <auto M>
VariableOperand VarIfNamed(int first = 0, int count = 1)
{
    return {&FieldOf<M>, first, count, VarGate::IfNamed};
}

// Element k of the variable counts only while element k of the flag is not 0. The WHERE rows pass
// Unchecked because their variables are checked with their rows.
template <auto M, auto Flag>
VariableOperand VarWhen(int first = 0, int count = 1, CompilerCheck check = CompilerCheck::AsGated)
{
    return {&FieldOf<M>, first, count, VarGate::WhenSet, &FieldOf<Flag>, check};
}

// Counted by the searches, never checked by the compile.
template <auto M>
VariableOperand VarUnchecked(int first = 0, int count = 1)
{
    return {&FieldOf<M>, first, count, VarGate::Always, nullptr, CompilerCheck::Unchecked};
}

// Counted by the searches always, checked by the compile only when named.
template <auto M>
VariableOperand VarCheckedIfNamed()
{
    return {&FieldOf<M>, 0, 1, VarGate::Always, nullptr, CompilerCheck::IfNamed};
}

// The path type is fixed by the function, so no record field is read for it.
template <auto M>
PathOperand Path(Long type, int first = 0)
{
    return {&FieldOf<M>, first, 1, PathTypeFrom::Function, type};
}

// Only the element at `first` is covered, and only while the flag at that index is not 0.
template <auto M, auto Flag>
PathOperand PathWhen(Long type, int first)
{
    return {&FieldOf<M>, first, 1, PathTypeFrom::Function, type, nullptr, &FieldOf<Flag>};
}

// The type is read from the record's TypeField, so fixedType stays 0 and unused.
template <auto M, auto TypeField>
PathOperand PathOfRecord(int count = 1, PathTypeFrom from = PathTypeFrom::Record)
{
    return {&FieldOf<M>, 0, count, from, 0, &FieldOf<TypeField>};
}

// A LabelRef field.
template <auto M>
LabelOperand Ref(bool required = false)
{
    // LabelOf and LineNoOf reach the Label and LineNo of one LabelRef member. `required` makes the
    // compile resolve it even when it is empty.
    return {&LabelOf<M>, &LineNoOf<M>, 0, 1, required};
}

// A LabelRef field that the compile resolves and no search looks at.
template <auto M>
LabelOperand RefNotSearched()
{
    // Not required and not in place, and `searched` is false.
    return {&LabelOf<M>, &LineNoOf<M>, 0, 1, false, false, false};
}

// Entries of a Labels array with the LabelLines entries of the same index.
template <auto Labels, auto Lines>
LabelOperand Entries(int first, int count, bool required = false, bool inPlace = false)
{
    // Element i of Labels is paired with element i of Lines for each i in the range.
    return {&FieldOf<Labels>, &FieldOf<Lines>, first, count, required, inPlace};
}

// Goto's record is itself a LabelRef, so there is no member holding one for Ref to name; these
// accessors read its fields directly.
FixedText<16>& GotoLabel(AnyParm& record, int) { return std::get<LabelRef>(record).Label; }
Long& GotoLineNo(AnyParm& record, int) { return std::get<LabelRef>(record).LineNo; }

constexpr bool kRequired = true;
constexpr bool kInPlace = true;

std::array<FunctionOperands, kFuncCount> BuildTable()
{
    // Value-initialisation gives every row empty lists and namesFunction false, which is what
    // numbers with no assignment below keep.
    std::array<FunctionOperands, kFuncCount> t{};

    t[fnAssign] = {.variables = {Var<&AssignParm::Var>(0, 2)}, .labels = {Ref<&AssignParm::OnError>()}};
    t[fnAssignPath] = {.paths = {PathOfRecord<&AssignPathParm::PathVar, &AssignPathParm::PathType>(2)}};
    t[fnCalculate] = {.variables = {Var<&CalculateParm::Var>(0, 3)}, .labels = {Ref<&CalculateParm::OnError>()}};
    // Two entries because the two labels differ in `required`: label 0 must resolve, label 1 may
    // be empty. Both are reported in place.
    t[fnCondition] = {.variables = {Var<&ConditionParm::Var>(0, 2)},
        .labels = {Entries<&ConditionParm::Labels, &ConditionParm::LabelLines>(0, 1, kRequired, kInPlace),
                   Entries<&ConditionParm::Labels, &ConditionParm::LabelLines>(1, 1, false, kInPlace)}};
    t[fnCallOut] = {.variables = {Var<&CallOutParm::Number>()},
        .labels = {Entries<&CallOutParm::Labels, &CallOutParm::LabelLines>(0, 7)}};
    // The chained assignment copies one row to all four functions that share the ChoiceVarParm
    // record.
    t[fnGetDate] = t[fnGetTime] = t[fnGetDayOfWeek] = t[fnSoundFileCount] = {.variables = {Var<&ChoiceVarParm::Var>()}};
    t[fnGetKeys] = {.variables = {Var<&GetKeysParm::Var>()},
        .labels = {Ref<&GetKeysParm::OnHangup>(), Ref<&GetKeysParm::OnError>(),
                   Ref<&GetKeysParm::OnTimeout>(kRequired)}};
    t[fnGosub] = {.labels = {Ref<&GosubParm::GosubLabel>(kRequired), Ref<&GosubParm::OnError>()}};
    t[fnGoto] = {.labels = {{&GotoLabel, &GotoLineNo, 0, 1, kRequired}}};
    t[fnRandom] = {.variables = {Var<&RandomParm::Var>()}};
    // The searches always count FileVar, but the compile checks it only when it is named.
    // OnSilence is resolved even when empty.
    t[fnRecordSound] = {.variables = {VarCheckedIfNamed<&RecordSoundParm::FileVar>()},
        .paths = {Path<&RecordSoundParm::PathVar>(kPathTypeMessage)},
        .labels = {Ref<&RecordSoundParm::OnHangup>(), Ref<&RecordSoundParm::OnError>(),
                   Ref<&RecordSoundParm::OnSilence>(kRequired)}};
    t[fnReturn] = {.labels = {Ref<&ReturnParm::OnError>()}};
    // Paths 0 and 1 are voice paths, each counted only while Play's element of the same index is
    // set. Path 2 is a number-type path and is always counted.
    t[fnSayNumber] = {.variables = {Var<&SayNumberParm::Var>()},
        .paths = {PathWhen<&SayNumberParm::PathVar, &SayNumberParm::Play>(kPathTypeVoice, 0),
                  PathWhen<&SayNumberParm::PathVar, &SayNumberParm::Play>(kPathTypeVoice, 1),
                  Path<&SayNumberParm::PathVar>(kPathTypeNumber, 2)},
        .labels = {Ref<&SayNumberParm::OnHangup>()}};
    // Each of the 25 export variables counts only when named, and the file variable always counts.
    t[fnVariableExport] = {.variables = {VarIfNamed<&VarExpParm::ExpVar>(0, 25), Var<&VarExpParm::FileVar>()},
        .paths = {Path<&VarExpParm::ExportPath>(kPathTypeExport)},
        .labels = {Ref<&VarExpParm::OnError>()}};
    t[fnVoice] = {.paths = {Path<&VoiceParm::PathVar>(kPathTypeVoice)},
        .labels = {Ref<&VoiceParm::OnHangup>(), Ref<&VoiceParm::OnError>()}};
    // The once-a-day label is resolved whatever OnceADay holds.
    t[fnWaitForCall] = {.variables = {VarWhen<&WaitForCallParm::CallerIDVar, &WaitForCallParm::GetCallerID>(),
                                      VarWhen<&WaitForCallParm::CalledIDVar, &WaitForCallParm::GetCalledID>()},
        .labels = {Ref<&WaitForCallParm::OnceADayLabel>()}};
    t[fnWaitForKey] = {.labels = {Entries<&WaitForKeyParm::Labels, &WaitForKeyParm::LabelLines>(0, 19)}};
    t[fnSayFile] = {.variables = {VarCheckedIfNamed<&SayFileParm::FileVar>()},
        .paths = {Path<&SayFileParm::PathVar>(kPathTypeMessage)},
        .labels = {Ref<&SayFileParm::OnHangup>(), Ref<&SayFileParm::OnError>()}};

    t[fnConnectTable] = {.table = &FieldOf<&DBConnectParm::TableName>,
        .labels = {Ref<&DBConnectParm::OnBusy>(), Ref<&DBConnectParm::OnError>()}};
    t[fnDisconnectTable] = t[fnAddRecord] = t[fnEmptyTable] = {.table = &FieldOf<&DBTableParm::TableName>,
        .labels = {Ref<&DBTableParm::OnError>()}};
    // Five WHERE variables, each gated by FieldNo's element of the same index. whereRows marks the
    // rows that the compile checks instead.
    t[fnDeleteRecord] = t[fnSelectRecords] = t[fnUpdateRecord] = {
        .variables = {VarWhen<&DBWhereParm::Var, &DBWhereParm::FieldNo>(0, 5, CompilerCheck::Unchecked)},
        .whereRows = true,
        .table = &FieldOf<&DBWhereParm::TableName>,
        .labels = {Ref<&DBWhereParm::OnError>()}};
    t[fnGetFirstRecord] = t[fnGetLastRecord] = t[fnGetNextRecord] = t[fnGetPrevRecord] = {
        .table = &FieldOf<&DBMoveParm::TableName>,
        .labels = {Ref<&DBMoveParm::OnError>(), Ref<&DBMoveParm::OnNoData>()}};
    // Insert Record's OnNoData is its out-of-range label; the compile resolves it like
    // the others so that no record keeps a stale target line.
    t[fnInsertRecord] = {.table = &FieldOf<&DBMoveParm::TableName>,
        .labels = {Ref<&DBMoveParm::OnError>(), RefNotSearched<&DBMoveParm::OnNoData>()}};
    t[fnDialNumber] = {.variables = {Var<&DialNumberParm::Number>()},
        .labels = {Ref<&DialNumberParm::OnNoDialTone>(), Ref<&DialNumberParm::OnError>()}};
    t[fnGetRecordNo] = t[fnGetNoOfRecords] = {.variables = {Var<&DBCountParm::Var>()},
        .table = &FieldOf<&DBCountParm::TableName>,
        .labels = {Ref<&DBCountParm::OnError>()}};
    t[fnGetChannelNo] = {.variables = {Var<&ChannelNoParm::Var>()}};
    t[fnTrimString] = {.variables = {Var<&TrimStrParm::Var>(0, 2)}};
    t[fnLenString] = {.variables = {Var<&LenStrParm::Var>(0, 2)}};
    // Right and Left String: the compile does not check the count Var(2).
    t[fnRightString] = t[fnLeftString] = {.variables = {Var<&SubStrParm::Var>(0, 2), VarUnchecked<&SubStrParm::Var>(2)}};
    t[fnInString] = {.variables = {Var<&SubStrParm::Var>(0, 3)}};
    // THEN/ELSE order differs from Condition's (ELSE first); the compiler needs neither.
    t[fnCheckPath] = {.paths = {PathOfRecord<&CheckPathParm::PathVar, &CheckPathParm::PathType>()},
        .labels = {Entries<&CheckPathParm::Labels, &CheckPathParm::LabelLines>(0, 2, false, kInPlace)}};
    t[fnCheckFile] = t[fnDeleteFile] = {.variables = {Var<&FileCheckParm::FileVar>()},
        .paths = {PathOfRecord<&FileCheckParm::PathVar, &FileCheckParm::PathType>()},
        .labels = {Entries<&FileCheckParm::Labels, &FileCheckParm::LabelLines>(0, 2, false, kInPlace)}};
    // Run: the compile does not check the parameters variable.
    t[fnRun] = {.variables = {Var<&RunParm::Program>(), VarUnchecked<&RunParm::Parameters>()},
        .paths = {Path<&RunParm::PathVar>(kPathTypeGeneral)},
        .labels = {Ref<&RunParm::OnError>()}};
    // CT Bus Connect: the compile does not check the board number Var(4).
    t[fnCTBusConnect] = {.variables = {Var<&CTBusParm::Var>(0, 4), VarUnchecked<&CTBusParm::Var>(4)},
        .labels = {Ref<&CTBusParm::OnError>()}};
    // Prototype's Func names the function it stands for and is no operand.
    t[fnPrototype] = {.variables = {Var<&PrototypeParm::Var>(0, 8)},
        .paths = {PathOfRecord<&PrototypeParm::PathVar, &PrototypeParm::PathType>(4, PathTypeFrom::RecordOrNone)},
        .table = &FieldOf<&PrototypeParm::TableName>,
        .labels = {Entries<&PrototypeParm::Labels, &PrototypeParm::LabelLines>(0, 8)}};

    // This runs after every row is assigned because each `t[n] = {...}` above resets namesFunction
    // to false.
    for (int n = 0; n < kFuncCount; ++n)
        t[n].namesFunction = IsFunctionNumber(n);
    return t;
}

} // namespace

const FunctionOperands& OperandsOf(int funcNo)
{
    // Built once on first call. The static empty row gives a reference that stays valid for any
    // out-of-range number.
    static const std::array<FunctionOperands, kFuncCount> table = BuildTable();
    static const FunctionOperands noFunction{};
    return funcNo >= 0 && funcNo < kFuncCount ? table[funcNo] : noFunction;
}

} // namespace tolmar
