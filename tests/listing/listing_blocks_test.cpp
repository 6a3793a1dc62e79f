// The parameter lines of single script lines: label targets, flag lines, the line
// splitting of Voice and Variable Export, the IF outlines, the WHERE rows.
#include "listing_test_support.h"

#include "app/listing/listingblocks.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolmar::test {
namespace {

using Setter = std::function<void(AnyParm&)>;

// Adapts a setter of one record type to any record; the case's function number must be one whose
// record is T, since std::get picks that type out of the record.
template <class T>
Setter With(std::function<void(T&)> set)
{
    return [set](AnyParm& record) { set(std::get<T>(record)); };
}

// The parameter lines of one line of the function, its record the initial one as
// changed by `set`; the parameter indent is checked and taken off.
std::vector<std::string> BlockLines(int funcNo, const Setter& set)
{
    // Built once and shared by every case; ClearApplication on each call keeps one case's lines
    // and records from reaching the next.
    static const std::unique_ptr<Application> app = NewApplication();
    ClearApplication(*app);
    // The working record starts from the function's initial values, so a case sets only the fields
    // it tests and the rest print as their defaults, such as 10sec. timeouts and "No " flags.
    app->Working[funcNo] = InitialRecord(funcNo);
    set(app->Working[funcNo]);
    AppendLine(*app, funcNo, "X");
    std::vector<std::string> out;
    listing::AppendParameterBlock(*app, 0, out);
    for (std::string& line : out) {
        // Every parameter line begins with 26 blanks; once checked they are cut off so the cases
        // compare just the text.
        EXPECT_EQ(line.substr(0, 26), std::string(26, ' ')) << line;
        line.erase(0, 26);
    }
    return out;
}

FixedText<16> Text16(const char* s) { return FixedText<16>::of(s); }
FixedText<28> Text28(const char* s) { return FixedText<28>::of(s); }
// A Long constant, so the listing prints the given name as it stands.
Variable Var(const char* name) { return TypedConstant(dtLong, name); }
// Sets the compiled line number printed after "->"; a bare Label keeps -1, printed as -0001.
LabelRef Target(const char* label, Long line)
{
    LabelRef ref = Label(label);
    ref.LineNo = line;
    return ref;
}

void ExportVars(VarExpParm& r, std::initializer_list<std::pair<int, const char*>> vars)
{
    r.ExportPath.set("P");
    // The first listed line is therefore "P\F", path and file joined by a backslash.
    r.FileVar = TypedConstant(dtStringConst, "F");
    // k picks the ExpVar slot, so a case can leave gaps; unset slots are skipped without losing
    // the " & " between the listed names.
    for (const auto& [k, name] : vars)
        r.ExpVar[static_cast<std::size_t>(k)] = Var(name);
}

void VoiceFiles(VoiceParm& r, std::initializer_list<std::pair<int, const char*>> files)
{
    // Listed in front of the first file only, as in "MSG\F1".
    r.PathVar.set("MSG");
    for (const auto& [k, name] : files)
        r.VoiceFile[static_cast<std::size_t>(k)].set(name);
}

// The separator and delimiter values keep trailing blanks, so their width is part of the expected
// text.
const std::vector<std::string> kExportTail = {"Field separator = ,    ", "Text delimitor  = \"   "};

std::vector<std::string> ExportBlock(std::vector<std::string> exportLines)
{
    // The path and file line goes first, the two fixed lines last, the variable lines between.
    exportLines.insert(exportLines.begin(), "P\\F");
    exportLines.insert(exportLines.end(), kExportTail.begin(), kExportTail.end());
    return exportLines;
}

// name becomes the test's name, so it must hold only letters, digits and underscores as gtest
// requires.
struct BlockCase {
    const char* name;
    int funcNo;
    Setter set;
    std::vector<std::string> expected;
};

// Each case: function number, a change to its initial record, and the exact lines expected once
// the indent is cut.
const BlockCase kCases[] = {
    // Label targets carry the compiled line number; a label never compiled shows -1.
    {"GotoNeverCompiled", 10, With<LabelRef>([](auto& r) { r = Label("NEXT"); }), {"NEXT -> -0001"}},
    {"GotoCompiled", 10, With<LabelRef>([](auto& r) { r = Target("NEXT", 12); }), {"NEXT -> 0012"}},
    {"GosubWithErrorLabel", 9, With<GosubParm>([](auto& r) { r.GosubLabel = Target("SUB", 7); r.OnError = Target("ERR", 345); }),
     {"SUB -> 0007", "Error label = ERR -> 0345"}},
    {"ReturnWithoutErrorLabel", 14, With<ReturnParm>([](auto&) {}), {}},
    {"RandomNegativeBound", 11, With<RandomParm>([](auto& r) { r.Var = Var("N"); r.Lower = -5; }), {"-5 <= N <= 10"}},

    // Variable Export: three variables a line; a full line ends in " & " when more follow.
    {"ExportNone", 17, With<VarExpParm>([](auto& r) { ExportVars(r, {}); }), ExportBlock({})},
    {"ExportOne", 17, With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}}); }), ExportBlock({"A"})},
    {"ExportThree", 17, With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}, {1, "B"}, {2, "C"}}); }),
     ExportBlock({"A & B & C"})},
    {"ExportFour", 17, With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}}); }),
     ExportBlock({"A & B & C & ", "D"})},
    {"ExportSix", 17,
     With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}}); }),
     ExportBlock({"A & B & C & ", "D & E & F"})},
    {"ExportSeven", 17,
     With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "G"}}); }),
     ExportBlock({"A & B & C & ", "D & E & F & ", "G"})},
    {"ExportGapKeepsTheSeparator", 17, With<VarExpParm>([](auto& r) { ExportVars(r, {{0, "A"}, {5, "B"}, {24, "Z"}}); }),
     ExportBlock({"A & B & Z"})},

    // Voice: two files a line; only the first line names the path.
    {"VoiceNoFiles", 18, With<VoiceParm>([](auto& r) { VoiceFiles(r, {}); }), {}},
    {"VoiceOne", 18, With<VoiceParm>([](auto& r) { VoiceFiles(r, {{0, "F1"}}); }), {"MSG\\F1"}},
    {"VoiceTwo", 18, With<VoiceParm>([](auto& r) { VoiceFiles(r, {{0, "F1"}, {1, "F2"}}); }), {"MSG\\F1 & F2"}},
    {"VoiceThree", 18, With<VoiceParm>([](auto& r) { VoiceFiles(r, {{0, "F1"}, {1, "F2"}, {2, "F3"}}); }),
     {"MSG\\F1 & F2 & ", "F3"}},
    {"VoiceFive", 18,
     With<VoiceParm>([](auto& r) { VoiceFiles(r, {{0, "F1"}, {1, "F2"}, {2, "F3"}, {3, "F4"}, {4, "F5"}}); }),
     {"MSG\\F1 & F2 & ", "F3 & F4 & ", "F5"}},
    {"VoiceGapKeepsTheSeparator", 18, With<VoiceParm>([](auto& r) { VoiceFiles(r, {{0, "F1"}, {3, "F4"}}); }),
     {"MSG\\F1 & F4"}},
    {"VoiceFlagAndLabels", 18,
     With<VoiceParm>([](auto& r) {
         // Only slot 1 is set; the gap at slot 0 leaves "MSG\F2" alone on the first line.
         VoiceFiles(r, {{1, "F2"}});
         r.DisableHangup = 1;
         // The two label lines pad their tags to one width: "Hangup label" and "Error label " both
         // stand before " = ".
         r.OnHangup = Target("H", 3);
         r.OnError = Target("E", 4);
     }),
     {"MSG\\F2", "Disable hangup detection", "Hangup label = H -> 0003", "Error label  = E -> 0004"}},

    // IF outlines: the THEN label or CONTINUE, then ELSE only when its label is set.
    {"CheckPathNoLabels", 49, With<CheckPathParm>([](auto& r) { r.PathType = 66; r.PathVar.set("MsgDir"); }),
     {"Path Type = Message", "IF MsgDir DO NOT EXISTS THEN", "  CONTINUE", "END IF"}},
    {"CheckFileElseOnly", 50,
     With<FileCheckParm>([](auto& r) {
         // 68 is 'D', listed as Voice; 66 in the case above is 'B', listed as Message, as in the
         // path lists.
         r.PathType = 68;
         r.PathVar.set("VD");
         r.FileVar = Var("F");
         // Labels[0] is the ELSE target and LabelLines[0] its line; Labels[1] left empty keeps
         // THEN at CONTINUE.
         r.Labels[0].set("NO");
         r.LabelLines[0] = 4;
     }),
     {"Path Type = Voice", "Path Variable = VD", "IF F DO NOT EXISTS THEN", "  CONTINUE", "ELSE", "  NO -> 0004", "END IF"}},
    {"DeleteFileThenOnlyNoPathType", 51,
     With<FileCheckParm>([](auto& r) {
         // PathType 0 prints no Path Type line, and "Path Variable" is padded to match "File to
         // delete"; Labels[1] is the THEN target and, with Labels[0] empty, no ELSE appears.
         r.PathType = 0;
         r.PathVar.set("GD");
         r.FileVar = Var("F");
         r.Labels[1].set("YES");
         r.LabelLines[1] = 2;
     }),
     {"Path Variable  = GD", "File to delete = F", "IF THE FILE WASN'T DELETED THEN", "  YES -> 0002", "END IF"}},
    {"ConditionThenAlwaysPrinted", 3,
     With<ConditionParm>([](auto& r) { r.Var = {Var("A"), TypedConstant(dtStringConst, "x")}; r.Operator = 1; }),
     {"IF A <> x THEN", "   -> -0001", "END IF"}},

    // Keys keep their label width; the hangup flag stands before the hangup key's place.
    {"WaitForKeyHangupFlagWithoutHangupLabel", 20,
     With<WaitForKeyParm>([](auto& r) {
         // Key labels are padded to 17 characters: "A" plus 16 blanks, "UND" plus 14; UND has no
         // line, so it shows -0001.
         r.Labels[0].set("A");
         r.LabelLines[0] = 5;
         r.Labels[17].set("UND");
         // The flag line comes out between key 0 and the U entry in Labels[17], though no hangup
         // label is set.
         r.DisableHangup = 1;
     }),
     {"0=  A" + std::string(16, ' ') + "-> 0005   ", "Disable hangup detection", "U=  UND" + std::string(14, ' ') + "-> -0001   ",
      "Timeout = 10sec.", "Terminate = Yes"}},
    {"WhereRowsSkipUnusedFields", 27,
     With<DBWhereParm>([](auto& r) {
         r.TableName.set("T");
         // A field number of 0 marks an unused row, so only rows 1 and 4 print; operators 1 and 4
         // read "<>" and "<=", the order of the relational combo.
         r.FieldNo = {0, 2, 0, 0, 5};
         r.Operator = {0, 1, 0, 0, 4};
         r.Var[1] = TypedConstant(dtStringConst, "abc");
         r.Var[4] = Var("N");
     }),
     {"T", "Field table nr. = 2 <> abc", "Field table nr. = 5 <= N"}},
    {"InsertRecordOmitsItsRangeLabel", 30, With<DBMoveParm>([](auto& r) { r.TableName.set("T"); r.OnNoData = Label("R"); }),
     {"T"}},
    {"ConnectTableTimeout", 24, With<DBConnectParm>([](auto& r) { r.TableName.set("T"); r.Timeout = 15; }),
     {"T", "Timeout     = 15sec."}},

    // Caller ID: the system time line only under FSK.
    {"WaitForCallFsk", 19,
     With<WaitForCallParm>([](auto& r) {
         // Hour 1 and Minute 5 print as "1.5", the minute without a leading zero.
         r.OnceADay = 1;
         r.Hour = 1;
         r.Minute = 5;
         r.OnceADayLabel = Target("NIGHT", 12);
         r.GetCallerID = 1;
         // CallerIDTone 1 prints FSK and the initial value DTMF; the time update line prints only
         // with FSK, as the next case shows.
         r.CallerIDTone = 1;
         r.CallerIDVar = Var("CID");
         r.UpdateSystemTime = 1;
     }),
     {"Number of rings = 2", "At 1.5 o'clock goto NIGHT -> 0012", "Caller id. tone   = FSK", "Caller id. number = CID",
      "Update system time"}},
    {"WaitForCallDtmfHasNoTimeUpdate", 19,
     With<WaitForCallParm>([](auto& r) { r.GetCallerID = 1; r.CallerIDVar = Var("CID"); r.UpdateSystemTime = 1; }),
     {"Number of rings = 2", "Caller id. tone   = DTMF", "Caller id. number = CID"}},

    // Lines that are printed whatever their fields hold.
    {"RecordSoundSilenceLabelAlways", 12, With<RecordSoundParm>([](auto& r) { r.PathVar.set("M"); r.FileVar = Var("F"); }),
     {"M\\F", "Max. recording time = 10sec.", "Beep before recording", "Silence label =  -> -0001", "Silence timeout = 2sec."}},
    {"GetKeysTimeoutLabelAlways", 7, With<GetKeysParm>([](auto& r) { r.Var = Var("K"); }),
     {"K", "Number of keys  = Ignore", "Termination key = Ignore", "Timeout label =  -> -0001", "Timeout = 10sec.",
      "Terminate = Yes"}},
    {"RunWithoutParameters", 53, With<RunParm>([](auto& r) { r.PathVar.set("G"); r.Program = Var("prog"); }),
     {"Path Variable = G", "File Name     = prog", "Wait for termination of program = No "}},
    {"PrototypeInitial", 55, With<PrototypeParm>([](auto&) {}),
     {"Function=", "Check 0=No ", "Check 1=No ", "Check 2=No ", "Check 3=No ", "Check 4=No ", "Check 5=No ", "Check 6=No ",
      "Check 7=No "}},
    {"DialNumberBareYesNo", 37, With<DialNumberParm>([](auto& r) { r.Number = Var("N"); }), {"N", "No "}},
    {"SayNumberEndOnly", 16,
     With<SayNumberParm>([](auto& r) {
         // PathVar[2] with Var gives the main line; Play {0, 1} lists only the end item, with
         // PathVar[1] and VoiceFile[1] as "V1\E".
         r.PathVar = {Text28("V0"), Text28("V1"), Text28("NUM")};
         r.Var = Var("N");
         r.Play = {0, 1};
         r.VoiceFile = {Text16("P"), Text16("E")};
     }),
     {"NUM\\N  Layout = All ", "At the end = V1\\E"}},
    {"CTBusMvip", 54, With<CTBusParm>([](auto& r) { r.Var[4] = Var("1"); }),
     {"MVIP - Board Number  = 1", "From Stream   = ", "From Timeslot = ", "To Stream     = ", "To Timeslot   = "}},
    {"RemarkKeepsItsWidth", 13, With<RemarkParm>([](auto& r) { r.Text.set("Hi"); }), {"Hi" + std::string(50, ' ')}},
    {"CallOutResultTags", 5,
     With<CallOutParm>([](auto& r) {
         // Labels[4] and [6] print under the tags NoAnsw and Result6 with -0001, no line being
         // set; the rings show a blank sign place, " 5".
         r.Number = Var("N");
         r.Labels[4].set("NA");
         r.Labels[6].set("ERR");
         r.Rings = 5;
     }),
     {"N", "NoAnsw=  NA -> -0001   ", "Result6= ERR -> -0001   ", "Number of rings =  5", "Wait for dial tone = Yes"}},
};

class ListingBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ListingBlock, PrintsItsParameterLines)
{
    // Compares the whole block at once, so a missing or extra line fails as well as a changed one.
    EXPECT_EQ(BlockLines(GetParam().funcNo, GetParam().set), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListingBlock, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolmar::test
