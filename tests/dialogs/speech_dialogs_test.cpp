// Voice, Say Number, Say File, Record Sound and Run driven as a user drives them.
#include "app/dialogs/telephony/recordsound.h"
#include "app/dialogs/telephony/run.h"
#include "app/dialogs/telephony/sayfile.h"
#include "app/dialogs/telephony/saynumber.h"
#include "app/dialogs/telephony/speechparts.h"
#include "app/dialogs/telephony/voice.h"
#include "tests/dialogs/dialog_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tolmar {
namespace {

// One case of a dialog: what the user does after opening it, the list text, and the
// record expected (the initial or stored record changed by hand).
template <class D, class R>
struct Case {
    // The case's name; the PrintTo overload below prints it, so each parameterised run is reported
    // by this name rather than by the struct's bytes.
    const char* name;
    // Acts on the open dialog as a user would between opening it and pressing OK; an empty lambda
    // keeps every default the dialog chose.
    std::function<void(D&)> user;
    // The parameter part of the list text that OK must produce, checked by ExpectAccepted with an
    // empty label.
    std::string parms;
    // Applies the case's own changes to the record that ExpectCase built from the defaults; it
    // runs only after OK, on a copy, so it cannot touch what the dialog wrote.
    std::function<void(R&)> expect;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it wherever it prints a
// parameter, such as in a failure message.
template <class D, class R>
void PrintTo(const Case<D, R>& c, std::ostream* os) { *os << c.name; }

// Declarations out of alphabetical order, so that the sorted lists differ from the slot
// order: String variables FILE (slot 4) and NAME (slot 2) show as FILE, NAME; message
// paths MSGS, ARCHIVE show as ARCHIVE, MSGS; general paths PROGS, BIN keep slot order.
class SpeechDialogs : public test::DialogTest {
protected:
    // Each test gets a fresh temporary root and these declarations on top of the base fixture's
    // own; NAME, which the variable lists also show, is not declared here.
    SpeechDialogs()
    {
        // mkdtemp rewrites the six X's in place, so the pattern must be a writable array, not a
        // literal; the pointer it returns points into this array and is copied into root_ before
        // the array goes out of scope.
        char pattern[] = "/tmp/speechdialogs.XXXXXX";
        root_ = mkdtemp(pattern);
        // Slot 4 is above NAME's slot 2, so slot order puts NAME first and sorting puts FILE
        // first; Run's program list and parameter list show the two orders side by side.
        Declare(4, dtString, "FILE");
        // The letter picks the kind of path list: 'B' feeds Say File and Record Sound, whose
        // sorted first entry, ARCHIVE, is their default even though MSGS holds slot 0.
        DeclarePath('B', 0, "MSGS", "/tmp");
        DeclarePath('B', 1, "ARCHIVE", "/tmp");
        // 'E' feeds Run's path list, which keeps slot order, so PROGS in slot 0 is Run's default.
        DeclarePath('E', 0, "PROGS", "/usr/bin");
        DeclarePath('E', 1, "BIN", "/bin");
    }
    ~SpeechDialogs() override
    {
        // The error_code overload of remove_all reports a failure there instead of throwing, so
        // the destructor never throws, even when the folder is already gone.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A folder under the test's own temporary folder holding empty files of these names.
    std::string Folder(const std::string& name, std::initializer_list<const char*> files)
    {
        // Every folder goes under root_, so the destructor's remove_all removes it with everything
        // else.
        const std::string folder = root_ + "/" + name;
        // create_directories does not fail when the folder already exists, so a folder name used
        // twice is harmless.
        std::filesystem::create_directories(folder);
        for (const char* f : files)
            std::ofstream(folder + "/" + f).put('x');
        return folder;
    }
    // This folder is never created, so a path variable pointing here drives the dialogs'
    // missing-folder handling; because it lies under root_, it cannot collide with another test's
    // folder.
    std::string Missing() const { return root_ + "/missing"; }
    // Runs the case's actions on the open dialog, accepts it, and checks the list text and
    // the record: `expected` is the record before the case's own changes.
    template <class D, class R>
    void ExpectCase(D& d, const Case<D, R>& c, R expected)
    {
        // The case's actions run first, then ExpectAccepted presses OK and checks the list text
        // against the case's parms with an empty label.
        c.user(d);
        ExpectAccepted(d, "", c.parms);
        // expected arrives by value, so the case changes a private copy that starts as the record
        // the test built.
        c.expect(expected);
        // The records are compared as whole images, byte by byte, so fields the case does not
        // mention must match too; the function number comes from the dialog's own form.
        EXPECT_EQ(ImageOf(app.WorkingParm<R>(d.Form().funcNo)), ImageOf(expected));
    }

    // Cancel hands nothing back and leaves the working record as it was.
    template <class R>
    void ExpectCancelKeeps(CommandDialog& d)
    {
        // The record is copied before Cancel, so a dialog that wrote its controls on Cancel would
        // show up as a differing image.
        const R before = app.WorkingParm<R>(d.Form().funcNo);
        d.CancelClick();
        EXPECT_FALSE(d.IsOpen());
        // ParmOK stays false after Cancel, so the caller takes nothing back from the dialog.
        EXPECT_FALSE(state->ParmOK);
        EXPECT_EQ(ImageOf(app.WorkingParm<R>(d.Form().funcNo)), ImageOf(before));
    }

    // Set by the constructor from mkdtemp and removed as a whole by the destructor.
    std::string root_;
    // Builds a 28-character text field, the width that the records give to path variable names.
    static FixedText<28> Name28(const std::string& s) { return FixedText<28>::of(s); }
    static LabelRef Label(const std::string& s)
    {
        // Only the label text is set; the line number beside it keeps the default of LabelRef.
        LabelRef l;
        l.Label.set(s);
        return l;
    }
};

// ---- Say File ----
using SayFileCase = Case<frmSayFile, SayFileParm>;
// Joins the speech fixture to a parameter, so each SayFileCase runs in its own fresh fixture with
// its own temporary folder.
class SayFileDialog : public SpeechDialogs, public ::testing::WithParamInterface<SayFileCase> {};

TEST_P(SayFileDialog, NewLineWritesTheRecordAndTheListText)
{
    const SayFileCase& c = GetParam();
    auto d = OpenNew<frmSayFile>();
    SayFileParm expected;
    expected.PathVar = Name28("ARCHIVE"); // the alphabetically first of each list
    // FILE is the first of the sorted string variables (FILE, NAME), even though NAME has the
    // lower slot.
    expected.FileVar = Var("FILE");
    ExpectCase(*d, c, expected);
}

// Each list text starts with path\file; the switches follow in a fixed order, and DHD=No carries a
// trailing blank that the tags after it take into account.
INSTANTIATE_TEST_SUITE_P(Cases, SayFileDialog, ::testing::Values(
    SayFileCase{"defaults", [](frmSayFile&) {}, "ARCHIVE\\FILE DHD=No", [](SayFileParm&) {}},
    SayFileCase{"all_switches",
                [](frmSayFile& d) { d.chkCounterActive.checked = d.chkRGControl.checked = d.chkDisableHangup.checked = true; },
                "ARCHIVE\\FILE CA R&GC DHD=Yes",
                [](SayFileParm& r) { r.CounterActive = r.RateGainControl = r.DisableHangup = 1; }},
    // One blank before E=: the empty hangup label takes the blank of "No " away.
    SayFileCase{"counter_and_error_label",
                [](frmSayFile& d) {
                    // Index 1 of each sorted list: MSGS after ARCHIVE, and for the file variable
                    // NAME after FILE.
                    d.cboPathVar.Select(1);
                    d.cboVar.Select(1);
                    d.chkCounterActive.checked = true;
                    // The blanks around the label are trimmed before it is stored, as the expected
                    // "ERR" shows.
                    d.cboLabel[1].SetText(" ERR ");
                },
                "MSGS\\NAME CA DHD=No E=ERR",
                [](SayFileParm& r) {
                    r.PathVar = FixedText<28>::of("MSGS");
                    // Choosing a listed variable stores a variable reference of type dtString, not
                    // typed text.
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
    // Opens the dialog for Modify on stored, with SAY as the line's label, which ExpectAccepted
    // then expects back.
    auto d = OpenModify<frmSayFile>(stored, "SAY");
    EXPECT_EQ(d->cboPathVar.text, "MSGS");
    EXPECT_EQ(d->cboVar.text, "NAME");
    EXPECT_TRUE(d->chkDisableHangup.checked);
    // Only one blank between DHD=Yes and H=, because only "No" carries a trailing blank.
    ExpectAccepted(*d, "SAY", "MSGS\\NAME DHD=Yes H=END");
    // The whole image must equal stored, so OK neither dropped nor changed any field it had
    // loaded.
    EXPECT_EQ(WorkingImage<SayFileParm>(21), ImageOf(stored));

    // A file name stored as text shows as the list's text and stays.
    stored.FileVar = Constant(dtStringConst, "hello.vox");
    auto typed = OpenModify<frmSayFile>(stored);
    EXPECT_EQ(typed->cboVar.text, "hello.vox");
    // listIndex -1 means the text matches no list entry, so the typed constant is kept as typed
    // and is not replaced by a variable.
    EXPECT_EQ(typed->cboVar.listIndex, -1);
    ExpectAccepted(*typed, "", "MSGS\\hello.vox DHD=Yes H=END");
    EXPECT_EQ(WorkingImage<SayFileParm>(21), ImageOf(stored));

    // No longer declared: the first of each list, and OK stores those.
    stored.PathVar = Name28("GONE");
    stored.FileVar.Type = dtString;
    stored.FileVar.Name.set("GONE");
    auto gone = OpenModify<frmSayFile>(stored);
    // Both unknown names fall back to the first of their lists, ARCHIVE and FILE, while the stored
    // switches and the hangup label still come through.
    ExpectAccepted(*gone, "", "ARCHIVE\\FILE DHD=Yes H=END");
}

TEST_F(SpeechDialogs, SayFileRefusesOnlyLabelsTooLongAndCancelWritesNothing)
{
    auto d = OpenNew<frmSayFile>();
    // Sixteen characters are refused for a label.
    d->cboLabel[0].SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel[0]);
    // Emptying the hangup label makes it valid again, so the next refusal can only come from the
    // error label.
    d->cboLabel[0].SetText({});
    // A Tab inside a label is refused too; the line's list text uses Tabs between its columns.
    d->cboLabel[1].SetText("BAD\tLABEL");
    ExpectRefused(*d, d->cboLabel[1]);
    // Each refusal leaves the dialog open, so Cancel can still be checked on the same dialog.
    ExpectCancelKeeps<SayFileParm>(*d);
}

// ---- Record Sound ----
using RecordCase = Case<frmRecordSound, RecordSoundParm>;
class RecordSoundDialog : public SpeechDialogs, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordSoundDialog, NewLineWritesTheRecordAndTheListText)
{
    const RecordCase& c = GetParam();
    auto d = OpenNew<frmRecordSound>();
    // The silence label is filled in before every case, because Record Sound refuses a blank one,
    // as the refusal test shows.
    d->cboLabel[2].SetText("SIL");
    RecordSoundParm expected;
    expected.PathVar = Name28("ARCHIVE");
    expected.FileVar = Var("FILE");
    expected.OnSilence.Label.set("SIL");
    ExpectCase(*d, c, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordSoundDialog, ::testing::Values(
    // Both numbers keep their sign blank, and the text ends in a blank.
    RecordCase{"defaults", [](frmRecordSound&) {}, "ARCHIVE\\FILE RT= 10sec. BBR DHD=No S=SIL 2sec. ",
               [](RecordSoundParm&) {}},
    RecordCase{"typed_name_and_all_switches",
               [](frmRecordSound& d) {
                   // Index 1 of the sorted message paths is MSGS.
                   d.cboPathVar.Select(1);
                   // A name that is not in the list counts as typed text and is stored as
                   // dtStringConst, blank included.
                   d.cboVariable.SetText("msg 1");
                   // The box takes at most three digits, so 999 is the longest recording time that
                   // can be typed.
                   d.txtRecordSec.SetText("999");
                   d.chkCounterActive.checked = d.chkAppend.checked = d.chkDoNotRecordSilence.checked = true;
                   d.chkBeepDuringSilence.checked = d.chkDisableHangup.checked = true;
                   // Unchecking this box removes BBR from the list text, which every other case
                   // shows.
                   d.chkBeepBeforeRecording.checked = false;
                   d.cboLabel[0].SetText("HUP");
                   d.cboLabel[1].SetText("ERR");
                   // 60 is the highest silence timeout accepted; the refusal test rejects 61.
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
    // The defaults, 10 seconds, 2 seconds and a checked beep box, are what the defaults case
    // writes as RT= 10sec., BBR and 2sec.
    EXPECT_EQ(d->txtRecordSec.text, "10");
    EXPECT_EQ(d->txtTimeoutSec.text, "2");
    EXPECT_TRUE(d->chkBeepBeforeRecording.checked);
    // All four wrong: the file name first, then each in turn.
    d->cboVariable.SetText({});
    d->txtRecordSec.SetText({});
    d->cboLabel[2].SetText("   ");
    d->txtTimeoutSec.SetText("61");
    // Each OK reports only the first failing box and moves the focus there, so every correction
    // brings the next failure to light.
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText("   "); // blanks are a name
    ExpectRefused(*d, d->txtRecordSec);
    // Zero seconds is refused as well as an empty box; 1 is the lowest recording time accepted.
    d->txtRecordSec.SetText("0");
    ExpectRefused(*d, d->txtRecordSec);
    d->txtRecordSec.SetText("1");
    ExpectRefused(*d, d->cboLabel[2]);
    EXPECT_EQ(d->cboLabel[2].text, ""); // the blanks are cleared
    d->cboLabel[2].SetText("SIL");
    // 61 is above the highest silence timeout.
    ExpectRefused(*d, d->txtTimeoutSec);
    d->txtTimeoutSec.SetText({});
    // An empty timeout is refused, although 0 typed as a digit is accepted.
    ExpectRefused(*d, d->txtTimeoutSec);
    d->txtTimeoutSec.SetText("5");
    // A typed name longer than its field, or holding a control character.
    d->cboVariable.SetText(std::string(28, 'x'));
    // 28 characters leave no room for the NUL that ends the 28-byte field; 27 fit, as the accepted
    // line below shows.
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText("a\x01");
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText(std::string(27, 'x'));
    // With all boxes valid, the list text carries the last values: a 1-second recording time and a
    // 5-second silence timeout.
    ExpectAccepted(*d, "", "ARCHIVE\\" + std::string(27, 'x') + " RT= 1sec. BBR DHD=No S=SIL 5sec. ");
}

TEST_F(SpeechDialogs, RecordSoundNumberBoxesTakeDigitsOnlyAndTheNameAnyCharacter)
{
    auto d = OpenNew<frmRecordSound>();
    d->txtRecordSec.SetText({});
    // TypeText enters one character at a time: "-", "." and "a" beep and are dropped, 1, 2 and 3
    // fill the three places, and "4" beeps as a fourth digit, which leaves 123.
    d->txtRecordSec.TypeText("1-2.a34", messages);
    EXPECT_EQ(d->txtRecordSec.text, "123");
    EXPECT_EQ(messages.beeps, 4); // "-", ".", "a" and the fourth digit
    d->cboVariable.SetText({});
    // The name box takes any printable character, a double quote included.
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
    // LOOP is entry 1 of the label list, so a stored label is shown by its position in the list as
    // well as by its text.
    EXPECT_EQ(d->cboLabel[2].listIndex, 1);
    ExpectAccepted(*d, "REC", "MSGS\\NAME RT= 30sec. BBR DHD=No S=LOOP 5sec. ");
    // The image written back equals stored, so Modify changed nothing the user did not touch.
    EXPECT_EQ(WorkingImage<RecordSoundParm>(12), ImageOf(stored));
    // A second Modify on the same stored record; the changed recording time must not reach the
    // record when the dialog is cancelled.
    auto c = OpenModify<frmRecordSound>(stored, "REC");
    c->txtRecordSec.SetText("5");
    ExpectCancelKeeps<RecordSoundParm>(*c);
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
    RunParm expected;
    expected.PathVar = Name28("PROGS");
    // The defaults are the first entry of each list as shown above: PROGS, NAME and FILE.
    expected.Program = Var("NAME");
    expected.Parameters = Var("FILE");
    ExpectCase(*d, c, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunDialog, ::testing::Values(
    RunCase{"defaults", [](frmRun&) {}, "PROGS\\NAME P=FILE Term=No", [](RunParm&) {}},
    RunCase{"typed_program_no_parameters",
            [](frmRun& d) { d.cboFileVar.SetText("calc.exe"); d.cboParmVar.SetText({}); },
            "PROGS\\calc.exe Term=No",
            [](RunParm& r) {
                // An emptied parameter box still writes a typed-text record with an empty name,
                // and the list text leaves out P= altogether.
                r.Program.Type = dtStringConst;
                r.Program.Name.set("calc.exe");
                r.Parameters.Type = dtStringConst;
                r.Parameters.Name.set("");
            }},
    // Recorded as typed: leading blanks, shell characters and all, never expanded.
    RunCase{"typed_everything_waits_on_error",
            [](frmRun& d) {
                // Index 1 of the slot-ordered paths is BIN.
                d.cboPathVar.Select(1);
                // Leading blanks are kept here, although a program name of blanks alone is
                // refused.
                d.cboFileVar.SetText("  rm");
                d.cboParmVar.SetText("-rf $HOME; `x`");
                d.chkTermination.checked = true;
                // With Term=Yes the E= tag follows after a single blank.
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
    // Unlike Record Sound's file name, blanks alone are refused as a program.
    d->cboFileVar.SetText("   ");
    ExpectRefused(*d, d->cboFileVar);
    // 28 characters overflow the 28-byte field together with its NUL.
    d->cboFileVar.SetText(std::string(28, 'p'));
    ExpectRefused(*d, d->cboFileVar);
    d->cboFileVar.SetText("prog");
    d->cboParmVar.SetText(std::string(28, 'a'));
    ExpectRefused(*d, d->cboParmVar);
    // A newline in the parameters is refused like the control character in Record Sound's name.
    d->cboParmVar.SetText("a\nb");
    ExpectRefused(*d, d->cboParmVar);
    // Picking NAME from the list makes the parameters valid, so the next refusal can only come
    // from the label.
    d->cboParmVar.Select(1);
    d->cboLabel.SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel);
    ExpectCancelKeeps<RunParm>(*d);
}

TEST_F(SpeechDialogs, RunModifyShowsTheStoredParametersAndKeepsAnEmptyText)
{
    RunParm stored;
    stored.PathVar = Name28("BIN");
    stored.Program = Var("FILE");
    // A typed-text parameter with an empty text: the dialog shows an empty box, and OK writes back
    // the same empty constant.
    stored.Parameters = Constant(dtStringConst, "");
    stored.WaitForTermination = 1;
    auto d = OpenModify<frmRun>(stored, "RUN");
    EXPECT_EQ(d->cboPathVar.text, "BIN");
    EXPECT_EQ(d->cboFileVar.text, "FILE");
    EXPECT_EQ(d->cboParmVar.text, "");
    EXPECT_TRUE(d->chkTermination.checked);
    // No P= tag appears for the empty parameter text.
    ExpectAccepted(*d, "RUN", "BIN\\FILE Term=Yes");
    EXPECT_EQ(WorkingImage<RunParm>(53), ImageOf(stored));
    stored.Parameters = Var("NAME");
    auto m = OpenModify<frmRun>(stored, "RUN");
    // NAME is entry 1 of the sorted parameter list (FILE, NAME).
    EXPECT_EQ(m->cboParmVar.listIndex, 1);
    ExpectAccepted(*m, "RUN", "BIN\\FILE P=NAME Term=Yes");
}

// ---- Voice ----
class FakePlayer : public SpeechPlayer {
public:
    // One entry per Play call, written as "folder/name format", so a test can check both the file
    // handed over and the speech format.
    std::vector<std::string> played; // folder/name, format
    // Only records the call; nothing is sent to a device.
    void Play(const std::string& folder, const std::string& fileName, int speechFormat) override
    {
        played.push_back(folder + "/" + fileName + " " + std::to_string(speechFormat));
    }
};

// Voice paths GREET (a folder of seven voice files, a wave file and a text file), OTHER
// (one file) and LOST (a folder that does not exist); sorted GREET, LOST, OTHER.
class VoiceDialog : public SpeechDialogs {
public:
    // These voice paths join the base fixture's declarations; the slot order OTHER, GREET, LOST
    // differs from the sorted order GREET, LOST, OTHER that the combo shows.
    VoiceDialog()
    {
        // Mixed-case extensions such as R32 show that the filter ignores letter case; music.wav
        // and notes.txt must be left out of the list.
        greet = Folder("greet", {"hello.vox", "menu.vox", "bye.R32", "a.alw", "b.lin", "c.o24", "d.mlw",
                                 "music.wav", "notes.txt", "sixteen_chars.vox"});
        DeclarePath('D', 0, "OTHER", Folder("other", {"other.o32"}));
        DeclarePath('D', 1, "GREET", greet);
        DeclarePath('D', 2, "LOST", Missing());
    }
    std::unique_ptr<frmVoice> Open()
    {
        auto d = OpenNew<frmVoice>();
        // The player is attached after opening, so every PlayClick reaches the fake; setting it to
        // nullptr later brings out the no-device message.
        d->player = &player;
        return d;
    }
    void Choose(frmVoice& d, const std::string& file)
    {
        // Looks the file up by name in the list the dialog shows, so a test need not know its
        // sorted position.
        d.SelectFile(IndexOfFile(d.filVoice, file));
    }
    static int IndexOfFile(const FileListBox& files, const std::string& name)
    {
        for (int i = 0; i < static_cast<int>(files.items.size()); ++i)
            if (files.items[i] == name)
                return i;
        // A missing name fails the test but lets it go on; -1 is then handed to the dialog as the
        // index.
        ADD_FAILURE() << "no file " << name;
        return -1;
    }
    std::string greet;
    FakePlayer player;
};

// Unlike Case, the user action also receives the fixture, so a case can call Choose.
struct VoiceCase {
    const char* name;
    std::function<void(VoiceDialog&, frmVoice&)> user;
    std::string parms;
    std::function<void(VoiceParm&)> expect;
};
void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.name; }
class VoiceCases : public VoiceDialog, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceCases, NewLineWritesTheRecordAndTheListText)
{
    const VoiceCase& c = GetParam();
    auto d = Open();
    c.user(*this, *d);
    ExpectAccepted(*d, "", c.parms);
    VoiceParm expected;
    // Every case starts from GREET, the alphabetically first voice path, and adds its own files.
    expected.PathVar = Name28("GREET");
    c.expect(expected);
    EXPECT_EQ(WorkingImage<VoiceParm>(18), ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceCases, ::testing::Values(
    // The first file of the list is chosen when the folder is shown.
    VoiceCase{"first_file", [](VoiceDialog&, frmVoice& d) { d.AddClick(); }, "GREET\\a.alw DHD=No",
              [](VoiceParm& r) { r.VoiceFile[0].set("a.alw"); }},
    // Two blanks before H=: the blank of "No " and the blank of the tag.
    VoiceCase{"two_files_hangup_label",
              [](VoiceDialog& t, frmVoice& d) {
                  // Two files added in turn fill VoiceFile[0] and VoiceFile[1] in that order, and
                  // the list text joins them with " & ".
                  t.Choose(d, "hello.vox");
                  d.AddClick();
                  t.Choose(d, "menu.vox");
                  d.AddClick();
                  d.cboLabel[0].SetText("END");
              },
              "GREET\\hello.vox & menu.vox DHD=No  H=END",
              [](VoiceParm& r) { r.VoiceFile[0].set("hello.vox"); r.VoiceFile[1].set("menu.vox"); r.OnHangup.Label.set("END"); }},
    // Entries from two folders: the list keeps them when another path variable is chosen.
    VoiceCase{"other_path_error_label",
              [](VoiceDialog& t, frmVoice& d) {
                  t.Choose(d, "bye.R32");
                  d.AddClick();
                  // Index 2 in the sorted list GREET, LOST, OTHER; bye.R32 from GREET stays in the
                  // selected list when the path changes.
                  d.SelectPathVar(2); // OTHER
                  // Add with no explicit choice takes the first file of the folder now shown,
                  // other.o32, OTHER's only file.
                  d.AddClick();
                  d.chkDisableHangup.checked = true;
                  d.cboLabel[1].SetText("ERR");
              },
              "OTHER\\bye.R32 & other.o32 DHD=Yes E=ERR",
              [](VoiceParm& r) {
                  // Only the path variable chosen last is stored, and it is written in front of
                  // every file.
                  r.PathVar = FixedText<28>::of("OTHER");
                  r.VoiceFile[0].set("bye.R32");
                  r.VoiceFile[1].set("other.o32");
                  r.DisableHangup = 1;
                  r.OnError.Label.set("ERR");
              }}));

TEST_F(VoiceDialog, ShowsTheVoiceFilesOfTheChosenPathVariable)
{
    auto d = Open();
    EXPECT_EQ(d->cboPathVar.items, (std::vector<std::string>{"GREET", "LOST", "OTHER"}));
    EXPECT_EQ(d->cboPathVar.text, "GREET");
    EXPECT_EQ(d->filVoice.path, greet);
    // Voice formats only, letter case ignored; no wave or text file.
    EXPECT_EQ(d->filVoice.items, (std::vector<std::string>{"a.alw", "b.lin", "bye.R32", "c.o24", "d.mlw", "hello.vox",
                                                           "menu.vox", "sixteen_chars.vox"}));
    // The first file is preselected, which is why Add works without a choice.
    EXPECT_EQ(d->filVoice.listIndex, 0);
    // Delete stays disabled until an entry of the selected list is chosen.
    EXPECT_FALSE(d->cmdDelete.enabled);
    // GREET's folder exists, so opening raises no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VoiceDialog, AddsUpToFiveFilesOnceEachAndNoNameTheRecordCannotHold)
{
    auto d = Open();
    // Five distinct names fill every VoiceFile slot.
    for (const char* f : {"a.alw", "b.lin", "bye.R32", "c.o24", "d.mlw"}) {
        Choose(*d, f);
        d->AddClick();
    }
    ASSERT_EQ(d->lstSelectedVoice.items.size(), 5u);
    Choose(*d, "menu.vox");
    // The sixth Add is refused with a message, and the list stays at five.
    d->AddClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Maximum number of voice files are 5");
    EXPECT_EQ(messages.shown[0].title, "Voice file add error");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(d->lstSelectedVoice.items.size(), 5u);

    // Entry 4 is d.mlw, the last one added; removing it frees a slot, so the next refusal can only
    // be for the duplicate.
    d->SelectEntry(4);
    d->DeleteClick();
    Choose(*d, "b.lin");
    d->AddClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Voice file b.lin exist already.");
    EXPECT_EQ(messages.shown[1].title, "Voice file add error");
    EXPECT_EQ(d->lstSelectedVoice.items.size(), 4u);

    Choose(*d, "sixteen_chars.vox"); // 17 characters: the field holds 15
    d->AddClick();
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].text, "Voice file sixteen_chars.vox is longer than 15 characters.");
    EXPECT_EQ(messages.shown[2].title, "Voice file add error");
    EXPECT_EQ(d->lstSelectedVoice.items.size(), 4u);
}

// A name of 15 characters fills its field; one of 16 is refused at Add with a message that
// says why, where a beep alone left the user guessing.
TEST_F(VoiceDialog, AddSaysWhenAFileNameIsLongerThanItsField)
{
    // Declared after the fixture's constructor but before Open, so the sorted path list already
    // holds NAMES when the dialog opens.
    DeclarePath('D', 3, "NAMES", Folder("names", {"fifteen_chr.vox", "sixteen_char.vox"}));
    auto d = Open();
    d->SelectPathVar(IndexOf(d->cboPathVar, "NAMES"));
    // Sixteen characters, one more than the 15 that a 16-byte field holds together with its NUL.
    Choose(*d, "sixteen_char.vox");
    d->AddClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Voice file sixteen_char.vox is longer than 15 characters.");
    EXPECT_EQ(messages.shown[0].title, "Voice file add error");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    // No beep: the message alone explains the refusal.
    EXPECT_EQ(messages.beeps, 0);
    EXPECT_TRUE(d->lstSelectedVoice.items.empty());
    Choose(*d, "fifteen_chr.vox");
    d->AddClick();
    // Still one message, because the fifteen-character name is accepted without one.
    EXPECT_EQ(messages.shown.size(), 1u);
    ExpectAccepted(*d, "", "NAMES\\fifteen_chr.vox DHD=No");
    // The name is stored whole and fills the field up to its NUL.
    EXPECT_EQ(app.WorkingParm<VoiceParm>(18).VoiceFile[0], FixedText<16>::of("fifteen_chr.vox"));
}

TEST_F(VoiceDialog, DeleteNeedsASelectionAndClearAsks)
{
    auto d = Open();
    // Adds a.alw, the preselected first file.
    d->AddClick();
    Choose(*d, "menu.vox");
    d->AddClick();
    int beeps = messages.beeps;
    // With nothing chosen in the selected list, Delete only beeps.
    d->DeleteClick();
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_EQ(d->lstSelectedVoice.items.size(), 2u);
    d->SelectEntry(0);
    EXPECT_TRUE(d->cmdDelete.enabled);
    // Deleting entry 0 removes a.alw and leaves nothing chosen, so Delete is disabled again.
    d->DeleteClick();
    EXPECT_EQ(d->lstSelectedVoice.items, (std::vector<std::string>{"menu.vox"}));
    EXPECT_FALSE(d->cmdDelete.enabled);

    d->SelectEntry(0);
    // The queued answer is what the fake message box returns to the question that Clear asks.
    messages.answers = {MsgResult::Cancel};
    d->ClearClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Clear all the voice files ?");
    EXPECT_EQ(messages.shown[0].title, "Confirm clear");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OkCancel);
    // Cancel keeps both the list and the chosen entry, so Delete stays enabled.
    EXPECT_EQ(d->lstSelectedVoice.items.size(), 1u);
    EXPECT_TRUE(d->cmdDelete.enabled);
    messages.answers = {MsgResult::Ok};
    d->ClearClick();
    EXPECT_TRUE(d->lstSelectedVoice.items.empty());
    EXPECT_FALSE(d->cmdDelete.enabled);
    // Nothing selected: OK is refused with the focus on the file list.
    ExpectRefused(*d, d->filVoice);
    ExpectCancelKeeps<VoiceParm>(*d);
}

TEST_F(VoiceDialog, AMissingFolderIsReportedAndTheListShowsTheProgramsFolder)
{
    auto d = Open();
    // a.alw from GREET is in the selected list before the path changes.
    d->AddClick();
    d->SelectPathVar(IndexOf(d->cboPathVar, "LOST"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path do not exist for the defined path variable.");
    EXPECT_EQ(messages.shown[0].title, "Path not found");
    // The file list falls back to the program's folder while the combo keeps showing LOST.
    EXPECT_EQ(d->filVoice.path, ProgramFolder());
    EXPECT_EQ(d->cboPathVar.text, "LOST");
    // The selected files stay, and the line is stored under the chosen path variable.
    ExpectAccepted(*d, "", "LOST\\a.alw DHD=No");
}

TEST_F(VoiceDialog, ALineWhoseFolderIsMissingSaysSoOnceAndKeepsItsFiles)
{
    VoiceParm stored;
    stored.PathVar.set("LOST");
    stored.VoiceFile[0].set("hello.vox");
    stored.VoiceFile[1].set("menu.vox");
    // A stored line whose folder is missing is reported once, while the dialog opens.
    auto d = OpenModify<frmVoice>(stored, "PLAY");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path do not exist for the defined path variable.");
    EXPECT_EQ(d->filVoice.path, ProgramFolder());
    // The stored files are listed although no folder shown holds them.
    EXPECT_EQ(d->lstSelectedVoice.items, (std::vector<std::string>{"hello.vox", "menu.vox"}));
    ExpectAccepted(*d, "PLAY", "LOST\\hello.vox & menu.vox DHD=No");
    EXPECT_EQ(WorkingImage<VoiceParm>(18), ImageOf(stored));
}

TEST_F(VoiceDialog, PlayHandsTheChosenFileAndTheApplicationsFormatToThePlayer)
{
    // The application's speech format, handed unchanged to the player as its third argument.
    state->SpeechFormat = 7;
    auto d = Open();
    Choose(*d, "hello.vox");
    d->PlayClick();
    // GREET's folder, a slash and the name, then the format, as FakePlayer records it.
    EXPECT_EQ(player.played, (std::vector<std::string>{greet + "/hello.vox 7"}));
    // Without a player, Play shows a message instead, and the dialog stays open.
    d->player = nullptr;
    d->PlayClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "No sound output device is available.");
    EXPECT_EQ(messages.shown[0].title, "Play Function");
    EXPECT_TRUE(d->IsOpen());
}

TEST_F(VoiceDialog, ModifyShowsTheStoredFilesAndOkEmptiesTheRest)
{
    VoiceParm stored;
    stored.PathVar = Name28("GREET");
    // All five slots are filled in an unsorted order, to show that the list keeps the stored
    // order.
    stored.VoiceFile = {FixedText<16>::of("menu.vox"), FixedText<16>::of("hello.vox"), FixedText<16>::of("a.alw"),
                        FixedText<16>::of("b.lin"), FixedText<16>::of("c.o24")};
    stored.DisableHangup = 1;
    stored.OnHangup = Label("END");
    stored.OnError = Label("LOOP");
    auto d = OpenModify<frmVoice>(stored, "PLAY");
    EXPECT_EQ(d->lstSelectedVoice.items,
              (std::vector<std::string>{"menu.vox", "hello.vox", "a.alw", "b.lin", "c.o24"}));
    // The first stored file is the one preselected.
    EXPECT_EQ(d->ChosenFile(), "menu.vox");
    // LOOP is at index 1 of the label list.
    EXPECT_EQ(d->cboLabel[1].listIndex, 1);
    for (int i = 0; i < 3; ++i) {
        // Deleting entry 2 three times removes a.alw, b.lin and c.o24, as each later entry moves
        // up in turn.
        d->SelectEntry(2);
        d->DeleteClick();
    }
    ExpectAccepted(*d, "PLAY", "GREET\\menu.vox & hello.vox DHD=Yes H=END E=LOOP");
    VoiceParm expected = stored;
    // OK writes the two files left into slots 0 and 1 and empties slots 2 to 4 instead of leaving
    // the stored names there.
    expected.VoiceFile[2] = expected.VoiceFile[3] = expected.VoiceFile[4] = FixedText<16>{};
    EXPECT_EQ(WorkingImage<VoiceParm>(18), ImageOf(expected));

    // A path variable no longer declared: its name is reported and the first is shown.
    stored.PathVar = Name28("GONE");
    // Opened without a label argument this time.
    auto gone = OpenModify<frmVoice>(stored);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path variable name 'GONE' not defined in Voice path.");
    EXPECT_EQ(messages.shown[0].title, "Missing path definition");
    EXPECT_EQ(gone->cboPathVar.text, "GREET");
}

// ---- Say Number ----
// Variables AMOUNT (Long), COUNT (Long), FILE (String), NAME (String), PRICE (Double);
// number path NUMBERS; voice paths VOICES (two files) and EMPTY (none).
class SayNumberDialog : public SpeechDialogs {
protected:
    SayNumberDialog()
    {
        // 'C' is the number path kind: it is stored as PathVar[2] and written before the backslash
        // in the list text.
        DeclarePath('C', 0, "NUMBERS", Folder("numbers", {"1.vox"}));
        DeclarePath('D', 0, "VOICES", Folder("voices", {"cents.vox", "thanks.vox"}));
        // EMPTY holds no files, so a checked option showing it has nothing to store; LOST's folder
        // is never created.
        DeclarePath('D', 1, "EMPTY", Folder("empty", {}));
        DeclarePath('D', 2, "LOST", Missing());
    }
};

TEST_F(SayNumberDialog, TheLayoutsFollowTheVariablesType)
{
    auto d = OpenNew<frmSayNo>();
    // AMOUNT, a Long, is the first sorted variable and so the default.
    EXPECT_EQ(d->cboVariable.text, "AMOUNT");
    // A Long offers the layouts All, 1 and 2, and the stored Layout is the index in this full
    // list.
    EXPECT_EQ(d->cboLayout.items, (std::vector<std::string>{"All", "1", "2"}));
    EXPECT_EQ(d->cboLayout.listIndex, 0);
    // chkPlay[0] is the after-period option, offered only for a Double; chkPlay[1], the end
    // option, is enabled but unchecked, so its path and file lists stay disabled.
    EXPECT_FALSE(d->chkPlay[0].enabled);
    EXPECT_TRUE(d->chkPlay[1].enabled);
    EXPECT_FALSE(d->cboPathVar[1].enabled);
    EXPECT_FALSE(d->filVoice[1].enabled);
    // Layout 2 is chosen first, to show that a change of variable resets it.
    d->cboLayout.Select(2);
    d->SelectVariable(IndexOf(d->cboVariable, "PRICE"));
    EXPECT_EQ(d->cboLayout.items, (std::vector<std::string>{"All", "1"}));
    EXPECT_EQ(d->cboLayout.listIndex, 0); // the initial layout again
    EXPECT_TRUE(d->chkPlay[0].enabled);
    d->SelectVariable(IndexOf(d->cboVariable, "NAME"));
    // A String variable offers only layout 1.
    EXPECT_EQ(d->cboLayout.items, (std::vector<std::string>{"1"}));
    // "Layout=1" is padded with blanks to 12 characters and then followed by DHD=No, since neither
    // option is checked.
    ExpectAccepted(*d, "", "NUMBERS\\NAME  Layout=1    DHD=No");
    SayNumberParm expected;
    expected.Var = Var("NAME");
    expected.Layout = 1; // the index of "1" among All, 1, 2
    expected.PathVar[2] = Name28("NUMBERS");
    EXPECT_EQ(WorkingImage<SayNumberParm>(16), ImageOf(expected));
}

TEST_F(SayNumberDialog, OnlyADoubleSaysAFileAfterThePeriod)
{
    auto d = OpenNew<frmSayNo>();
    d->SelectVariable(IndexOf(d->cboVariable, "PRICE"));
    // Checking the after-period option enables its path and file lists.
    d->SetPlay(0, true);
    EXPECT_TRUE(d->cboPathVar[0].enabled && d->filVoice[0].enabled);
    EXPECT_EQ(d->cboPathVar[0].text, "EMPTY"); // the alphabetically first voice path
    d->SelectVoicePath(0, IndexOf(d->cboPathVar[0], "VOICES"));
    // cents.vox, VOICES' first file, is chosen as soon as the folder is shown.
    EXPECT_EQ(d->ChosenFile(0), "cents.vox");
    d->SelectVariable(IndexOf(d->cboVariable, "COUNT"));
    // Changing to a Long unchecks and disables the option, and OK then stores nothing of it.
    EXPECT_FALSE(d->chkPlay[0].checked);
    EXPECT_FALSE(d->chkPlay[0].enabled || d->cboPathVar[0].enabled || d->filVoice[0].enabled);
    ExpectAccepted(*d, "", "NUMBERS\\COUNT  Layout=All  DHD=No");
    SayNumberParm expected;
    expected.Var = Var("COUNT");
    expected.PathVar[2] = Name28("NUMBERS");
    EXPECT_EQ(WorkingImage<SayNumberParm>(16), ImageOf(expected));
}

TEST_F(SayNumberDialog, OkRefusesTheOptionAfterThePeriodFirst)
{
    auto d = OpenNew<frmSayNo>();
    d->SelectVariable(IndexOf(d->cboVariable, "PRICE"));
    d->SetPlay(0, true);
    d->SetPlay(1, true); // both show EMPTY, a folder without files
    // The after-period option is checked first, so it fails first.
    ExpectRefused(*d, d->filVoice[0]);
    d->SelectVoicePath(0, IndexOf(d->cboPathVar[0], "VOICES"));
    ExpectRefused(*d, d->filVoice[1]);
    d->SelectVoicePath(1, IndexOf(d->cboPathVar[1], "VOICES"));
    // File 1 of VOICES is thanks.vox.
    d->SelectFile(1, 1);
    d->cboLabel.SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel);
    d->cboLabel.SetText({});
    // Each chosen part adds a blank before and after itself: "Layout=All" padded to 12, then "
    // After period=VOICES\cents.vox ", then " At the end=VOICES\thanks.vox ", then DHD=No.
    ExpectAccepted(*d, "", "NUMBERS\\PRICE  Layout=All   After period=VOICES\\cents.vox  At the end=VOICES\\thanks.vox DHD=No");
}

// The file lists offer any name; OK says which chosen one is longer than its field holds,
// and a name of 15 characters is stored whole.
TEST_F(SayNumberDialog, OkSaysWhenAChosenFileNameIsLongerThanItsField)
{
    DeclarePath('D', 3, "NAMES", Folder("names", {"fifteen_chr.vox", "sixteen_char.vox"}));
    auto d = OpenNew<frmSayNo>();
    d->SetPlay(1, true);
    d->SelectVoicePath(1, IndexOf(d->cboPathVar[1], "NAMES"));
    ASSERT_EQ(d->ChosenFile(1), "fifteen_chr.vox");
    // The list lets any name be chosen; the length check comes only at OK.
    d->SelectFile(1, 1);
    ASSERT_EQ(d->ChosenFile(1), "sixteen_char.vox");
    EXPECT_FALSE(d->OkClick());
    EXPECT_TRUE(d->IsOpen());
    EXPECT_FALSE(state->ParmOK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Voice file sixteen_char.vox is longer than 15 characters.");
    // The title differs from Voice's "Voice file add error", since this refusal comes at OK rather
    // than at Add.
    EXPECT_EQ(messages.shown[0].title, "Voice file error");
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.beeps, 0);
    // The focus goes to the end option's file list, which holds the long name.
    EXPECT_EQ(d->Focus(), &d->filVoice[1]);
    d->SelectFile(1, 0);
    // AMOUNT is still the variable, so only the end part appears.
    ExpectAccepted(*d, "", "NUMBERS\\AMOUNT  Layout=All   At the end=NAMES\\fifteen_chr.vox DHD=No");
    EXPECT_EQ(app.WorkingParm<SayNumberParm>(16).VoiceFile[1], FixedText<16>::of("fifteen_chr.vox"));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SayNumberDialog, ACheckedOptionNeedsAFileAndAVoicePath)
{
    auto d = OpenNew<frmSayNo>();
    d->SetPlay(1, true);
    // EMPTY is the alphabetically first voice path, so the end option shows it as soon as it is
    // checked.
    EXPECT_EQ(d->cboPathVar[1].text, "EMPTY");
    EXPECT_EQ(d->filVoice[1].items.size(), 0u);
    ExpectRefused(*d, d->filVoice[1]);
    d->SelectVoicePath(1, IndexOf(d->cboPathVar[1], "LOST"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path do not exist for the defined path variable.");
    EXPECT_TRUE(d->filVoice[1].items.empty()); // the program's folder, with no file shown
    EXPECT_EQ(d->filVoice[1].path, ProgramFolder());
    ExpectRefused(*d, d->filVoice[1]);
    d->SelectVoicePath(1, IndexOf(d->cboPathVar[1], "VOICES"));
    d->SelectFile(1, 1);
    d->SetPlay(1, false); // an unchecked option stores nothing of what its lists show
    d->cboLabel.SetText("HUP");
    // No end part is written, and the hangup tag follows two blanks: the one of "DHD=No " and the
    // one before H=.
    ExpectAccepted(*d, "", "NUMBERS\\AMOUNT  Layout=All  DHD=No  H=HUP");
    EXPECT_EQ(app.WorkingParm<SayNumberParm>(16).PathVar[1], FixedText<28>{});

    // No voice path declared: checking says so and unchecks again.
    for (int slot : {0, 1, 2})
        app.PathVar('D' - 'A', slot) = PathVariable{};
    // Opened after the voice paths are cleared; the messages raised so far are cleared before
    // checking.
    auto none = OpenNew<frmSayNo>();
    messages.shown.clear();
    none->SetPlay(1, true);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Define a voice path variable before using this function.");
    EXPECT_FALSE(none->chkPlay[1].checked);
}

TEST_F(SayNumberDialog, PartExampleAndModifyOfBothOptions)
{
    auto d = OpenNew<frmSayNo>();
    d->SelectVariable(IndexOf(d->cboVariable, "PRICE"));
    d->SetPlay(0, true);
    d->SelectVoicePath(0, IndexOf(d->cboPathVar[0], "VOICES"));
    ExpectAccepted(*d, "", "NUMBERS\\PRICE  Layout=All   After period=VOICES\\cents.vox DHD=No");

    SayNumberParm stored;
    stored.Var = Var("PRICE");
    stored.Layout = 1;
    stored.DisableHangup = 1;
    stored.OnHangup = Label("END");
    // Both options are checked, so both parts appear in the list text.
    stored.Play = {1, 1};
    // The after-period path, the end path and the number path, in that order.
    stored.PathVar = {Name28("VOICES"), Name28("VOICES"), Name28("NUMBERS")};
    stored.VoiceFile = {FixedText<16>::of("thanks.vox"), FixedText<16>::of("cents.vox")};
    auto m = OpenModify<frmSayNo>(stored, "SAYNO");
    EXPECT_EQ(m->cboLayout.text, "1");
    EXPECT_EQ(m->ChosenFile(0), "thanks.vox");
    EXPECT_EQ(m->ChosenFile(1), "cents.vox");
    // Both file lists are enabled because Play is set for both and the variable is a Double.
    EXPECT_TRUE(m->filVoice[0].enabled && m->filVoice[1].enabled);
    ExpectAccepted(*m, "SAYNO",
                   "NUMBERS\\PRICE  Layout=1     After period=VOICES\\thanks.vox  At the end=VOICES\\cents.vox DHD=Yes H=END");
    EXPECT_EQ(WorkingImage<SayNumberParm>(16), ImageOf(stored));

    // Opened where the voice folder is missing: said once for each list, the stored files stay.
    stored.PathVar[0] = stored.PathVar[1] = Name28("LOST");
    messages.shown.clear();
    auto lost = OpenModify<frmSayNo>(stored, "SAYNO");
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const test::ShownMessage& shown : messages.shown)
        EXPECT_EQ(shown.text, "Path do not exist for the defined path variable.");
    EXPECT_EQ(lost->ChosenFile(1), "cents.vox");
    ExpectAccepted(*lost, "SAYNO",
                   "NUMBERS\\PRICE  Layout=1     After period=LOST\\thanks.vox  At the end=LOST\\cents.vox DHD=Yes H=END");
    // The missing folder changes nothing in the record written back.
    EXPECT_EQ(WorkingImage<SayNumberParm>(16), ImageOf(stored));
    auto c = OpenModify<frmSayNo>(stored, "SAYNO");
    // Unchecking on this copy must not reach the record when the dialog is cancelled.
    c->SetPlay(1, false);
    ExpectCancelKeeps<SayNumberParm>(*c);
}

// ---- Every speech dialog, opened by Modify and accepted unchanged ----
// The path variables name real folders that hold the stored files; each line comes back
// byte for byte with the list text written out here. The working record is reset between
// opening and OK, so nothing the dialog shows can come from anywhere but its controls.
class UnchangedLines : public SpeechDialogs {
protected:
    // Added to the speech fixture's declarations: a message path holding take1.wav, a number path,
    // and two voice paths holding the files the stored lines name, so no dialog finds a file or
    // folder missing.
    UnchangedLines()
    {
        DeclarePath('B', 2, "RECORDINGS", Folder("recordings", {"take1.wav"}));
        DeclarePath('C', 0, "DIGITS", Folder("digits", {"1.vox", "2.vox"}));
        DeclarePath('D', 0, "PROMPTS", Folder("prompts", {"a.vox", "hello.vox", "menu.r32", "z.o24"}));
        DeclarePath('D', 1, "CLOSING", Folder("closing", {"bye.alw", "cents.vox", "thanks.vox"}));
    }
    template <class D, class R>
    void ExpectUnchanged(const R& stored, const std::string& label, const std::string& parms)
    {
        auto d = OpenModify<D>(stored, label);
        const int funcNo = d->Form().funcNo;
        // Reset to the initial record after loading, so any field the dialog shows but fails to
        // write comes out as a difference from stored.
        app.Working[funcNo] = app.Initial[funcNo];
        ExpectAccepted(*d, label, parms);
        EXPECT_EQ(WorkingImage<R>(funcNo), ImageOf(stored)) << d->Form().caption;
        // Every folder named exists, so neither opening nor OK may show a message or beep.
        EXPECT_TRUE(messages.shown.empty()) << d->Form().caption;
        EXPECT_EQ(messages.beeps, 0) << d->Form().caption;
    }
};

TEST_F(UnchangedLines, EverySpeechDialogWritesItsLineBackByteForByte)
{
    VoiceParm voice;
    voice.PathVar = Name28("PROMPTS");
    // Three files out of sorted order and with mixed extensions; the other two slots stay empty.
    voice.VoiceFile = {FixedText<16>::of("menu.r32"), FixedText<16>::of("hello.vox"), FixedText<16>::of("z.o24")};
    voice.DisableHangup = 1;
    voice.OnError = Label("END");
    ExpectUnchanged<frmVoice>(voice, "V", "PROMPTS\\menu.r32 & hello.vox & z.o24 DHD=Yes E=END");

    SayNumberParm number;
    number.Var = Var("PRICE");
    number.Layout = 1;
    number.OnHangup = Label("LOOP");
    number.Play = {1, 1};
    // The after-period and end paths differ, so each part must keep its own path.
    number.PathVar = {Name28("CLOSING"), Name28("PROMPTS"), Name28("DIGITS")};
    number.VoiceFile = {FixedText<16>::of("thanks.vox"), FixedText<16>::of("menu.r32")};
    ExpectUnchanged<frmSayNo>(number, "N",
                              "DIGITS\\PRICE  Layout=1     After period=CLOSING\\thanks.vox  At the end=PROMPTS\\menu.r32 DHD=No  H=LOOP");

    SayFileParm file;
    file.PathVar = Name28("RECORDINGS");
    file.FileVar = Var("NAME");
    file.RateGainControl = 1;
    file.OnHangup = Label("START");
    file.OnError = Label("END");
    ExpectUnchanged<frmSayFile>(file, "F", "RECORDINGS\\NAME R&GC DHD=No  H=START E=END");

    RecordSoundParm record;
    record.PathVar = Name28("RECORDINGS");
    // Stored as typed text, and take1.wav exists in RECORDINGS.
    record.FileVar = Constant(dtStringConst, "take1.wav");
    record.MaxRecordSec = 120;
    record.Append = 1;
    record.BeepBeforeRecording = 0;
    record.OnSilence = Label("LOOP");
    // A silence timeout of 0 must come back as "0sec.", not as the default.
    record.SilenceTimeout = 0;
    ExpectUnchanged<frmRecordSound>(record, "R", "RECORDINGS\\take1.wav RT= 120sec. A DHD=No S=LOOP 0sec. ");

    RunParm run;
    // BIN is a general path declared by the speech fixture.
    run.PathVar = Name28("BIN");
    run.Program = Constant(dtStringConst, "sh");
    // Quotes and $ pass through into both the record and the list text unchanged.
    run.Parameters = Constant(dtStringConst, "-c 'echo $1'");
    run.OnError = Label("END");
    // Here Term=No is followed by two blanks before E=, whereas Say File's DHD=No followed only by
    // an error label takes one.
    ExpectUnchanged<frmRun>(run, "X", "BIN\\sh P=-c 'echo $1' Term=No  E=END");
}

// Where the fields lie in the stored images, counted by hand from the record layouts:
// names and files are NUL-ended and blank-filled, numbers little-endian Longs.
TEST_F(UnchangedLines, TheFieldsLieAtTheirOffsetsOfTheStoredImage)
{
    // Copies width bytes from offset at into a string, so NULs and FF bytes are compared exactly.
    const auto text = [](const std::vector<Byte>& image, std::size_t at, std::size_t width) {
        return std::string(image.begin() + static_cast<long>(at), image.begin() + static_cast<long>(at + width));
    };
    const auto field = [](const std::string& value, std::size_t width) {
        // For example, field("END", 16) is "END", a NUL and 12 blanks, 16 bytes in all.
        return value + '\0' + std::string(width - value.size() - 1, ' ');
    };
    auto voice = OpenNew<frmVoice>();
    // The voice paths sort as CLOSING, PROMPTS, so CLOSING is shown, and file 1 of bye.alw,
    // cents.vox, thanks.vox is cents.vox.
    voice->SelectFile(1); // CLOSING's cents.vox
    voice->AddClick();
    voice->chkDisableHangup.checked = true;
    voice->cboLabel[1].SetText("END");
    ASSERT_TRUE(voice->OkClick());
    const std::vector<Byte> v = WorkingImage<VoiceParm>(18);
    // 28 bytes of path, five 16-byte files up to 108, a 4-byte Long, then two 16-byte labels each
    // followed by a 4-byte Long: 108 + 4 + 20 + 20 = 152.
    ASSERT_EQ(v.size(), 152u);
    EXPECT_EQ(text(v, 0, 28), field("CLOSING", 28));
    EXPECT_EQ(text(v, 28, 16), field("cents.vox", 16));
    // The second file slot is empty: a NUL at once, then blanks.
    EXPECT_EQ(text(v, 44, 16), field("", 16));
    // The Long after the files is 1, with chkDisableHangup checked.
    EXPECT_EQ(text(v, 108, 4), std::string("\1\0\0\0", 4));
    EXPECT_EQ(text(v, 112, 16), field("", 16));
    // The Long after the empty hangup label is -1, all four bytes FF; bytes 148 to 151 after END
    // are not checked.
    EXPECT_EQ(text(v, 128, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(text(v, 132, 16), field("END", 16));

    auto number = OpenNew<frmSayNo>();
    // PRICE is index 4 of the sorted AMOUNT, COUNT, FILE, NAME, PRICE.
    number->SelectVariable(4); // PRICE
    number->SetPlay(1, true);  // CLOSING, bye.alw
    ASSERT_TRUE(number->OkClick());
    const std::vector<Byte> n = WorkingImage<SayNumberParm>(16);
    // Bytes 32 to 59 are not checked here.
    ASSERT_EQ(n.size(), 184u);
    EXPECT_EQ(text(n, 0, 4), std::string("\1\0\0\0", 4));
    EXPECT_EQ(text(n, 4, 28), field("PRICE", 28));
    // Two little-endian Longs, 0 then 1, with only the end option checked.
    EXPECT_EQ(text(n, 60, 8), std::string("\0\0\0\0\1\0\0\0", 8));
    // Three 28-byte paths follow at 68, 96 and 124: the after-period path is empty because its
    // option is unchecked.
    EXPECT_EQ(text(n, 68, 28), field("", 28));
    EXPECT_EQ(text(n, 96, 28), field("CLOSING", 28));
    EXPECT_EQ(text(n, 124, 28), field("DIGITS", 28));
    // Two 16-byte files at 152 and 168 bring the size to 184; the end option took bye.alw,
    // CLOSING's first file.
    EXPECT_EQ(text(n, 152, 16), field("", 16));
    EXPECT_EQ(text(n, 168, 16), field("bye.alw", 16));

    auto run = OpenNew<frmRun>();
    run->cboFileVar.SetText("calc");
    run->chkTermination.checked = true;
    ASSERT_TRUE(run->OkClick());
    const std::vector<Byte> r = WorkingImage<RunParm>(53);
    ASSERT_EQ(r.size(), 116u);
    // PROGS, the first path in slot order.
    EXPECT_EQ(text(r, 0, 28), field("PROGS", 28));
    EXPECT_EQ(text(r, 28, 4), std::string("\x0A\0\0\0", 4));
    // The typed program name lies at 32; the Longs at 28 and 60 each come just before a name.
    EXPECT_EQ(text(r, 32, 28), field("calc", 28));
    EXPECT_EQ(text(r, 60, 4), std::string("\2\0\0\0", 4));
    // The default parameter, FILE, is unchanged at 64.
    EXPECT_EQ(text(r, 64, 28), field("FILE", 28));
    // The Long after the parameters is 1, with chkTermination checked; bytes 96 to 115 are not
    // checked.
    EXPECT_EQ(text(r, 92, 4), std::string("\1\0\0\0", 4));
}

} // namespace
} // namespace tolmar
