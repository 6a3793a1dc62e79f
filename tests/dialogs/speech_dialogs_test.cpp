// Voice, Say Number, Say File, Record Sound and Run driven as a user drives them.
#include "app/dialogs/telephony/recordsound.h"
#include "app/dialogs/telephony/run.h"
#include "app/dialogs/telephony/sayfile.h"
#include "tests/dialogs/dialog_fixture.h"

#include <functional>

namespace tolmar {
namespace {

// Declarations out of alphabetical order, so that the sorted lists differ from the slot
// order: String variables FILE (slot 4) and NAME (slot 2) show as FILE, NAME; message
// paths MSGS, ARCHIVE show as ARCHIVE, MSGS; general paths PROGS, BIN keep slot order.
class SpeechDialogs : public test::DialogTest {
protected:
    SpeechDialogs()
    {
        Declare(4, dtString, "FILE");
        DeclarePath('B', 0, "MSGS", "/tmp");
        DeclarePath('B', 1, "ARCHIVE", "/tmp");
        DeclarePath('E', 0, "PROGS", "/usr/bin");
        DeclarePath('E', 1, "BIN", "/bin");
    }
    static FixedText<28> Name28(const std::string& s) { return FixedText<28>::of(s); }
    static LabelRef Label(const std::string& s)
    {
        LabelRef l;
        l.Label.set(s);
        return l;
    }
};

// One case of a dialog: what the user does after opening it, the list text, and the
// record expected (the initial or stored record changed by hand).
template <class D, class R>
struct Case {
    const char* name;
    std::function<void(D&)> user;
    std::string parms;
    std::function<void(R&)> expect;
};
template <class D, class R>
void PrintTo(const Case<D, R>& c, std::ostream* os) { *os << c.name; }

// ---- Say File ----
using SayFileCase = Case<frmSayFile, SayFileParm>;
class SayFileDialog : public SpeechDialogs, public ::testing::WithParamInterface<SayFileCase> {};

TEST_P(SayFileDialog, NewLineWritesTheRecordAndTheListText)
{
    const SayFileCase& c = GetParam();
    auto d = OpenNew<frmSayFile>();
    c.user(*d);
    ExpectAccepted(*d, "", c.parms);
    SayFileParm expected;
    expected.PathVar = Name28("ARCHIVE"); // the alphabetically first of each list
    expected.FileVar = Var("FILE");
    c.expect(expected);
    EXPECT_EQ(WorkingImage<SayFileParm>(21), ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SayFileDialog, ::testing::Values(
    SayFileCase{"defaults", [](frmSayFile&) {}, "ARCHIVE\\FILE DHD=No", [](SayFileParm&) {}},
    SayFileCase{"all_switches",
                [](frmSayFile& d) { d.chkCounterActive.checked = d.chkRGControl.checked = d.chkDisableHangup.checked = true; },
                "ARCHIVE\\FILE CA R&GC DHD=Yes",
                [](SayFileParm& r) { r.CounterActive = r.RateGainControl = r.DisableHangup = 1; }},
    // One blank before E=: the empty hangup label takes the blank of "No " away.
    SayFileCase{"counter_and_error_label",
                [](frmSayFile& d) {
                    d.cboPathVar.Select(1);
                    d.cboVar.Select(1);
                    d.chkCounterActive.checked = true;
                    d.cboLabel[1].SetText(" ERR ");
                },
                "MSGS\\NAME CA DHD=No E=ERR",
                [](SayFileParm& r) {
                    r.PathVar = FixedText<28>::of("MSGS");
                    r.FileVar.Type = dtString;
                    r.FileVar.Name.set("NAME");
                    r.CounterActive = 1;
                    r.OnError.Label.set("ERR");
                }},
    SayFileCase{"both_labels",
                [](frmSayFile& d) { d.cboLabel[0].Select(2); d.cboLabel[1].SetText("LOOP"); },
                "ARCHIVE\\FILE DHD=No  H=START E=LOOP",
                [](SayFileParm& r) { r.OnHangup.Label.set("START"); r.OnError.Label.set("LOOP"); }}));

TEST_F(SpeechDialogs, SayFileModifyShowsTheLineAndKeepsAStoredName)
{
    SayFileParm stored;
    stored.PathVar = Name28("MSGS");
    stored.FileVar = Var("NAME");
    stored.DisableHangup = 1;
    stored.OnHangup = Label("END");
    auto d = OpenModify<frmSayFile>(stored, "SAY");
    EXPECT_EQ(d->cboPathVar.text, "MSGS");
    EXPECT_EQ(d->cboVar.text, "NAME");
    EXPECT_TRUE(d->chkDisableHangup.checked);
    ExpectAccepted(*d, "SAY", "MSGS\\NAME DHD=Yes H=END");
    EXPECT_EQ(WorkingImage<SayFileParm>(21), ImageOf(stored));

    // A file name stored as text shows as the list's text and stays.
    stored.FileVar = Constant(dtStringConst, "hello.vox");
    auto typed = OpenModify<frmSayFile>(stored);
    EXPECT_EQ(typed->cboVar.text, "hello.vox");
    EXPECT_EQ(typed->cboVar.listIndex, -1);
    ExpectAccepted(*typed, "", "MSGS\\hello.vox DHD=Yes H=END");
    EXPECT_EQ(WorkingImage<SayFileParm>(21), ImageOf(stored));

    // No longer declared: the first of each list, and OK stores those.
    stored.PathVar = Name28("GONE");
    stored.FileVar.Type = dtString;
    stored.FileVar.Name.set("GONE");
    auto gone = OpenModify<frmSayFile>(stored);
    ExpectAccepted(*gone, "", "ARCHIVE\\FILE DHD=Yes H=END");
}

TEST_F(SpeechDialogs, SayFileRefusesOnlyLabelsTooLongAndCancelWritesNothing)
{
    auto d = OpenNew<frmSayFile>();
    d->cboLabel[0].SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel[0]);
    d->cboLabel[0].SetText({});
    d->cboLabel[1].SetText("BAD\tLABEL");
    ExpectRefused(*d, d->cboLabel[1]);
    const auto before = WorkingImage<SayFileParm>(21);
    d->CancelClick();
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(WorkingImage<SayFileParm>(21), before);
}

// ---- Record Sound ----
using RecordCase = Case<frmRecordSound, RecordSoundParm>;
class RecordSoundDialog : public SpeechDialogs, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordSoundDialog, NewLineWritesTheRecordAndTheListText)
{
    const RecordCase& c = GetParam();
    auto d = OpenNew<frmRecordSound>();
    d->cboLabel[2].SetText("SIL");
    c.user(*d);
    ExpectAccepted(*d, "", c.parms);
    RecordSoundParm expected;
    expected.PathVar = Name28("ARCHIVE");
    expected.FileVar = Var("FILE");
    expected.OnSilence.Label.set("SIL");
    c.expect(expected);
    EXPECT_EQ(WorkingImage<RecordSoundParm>(12), ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordSoundDialog, ::testing::Values(
    // Both numbers keep their sign blank, and the text ends in a blank.
    RecordCase{"defaults", [](frmRecordSound&) {}, "ARCHIVE\\FILE RT= 10sec. BBR DHD=No S=SIL 2sec. ",
               [](RecordSoundParm&) {}},
    RecordCase{"typed_name_and_all_switches",
               [](frmRecordSound& d) {
                   d.cboPathVar.Select(1);
                   d.cboVariable.SetText("msg 1");
                   d.txtRecordSec.SetText("999");
                   d.chkCounterActive.checked = d.chkAppend.checked = d.chkDoNotRecordSilence.checked = true;
                   d.chkBeepDuringSilence.checked = d.chkDisableHangup.checked = true;
                   d.chkBeepBeforeRecording.checked = false;
                   d.cboLabel[0].SetText("HUP");
                   d.cboLabel[1].SetText("ERR");
                   d.txtTimeoutSec.SetText("60");
               },
               "MSGS\\msg 1 RT= 999sec. CA A DRS VAB DHD=Yes H=HUP E=ERR S=SIL 60sec. ",
               [](RecordSoundParm& r) {
                   r.PathVar = FixedText<28>::of("MSGS");
                   r.FileVar.Type = dtStringConst;
                   r.FileVar.Name.set("msg 1");
                   r.MaxRecordSec = 999;
                   r.CounterActive = r.Append = r.DoNotRecordSilence = r.BeepDuringSilence = r.DisableHangup = 1;
                   r.BeepBeforeRecording = 0;
                   r.OnHangup.Label.set("HUP");
                   r.OnError.Label.set("ERR");
                   r.SilenceTimeout = 60;
               }},
    RecordCase{"error_label_only",
               [](frmRecordSound& d) { d.cboLabel[1].SetText("ERR"); d.txtTimeoutSec.SetText("0"); },
               "ARCHIVE\\FILE RT= 10sec. BBR DHD=No E=ERR S=SIL 0sec. ",
               [](RecordSoundParm& r) { r.OnError.Label.set("ERR"); r.SilenceTimeout = 0; }}));

TEST_F(SpeechDialogs, RecordSoundRefusesInItsOrderWithTheFocusOnEachBox)
{
    auto d = OpenNew<frmRecordSound>();
    EXPECT_EQ(d->txtRecordSec.text, "10");
    EXPECT_EQ(d->txtTimeoutSec.text, "2");
    EXPECT_TRUE(d->chkBeepBeforeRecording.checked);
    // All four wrong: the file name first, then each in turn.
    d->cboVariable.SetText({});
    d->txtRecordSec.SetText({});
    d->cboLabel[2].SetText("   ");
    d->txtTimeoutSec.SetText("61");
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText("   "); // blanks are a name
    ExpectRefused(*d, d->txtRecordSec);
    d->txtRecordSec.SetText("0");
    ExpectRefused(*d, d->txtRecordSec);
    d->txtRecordSec.SetText("1");
    ExpectRefused(*d, d->cboLabel[2]);
    EXPECT_EQ(d->cboLabel[2].text, ""); // the blanks are cleared
    d->cboLabel[2].SetText("SIL");
    ExpectRefused(*d, d->txtTimeoutSec);
    d->txtTimeoutSec.SetText({});
    ExpectRefused(*d, d->txtTimeoutSec);
    d->txtTimeoutSec.SetText("5");
    // A typed name longer than its field, or holding a control character.
    d->cboVariable.SetText(std::string(28, 'x'));
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText("a\x01");
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText(std::string(27, 'x'));
    ExpectAccepted(*d, "", "ARCHIVE\\" + std::string(27, 'x') + " RT= 1sec. BBR DHD=No S=SIL 5sec. ");
}

TEST_F(SpeechDialogs, RecordSoundNumberBoxesTakeDigitsOnlyAndTheNameAnyCharacter)
{
    auto d = OpenNew<frmRecordSound>();
    d->txtRecordSec.SetText({});
    d->txtRecordSec.TypeText("1-2.a34", messages);
    EXPECT_EQ(d->txtRecordSec.text, "123");
    EXPECT_EQ(messages.beeps, 4); // "-", ".", "a" and the fourth digit
    d->cboVariable.SetText({});
    d->cboVariable.TypeText("a\"b", messages);
    EXPECT_EQ(d->cboVariable.text, "a\"b");
}

TEST_F(SpeechDialogs, RecordSoundModifyShowsTheStoredChoicesWhereverTheySort)
{
    RecordSoundParm stored;
    stored.PathVar = Name28("MSGS");
    stored.FileVar = Var("NAME");
    stored.MaxRecordSec = 30;
    stored.OnSilence = Label("LOOP");
    stored.SilenceTimeout = 5;
    auto d = OpenModify<frmRecordSound>(stored, "REC");
    EXPECT_EQ(d->cboPathVar.text, "MSGS");
    EXPECT_EQ(d->cboVariable.text, "NAME");
    EXPECT_EQ(d->cboLabel[2].listIndex, 1);
    ExpectAccepted(*d, "REC", "MSGS\\NAME RT= 30sec. BBR DHD=No S=LOOP 5sec. ");
    EXPECT_EQ(WorkingImage<RecordSoundParm>(12), ImageOf(stored));
    auto c = OpenModify<frmRecordSound>(stored, "REC");
    const auto before = WorkingImage<RecordSoundParm>(12);
    c->txtRecordSec.SetText("5");
    c->CancelClick();
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(WorkingImage<RecordSoundParm>(12), before);
}

// ---- Run ----
using RunCase = Case<frmRun, RunParm>;
class RunDialog : public SpeechDialogs, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunDialog, NewLineWritesTheRecordAndTheListText)
{
    const RunCase& c = GetParam();
    auto d = OpenNew<frmRun>();
    // The path variables and programs in slot order, the parameters sorted.
    EXPECT_EQ(d->cboPathVar.items, (std::vector<std::string>{"PROGS", "BIN"}));
    EXPECT_EQ(d->cboFileVar.items, (std::vector<std::string>{"NAME", "FILE"}));
    EXPECT_EQ(d->cboParmVar.items, (std::vector<std::string>{"FILE", "NAME"}));
    c.user(*d);
    ExpectAccepted(*d, "", c.parms);
    RunParm expected;
    expected.PathVar = Name28("PROGS");
    expected.Program = Var("NAME");
    expected.Parameters = Var("FILE");
    c.expect(expected);
    EXPECT_EQ(WorkingImage<RunParm>(53), ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunDialog, ::testing::Values(
    RunCase{"defaults", [](frmRun&) {}, "PROGS\\NAME P=FILE Term=No", [](RunParm&) {}},
    RunCase{"typed_program_no_parameters",
            [](frmRun& d) { d.cboFileVar.SetText("calc.exe"); d.cboParmVar.SetText({}); },
            "PROGS\\calc.exe Term=No",
            [](RunParm& r) {
                r.Program.Type = dtStringConst;
                r.Program.Name.set("calc.exe");
                r.Parameters.Type = dtStringConst;
                r.Parameters.Name.set("");
            }},
    // Recorded as typed: leading blanks, shell characters and all, never expanded.
    RunCase{"typed_everything_waits_on_error",
            [](frmRun& d) {
                d.cboPathVar.Select(1);
                d.cboFileVar.SetText("  rm");
                d.cboParmVar.SetText("-rf $HOME; `x`");
                d.chkTermination.checked = true;
                d.cboLabel.SetText("END");
            },
            "BIN\\  rm P=-rf $HOME; `x` Term=Yes E=END",
            [](RunParm& r) {
                r.PathVar = FixedText<28>::of("BIN");
                r.Program.Type = dtStringConst;
                r.Program.Name.set("  rm");
                r.Parameters.Type = dtStringConst;
                r.Parameters.Name.set("-rf $HOME; `x`");
                r.WaitForTermination = 1;
                r.OnError.Label.set("END");
            }}));

TEST_F(SpeechDialogs, RunRefusesABlankOrTooLongProgramAndTooLongParameters)
{
    auto d = OpenNew<frmRun>();
    d->cboFileVar.SetText("   ");
    ExpectRefused(*d, d->cboFileVar);
    d->cboFileVar.SetText(std::string(28, 'p'));
    ExpectRefused(*d, d->cboFileVar);
    d->cboFileVar.SetText("prog");
    d->cboParmVar.SetText(std::string(28, 'a'));
    ExpectRefused(*d, d->cboParmVar);
    d->cboParmVar.SetText("a\nb");
    ExpectRefused(*d, d->cboParmVar);
    d->cboParmVar.Select(1);
    d->cboLabel.SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel);
    d->CancelClick();
    EXPECT_FALSE(state->ParmOK);
}

TEST_F(SpeechDialogs, RunModifyShowsTheStoredParametersAndKeepsAnEmptyText)
{
    RunParm stored;
    stored.PathVar = Name28("BIN");
    stored.Program = Var("FILE");
    stored.Parameters = Constant(dtStringConst, "");
    stored.WaitForTermination = 1;
    auto d = OpenModify<frmRun>(stored, "RUN");
    EXPECT_EQ(d->cboPathVar.text, "BIN");
    EXPECT_EQ(d->cboFileVar.text, "FILE");
    EXPECT_EQ(d->cboParmVar.text, "");
    EXPECT_TRUE(d->chkTermination.checked);
    ExpectAccepted(*d, "RUN", "BIN\\FILE Term=Yes");
    EXPECT_EQ(WorkingImage<RunParm>(53), ImageOf(stored));
    stored.Parameters = Var("NAME");
    auto m = OpenModify<frmRun>(stored, "RUN");
    EXPECT_EQ(m->cboParmVar.listIndex, 1);
    ExpectAccepted(*m, "RUN", "BIN\\FILE P=NAME Term=Yes");
}

} // namespace
} // namespace tolmar
