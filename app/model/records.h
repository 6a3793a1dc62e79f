/*
 * Declares the scalar types, type codes, empty values and one struct per parameter-record layout.
 * Each struct's static fields template calls the visitor v(name, member) once per member, in
 * declaration order. Because Self may be a const or a non-const record, one list serves code that
 * reads members and code that assigns them. Several functions share a layout, as the FuncRecord
 * table in parmrecords.h shows, so changing a struct changes the lines of every function mapped to
 * it.
 */
#pragma once
// The record types of an application and the parameter records of the script lines.
// Each record is a plain struct whose member initialisers are its initial values,
// plus one field list (`fields`) in image order. The field list alone drives the
// single-byte image both ways, the comparison and the length (see image.h), so a
// layout is written down once.
#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace tolmar {

using Long = std::int32_t;
using Integer = std::int16_t;

// Returns an array with every element set to value. Being constexpr, it can serve as a member
// initialiser; for example, Filled<Long, 2>(-1) yields {-1, -1}.
template <class T, std::size_t N>
constexpr std::array<T, N> Filled(T value)
{
    std::array<T, N> a{};
    a.fill(value);
    return a;
}

// Variable.Type codes.
enum DataType : Long {
    // The Type a default Variable starts with, which is part of what makes EmptyVariable empty.
    dtEmpty = -1,
    dtLong = 0,
    dtDouble = 1,
    dtString = 2,
    // Each Const code is its plain code plus 8: dtLong is 0 and dtLongConst is 8, dtDouble 1 and
    // 9, dtString 2 and 10.
    dtLongConst = 8,
    dtDoubleConst = 9,
    dtStringConst = 10,
};

// Path type codes, the letters 'A' to 'E'. Records and path operands hold the code; the
// declaration table and PathTypeName are indexed by the type index, code - 'A'.
constexpr Long kPathTypeExport = 'A';
constexpr Long kPathTypeMessage = 'B';
constexpr Long kPathTypeNumber = 'C';
constexpr Long kPathTypeVoice = 'D';
constexpr Long kPathTypeGeneral = 'E';
// Lies below 'A', so IsPathType rejects it. It is the initial PathType of AssignPathParm,
// CheckPathParm, FileCheckParm and PrototypeParm.
constexpr Long kNoPathType = -1;

// Inclusive range test: 'A' through 'E' pass, while 'F' and kNoPathType fail.
constexpr bool IsPathType(Long code) { return code >= kPathTypeExport && code <= kPathTypeGeneral; }
// Performs no range check, so call it only after IsPathType. 'C' gives index 2, but kNoPathType
// would give -66.
constexpr int PathTypeIndex(Long code) { return static_cast<int>(code - kPathTypeExport); }

// The default values are the empty values: EmptyVariable, EmptyLabelRef, EmptyPathVariable.
struct Variable {
    Long Type = dtEmpty;
    FixedText<28> Name;
    // Type is visited before Name. Swapping the two calls would change the image of every record
    // that contains a Variable.
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Type", r.Type); v("Name", r.Name); }
    friend bool operator==(const Variable&, const Variable&) = default;
};

struct LabelRef {
    FixedText<16> Label;
    // Starts at -1, the same value the parallel LabelLines arrays in the records below are filled
    // with.
    Long LineNo = -1;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Label", r.Label); v("LineNo", r.LineNo); }
    friend bool operator==(const LabelRef&, const LabelRef&) = default;
};

struct PathVariable {
    FixedText<260> Path;
    FixedText<28> Name;
    // Path comes before Name in the field list. PathVariable is not one of the AnyParm
    // alternatives, so it never lands in a line's parameter buffer directly.
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Path", r.Path); v("Name", r.Name); }
    friend bool operator==(const PathVariable&, const PathVariable&) = default;
};

struct DBTable {
    FixedText<16> Name;
    // The {} initialiser still applies Variable's member initialisers to every element, so all 24
    // slots start with Type dtEmpty. The same holds for each std::array<Variable, N> below.
    std::array<Variable, 24> Field{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Name", r.Name); v("Field", r.Field); }
    friend bool operator==(const DBTable&, const DBTable&) = default;
};

struct FuncLine {
    FixedText<16> Label;
    // A 16-bit Integer, narrower than the Long fields elsewhere. LoadFuncParm reads it to choose
    // which working record a line's buffer fills.
    Integer FuncNo = 0;
    FixedText<17> FuncName;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Label", r.Label); v("FuncNo", r.FuncNo); v("FuncName", r.FuncName); }
    friend bool operator==(const FuncLine&, const FuncLine&) = default;
};

// Each is a default-constructed value, so comparing a member with == against one of these tests
// whether that member is still empty. Being inline const, each is a single object shared across
// translation units.
inline const Variable EmptyVariable{};
inline const LabelRef EmptyLabelRef{};
inline const PathVariable EmptyPathVariable{};

// ---- Parameter records, one type per layout; the comment names the functions. ----

// 84 bytes; function 0.
struct AssignParm {
    std::array<Variable, 2> Var{};
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        // The whole array is one entry in the field list, followed by OnError. This holds for
        // every array member in the records below.
        v("Var", r.Var);
        v("OnError", r.OnError);
    }
    friend bool operator==(const AssignParm&, const AssignParm&) = default;
};

// 60 bytes; function 1.
struct AssignPathParm {
    // Holds a path type code 'A'..'E' or kNoPathType; the initial -1 fails IsPathType.
    Long PathType = -1;
    // Plain FixedText<28> names, the same width as Variable.Name and PathVariable.Name.
    std::array<FixedText<28>, 2> PathVar{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathType", r.PathType);
        v("PathVar", r.PathVar);
    }
    friend bool operator==(const AssignPathParm&, const AssignPathParm&) = default;
};

// 120 bytes; function 2.
struct CalculateParm {
    std::array<Variable, 3> Var{};
    Long Operator = 0;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        // Operator follows all three operands in the field list rather than sitting between them.
        v("Operator", r.Operator);
        v("OnError", r.OnError);
    }
    friend bool operator==(const CalculateParm&, const CalculateParm&) = default;
};

// 108 bytes; function 3.
struct ConditionParm {
    std::array<Variable, 2> Var{};
    Long Operator = 0;
    std::array<FixedText<16>, 2> Labels{};
    std::array<Long, 2> LabelLines = Filled<Long, 2>(-1);
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        v("Operator", r.Operator);
        // Labels[i] pairs with LabelLines[i]. The field list visits all Labels and then all
        // LabelLines, so unlike a LabelRef the name and line of one target are not adjacent.
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
    }
    friend bool operator==(const ConditionParm&, const ConditionParm&) = default;
};

// 4 bytes; function 4.
struct DelayParm {
    // One of three records whose whole field list is a single Long, together with RSwitchParm and
    // HookParm.
    Long Delay = 10;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Delay", r.Delay);
    }
    friend bool operator==(const DelayParm&, const DelayParm&) = default;
};

// 180 bytes; function 5.
struct CallOutParm {
    // Seven label slots, paired by index with the seven LabelLines. Changing either count changes
    // the layout and shifts Rings and every field after it.
    std::array<FixedText<16>, 7> Labels{};
    std::array<Long, 7> LabelLines = Filled<Long, 7>(-1);
    Long Rings = 5;
    Long WaitForDialTone = 1;
    Variable Number;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
        v("Rings", r.Rings);
        v("WaitForDialTone", r.WaitForDialTone);
        // Number is visited last, after the two Longs, although it is declared like the operand
        // Variables elsewhere.
        v("Number", r.Number);
    }
    friend bool operator==(const CallOutParm&, const CallOutParm&) = default;
};

// 36 bytes; functions 6, 8, 36, 52.
struct ChoiceVarParm {
    // This layout is shared by fnGetDate, fnGetTime, fnGetDayOfWeek and fnSoundFileCount in the
    // FuncRecord table. Any change here alters the buffers of lines of all four functions.
    Long Choice = 0;
    Variable Var;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Choice", r.Choice);
        v("Var", r.Var);
    }
    friend bool operator==(const ChoiceVarParm&, const ChoiceVarParm&) = default;
};

// 112 bytes; function 7.
struct GetKeysParm {
    Variable Var;
    Long NoOfKeys = 0;
    Long TermKey = 0;
    Long DisableHangup = 0;
    LabelRef OnHangup;
    LabelRef OnError;
    LabelRef OnTimeout;
    Long Timeout = 10;
    Long TerminatePrev = 1;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        v("NoOfKeys", r.NoOfKeys);
        v("TermKey", r.TermKey);
        v("DisableHangup", r.DisableHangup);
        v("OnHangup", r.OnHangup);
        v("OnError", r.OnError);
        v("OnTimeout", r.OnTimeout);
        // Timeout and TerminatePrev come after the three LabelRefs, not beside NoOfKeys and
        // TermKey.
        v("Timeout", r.Timeout);
        v("TerminatePrev", r.TerminatePrev);
    }
    friend bool operator==(const GetKeysParm&, const GetKeysParm&) = default;
};

// 40 bytes; function 9.
struct GosubParm {
    LabelRef GosubLabel;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        // Two LabelRefs back to back, with GosubLabel visited first.
        v("GosubLabel", r.GosubLabel);
        v("OnError", r.OnError);
    }
    friend bool operator==(const GosubParm&, const GosubParm&) = default;
};

// LabelRef (above) is the record of function 10 Goto.

// 40 bytes; function 11.
struct RandomParm {
    Variable Var;
    Long Lower = 0;
    // Lower 0 and Upper 10 are only initial values; nothing here keeps Lower at or below Upper.
    Long Upper = 10;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        v("Lower", r.Lower);
        v("Upper", r.Upper);
    }
    friend bool operator==(const RandomParm&, const RandomParm&) = default;
};

// 152 bytes; function 12.
struct RecordSoundParm {
    // A bare FixedText<28> name, not a Variable, so it carries no Type code.
    FixedText<28> PathVar;
    Variable FileVar;
    Long MaxRecordSec = 10;
    Long CounterActive = 0;
    Long Append = 0;
    Long BeepBeforeRecording = 1;
    Long DoNotRecordSilence = 0;
    Long BeepDuringSilence = 0;
    Long DisableHangup = 0;
    LabelRef OnHangup;
    LabelRef OnError;
    LabelRef OnSilence;
    Long SilenceTimeout = 2;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathVar", r.PathVar);
        v("FileVar", r.FileVar);
        v("MaxRecordSec", r.MaxRecordSec);
        v("CounterActive", r.CounterActive);
        v("Append", r.Append);
        v("BeepBeforeRecording", r.BeepBeforeRecording);
        v("DoNotRecordSilence", r.DoNotRecordSilence);
        v("BeepDuringSilence", r.BeepDuringSilence);
        v("DisableHangup", r.DisableHangup);
        v("OnHangup", r.OnHangup);
        v("OnError", r.OnError);
        v("OnSilence", r.OnSilence);
        // SilenceTimeout is visited after all three LabelRefs, not next to DoNotRecordSilence.
        v("SilenceTimeout", r.SilenceTimeout);
    }
    friend bool operator==(const RecordSoundParm&, const RecordSoundParm&) = default;
};

// 52 bytes; function 13.
struct RemarkParm {
    // The whole record is a single FixedText<52> field.
    FixedText<52> Text;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Text", r.Text);
    }
    friend bool operator==(const RemarkParm&, const RemarkParm&) = default;
};

// 24 bytes; function 14.
struct ReturnParm {
    // Reserved starts at -1 and occupies a place in the field list ahead of OnError, so removing
    // it would shift OnError.
    Long Reserved = -1;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Reserved", r.Reserved);
        v("OnError", r.OnError);
    }
    friend bool operator==(const ReturnParm&, const ReturnParm&) = default;
};

// 4 bytes; function 15.
struct RSwitchParm {
    Long Interrupt = 150;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Interrupt", r.Interrupt);
    }
    friend bool operator==(const RSwitchParm&, const RSwitchParm&) = default;
};

// 184 bytes; function 16.
struct SayNumberParm {
    Variable Var;
    Long Layout = 0;
    Long DisableHangup = 0;
    LabelRef OnHangup;
    // Value-initialised to {0, 0}. Unlike the LabelLines arrays, it has no Filled default.
    std::array<Long, 2> Play{};
    std::array<FixedText<28>, 3> PathVar{};
    std::array<FixedText<16>, 2> VoiceFile{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        v("Layout", r.Layout);
        v("DisableHangup", r.DisableHangup);
        v("OnHangup", r.OnHangup);
        v("Play", r.Play);
        v("PathVar", r.PathVar);
        v("VoiceFile", r.VoiceFile);
    }
    friend bool operator==(const SayNumberParm&, const SayNumberParm&) = default;
};

// 888 bytes; function 17.
struct VarExpParm {
    // Twenty-five Variables, each starting at dtEmpty. Growing this array grows the image toward
    // kParmBufferSize, which GetFuncRecordLength checks every record against, raising a
    // ProgramError when any is larger.
    std::array<Variable, 25> ExpVar{};
    Long FieldSeparator = 0;
    Long TextDelimiter = 0;
    FixedText<28> ExportPath;
    Variable FileVar;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("ExpVar", r.ExpVar);
        v("FieldSeparator", r.FieldSeparator);
        v("TextDelimiter", r.TextDelimiter);
        v("ExportPath", r.ExportPath);
        v("FileVar", r.FileVar);
        v("OnError", r.OnError);
    }
    friend bool operator==(const VarExpParm&, const VarExpParm&) = default;
};

// 152 bytes; function 18.
struct VoiceParm {
    FixedText<28> PathVar;
    std::array<FixedText<16>, 5> VoiceFile{};
    Long DisableHangup = 0;
    LabelRef OnHangup;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathVar", r.PathVar);
        v("VoiceFile", r.VoiceFile);
        v("DisableHangup", r.DisableHangup);
        v("OnHangup", r.OnHangup);
        v("OnError", r.OnError);
    }
    friend bool operator==(const VoiceParm&, const VoiceParm&) = default;
};

// 120 bytes; function 19.
struct WaitForCallParm {
    Long Rings = 2;
    Long OnceADay = 0;
    // Hour 1 and Minute 0 are initial values only; no range is checked here.
    Long Hour = 1;
    Long Minute = 0;
    LabelRef OnceADayLabel;
    Long GetCallerID = 0;
    Long CallerIDTone = 0;
    Variable CallerIDVar;
    Long UpdateSystemTime = 0;
    Long GetCalledID = 0;
    Long CalledIDTone = 0;
    Variable CalledIDVar;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Rings", r.Rings);
        v("OnceADay", r.OnceADay);
        v("Hour", r.Hour);
        v("Minute", r.Minute);
        v("OnceADayLabel", r.OnceADayLabel);
        v("GetCallerID", r.GetCallerID);
        v("CallerIDTone", r.CallerIDTone);
        v("CallerIDVar", r.CallerIDVar);
        v("UpdateSystemTime", r.UpdateSystemTime);
        v("GetCalledID", r.GetCalledID);
        v("CalledIDTone", r.CalledIDTone);
        v("CalledIDVar", r.CalledIDVar);
    }
    friend bool operator==(const WaitForCallParm&, const WaitForCallParm&) = default;
};

// 392 bytes; function 20.
struct WaitForKeyParm {
    // Nineteen label slots, paired by index with the nineteen LabelLines that start at -1.
    std::array<FixedText<16>, 19> Labels{};
    std::array<Long, 19> LabelLines = Filled<Long, 19>(-1);
    Long DisableHangup = 0;
    Long Timeout = 10;
    Long TerminatePrev = 1;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
        v("DisableHangup", r.DisableHangup);
        v("Timeout", r.Timeout);
        v("TerminatePrev", r.TerminatePrev);
    }
    friend bool operator==(const WaitForKeyParm&, const WaitForKeyParm&) = default;
};

// 112 bytes; function 21.
struct SayFileParm {
    FixedText<28> PathVar;
    Variable FileVar;
    Long CounterActive = 0;
    Long RateGainControl = 0;
    Long DisableHangup = 0;
    LabelRef OnHangup;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathVar", r.PathVar);
        v("FileVar", r.FileVar);
        v("CounterActive", r.CounterActive);
        v("RateGainControl", r.RateGainControl);
        v("DisableHangup", r.DisableHangup);
        v("OnHangup", r.OnHangup);
        v("OnError", r.OnError);
    }
    friend bool operator==(const SayFileParm&, const SayFileParm&) = default;
};

// 60 bytes; function 24.
struct DBConnectParm {
    // Every database record (DBConnectParm, DBTableParm, DBWhereParm, DBMoveParm, DBCountParm)
    // begins with a FixedText<16> TableName, the same width as DBTable.Name.
    FixedText<16> TableName;
    Long Timeout = 3;
    LabelRef OnBusy;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("Timeout", r.Timeout);
        v("OnBusy", r.OnBusy);
        v("OnError", r.OnError);
    }
    friend bool operator==(const DBConnectParm&, const DBConnectParm&) = default;
};

// 36 bytes; functions 25, 26, 40.
struct DBTableParm {
    FixedText<16> TableName;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("OnError", r.OnError);
    }
    friend bool operator==(const DBTableParm&, const DBTableParm&) = default;
};

// 236 bytes; functions 27, 29, 34.
struct DBWhereParm {
    FixedText<16> TableName;
    LabelRef OnError;
    // FieldNo, Operator and Var are three five-entry arrays visited one after another, not as
    // interleaved triples.
    std::array<Long, 5> FieldNo{};
    std::array<Long, 5> Operator{};
    std::array<Variable, 5> Var{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("OnError", r.OnError);
        v("FieldNo", r.FieldNo);
        v("Operator", r.Operator);
        v("Var", r.Var);
    }
    friend bool operator==(const DBWhereParm&, const DBWhereParm&) = default;
};

// 56 bytes; functions 28, 30, 31, 32, 33.
struct DBMoveParm {
    FixedText<16> TableName;
    LabelRef OnError;
    LabelRef OnNoData;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("OnError", r.OnError);
        v("OnNoData", r.OnNoData);
    }
    friend bool operator==(const DBMoveParm&, const DBMoveParm&) = default;
};

// 76 bytes; function 37.
struct DialNumberParm {
    Variable Number;
    // Starts at 0 here but at 1 in CallOutParm; each record keeps its own default.
    Long WaitForDialTone = 0;
    LabelRef OnNoDialTone;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Number", r.Number);
        v("WaitForDialTone", r.WaitForDialTone);
        v("OnNoDialTone", r.OnNoDialTone);
        v("OnError", r.OnError);
    }
    friend bool operator==(const DialNumberParm&, const DialNumberParm&) = default;
};

// 68 bytes; functions 38, 39.
struct DBCountParm {
    FixedText<16> TableName;
    LabelRef OnError;
    // The same TableName and OnError prefix as DBTableParm, followed by one Variable.
    Variable Var;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("OnError", r.OnError);
        v("Var", r.Var);
    }
    friend bool operator==(const DBCountParm&, const DBCountParm&) = default;
};

// 32 bytes; function 41.
struct ChannelNoParm {
    Variable Var;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
    }
    friend bool operator==(const ChannelNoParm&, const ChannelNoParm&) = default;
};

// 4 bytes; function 43.
struct HookParm {
    Long Action = 0;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Action", r.Action);
    }
    friend bool operator==(const HookParm&, const HookParm&) = default;
};

// 68 bytes; function 44.
struct TrimStrParm {
    // Starts at 2, unlike HookParm.Action, which starts at 0. Here Action precedes the Var array
    // in the field list.
    Long Action = 2;
    std::array<Variable, 2> Var{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Action", r.Action);
        v("Var", r.Var);
    }
    friend bool operator==(const TrimStrParm&, const TrimStrParm&) = default;
};

// 64 bytes; function 45.
struct LenStrParm {
    // Two Variables and nothing else; SubStrParm has the same shape with three.
    std::array<Variable, 2> Var{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
    }
    friend bool operator==(const LenStrParm&, const LenStrParm&) = default;
};

// 96 bytes; functions 46, 47, 48.
struct SubStrParm {
    std::array<Variable, 3> Var{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
    }
    friend bool operator==(const SubStrParm&, const SubStrParm&) = default;
};

// 72 bytes; function 49.
struct CheckPathParm {
    // The same PathType and PathVar prefix as FileCheckParm, which adds FileVar before its label
    // pair.
    Long PathType = -1;
    FixedText<28> PathVar;
    std::array<FixedText<16>, 2> Labels{};
    std::array<Long, 2> LabelLines = Filled<Long, 2>(-1);
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathType", r.PathType);
        v("PathVar", r.PathVar);
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
    }
    friend bool operator==(const CheckPathParm&, const CheckPathParm&) = default;
};

// 104 bytes; functions 50, 51.
struct FileCheckParm {
    Long PathType = -1;
    FixedText<28> PathVar;
    Variable FileVar;
    std::array<FixedText<16>, 2> Labels{};
    std::array<Long, 2> LabelLines = Filled<Long, 2>(-1);
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathType", r.PathType);
        v("PathVar", r.PathVar);
        v("FileVar", r.FileVar);
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
    }
    friend bool operator==(const FileCheckParm&, const FileCheckParm&) = default;
};

// 116 bytes; function 53.
struct RunParm {
    FixedText<28> PathVar;
    // Program and Parameters are Variables, so each carries a Type code as well as a name.
    Variable Program;
    Variable Parameters;
    Long WaitForTermination = 0;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("PathVar", r.PathVar);
        v("Program", r.Program);
        v("Parameters", r.Parameters);
        v("WaitForTermination", r.WaitForTermination);
        v("OnError", r.OnError);
    }
    friend bool operator==(const RunParm&, const RunParm&) = default;
};

// 184 bytes; function 54.
struct CTBusParm {
    // Five Variables, with BusType and OnError visited after the whole array.
    std::array<Variable, 5> Var{};
    Long BusType = 0;
    LabelRef OnError;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Var", r.Var);
        v("BusType", r.BusType);
        v("OnError", r.OnError);
    }
    friend bool operator==(const CTBusParm&, const CTBusParm&) = default;
};

// 612 bytes; function 55.
struct PrototypeParm {
    Variable Func;
    // Check, Var, Labels and LabelLines each have eight entries. Labels[i] and LabelLines[i] pair
    // as in the other label records, with LabelLines starting at -1.
    std::array<Long, 8> Check{};
    std::array<Variable, 8> Var{};
    std::array<FixedText<16>, 8> Labels{};
    std::array<Long, 8> LabelLines = Filled<Long, 8>(-1);
    // PathType precedes the four PathVar names, as it does in AssignPathParm.
    Long PathType = -1;
    std::array<FixedText<28>, 4> PathVar{};
    // TableName comes last here, whereas the database records put it first.
    FixedText<16> TableName;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Func", r.Func);
        v("Check", r.Check);
        v("Var", r.Var);
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
        v("PathType", r.PathType);
        v("PathVar", r.PathVar);
        v("TableName", r.TableName);
    }
    friend bool operator==(const PrototypeParm&, const PrototypeParm&) = default;
};

} // namespace tolmar
