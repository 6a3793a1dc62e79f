/*
 * Builds the texts shown for coded values: a fixed-width name per function number and one
 * blank-padded table per coded parameter. Names builds them once in a function-local static and
 * shares that constant set with every caller. The two operator helpers map codes 0..5 to listing
 * texts and report any other code through ProgramError.
 */
#include "nametables.h"

#include "programerror.h"


namespace tolmar {
namespace {

// Decimal texts from `first` to `last`, each followed by `suffix`.
std::vector<std::string> Numbers(int first, int last, const std::string& suffix = {})
{
    // Numbers(0, 2, "=") gives "0=", "1=", "2=". When first > last the result is empty.
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i)
        texts.push_back(std::to_string(i) + suffix);
    return texts;
}

std::vector<std::string> Padded(std::size_t width, const std::vector<std::string>& texts)
{
    std::vector<std::string> table;
    for (const std::string& t : texts) {
        // A longer text is cut and a shorter one is padded with blanks: width 4 turns "ab" into
        // "ab  ".
        std::string s = t.substr(0, width);
        s.resize(width, ' ');
        table.push_back(std::move(s));
    }
    return table;
}

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    // `head` is taken by value, so the tail is appended to that copy and returned.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Indexed by function number. The empty texts sit at 22, 23, 35 and 42, the numbers that name no
// function.
constexpr const char* kFunctionNames[kFuncCount] = {
    "Assign", "Assign Path", "Calculate", "Condition", "Delay", "Call Out", "Get Date",
    "Get Keys", "Get Time", "Gosub", "Goto", "Random", "Record Sound", "Remark",
    "Return", "R Switch", "Say Number", "Variable Export", "Voice", "Wait for Call",
    "Wait for Key", "Say File", "", "", "Connect Table", "Disconnect Table", "Add Record",
    "Delete Record", "Get First Record", "SELECT Records", "Insert Record", "Get Last Record",
    "Get Next Record", "Get Prev. Record", "Update Record", "", "Get Day Of Week",
    "Dial Number", "Get Record No.", "Get No. Of Rec.", "Empty Table", "Get Channel No.", "",
    "On/Off Hook", "Trim String", "Len String", "Right String", "Left String", "In String",
    "Check Path", "Check File", "Delete File", "Sound File Count", "Run", "CT Bus Connect",
    "Prototype",
};

} // namespace

NameTables InitNameTables()
{
    NameTables t;
    for (int n = 0; n < kFuncCount; ++n)
        t.FuncName[n] = FixedText<17>::of(kFunctionNames[n]);
    t.DataTypeName = Padded(10, {"Long", "Double", "String"});
    t.PathTypeName = Padded(15, {"Export", "Message", "Number", "Voice", "General"});
    t.YesNoName = Padded(3, {"No", "Yes"});
    // Entries 5 and 6 tag the no-dial-tone and error labels of Call Out.
    t.CallOutResultName = Padded(9, {"BusyTone=", "CallAnsw=", "NoCall=", "Operator=", "NoAnsw=",
                                     "Result5=", "Result6="});
    // Index 0 is "Ignore", and index k + 1 reads k, up to "20" at index 21.
    t.NoOfKeysName = Padded(6, Join({"Ignore"}, Numbers(0, 20)));
    // Seventeen entries: "Ignore", the digits 0..9 at indexes 1..10, then "*" at 11 through "D" at
    // 16.
    t.TermKeyName = Padded(6, Join(Join({"Ignore"}, Numbers(0, 9)), {"*", "#", "A", "B", "C", "D"}));
    t.LayoutName = Padded(4, Join({"All"}, Numbers(1, 2)));
    t.FieldSeparatorName = Padded(5, {",", ";", "Space", "Tab", "None"});
    t.TextDelimiterName = Padded(4, {"\"", "'", "None"});
    // The hour table starts at 1, so index 0 is "1 " and index 23 is "24". In the minute table the
    // index equals the minute.
    t.HourName = Padded(2, Numbers(1, 24));
    t.MinuteName = Padded(2, Numbers(0, 59));
    t.SignallingName = Padded(4, {"DTMF", "FSK"});
    // Nineteen entries, from "0=  " at index 0 to "T/E=" at index 18.
    t.KeyLabelPrefix = Padded(4, Join(Numbers(0, 9, "="), {"#=", "*=", "A=", "B=", "C=", "D=", "H=", "U=", "T/E="}));
    t.DateFormatName = Padded(9, {"YYYYMMDD", "YYYYMM", "YYYY", "YYMMDD", "YYMM", "YY", "MMDD", "MM", "DD"});
    t.TimeFormatName = Padded(9, {"HHMMSSXX", "HHMMSS", "HHMM", "HH", "MM", "SS", "XX", "SSXX", "MMSSXX", "MMSS"});
    t.HookActionName = Padded(9, {"On hook", "Off hook", "Shutdown"});
    t.TrimActionName = Padded(19, {"Leading", "Trailing", "Leading & trailing"});
    t.CounterActionName = Padded(12, {"Get Counter", "Set Counter"});
    return t;
}

const NameTables& Names()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at once.
    static const NameTables tables = InitNameTables();
    return tables;
}

std::string StringArithmeticOpr(Long code)
{
    static const char* const texts[] = {" + ", " - ", " * ", " / ", " ^ ", " & "};
    // Code 3 gives " / ". A negative code or one above 5 goes to ProgramError with its signed
    // text.
    if (code < 0 || code > 5)
        ProgramError("Illegal Operator " + SignedText(code) + " in Global StringArithmeticOpr.");
    return texts[code];
}

std::string StringRelationalOpr(Long code)
{
    // Code 1 gives " <> " and code 5 gives " >= "; codes outside 0..5 are reported as above.
    static const char* const texts[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
    if (code < 0 || code > 5)
        ProgramError("Illegal operator " + SignedText(code) + " in Global StringRelationalOpr.");
    return texts[code];
}

} // namespace tolmar
