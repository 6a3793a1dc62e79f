/*
 * Builds an Application whose program holds one line for each function number that
 * IsFunctionNumber accepts, in ascending order, each labelled "L<n>" and given a filled parameter
 * record. MakeEveryFunctionApp first clears the application and declares variables, path variables
 * and the Customers table. The records then copy those declarations or name them, so declarations
 * must come first. For each number, Fresh resets that function's working record and a case fills
 * it; AppendLine then adds the line and passes it to UpdateFuncParm. Lookup helpers throw or
 * return -1 when nothing matches.
 */
#include "every_function.h"
#include "stored_texts.h"

#include "app/model/nametables.h"

#include <stdexcept>

namespace tolmar::test {
namespace {

// Path type codes; DeclarePath subtracts 65 from them, so kExport selects row 0 of the path
// variables and kGeneral row 4.
constexpr Long kExport = 65, kMessage = 66, kNumber = 67, kVoice = 68, kGeneral = 69;

// Writes slot `index` directly and sorts nothing, so the caller chooses the order of the
// declarations.
void Declare(Application& app, int index, Long type, const std::string& name)
{
    app.PrgHdr_Variable[index].Type = type;
    app.PrgHdr_Variable[index].Name.set(name);
}

// For example, kGeneral (69) with slot 2 sets entry 2 of row 4.
void DeclarePath(Application& app, Long type, int slot, const std::string& name, const std::string& path)
{
    PathVariable& p = app.PathVar(type - 65, slot);
    p.Name.set(name);
    p.Path.set(path);
}

// Resets the function's working record to a default-built T, so nothing left from earlier use
// survives. It returns the record so a case sets only the fields it needs.
template <class T>
T& Fresh(Application& app, int funcNo)
{
    T& r = app.WorkingParm<T>(funcNo);
    r = T{};
    return r;
}

} // namespace

// A constant is a Variable whose Name holds the literal text and whose Type is one of the constant
// types, for example dtLongConst with "7".
Variable TypedConstant(Long type, const std::string& text)
{
    Variable v;
    v.Type = type;
    v.Name.set(text);
    return v;
}

LabelRef Label(const std::string& label)
{
    LabelRef l;
    l.Label.set(label);
    return l;
}

// Returns a copy of the first non-empty slot with this name, so a misspelled name in the fixture
// throws instead of giving a blank variable.
Variable DeclaredVariable(const Application& app, const std::string& name)
{
    for (const Variable& v : app.PrgHdr_Variable) {
        if (v.Type != dtEmpty && v.Name.value() == name)
            return v;
    }
    throw std::invalid_argument("not declared: " + name);
}

// Searches only the first LineCount lines and returns the first match, or -1 when the function has
// no line.
int LineOfFunction(const Application& app, int funcNo)
{
    for (int i = 0; i < app.LineCount; ++i) {
        if (app.Lines[i].FuncNo == funcNo)
            return i;
    }
    return -1;
}

// The next free index is LineCount, which is raised only after the list item is pushed, so
// ListItems and LineCount grow together. Call this after the function's working record is filled,
// because UpdateFuncParm receives this line and function number.
void AppendLine(Application& app, int funcNo, const std::string& label)
{
    const int line = app.LineCount;
    FuncLine& l = app.Lines[line];
    l.Label.set(label);
    l.FuncNo = static_cast<Integer>(funcNo);
    l.FuncName = Names().FuncName[funcNo];
    UpdateFuncParm(app, line, funcNo);
    // As the dialogs write it: a tab, the label, a tab, the whole name field, a tab, the parameters.
    app.ListItems.push_back(Number4(line) + "\t" + label + "\t" + NullToSpace(Names().FuncName[funcNo].view()) + "\t");
    app.LineCount = line + 1;
}

void MakeEveryFunctionApp(Application& app)
{
    // Clears the application so that only the entries set below exist.
    ClearApplication(app);

    // Declarations are kept alphabetical from entry 0, as the Define dialogs leave them.
    Declare(app, 0, dtDouble, "Amount");
    Declare(app, 1, dtString, "CalledID");
    Declare(app, 2, dtString, "CallerID");
    Declare(app, 3, dtLong, "Counter");
    Declare(app, 4, dtLong, "Digits");
    Declare(app, 5, dtString, "FileName");
    Declare(app, 6, dtString, "Keys");
    Declare(app, 7, dtString, "Name");
    Declare(app, 8, dtLong, "Number");
    Declare(app, 9, dtString, "Text");

    // One path variable for each type code, and four under General because cases 1 and 55 name
    // GenDir to GenDir4.
    DeclarePath(app, kExport, 0, "ExpDir", "/var/tolmar/export");
    DeclarePath(app, kMessage, 0, "MsgDir", "/var/tolmar/messages");
    DeclarePath(app, kNumber, 0, "NumDir", "/var/tolmar/numbers");
    DeclarePath(app, kVoice, 0, "VoiceDir", "/var/tolmar/voice");
    DeclarePath(app, kGeneral, 0, "GenDir", "/opt/tolmar");
    DeclarePath(app, kGeneral, 1, "GenDir2", "/opt/tolmar/2");
    DeclarePath(app, kGeneral, 2, "GenDir3", "/opt/tolmar/3");
    DeclarePath(app, kGeneral, 3, "GenDir4", "/opt/tolmar/4");

    // Table 0 is the "Customers" table that every database case names. Its fields are copies of
    // declared variables, so the declarations above must already exist.
    DBTable& table = app.PrgHdr_DBTable[0];
    table.Name.set("Customers");
    table.Field[0] = DeclaredVariable(app, "Name");
    table.Field[1] = DeclaredVariable(app, "Number");
    table.Field[2] = DeclaredVariable(app, "Amount");

    // `var` copies a declaration at the moment it is called. `lbl(n)` and `text16(n)` both give
    // "L<n>", the label that AppendLine gives the line of function n. `lbl` builds a LabelRef,
    // while `text16` builds bare 16-character text for label arrays.
    const auto var = [&](const char* name) { return DeclaredVariable(app, name); };
    const auto lbl = [](int funcNo) { return Label("L" + std::to_string(funcNo)); };
    const auto text16 = [](int funcNo) { return FixedText<16>::of("L" + std::to_string(funcNo)); };

    // Numbers that IsFunctionNumber rejects get no line. An accepted number without a case reaches
    // the default and throws, so the fixture fails until each accepted number has a case.
    for (int n = 0; n < kFuncCount; ++n) {
        if (!IsFunctionNumber(n))
            continue;
        switch (n) {
        case 0: {
            auto& r = Fresh<AssignParm>(app, n);
            // Counter takes the Long constant "7", and errors go to L0, the line of function 0.
            r.Var = {var("Counter"), TypedConstant(dtLongConst, "7")};
            r.OnError = lbl(0);
            break;
        }
        case 1: {
            auto& r = Fresh<AssignPathParm>(app, n);
            r.PathType = kGeneral;
            // Both names are declared under General above, matching PathType kGeneral.
            r.PathVar = {FixedText<28>::of("GenDir"), FixedText<28>::of("GenDir2")};
            break;
        }
        case 2: {
            auto& r = Fresh<CalculateParm>(app, n);
            r.Var = {var("Amount"), var("Amount"), TypedConstant(dtDoubleConst, "1.5")};
            r.Operator = 2;
            r.OnError = lbl(0);
            break;
        }
        case 3: {
            auto& r = Fresh<ConditionParm>(app, n);
            r.Var = {var("Counter"), TypedConstant(dtLongConst, "3")};
            r.Operator = 4;
            // The two branch targets are L9 and L10.
            r.Labels = {text16(9), text16(10)};
            break;
        }
        case 4: Fresh<DelayParm>(app, n).Delay = 500; break;
        case 5: {
            auto& r = Fresh<CallOutParm>(app, n);
            for (int k = 0; k < 7; ++k)
                r.Labels[k] = text16(k < 5 ? 0 : 3);
            r.Rings = 4;
            r.Number = TypedConstant(dtStringConst, "5551234");
            break;
        }
        case 6: {
            auto& r = Fresh<ChoiceVarParm>(app, n);
            r.Choice = 3;
            r.Var = var("Text");
            break;
        }
        case 7: {
            auto& r = Fresh<GetKeysParm>(app, n);
            r.Var = var("Keys");
            r.NoOfKeys = 5;
            r.TermKey = 12;
            r.OnHangup = lbl(14);
            r.OnError = lbl(0);
            r.OnTimeout = lbl(7);
            break;
        }
        case 8: {
            auto& r = Fresh<ChoiceVarParm>(app, n);
            r.Choice = 1;
            r.Var = var("Text");
            break;
        }
        case 9: {
            auto& r = Fresh<GosubParm>(app, n);
            r.GosubLabel = lbl(13);
            r.OnError = lbl(0);
            break;
        }
        // Case 10's record is just a LabelRef, set here to L19.
        case 10: Fresh<LabelRef>(app, n) = lbl(19); break;
        case 11: {
            auto& r = Fresh<RandomParm>(app, n);
            r.Var = var("Counter");
            r.Lower = 1;
            r.Upper = 6;
            break;
        }
        case 12: {
            auto& r = Fresh<RecordSoundParm>(app, n);
            r.PathVar.set("MsgDir");
            r.FileVar = var("FileName");
            r.MaxRecordSec = 30;
            r.OnHangup = lbl(14);
            r.OnError = lbl(0);
            // OnSilence names L12, the label of this same line.
            r.OnSilence = lbl(12);
            break;
        }
        case 13: Fresh<RemarkParm>(app, n).Text.set("Every function once"); break;
        case 14: Fresh<ReturnParm>(app, n).OnError = lbl(0); break;
        case 15: Fresh<RSwitchParm>(app, n).Interrupt = 200; break;
        case 16: {
            auto& r = Fresh<SayNumberParm>(app, n);
            // A Double, the only type that may say a voice file after the period.
            r.Var = var("Amount");
            r.Layout = 1;
            r.OnHangup = lbl(14);
            r.Play = {1, 1};
            // Three path names, VoiceDir twice and then NumDir, all declared above.
            r.PathVar = {FixedText<28>::of("VoiceDir"), FixedText<28>::of("VoiceDir"), FixedText<28>::of("NumDir")};
            r.VoiceFile = {FixedText<16>::of("PERIOD"), FixedText<16>::of("THANKS")};
            break;
        }
        case 17: {
            auto& r = Fresh<VarExpParm>(app, n);
            r.ExpVar[0] = var("Name");
            r.ExpVar[1] = var("Number");
            r.ExpVar[2] = var("Amount");
            r.FieldSeparator = 1;
            r.TextDelimiter = 0;
            r.ExportPath.set("ExpDir");
            // The file name is a String constant, not a variable.
            r.FileVar = TypedConstant(dtStringConst, "EXPORT.TXT");
            r.OnError = lbl(0);
            break;
        }
        case 18: {
            auto& r = Fresh<VoiceParm>(app, n);
            r.PathVar.set("VoiceDir");
            r.VoiceFile[0].set("WELCOME");
            r.VoiceFile[1].set("MENU");
            r.OnHangup = lbl(14);
            r.OnError = lbl(0);
            break;
        }
        case 19: {
            auto& r = Fresh<WaitForCallParm>(app, n);
            r.Rings = 3;
            r.OnceADay = 1;
            r.Hour = 23;
            r.Minute = 30;
            r.OnceADayLabel = lbl(13);
            r.GetCallerID = 1;
            r.CallerIDTone = 1;
            r.CallerIDVar = var("CallerID");
            r.GetCalledID = 1;
            r.CalledIDVar = var("CalledID");
            break;
        }
        case 20: {
            auto& r = Fresh<WaitForKeyParm>(app, n);
            for (int k = 0; k < 19; ++k)
                r.Labels[k] = text16(k % 2 ? 10 : 9);
            r.Timeout = 15;
            break;
        }
        case 21: {
            auto& r = Fresh<SayFileParm>(app, n);
            r.PathVar.set("MsgDir");
            r.FileVar = TypedConstant(dtStringConst, "HELLO");
            r.OnHangup = lbl(14);
            r.OnError = lbl(0);
            break;
        }
        case 24: {
            auto& r = Fresh<DBConnectParm>(app, n);
            r.TableName.set("Customers");
            // OnBusy names L24, this line's own label.
            r.OnBusy = lbl(24);
            r.OnError = lbl(0);
            break;
        }
        // Several numbers share one record type. Each still gets its own line, because Fresh and
        // AppendLine both use n.
        case 25: case 26: case 40: {
            auto& r = Fresh<DBTableParm>(app, n);
            r.TableName.set("Customers");
            r.OnError = lbl(0);
            break;
        }
        case 27: case 29: case 34: {
            auto& r = Fresh<DBWhereParm>(app, n);
            r.TableName.set("Customers");
            r.OnError = lbl(0);
            // Two conditions: field 1 is compared with the variable Name, and field 2 with the
            // Long constant "100".
            r.FieldNo[0] = 1;
            r.Operator[0] = 0;
            r.Var[0] = var("Name");
            r.FieldNo[1] = 2;
            r.Operator[1] = 5;
            r.Var[1] = TypedConstant(dtLongConst, "100");
            break;
        }
        case 28: case 30: case 31: case 32: case 33: {
            auto& r = Fresh<DBMoveParm>(app, n);
            r.TableName.set("Customers");
            r.OnError = lbl(0);
            // OnNoData names L25.
            r.OnNoData = lbl(25);
            break;
        }
        case 36: {
            auto& r = Fresh<ChoiceVarParm>(app, n);
            r.Choice = 1;
            r.Var = var("Counter");
            break;
        }
        case 37: {
            auto& r = Fresh<DialNumberParm>(app, n);
            r.Number = var("Number");
            r.WaitForDialTone = 1;
            r.OnNoDialTone = lbl(14);
            r.OnError = lbl(0);
            break;
        }
        case 38: case 39: {
            auto& r = Fresh<DBCountParm>(app, n);
            r.TableName.set("Customers");
            r.OnError = lbl(0);
            r.Var = var("Counter");
            break;
        }
        case 41: Fresh<ChannelNoParm>(app, n).Var = var("Digits"); break;
        case 43: Fresh<HookParm>(app, n).Action = 1; break;
        case 44: {
            auto& r = Fresh<TrimStrParm>(app, n);
            r.Action = 0;
            r.Var = {var("Text"), var("Name")};
            break;
        }
        case 45: Fresh<LenStrParm>(app, n).Var = {var("Digits"), var("Name")}; break;
        case 46: case 47: {
            auto& r = Fresh<SubStrParm>(app, n);
            // Cases 46 and 47 get the same operands: Text, Name and the Long constant "3".
            r.Var = {var("Text"), var("Name"), TypedConstant(dtLongConst, "3")};
            break;
        }
        case 48: {
            auto& r = Fresh<SubStrParm>(app, n);
            // Case 48 uses the same record type with other operands: a Long target and a String
            // constant.
            r.Var = {var("Counter"), var("Name"), TypedConstant(dtStringConst, "son")};
            break;
        }
        case 49: {
            auto& r = Fresh<CheckPathParm>(app, n);
            r.PathType = kMessage;
            r.PathVar.set("MsgDir");
            // Targets are L49, this line's own label, and L0.
            r.Labels = {text16(49), text16(0)};
            break;
        }
        case 50: case 51: {
            auto& r = Fresh<FileCheckParm>(app, n);
            r.PathType = kVoice;
            r.PathVar.set("VoiceDir");
            r.FileVar = var("FileName");
            // text16(n) makes case 50 point to L50 and case 51 to L51.
            r.Labels = {text16(n), text16(0)};
            break;
        }
        case 52: {
            auto& r = Fresh<ChoiceVarParm>(app, n);
            r.Choice = 1;
            r.Var = var("Counter");
            break;
        }
        case 53: {
            auto& r = Fresh<RunParm>(app, n);
            r.PathVar.set("GenDir");
            r.Program = TypedConstant(dtStringConst, "report");
            r.Parameters = var("Text");
            r.WaitForTermination = 1;
            r.OnError = lbl(0);
            break;
        }
        case 54: {
            auto& r = Fresh<CTBusParm>(app, n);
            // Five operands that mix the variables Counter and Digits with Long constants.
            r.Var = {var("Counter"), TypedConstant(dtLongConst, "2"), var("Digits"),
                     TypedConstant(dtLongConst, "4"), TypedConstant(dtLongConst, "0")};
            r.BusType = 1;
            r.OnError = lbl(0);
            break;
        }
        case 55: {
            auto& r = Fresh<PrototypeParm>(app, n);
            r.Func = TypedConstant(dtLongConst, "12");
            // Only the first check flag is set; the others stay at the default from Fresh.
            r.Check[0] = 1;
            // The Prototype dialog fills all eight variables, and the compiler checks them all.
            r.Var = {var("Counter"), var("Name"), var("Amount"), var("Digits"),
                     var("Keys"), var("Number"), var("Text"), TypedConstant(dtLongConst, "8")};
            r.Labels[0] = text16(0);
            r.PathType = kGeneral;
            r.PathVar = {FixedText<28>::of("GenDir"), FixedText<28>::of("GenDir2"),
                         FixedText<28>::of("GenDir3"), FixedText<28>::of("GenDir4")};
            r.TableName.set("Customers");
            break;
        }
        default:
            // Reached for any accepted number without a case above, and nothing has been appended
            // for that number when it throws.
            throw std::logic_error("no fixture line for function " + std::to_string(n));
        }
        // Every number that gets here gets its line, labelled "L<n>" to match the `lbl` and
        // `text16` targets.
        AppendLine(app, n, "L" + std::to_string(n));
    }
    // Set last, so the finished program reads as unchanged and not yet compiled, whatever the
    // steps above set.
    app.Changed = false;
    app.Compiled = false;
}

} // namespace tolmar::test
