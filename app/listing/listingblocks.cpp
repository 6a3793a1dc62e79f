/*
 * Turns the parameter record of one script line into the indented lines the listing shows under
 * that line's head. AppendParameterBlock loads the line's record into the application's working
 * record for its function, takes that record by function number and passes it to one List
 * function; function numbers that share a record type share a block. Every List function writes
 * through a Block, which puts each line behind the parameter indent and leaves out labels and
 * flags that are not set. The listing format helpers turn fields, numbers and coded values into
 * text.
 */
#include "listingblocks.h"

#include "listingformat.h"

#include "app/model/nametables.h"

namespace tolmar::listing {
namespace {

// Collects the lines of one block, each behind the parameter indent.
class Block {
public:
    // Keeps a reference to the caller's vector, so the Block must not outlive it; lines are
    // appended after whatever the vector already holds.
    explicit Block(std::vector<std::string>& out) : out_(out) {}

    // Every line starts with kParameterIndent blanks, so a parameter "X" becomes 26 blanks
    // followed by "X".
    void Line(const std::string& text) { out_.push_back(std::string(kParameterIndent, ' ') + text); }
    // The label lines inside an IF outline stand two columns further in.
    void Inner(const std::string& text) { Line("  " + text); }

    // An empty label field adds no line, so an unused Error or Hangup label disappears; a set one
    // reads caption, name, " -> " and the four-digit target, e.g. "Error label = OOPS -> 0012".
    void OptionalLabel(const std::string& caption, const FixedText<16>& label, Long lineNo)
    {
        if (IsSet(label))
            Line(caption + LabelTarget(label, lineNo));
    }
    void OptionalLabel(const std::string& caption, const LabelRef& ref) { OptionalLabel(caption, ref.Label, ref.LineNo); }
    // Unlike OptionalLabel, this always writes the line, so a required label shows even when its
    // field is empty.
    void Label(const std::string& caption, const LabelRef& ref) { Line(caption + LabelTarget(ref)); }
    // Any non-zero value counts as on; the line is the caption alone, with no Yes or No.
    void Flag(const std::string& caption, Long flag)
    {
        if (flag != 0)
            Line(caption);
    }

    // Up to `perLine` set fields per line, joined by " & "; a line that is full still
    // ends in " & " when a further field follows, so the continuation shows.
    template <class Field, std::size_t N>
    void JoinedLines(std::string first, const std::array<Field, N>& fields, int perLine)
    {
        // `first` leads only the first line, because the text restarts empty after each full line.
        // When no field is set, nothing is written, not even `first`.
        std::string text = std::move(first);
        int count = 0;
        // With perLine 2, first "P\" and fields A, (empty), B, C, the lines are "P\A & B & " and
        // then "C".
        for (std::size_t k = 0; k < N; ++k) {
            if (!IsSet(fields[k]))
                continue;
            text += TextOf(fields[k]);
            ++count;
            // SetAfter looks past empty fields, so " & " follows a field only when some later
            // field is set, and never follows the last one.
            if (SetAfter(fields, k))
                text += " & ";
            if (count == perLine) {
                Line(text);
                text.clear();
                count = 0;
            }
        }
        // Writes the last, partly filled line; a full last line was already written in the loop,
        // which left count at 0, so nothing is written twice.
        if (count > 0)
            Line(text);
    }

private:
    // These two overloads let JoinedLines take arrays of variables and arrays of fixed text fields
    // alike.
    static std::string TextOf(const Variable& v) { return OperandText(v); }
    template <std::size_t W> static std::string TextOf(const FixedText<W>& f) { return FieldText(f); }

    // Scans the rest of the array on every call, so one JoinedLines pass makes up to about N*N/2
    // checks; N is the array's fixed size.
    template <class Field, std::size_t N>
    static bool SetAfter(const std::array<Field, N>& fields, std::size_t k)
    {
        for (std::size_t j = k + 1; j < N; ++j) {
            if (IsSet(fields[j]))
                return true;
        }
        return false;
    }

    std::vector<std::string>& out_;
};

// Joins the path variable's text and the file with a backslash; an empty path variable gives
// "\file".
std::string PathFile(const FixedText<28>& pathVar, const std::string& file)
{
    return FieldText(pathVar) + "\\" + file;
}

// ---- Functions 0 to 21 ----

void ListAssign(Block& b, const AssignParm& r)
{
    b.Line(OperandText(r.Var[0]) + " = " + OperandText(r.Var[1]));
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListAssignPath(Block& b, const AssignPathParm& r)
{
    // The path type's name comes first, then two blanks and the assignment between the two path
    // variable names.
    b.Line(PathTypeText(r.PathType) + ":  " + FieldText(r.PathVar[0]) + " = " + FieldText(r.PathVar[1]));
}

void ListCalculate(Block& b, const CalculateParm& r)
{
    // The operator text brings a blank on each side, so the line reads like "A = B + C".
    b.Line(OperandText(r.Var[0]) + " = " + OperandText(r.Var[1]) + ArithmeticOperatorText(r.Operator)
           + OperandText(r.Var[2]));
    b.OptionalLabel("Error label = ", r.OnError);
}

// Labels(0) is taken when the condition holds.
void ListCondition(Block& b, const ConditionParm& r)
{
    // The THEN target is always listed; the ELSE part appears only when Labels[1] is set, and END
    // IF closes the outline either way.
    b.Line("IF " + OperandText(r.Var[0]) + RelationalOperatorText(r.Operator) + OperandText(r.Var[1]) + " THEN");
    b.Inner(LabelTarget(r.Labels[0], r.LabelLines[0]));
    if (IsSet(r.Labels[1])) {
        b.Line("ELSE");
        b.Inner(LabelTarget(r.Labels[1], r.LabelLines[1]));
    }
    b.Line("END IF");
}

void ListCallOut(Block& b, const CallOutParm& r)
{
    b.Line(OperandText(r.Number));
    // Each set result label takes its name from CallOutResultName by its index in the label array,
    // and the line ends in three blanks.
    for (std::size_t k = 0; k < r.Labels.size(); ++k) {
        if (IsSet(r.Labels[k]))
            b.Line(ValueName(Names().CallOutResultName, static_cast<Long>(k)) + LabelTarget(r.Labels[k], r.LabelLines[k]) + "   ");
    }
    // NumberText keeps a blank for the sign, so 3 rings read "Number of rings =  3".
    b.Line("Number of rings = " + NumberText(r.Rings));
    b.Line("Wait for dial tone = " + YesNoText(r.WaitForDialTone));
}

void ListGetKeys(Block& b, const GetKeysParm& r)
{
    b.Line(OperandText(r.Var));
    b.Line("Number of keys  = " + ValueName(Names().NoOfKeysName, r.NoOfKeys));
    b.Line("Termination key = " + ValueName(Names().TermKeyName, r.TermKey));
    b.Flag("Disable hangup detection", r.DisableHangup);
    b.OptionalLabel("Hangup  label = ", r.OnHangup);
    b.OptionalLabel("Error   label = ", r.OnError);
    // The timeout label is written even when unset, unlike the hangup and error labels above it.
    b.Label("Timeout label = ", r.OnTimeout);
    // No blank follows "=": NumberText's sign position supplies it, so 5 reads "Timeout = 5sec."
    // and -2 reads "Timeout =-2sec.".
    b.Line("Timeout =" + NumberText(r.Timeout) + "sec.");
    b.Line("Terminate = " + YesNoText(r.TerminatePrev));
}

void ListGosub(Block& b, const GosubParm& r)
{
    // The empty caption leaves only the target, e.g. "SUB1 -> 0040".
    b.Label("", r.GosubLabel);
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListRandom(Block& b, const RandomParm& r)
{
    // The bounds are trimmed numbers, so 1 and 10 give "1 <= V <= 10".
    b.Line(TrimmedNumberText(r.Lower) + " <= " + OperandText(r.Var) + " <= " + TrimmedNumberText(r.Upper));
}

void ListRecordSound(Block& b, const RecordSoundParm& r)
{
    b.Line(PathFile(r.PathVar, OperandText(r.FileVar)));
    b.Line("Max. recording time =" + NumberText(r.MaxRecordSec) + "sec.");
    // Each option shows as its bare caption, and only when it is switched on.
    b.Flag("Sound file counter active", r.CounterActive);
    b.Flag("Append", r.Append);
    b.Flag("Beep before recording", r.BeepBeforeRecording);
    b.Flag("Don't record silence", r.DoNotRecordSilence);
    b.Flag("Beep during silence", r.BeepDuringSilence);
    b.Flag("Disable hangup detection", r.DisableHangup);
    b.OptionalLabel("Hangup label = ", r.OnHangup);
    b.OptionalLabel("Error label = ", r.OnError);
    b.Label("Silence label = ", r.OnSilence);
    b.Line("Silence timeout =" + NumberText(r.SilenceTimeout) + "sec.");
}

void ListRemark(Block& b, const RemarkParm& r)
{
    // The whole field: the comment keeps its place in the column layout.
    b.Line(NullToSpace(r.Text.view()));
}

void ListSayNumber(Block& b, const SayNumberParm& r)
{
    // PathVar[2] goes with the spoken number; PathVar[0] and PathVar[1] go with the voice files
    // played after the period and at the end.
    b.Line(PathFile(r.PathVar[2], OperandText(r.Var)) + "  Layout = " + ValueName(Names().LayoutName, r.Layout));
    // Play[0] and Play[1] switch on the two extra voice files; each is listed only when its switch
    // is non-zero.
    if (r.Play[0] != 0)
        b.Line("After period = " + PathFile(r.PathVar[0], FieldText(r.VoiceFile[0])));
    if (r.Play[1] != 0)
        b.Line("At the end = " + PathFile(r.PathVar[1], FieldText(r.VoiceFile[1])));
    b.Flag("Disable hangup detection", r.DisableHangup);
    b.OptionalLabel("Hangup label = ", r.OnHangup);
}

void ListVariableExport(Block& b, const VarExpParm& r)
{
    b.Line(PathFile(r.ExportPath, OperandText(r.FileVar)));
    // The export variables go three to a line, joined by " & ", with no lead text.
    b.JoinedLines("", r.ExpVar, 3);
    b.Line("Field separator = " + ValueName(Names().FieldSeparatorName, r.FieldSeparator));
    b.Line("Text delimitor  = " + ValueName(Names().TextDelimiterName, r.TextDelimiter));
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListVoice(Block& b, const VoiceParm& r)
{
    // Only the first voice line names the path; a Voice line without files shows none.
    b.JoinedLines(FieldText(r.PathVar) + "\\", r.VoiceFile, 2);
    b.Flag("Disable hangup detection", r.DisableHangup);
    b.OptionalLabel("Hangup label = ", r.OnHangup);
    b.OptionalLabel("Error label  = ", r.OnError);
}

void ListWaitForCall(Block& b, const WaitForCallParm& r)
{
    // Fetched once for the several table lookups below.
    const NameTables& names = Names();
    b.Line("Number of rings = " + TrimmedNumberText(r.Rings));
    // The once-a-day line appears only when its switch is on, and then it shows its label even
    // when that label is unset.
    if (r.OnceADay != 0) {
        // The hour h is entry h - 1; an hour outside the table is shown as stored, and
        // the subtraction must not overflow on the lowest number a damaged file can hold.
        const bool knownHour = r.Hour >= 1 && static_cast<std::size_t>(r.Hour) <= names.HourName.size();
        // Hour 1 takes entry 0 of HourName; Hour 0 reads "?0". The minute is looked up directly by
        // its value.
        const std::string hour = knownHour ? TrimmedValueName(names.HourName, r.Hour - 1) : "?" + std::to_string(r.Hour);
        b.Line("At " + hour + "." + TrimmedValueName(names.MinuteName, r.Minute)
               + " o'clock goto " + LabelTarget(r.OnceADayLabel));
    }
    if (r.GetCallerID != 0) {
        // The tone name is trimmed so it can be compared; a tone code outside the table reads "?n"
        // and never equals "FSK".
        const std::string tone = TrimmedValueName(names.SignallingName, r.CallerIDTone);
        b.Line("Caller id. tone   = " + tone);
        b.Line("Caller id. number = " + OperandText(r.CallerIDVar));
        // Only the FSK caller ID carries the time.
        if (tone == "FSK")
            b.Flag("Update system time", r.UpdateSystemTime);
    }
    if (r.GetCalledID != 0) {
        b.Line("Called id. tone   = " + TrimmedValueName(names.SignallingName, r.CalledIDTone));
        b.Line("Called id. number = " + OperandText(r.CalledIDVar));
    }
}

void ListWaitForKey(Block& b, const WaitForKeyParm& r)
{
    // The key index at which the hangup flag line is inserted.
    constexpr std::size_t kHangupKey = 16;
    for (std::size_t k = 0; k < r.Labels.size(); ++k) {
        // The flag line goes between the entries of keys 15 and 16, whether or not key 16 has a
        // label; it appears only when the table has more than 16 entries.
        if (k == kHangupKey)
            b.Flag("Disable hangup detection", r.DisableHangup);
        // The label keeps its 16 characters so the arrows of all keys stand in one column.
        if (IsSet(r.Labels[k])) {
            // The key's prefix comes from KeyLabelPrefix by index; the target reads as four digits
            // and the line ends in three blanks.
            b.Line(ValueName(Names().KeyLabelPrefix, static_cast<Long>(k)) + NullToSpace(r.Labels[k].view()) + " -> "
                   + LineNumberText(r.LabelLines[k]) + "   ");
        }
    }
    b.Line("Timeout =" + NumberText(r.Timeout) + "sec.");
    b.Line("Terminate = " + YesNoText(r.TerminatePrev));
}

void ListSayFile(Block& b, const SayFileParm& r)
{
    b.Line(PathFile(r.PathVar, OperandText(r.FileVar)));
    b.Flag("Sound file counter active", r.CounterActive);
    b.Flag("Rate and gain control", r.RateGainControl);
    b.Flag("Disable hangup detection", r.DisableHangup);
    b.OptionalLabel("Hangup label = ", r.OnHangup);
    b.OptionalLabel("Error label = ", r.OnError);
}

// ---- Functions 24 to 55 ----

void ListConnectTable(Block& b, const DBConnectParm& r)
{
    b.Line(FieldText(r.TableName));
    // Timeout is trimmed here, so 30 reads "Timeout     = 30sec.".
    b.Line("Timeout     = " + TrimmedNumberText(r.Timeout) + "sec.");
    b.OptionalLabel("Busy  label = ", r.OnBusy);
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListTable(Block& b, const DBTableParm& r)
{
    b.Line(FieldText(r.TableName));
    b.OptionalLabel("Error  label = ", r.OnError);
}

void ListWhere(Block& b, const DBWhereParm& r, const std::string& errorCaption)
{
    b.Line(FieldText(r.TableName));
    // The caller passes the error caption: Delete and Update Record use three blanks before
    // "label", Select Records uses one.
    b.OptionalLabel(errorCaption, r.OnError);
    for (std::size_t k = 0; k < r.FieldNo.size(); ++k) {
        // A zero field number marks an unused condition slot; a used one reads e.g. "Field table
        // nr. = 2", then the relational operator and the operand.
        if (r.FieldNo[k] != 0)
            b.Line("Field table nr. =" + NumberText(r.FieldNo[k]) + RelationalOperatorText(r.Operator[k]) + OperandText(r.Var[k]));
    }
}

void ListRecordMove(Block& b, const DBMoveParm& r)
{
    b.Line(FieldText(r.TableName));
    b.OptionalLabel("Error   label = ", r.OnError);
    b.OptionalLabel("No Data label = ", r.OnNoData);
}

// Insert Record's out-of-range label is not listed.
void ListInsertRecord(Block& b, const DBMoveParm& r)
{
    b.Line(FieldText(r.TableName));
    b.OptionalLabel("Error  label  = ", r.OnError);
}

void ListDayOfWeek(Block& b, const ChoiceVarParm& r)
{
    // Choice 0 counts from Monday; every other value counts from Sunday.
    b.Line(OperandText(r.Var) + (r.Choice == 0 ? "   1=Monday, 2=Tuesday ... 7=Sunday" : "   1=Sunday, 2=Monday ... 7=Saturday"));
}

void ListDialNumber(Block& b, const DialNumberParm& r)
{
    b.Line(OperandText(r.Number));
    // The dial tone answer stands alone on its line, with no caption.
    b.Line(YesNoText(r.WaitForDialTone));
    b.OptionalLabel("No dial tone label = ", r.OnNoDialTone);
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListRecordNumber(Block& b, const DBCountParm& r)
{
    b.Line(FieldText(r.TableName) + "  Record number = " + OperandText(r.Var));
    b.OptionalLabel("Error  label = ", r.OnError);
}

void ListRecordCount(Block& b, const DBCountParm& r)
{
    b.Line(FieldText(r.TableName));
    b.Line("Variable " + OperandText(r.Var) + " = No. of records in database table");
    b.OptionalLabel("Error  label = ", r.OnError);
}

void ListTrimString(Block& b, const TrimStrParm& r)
{
    b.Line(OperandText(r.Var[0]) + " = TRIM( " + OperandText(r.Var[1]) + " )");
    // The trim action's name comes from TrimActionName at full width.
    b.Line("A = " + ValueName(Names().TrimActionName, r.Action));
}

void ListLenString(Block& b, const LenStrParm& r)
{
    b.Line(OperandText(r.Var[0]) + " = LEN( " + OperandText(r.Var[1]) + " )");
}

void ListSubString(Block& b, const SubStrParm& r, const std::string& function)
{
    // RIGHT, LEFT and INSTR share one shape: target = FUNC( source , operand ).
    b.Line(OperandText(r.Var[0]) + " = " + function + "( " + OperandText(r.Var[1]) + " , " + OperandText(r.Var[2]) + " )");
}

// Only a real path type has a line; Prototype leaves the type unchosen as ordinary input.
void PathTypeLine(Block& b, const std::string& caption, Long pathType)
{
    if (IsPathType(pathType))
        b.Line(caption + PathTypeText(pathType));
}

// Labels(1) is taken when the condition holds, Labels(0) otherwise.
void IfOutline(Block& b, const std::array<FixedText<16>, 2>& labels, const std::array<Long, 2>& lines)
{
    // When Labels[1] is unset, the true branch reads CONTINUE; ELSE follows only when Labels[0] is
    // set. Callers write the IF line first, and this adds the body and END IF.
    b.Inner(IsSet(labels[1]) ? LabelTarget(labels[1], lines[1]) : std::string("CONTINUE"));
    if (IsSet(labels[0])) {
        b.Line("ELSE");
        b.Inner(LabelTarget(labels[0], lines[0]));
    }
    b.Line("END IF");
}

void ListCheckPath(Block& b, const CheckPathParm& r)
{
    // The path type line may be missing; the IF line always names the path variable, even when it
    // is empty.
    PathTypeLine(b, "Path Type = ", r.PathType);
    b.Line("IF " + FieldText(r.PathVar) + " DO NOT EXISTS THEN");
    IfOutline(b, r.Labels, r.LabelLines);
}

void ListCheckFile(Block& b, const FileCheckParm& r)
{
    PathTypeLine(b, "Path Type = ", r.PathType);
    b.Line("Path Variable = " + FieldText(r.PathVar));
    b.Line("IF " + OperandText(r.FileVar) + " DO NOT EXISTS THEN");
    IfOutline(b, r.Labels, r.LabelLines);
}

void ListDeleteFile(Block& b, const FileCheckParm& r)
{
    PathTypeLine(b, "Path Type      = ", r.PathType);
    b.Line("Path Variable  = " + FieldText(r.PathVar));
    b.Line("File to delete = " + OperandText(r.FileVar));
    b.Line("IF THE FILE WASN'T DELETED THEN");
    IfOutline(b, r.Labels, r.LabelLines);
}

void ListSoundFileCount(Block& b, const ChoiceVarParm& r)
{
    // The counter action's name from CounterActionName leads the line, chosen by Choice.
    b.Line(ValueName(Names().CounterActionName, r.Choice) + "  Variable = " + OperandText(r.Var));
}

void ListRun(Block& b, const RunParm& r)
{
    b.Line("Path Variable = " + FieldText(r.PathVar));
    b.Line("File Name     = " + OperandText(r.Program));
    // Parameters are listed only when set; the path, program and wait answer are always listed.
    if (IsSet(r.Parameters))
        b.Line("Parameters    = " + OperandText(r.Parameters));
    b.Line("Wait for termination of program = " + YesNoText(r.WaitForTermination));
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListCTBus(Block& b, const CTBusParm& r)
{
    // BusType 0 reads MVIP and any other value H.100; Var[4] holds the board number, and Var[0] to
    // Var[3] the from and to stream and timeslot.
    b.Line(std::string(r.BusType == 0 ? "MVIP" : "H.100") + " - Board Number  = " + OperandText(r.Var[4]));
    b.Line("From Stream   = " + OperandText(r.Var[0]));
    b.Line("From Timeslot = " + OperandText(r.Var[1]));
    b.Line("To Stream     = " + OperandText(r.Var[2]));
    b.Line("To Timeslot   = " + OperandText(r.Var[3]));
    b.OptionalLabel("Error label = ", r.OnError);
}

void ListPrototype(Block& b, const PrototypeParm& r)
{
    b.Line("Function=" + OperandText(r.Func));
    // All eight check flags are listed, set or not; NumberText's blank gives e.g. "Check 0=Yes".
    for (Long k = 0; k < 8; ++k)
        b.Line("Check" + NumberText(k) + "=" + YesNoText(r.Check[k]));
    for (Long k = 0; k < 8; ++k) {
        if (IsSet(r.Var[k]))
            b.Line("Variable" + NumberText(k) + "=" + OperandText(r.Var[k]));
    }
    // Prototype labels are listed without their target lines.
    for (Long k = 0; k < 8; ++k) {
        if (IsSet(r.Labels[k]))
            b.Line("Label" + NumberText(k) + "=" + FieldText(r.Labels[k]));
    }
    PathTypeLine(b, "Path Type = ", r.PathType);
    // Four path variable slots are shown; a set one reads e.g. "Path Variable  1= X".
    for (Long k = 0; k < 4; ++k) {
        if (IsSet(r.PathVar[k]))
            b.Line("Path Variable " + NumberText(k) + "= " + FieldText(r.PathVar[k]));
    }
    if (IsSet(r.TableName))
        b.Line("Database table name = " + FieldText(r.TableName));
}

} // namespace

void AppendParameterBlock(Application& app, int line, std::vector<std::string>& out)
{
    // Checked before the load, so LoadFuncParm and the Working lookup only see function numbers
    // that have a record.
    const int funcNo = app.Lines[line].FuncNo;
    if (!IsFunctionNumber(funcNo))
        return;
    // Must come before the switch: the List functions read app.Working rather than the line, so
    // without this they would show whatever was last loaded for the function.
    LoadFuncParm(app, line);
    Block b(out);
    // Each std::get below names the record type held in the function's slot; if the slot held
    // another type, std::get would throw std::bad_variant_access.
    const auto& w = app.Working[funcNo];
    const NameTables& names = Names();
    switch (funcNo) {
    case fnAssign: ListAssign(b, std::get<AssignParm>(w)); break;
    case fnAssignPath: ListAssignPath(b, std::get<AssignPathParm>(w)); break;
    case fnCalculate: ListCalculate(b, std::get<CalculateParm>(w)); break;
    case fnCondition: ListCondition(b, std::get<ConditionParm>(w)); break;
    // Delay and RSwitch need no helper: each is one trimmed number in milliseconds, e.g. "250ms".
    case fnDelay: b.Line(TrimmedNumberText(std::get<DelayParm>(w).Delay) + "ms"); break;
    case fnCallOut: ListCallOut(b, std::get<CallOutParm>(w)); break;
    case fnGetDate: {
        const auto& r = std::get<ChoiceVarParm>(w);
        b.Line(OperandText(r.Var) + " = " + ValueName(names.DateFormatName, r.Choice));
        break;
    }
    case fnGetKeys: ListGetKeys(b, std::get<GetKeysParm>(w)); break;
    case fnGetTime: {
        const auto& r = std::get<ChoiceVarParm>(w);
        b.Line(OperandText(r.Var) + " = " + ValueName(names.TimeFormatName, r.Choice));
        break;
    }
    case fnGosub: ListGosub(b, std::get<GosubParm>(w)); break;
    // Goto's record is the bare label reference, listed as its target with no caption.
    case fnGoto: b.Label("", std::get<LabelRef>(w)); break;
    case fnRandom: ListRandom(b, std::get<RandomParm>(w)); break;
    case fnRecordSound: ListRecordSound(b, std::get<RecordSoundParm>(w)); break;
    case fnRemark: ListRemark(b, std::get<RemarkParm>(w)); break;
    case fnReturn: b.OptionalLabel("Error label = ", std::get<ReturnParm>(w).OnError); break;
    case fnRSwitch: b.Line(TrimmedNumberText(std::get<RSwitchParm>(w).Interrupt) + "ms"); break;
    case fnSayNumber: ListSayNumber(b, std::get<SayNumberParm>(w)); break;
    case fnVariableExport: ListVariableExport(b, std::get<VarExpParm>(w)); break;
    case fnVoice: ListVoice(b, std::get<VoiceParm>(w)); break;
    case fnWaitForCall: ListWaitForCall(b, std::get<WaitForCallParm>(w)); break;
    case fnWaitForKey: ListWaitForKey(b, std::get<WaitForKeyParm>(w)); break;
    case fnSayFile: ListSayFile(b, std::get<SayFileParm>(w)); break;
    case fnConnectTable: ListConnectTable(b, std::get<DBConnectParm>(w)); break;
    // These three functions share the table-only record and its block.
    case fnDisconnectTable:
    case fnAddRecord:
    case fnEmptyTable: ListTable(b, std::get<DBTableParm>(w)); break;
    case fnDeleteRecord:
    case fnUpdateRecord: ListWhere(b, std::get<DBWhereParm>(w), "Error   label = "); break;
    case fnSelectRecords: ListWhere(b, std::get<DBWhereParm>(w), "Error label = "); break;
    case fnGetFirstRecord:
    case fnGetLastRecord:
    case fnGetNextRecord:
    case fnGetPrevRecord: ListRecordMove(b, std::get<DBMoveParm>(w)); break;
    case fnInsertRecord: ListInsertRecord(b, std::get<DBMoveParm>(w)); break;
    case fnGetDayOfWeek: ListDayOfWeek(b, std::get<ChoiceVarParm>(w)); break;
    case fnDialNumber: ListDialNumber(b, std::get<DialNumberParm>(w)); break;
    case fnGetRecordNo: ListRecordNumber(b, std::get<DBCountParm>(w)); break;
    case fnGetNoOfRecords: ListRecordCount(b, std::get<DBCountParm>(w)); break;
    case fnGetChannelNo: b.Line(OperandText(std::get<ChannelNoParm>(w).Var)); break;
    case fnOnOffHook: b.Line(ValueName(names.HookActionName, std::get<HookParm>(w).Action)); break;
    case fnTrimString: ListTrimString(b, std::get<TrimStrParm>(w)); break;
    case fnLenString: ListLenString(b, std::get<LenStrParm>(w)); break;
    case fnRightString: ListSubString(b, std::get<SubStrParm>(w), "RIGHT"); break;
    case fnLeftString: ListSubString(b, std::get<SubStrParm>(w), "LEFT"); break;
    case fnInString: ListSubString(b, std::get<SubStrParm>(w), "INSTR"); break;
    case fnCheckPath: ListCheckPath(b, std::get<CheckPathParm>(w)); break;
    case fnCheckFile: ListCheckFile(b, std::get<FileCheckParm>(w)); break;
    case fnDeleteFile: ListDeleteFile(b, std::get<FileCheckParm>(w)); break;
    case fnSoundFileCount: ListSoundFileCount(b, std::get<ChoiceVarParm>(w)); break;
    case fnRun: ListRun(b, std::get<RunParm>(w)); break;
    case fnCTBusConnect: ListCTBus(b, std::get<CTBusParm>(w)); break;
    case fnPrototype: ListPrototype(b, std::get<PrototypeParm>(w)); break;
    default: break; // every function number with a record is listed above
    }
}

} // namespace tolmar::listing
