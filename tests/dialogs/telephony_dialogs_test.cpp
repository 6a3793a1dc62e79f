// On/Off Hook, Sound File Counter, Dial No., Call Out, Get Keys, Wait for Key, CT Bus
// Connect and Prototype driven as a user drives them. Record images are written out field
// by field from the record layouts, not taken from the record types.
#include "app/dialogs/telephony/callout.h"
#include "app/dialogs/telephony/ctbus.h"
#include "app/dialogs/telephony/dialno.h"
#include "app/dialogs/telephony/getkeys.h"
#include "app/dialogs/telephony/hook.h"
#include "app/dialogs/telephony/prototype.h"
#include "app/dialogs/telephony/soundfilecount.h"
#include "app/dialogs/telephony/waitforkey.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/stored_texts.h"

#include <functional>

namespace tolmar {
namespace {

using test::DialogTest;

using Image = test::RecordImage;

// One line edited in a dialog: opened for a new line, or for Modify of a stored record;
// what the user does; the list text and the record image that OK hands back.
template <class D>
struct Case {
    // Run passes this to CaseName, which names the test after it, and PrintTo prints it in failure
    // output. So each name must be unique and fit to be a test name.
    const char* name;
    // When set, Run opens the dialog with OpenModify on this record and label. When empty, Run
    // opens a new line and types the label in itself.
    std::optional<typename D::Record> stored; // Modify of this record; none: a new line
    std::string label;                        // the line's label (stored, or typed for a new line)
    // Runs after the dialog is open and any new label is typed, and before OK. It gets the fixture
    // so it can pass t.messages to TypeText.
    std::function<void(D&, DialogTest&)> user;
    // ExpectAccepted compares this with the label the dialog hands back. It differs from label
    // where the dialog drops it: a Get Keys or Wait for Key line that terminates turns "OLD" into
    // "".
    std::string listLabel;                    // the label OK hands back
    // The parameter text the list shows for the line. ExpectAccepted checks it after OK.
    std::string parms;
    // The expected bytes of the working record stored under the dialog's function number after OK,
    // built field by field with RecordImage.
    std::vector<Byte> image;
};

// A parameterised fixture for one dialog type. Every TEST_P built on it only calls Run, so each
// dialog's behaviour lives wholly in its Case values.
template <class D>
class Cases : public DialogTest, public ::testing::WithParamInterface<Case<D>> {
protected:
    // Opens the dialog, lets the case act, presses OK and checks the list text, label and record
    // image. Last it checks that no keystroke beeped.
    void Run()
    {
        // this-> is needed because WithParamInterface<Case<D>> is a dependent base. Without it,
        // GetParam is not found at template definition time.
        const Case<D>& c = this->GetParam();
        auto d = c.stored ? OpenModify<D>(*c.stored, c.label) : OpenNew<D>();
        // A Modify case gets its label through OpenModify, so only a new line has it typed.
        if (!c.stored)
            d->txtLabel.TypeText(c.label, messages);
        c.user(*d, *this);
        ExpectAccepted(*d, c.listLabel, c.parms);
        // The image is read under d->Form().funcNo, so each dialog is checked against its own
        // working record, compared byte for byte.
        EXPECT_EQ(WorkingImage<typename D::Record>(d->Form().funcNo), c.image);
        // A refused keystroke counts a beep (the CT Bus check sees three for "-1.a"). Any case
        // whose typing hits a filter fails here, so every case types only characters its boxes
        // take.
        EXPECT_EQ(messages.beeps, 0);
    }
};

// Prints just the case name, since gtest would otherwise try to print the whole struct,
// std::function included.
template <class D>
void PrintTo(const Case<D>& c, std::ostream* os) { *os << c.name; }

// Passed as the last argument of INSTANTIATE_TEST_SUITE_P, so each generated test is named after
// its case.
template <class D>
std::string CaseName(const ::testing::TestParamInfo<Case<D>>& info) { return info.param.name; }

// The user step for cases that only open the dialog and press OK.
template <class D>
void Nothing(D&, DialogTest&) {}

// ---- On/Off Hook ----
using HookCases = Cases<frmOnOffHook>;
TEST_P(HookCases, WritesTheActionAndItsWholeName) { Run(); }

// Sets only Action; every other field keeps its default.
HookParm Hook(Long action)
{
    HookParm r;
    r.Action = action;
    return r;
}

// The image is one Long holding the chosen option, and the list text is the option's name padded
// to nine characters ("On hook  ", "Off hook ", "Shutdown "). A stored action of 7 matches no
// option, so option 0 is shown and 0 is written back.
INSTANTIATE_TEST_SUITE_P(Hook, HookCases, ::testing::Values(
    Case<frmOnOffHook>{"new_line_on_hook", {}, "", Nothing<frmOnOffHook>, "", "On hook  ", Image().Long(0).bytes},
    Case<frmOnOffHook>{"off_hook", {}, "UP", [](frmOnOffHook& d, DialogTest&) { d.optAction_Click(1); },
                       "UP", "Off hook ", Image().Long(1).bytes},
    Case<frmOnOffHook>{"modify_shutdown", Hook(2), "DOWN",
                       [](frmOnOffHook& d, DialogTest&) { EXPECT_EQ(SelectedOption(d.optAction), 2); },
                       "DOWN", "Shutdown ", Image().Long(2).bytes},
    Case<frmOnOffHook>{"modify_unknown_action", Hook(7), "",
                       [](frmOnOffHook& d, DialogTest&) { EXPECT_EQ(SelectedOption(d.optAction), 0); },
                       "", "On hook  ", Image().Long(0).bytes}),
    CaseName<frmOnOffHook>);

// ---- Sound File Counter ----
using CounterCases = Cases<frmSoundFileCounter>;
TEST_P(CounterCases, WritesTheActionAndTheCounterVariable) { Run(); }

// A Counter record holds a choice and one variable, given by type and name.
ChoiceVarParm Counter(Long choice, Long type, const std::string& name)
{
    ChoiceVarParm r;
    r.Choice = choice;
    r.Var.Type = type;
    r.Var.Name.set(name);
    return r;
}

// A new line starts on choice 0 ("Get Counter") and the first Long variable, AMOUNT. A stored
// choice of 5 and a variable GONE that is no longer declared both fall back to those defaults, not
// to the stored values.
INSTANTIATE_TEST_SUITE_P(Counter, CounterCases, ::testing::Values(
    Case<frmSoundFileCounter>{"new_line", {}, "", Nothing<frmSoundFileCounter>, "",
                              "Get Counter   Variable = AMOUNT", Image().Long(0).Var(dtLong, "AMOUNT").bytes},
    Case<frmSoundFileCounter>{"set_counter", {}, "C",
                              [](frmSoundFileCounter& d, DialogTest&) {
                                  // Option 1 is "Set Counter", as the list text shows.
                                  d.optAction_Click(1);
                                  // Index 1 is COUNT, the second of the two variables offered.
                                  d.cboVariable.Select(1);
                                  // Two entries, AMOUNT and COUNT, while Dial No. also offers the
                                  // String NAME: this list holds Long variables only.
                                  EXPECT_EQ(d.cboVariable.ListCount(), 2); // Long variables only
                              },
                              "C", "Set Counter   Variable = COUNT", Image().Long(1).Var(dtLong, "COUNT").bytes},
    Case<frmSoundFileCounter>{"modify", Counter(1, dtLong, "COUNT"), "CNT", Nothing<frmSoundFileCounter>, "CNT",
                              "Set Counter   Variable = COUNT", Image().Long(1).Var(dtLong, "COUNT").bytes},
    Case<frmSoundFileCounter>{"modify_variable_gone", Counter(5, dtLong, "GONE"), "", Nothing<frmSoundFileCounter>,
                              "", "Get Counter   Variable = AMOUNT", Image().Long(0).Var(dtLong, "AMOUNT").bytes}),
    CaseName<frmSoundFileCounter>);

// ---- Dial No. ----
using DialCases = Cases<frmDialNo>;
TEST_P(DialCases, WritesTheNumberTheDialToneAndTheLabels) { Run(); }

// A Dial No. record holds the number variable, the wait flag, the no-dial-tone label and the error
// label.
DialNumberParm Dial(const Variable& number, Long wait, const std::string& noDialTone, const std::string& error)
{
    DialNumberParm r;
    r.Number = number;
    r.WaitForDialTone = wait;
    r.OnNoDialTone.Label.set(noDialTone);
    r.OnError.Label.set(error);
    return r;
}

// A variable as a record holds it: a declared one, or a typed constant.
Variable VarOf(Long type, const std::string& name)
{
    Variable v;
    v.Type = type;
    v.Name.set(name);
    return v;
}

// The image order is the variable, the wait flag as a Long, the no-dial-tone label, then the error
// label. The list text adds " WFDT" while waiting and " NDT=" or " E=" only for a non-empty label,
// so a new line shows just "AMOUNT".
INSTANTIATE_TEST_SUITE_P(Dial, DialCases, ::testing::Values(
    Case<frmDialNo>{"new_line", {}, "", Nothing<frmDialNo>, "", "AMOUNT",
                    Image().Var(dtLong, "AMOUNT").Long(0).Label("").Label("").bytes},
    Case<frmDialNo>{"wait_for_dial_tone", {}, "D",
                    [](frmDialNo& d, DialogTest& t) {
                        // Index 2 of the list {"AMOUNT", "COUNT", "NAME"}. It is written with type
                        // dtString.
                        d.cboVariable.Select(2); // NAME
                        // The no-dial-tone box is disabled until this is on, so the label can only
                        // be typed afterwards.
                        d.SetWaitForDialTone(true);
                        d.cboNoDialTone.TypeText("NODT", t.messages);
                    },
                    "D", "NAME WFDT NDT=NODT", Image().Var(dtString, "NAME").Long(1).Label("NODT").Label("").bytes},
    Case<frmDialNo>{"label_trimmed", {}, "",
                    [](frmDialNo& d, DialogTest& t) {
                        d.SetWaitForDialTone(true);
                        // The blanks around X are trimmed: the image and list text both hold "X".
                        d.cboNoDialTone.TypeText(" X ", t.messages);
                        d.cboError.Select(0); // END
                    },
                    "", "AMOUNT WFDT NDT=X E=END", Image().Var(dtLong, "AMOUNT").Long(1).Label("X").Label("END").bytes},
    Case<frmDialNo>{"unchecked_again", {}, "",
                    [](frmDialNo& d, DialogTest& t) {
                        d.SetWaitForDialTone(true);
                        d.cboNoDialTone.TypeText("NODT", t.messages);
                        // Turning the wait off clears the label typed above. So the image holds an
                        // empty label and the list text has no NDT.
                        d.SetWaitForDialTone(false);
                    },
                    "", "AMOUNT", Image().Var(dtLong, "AMOUNT").Long(0).Label("").Label("").bytes},
    Case<frmDialNo>{"modify", Dial(VarOf(dtLong, "COUNT"), 1, "LOOP", "END"), "DIAL", Nothing<frmDialNo>, "DIAL",
                    "COUNT WFDT NDT=LOOP E=END", Image().Var(dtLong, "COUNT").Long(1).Label("LOOP").Label("END").bytes}),
    CaseName<frmDialNo>);

// Checks that the no-dial-tone box is enabled only while waiting, that an empty or blank label
// there refuses OK, and that unchecking the wait empties it.
TEST_F(DialogTest, DialNoOffersTheNoDialToneLabelOnlyWhileWaitingForTheTone)
{
    auto d = OpenNew<frmDialNo>();
    EXPECT_EQ(d->cboVariable.items, (std::vector<std::string>{"AMOUNT", "COUNT", "NAME"})); // no Double
    EXPECT_FALSE(d->cboNoDialTone.enabled);
    d->SetWaitForDialTone(true);
    EXPECT_TRUE(d->cboNoDialTone.enabled);
    // Waiting is on and the box is empty, so OK is refused at this box.
    ExpectRefused(*d, d->cboNoDialTone);
    d->cboNoDialTone.SetText("   ");
    ExpectRefused(*d, d->cboNoDialTone);
    // The refused OK left the box trimmed, so the blanks are gone.
    EXPECT_EQ(d->cboNoDialTone.text, "");
    d->cboNoDialTone.TypeText("NODT", messages);
    d->SetWaitForDialTone(false);
    EXPECT_FALSE(d->cboNoDialTone.enabled);
    EXPECT_EQ(d->cboNoDialTone.text, "");
    // Sixteen characters are refused at OK, so a label must be shorter than that.
    d->cboError.SetText("SIXTEEN_LETTERS_"); // pasted past the field
    ExpectRefused(*d, d->cboError);
}

// The stored number is a typed constant, which this dialog does not list. No variable is selected
// (index -1) and OK is refused until one is picked; the label "D" survives.
TEST_F(DialogTest, DialNoAsksForAVariableWhereTheLineHoldsATypedNumber)
{
    auto d = OpenModify<frmDialNo>(Dial(Constant(dtLongConst, "5551234"), 0, "", ""), "D");
    EXPECT_EQ(d->cboVariable.listIndex, -1);
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.Select(0);
    ExpectAccepted(*d, "D", "AMOUNT");
}

// ---- Call Out ----
using CallOutCases = Cases<frmCallOut>;
TEST_P(CallOutCases, WritesTheLabelsRingsAndNumber) { Run(); }

// The labels are written as 16-byte texts. The caller must pass all seven, including empty ones,
// to keep the layout. Seven Longs of -1 follow, then rings and the wait flag; the number variable
// is appended by the caller with Var.
Image CallOutImage(const std::vector<std::string>& labels, Long rings, Long wait)
{
    Image image;
    for (const std::string& l : labels)
        image.Text(l, 16);
    for (int i = 0; i < 7; ++i)
        image.Long(-1);
    return image.Long(rings).Long(wait);
}

// The four required labels (busy, answered, no call progress, no answer).
void RequiredLabels(frmCallOut& d, DialogTest& t)
{
    // Index 3, the intercept label, is skipped because OK lets it stay empty.
    d.cboLabel[0].TypeText("BUSY", t.messages);
    d.cboLabel[1].TypeText("ANS", t.messages);
    d.cboLabel[2].TypeText("NCP", t.messages);
    d.cboLabel[4].TypeText("NA", t.messages);
}

// Labels 3 and 5 are empty, rings 1, no wait for dial tone. The number is the String variable
// NAME.
CallOutParm CallOut()
{
    CallOutParm r;
    const char* labels[] = {"B", "A", "N", "", "NA", "", "E"};
    for (int i = 0; i < 7; ++i)
        r.Labels[i].set(labels[i]);
    r.Rings = 1;
    r.WaitForDialTone = 0;
    r.Number.Type = dtString;
    r.Number.Name.set("NAME");
    return r;
}

// The list text names only the non-empty labels: index 3 as Operator, 5 as Result5 and 6 as
// Result6. It shows rings after "NOR=" as the box holds them (" 5" by default) and pads the wait
// to "Yes" or "No ".
INSTANTIATE_TEST_SUITE_P(CallOut, CallOutCases, ::testing::Values(
    Case<frmCallOut>{"required_labels_only", {}, "", RequiredLabels, "",
                     "AMOUNT BusyTone=BUSY CallAnsw=ANS NoCall=NCP NoAnsw=NA  NOR= 5 Wait=Yes",
                     CallOutImage({"BUSY", "ANS", "NCP", "", "NA", "", ""}, 5, 1).Var(dtLong, "AMOUNT").bytes},
    Case<frmCallOut>{"every_label_a_typed_number", {}, "CALL",
                     [](frmCallOut& d, DialogTest& t) {
                         RequiredLabels(d, t);
                         d.cboLabel[3].TypeText("OP", t.messages);
                         d.cboLabel[5].TypeText("NDT", t.messages);
                         d.cboLabel[6].Select(0); // END
                         // Emptied first so the box holds only the typed "60", not the default "
                         // 5" as well.
                         d.txtTimeout.SetText({});
                         d.txtTimeout.TypeText("60", t.messages);
                         // Set directly, not through a handler. OK reads the box, which gives
                         // Wait=No and a 0 in the image.
                         d.chkWaitForDialTone.checked = false;
                         d.cboVariable.SetText({});
                         // A typed number replaces the variable and is stored as a dtLongConst
                         // named "5551234".
                         d.cboVariable.TypeText("5551234", t.messages);
                     },
                     "CALL",
                     "5551234 BusyTone=BUSY CallAnsw=ANS NoCall=NCP Operator=OP NoAnsw=NA Result5=NDT Result6=END  NOR= 60 Wait=No ",
                     CallOutImage({"BUSY", "ANS", "NCP", "OP", "NA", "NDT", "END"}, 60, 0).Var(dtLongConst, "5551234").bytes},
    Case<frmCallOut>{"rings_read_up_to_a_letter", {}, "",
                     [](frmCallOut& d, DialogTest& t) {
                         RequiredLabels(d, t);
                         d.txtTimeout.SetText({});
                         // The letter does not beep, or Run would fail on beeps. The rings are
                         // read up to it, so "1x" gives 1.
                         d.txtTimeout.TypeText("1x", t.messages);
                         // Set past typing with blanks around it; OK stores and shows the trimmed
                         // "BUSY".
                         d.cboLabel[0].SetText("  BUSY  ");
                     },
                     "", "AMOUNT BusyTone=BUSY CallAnsw=ANS NoCall=NCP NoAnsw=NA  NOR= 1 Wait=Yes",
                     CallOutImage({"BUSY", "ANS", "NCP", "", "NA", "", ""}, 1, 1).Var(dtLong, "AMOUNT").bytes},
    Case<frmCallOut>{"modify", CallOut(), "OUT",
                     [](frmCallOut& d, DialogTest&) { EXPECT_EQ(d.txtTimeout.text, "1"); },
                     "OUT", "NAME BusyTone=B CallAnsw=A NoCall=N NoAnsw=NA Result6=E  NOR= 1 Wait=No ",
                     CallOutImage({"B", "A", "N", "", "NA", "", "E"}, 1, 0).Var(dtString, "NAME").bytes}),
    CaseName<frmCallOut>);

// Each refused OK is fixed before the next, so the checks run in order: required labels, rings,
// number, then label length.
TEST_F(DialogTest, CallOutRefusesInTheOrderOfItsChecks)
{
    auto d = OpenNew<frmCallOut>();
    // The defaults a new Call Out line opens with: rings " 5", waiting on, variable AMOUNT.
    EXPECT_EQ(d->txtTimeout.text, " 5");
    EXPECT_TRUE(d->chkWaitForDialTone.checked);
    EXPECT_EQ(RTrimBlanks(d->cboVariable.text), "AMOUNT");
    // The required labels in turn; intercept (3) may stay empty.
    const char* const names[] = {"BUSY", "ANS", "NCP", "", "NA"};
    // Blanks alone are refused and trimmed to empty, then the real label is typed so the next
    // check is reached.
    for (std::size_t i : {0u, 1u, 2u, 4u}) {
        d->cboLabel[i].SetText("  ");
        ExpectRefused(*d, d->cboLabel[i]);
        EXPECT_EQ(d->cboLabel[i].text, "");
        d->cboLabel[i].TypeText(names[i], messages);
    }
    // Among these values none pass, and each is left in the box unchanged. Elsewhere 1 and 60 are
    // accepted, so 0, 61 and 100 fall outside the allowed rings.
    for (const char* rings : {"0", "61", "", "x5", "-5", "100"}) {
        d->txtTimeout.SetText(rings);
        ExpectRefused(*d, d->txtTimeout);
        EXPECT_EQ(d->txtTimeout.text, rings);
    }
    d->txtTimeout.SetText("60");
    // With the labels and rings valid, an empty number is what now refuses OK.
    d->cboVariable.SetText({});
    ExpectRefused(*d, d->cboVariable);
    // A typed number is stored as it was typed or not at all.
    for (const char* number : {"0800123", "+42", "-0"}) {
        d->cboVariable.SetText(number);
        ExpectRefused(*d, d->cboVariable);
    }
    d->cboVariable.TypeText("x", messages); // the Long filter
    // Both are set before OK. The number with blanks passes and is stored trimmed as 800123, so
    // the refusal falls on the 16-character optional label.
    d->cboLabel[6].SetText("SIXTEEN_LETTERS_");
    d->cboVariable.SetText(" 800123 ");
    ExpectRefused(*d, d->cboLabel[6]);
    d->cboLabel[6].SetText({});
    ExpectAccepted(*d, "", "800123 BusyTone=BUSY CallAnsw=ANS NoCall=NCP NoAnsw=NA  NOR= 60 Wait=Yes");
}

// ---- Get Keys ----
using GetKeysCases = Cases<frmGetKey>;
TEST_P(GetKeysCases, WritesTheKeysTheirTerminationAndTheLabels) { Run(); }

// Var, NoOfKeys, TermKey, DisableHangup, hangup, error and timeout labels, Timeout, TerminatePrev.
Image GetKeysImage(Long type, const std::string& var, Long keys, Long term, Long hangup, const std::string& onHangup,
                   const std::string& onError, const std::string& onTimeout, Long seconds, Long terminate)
{
    return Image().Var(type, var).Long(keys).Long(term).Long(hangup).Label(onHangup).Label(onError).Label(onTimeout)
        .Long(seconds).Long(terminate);
}

// The timeout label is always set because OK refuses a Get Keys line without one.
GetKeysParm GetKeys(const Variable& var, Long keys, Long terminate)
{
    GetKeysParm r;
    r.Var = var;
    r.NoOfKeys = keys;
    r.OnTimeout.Label.set("TOUT");
    r.TerminatePrev = terminate;
    return r;
}

// The key count is stored as the shown count plus one: NOK=9 writes 10, and Select(3) picks "4"
// and writes 5. The terminating key is stored as its list index, so "#" at index 12 writes 12. The
// hangup and error labels appear in the text only when set.
INSTANTIATE_TEST_SUITE_P(GetKeys, GetKeysCases, ::testing::Values(
    Case<frmGetKey>{"new_line", {}, "", [](frmGetKey& d, DialogTest& t) { d.cboTimeout.TypeText("TOUT", t.messages); },
                    "", "AMOUNT NOK=9 TK=Ignore DHD=No T=TOUT 10sec. Term=Yes",
                    GetKeysImage(dtLong, "AMOUNT", 10, 0, 0, "", "", "TOUT", 10, 1).bytes},
    Case<frmGetKey>{"four_keys_ending_with_hash", {}, "",
                    [](frmGetKey& d, DialogTest&) {
                        // SelectVariable rather than cboVariable.Select, so the key-count list is
                        // rebuilt for the chosen variable's type.
                        d.SelectVariable(2); // NAME
                        d.cboNoOfKeys.Select(3);
                        d.cboTermKey.Select(12);
                        d.cboTimeout.Select(2); // START
                    },
                    "", "NAME NOK=4 TK=# DHD=No T=START 10sec. Term=Yes",
                    GetKeysImage(dtString, "NAME", 5, 12, 0, "", "", "START", 10, 1).bytes},
    Case<frmGetKey>{"one_key_every_label_a_line_label", {}, "",
                    [](frmGetKey& d, DialogTest& t) {
                        // The label box is disabled while Terminate is checked. It is turned off
                        // first so "GK" can be typed.
                        d.SetTerminate(false);
                        d.txtLabel.TypeText("GK", t.messages);
                        d.SelectVariable(1); // COUNT
                        d.cboNoOfKeys.Select(0);
                        // Index 16 is "D", the last key in the list, and 16 is written.
                        d.cboTermKey.Select(16);
                        d.chkDisableHangup.checked = true;
                        d.cboHangup.TypeText("HUP", t.messages);
                        d.cboError.TypeText("ERR", t.messages);
                        d.cboTimeout.TypeText("TOUT", t.messages);
                        // Zero seconds is accepted and shows as "0sec.". Only an empty time, or
                        // one over 60, is refused.
                        d.txtSec.SetText("0");
                    },
                    "GK", "COUNT NOK=1 TK=D DHD=Yes H=HUP E=ERR T=TOUT 0sec. Term=No ",
                    GetKeysImage(dtLong, "COUNT", 2, 16, 1, "HUP", "ERR", "TOUT", 0, 0).bytes},
    Case<frmGetKey>{"modify_drops_the_label_of_a_terminating_line", GetKeys(VarOf(dtDouble, "PRICE"), 16, 1), "OLD",
                    [](frmGetKey& d, DialogTest&) {
                        EXPECT_FALSE(d.txtLabel.enabled);
                        EXPECT_EQ(d.cboNoOfKeys.text, "15");
                    },
                    "", "PRICE NOK=15 TK=Ignore DHD=No T=TOUT 10sec. Term=Yes",
                    GetKeysImage(dtDouble, "PRICE", 16, 0, 0, "", "", "TOUT", 10, 1).bytes},
    // The line's String variable has gone; the Long shown instead cannot take 15 keys.
    Case<frmGetKey>{"modify_count_past_the_list", GetKeys(VarOf(dtString, "GONE"), 16, 0), "KEYS",
                    [](frmGetKey& d, DialogTest&) { EXPECT_EQ(d.cboNoOfKeys.text, "9"); },
                    "KEYS", "AMOUNT NOK=9 TK=Ignore DHD=No T=TOUT 10sec. Term=No ",
                    GetKeysImage(dtLong, "AMOUNT", 10, 0, 0, "", "", "TOUT", 10, 0).bytes}),
    CaseName<frmGetKey>);

// Checks that each variable choice rebuilds the key-count list for its type and selects the list's
// last entry, dropping any count chosen before.
TEST_F(DialogTest, GetKeysCountFollowsTheVariableChosenLast)
{
    auto d = OpenNew<frmGetKey>();
    // A Long variable allows nine keys, and the count starts at the highest.
    EXPECT_EQ(d->cboNoOfKeys.items, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(d->cboNoOfKeys.text, "9");
    EXPECT_EQ(d->cboTermKey.items, (std::vector<std::string>{"Ignore", "0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                             "9", "*", "#", "A", "B", "C", "D"}));
    d->SelectVariable(IndexOf(d->cboVariable, "PRICE"));
    EXPECT_EQ(d->cboNoOfKeys.ListCount(), 15);
    EXPECT_EQ(d->cboNoOfKeys.text, "15");
    // Picks "3", which the next variable change does not keep.
    d->cboNoOfKeys.Select(2);
    d->SelectVariable(IndexOf(d->cboVariable, "NAME"));
    // NAME keeps the 15-entry list and its last entry, "15", not the "3" chosen before.
    EXPECT_EQ(d->cboNoOfKeys.text, "15"); // the count chosen before is not kept
    d->SelectVariable(IndexOf(d->cboVariable, "COUNT"));
    EXPECT_EQ(d->cboNoOfKeys.ListCount(), 9);
    EXPECT_EQ(d->cboNoOfKeys.text, "9");
}

// Checks that the label box is enabled only while Terminate is off, and that checking Terminate
// clears the label for good.
TEST_F(DialogTest, GetKeysLabelBoxFollowsTheTerminateBox)
{
    auto d = OpenNew<frmGetKey>();
    EXPECT_TRUE(d->chkTerminate.checked);
    EXPECT_FALSE(d->txtLabel.enabled);
    d->SetTerminate(false);
    EXPECT_TRUE(d->txtLabel.enabled);
    d->txtLabel.TypeText("KEYS", messages);
    d->SetTerminate(true);
    EXPECT_FALSE(d->txtLabel.enabled);
    EXPECT_EQ(d->txtLabel.text, "");
    d->SetTerminate(false);
    EXPECT_EQ(d->txtLabel.text, ""); // not brought back
}

// Checks that OK needs a timeout label that is not blank, a time of at most 60 seconds, and an
// error label shorter than 16 characters.
TEST_F(DialogTest, GetKeysRefusesWithoutATimeoutLabelOrTime)
{
    auto d = OpenNew<frmGetKey>();
    ExpectRefused(*d, d->cboTimeout);
    d->cboTimeout.SetText("  ");
    ExpectRefused(*d, d->cboTimeout);
    EXPECT_EQ(d->cboTimeout.text, "");
    d->cboTimeout.TypeText("TOUT", messages);
    d->txtSec.SetText({});
    ExpectRefused(*d, d->txtSec);
    // The letter is filtered and the box takes two digits, so "6a12" leaves "61", which OK then
    // refuses as over 60.
    d->txtSec.TypeText("6a12", messages); // digits only, two of them
    EXPECT_EQ(d->txtSec.text, "61");
    ExpectRefused(*d, d->txtSec);
    d->txtSec.SetText("60");
    d->cboError.SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboError);
    d->cboError.SetText({});
    ExpectAccepted(*d, "", "AMOUNT NOK=9 TK=Ignore DHD=No T=TOUT 60sec. Term=Yes");
}

// ---- Wait for Key ----
using WaitForKeyCases = Cases<frmWaitForKey>;
TEST_P(WaitForKeyCases, WritesTheLabelsOfTheKeys) { Run(); }

// Nineteen labels as 16-byte texts, nineteen Longs of -1, then the hangup flag, the seconds and
// the terminate flag.
Image WaitForKeyImage(const std::vector<std::string>& labels, Long hangup, Long seconds, Long terminate)
{
    Image image;
    for (const std::string& l : labels)
        image.Text(l, 16);
    for (int i = 0; i < 19; ++i)
        image.Long(-1);
    return image.Long(hangup).Long(seconds).Long(terminate);
}

// Builds the 19 labels a Wait for Key image needs, all empty except the given indexes. Each index
// must be below 19, since operator[] does not check it.
std::vector<std::string> Labels19(std::initializer_list<std::pair<int, std::string>> given)
{
    std::vector<std::string> labels(19);
    for (const auto& [i, label] : given)
        labels[static_cast<std::size_t>(i)] = label;
    return labels;
}

// Only key 5 and the timeout label, index 18, are set. The line terminates and waits 30 seconds.
WaitForKeyParm WaitForKey()
{
    WaitForKeyParm r;
    r.Labels[5].set("FIVE");
    r.Labels[18].set("TOUT");
    r.TerminatePrev = 1;
    r.Timeout = 30;
    return r;
}

// The list text maps label indexes 0 to 9 to keys 0 to 9, 10 to #, 11 to *, 12 to 15 to A to D, 16
// to H, 17 to U and 18 to T/E. Only non-empty labels appear, each with a leading blank.
INSTANTIATE_TEST_SUITE_P(WaitForKey, WaitForKeyCases, ::testing::Values(
    Case<frmWaitForKey>{"timeout_label_only", {}, "",
                        [](frmWaitForKey& d, DialogTest& t) { d.cboLabel[18].TypeText("TOUT", t.messages); },
                        "", "  DHD=No T/E=TOUT  10sec. Term=Yes",
                        WaitForKeyImage(Labels19({{18, "TOUT"}}), 0, 10, 1).bytes},
    Case<frmWaitForKey>{"two_keys", {}, "",
                        [](frmWaitForKey& d, DialogTest& t) {
                            d.cboLabel[1].TypeText("MENU1", t.messages);
                            d.cboLabel[2].TypeText("MENU2", t.messages);
                            d.cboLabel[18].TypeText("TOUT", t.messages);
                        },
                        "", " 1=MENU1 2=MENU2  DHD=No T/E=TOUT  10sec. Term=Yes",
                        WaitForKeyImage(Labels19({{1, "MENU1"}, {2, "MENU2"}, {18, "TOUT"}}), 0, 10, 1).bytes},
    Case<frmWaitForKey>{"every_label", {}, "",
                        [](frmWaitForKey& d, DialogTest& t) {
                            // Terminate is turned off first, since the label box is disabled while
                            // it is on.
                            d.SetTerminate(false);
                            d.txtLabel.TypeText("WK", t.messages);
                            for (std::size_t i = 0; i < 19; ++i)
                                d.cboLabel[i].TypeText("L" + std::to_string(i), t.messages);
                            d.chkDisableHangup.checked = true;
                            d.txtSec.SetText("0");
                        },
                        "WK",
                        "0=L0 1=L1 2=L2 3=L3 4=L4 5=L5 6=L6 7=L7 8=L8 9=L9 #=L10 *=L11 A=L12 B=L13 C=L14 D=L15 "
                        " DHD=Yes H=L16 U=L17 T/E=L18  0sec. Term=No ",
                        WaitForKeyImage({"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12",
                                         "L13", "L14", "L15", "L16", "L17", "L18"}, 1, 0, 0).bytes},
    Case<frmWaitForKey>{"modify_drops_the_label_of_a_terminating_line", WaitForKey(), "OLD",
                        [](frmWaitForKey& d, DialogTest&) { EXPECT_FALSE(d.txtLabel.enabled); },
                        "", " 5=FIVE  DHD=No T/E=TOUT  30sec. Term=Yes",
                        WaitForKeyImage(Labels19({{5, "FIVE"}, {18, "TOUT"}}), 0, 30, 1).bytes}),
    CaseName<frmWaitForKey>);

// Checks that a new line waits 10 seconds with the label box disabled, and that OK needs the
// timeout label at index 18 and a time of at most 60 seconds. Each key label must be shorter than
// 16 characters.
TEST_F(DialogTest, WaitForKeyRefusesWithoutATimeoutLabelOrTime)
{
    auto d = OpenNew<frmWaitForKey>();
    EXPECT_EQ(d->txtSec.text, "10");
    EXPECT_FALSE(d->txtLabel.enabled);
    ExpectRefused(*d, d->cboLabel[18]);
    d->cboLabel[18].SetText(" ");
    ExpectRefused(*d, d->cboLabel[18]);
    EXPECT_EQ(d->cboLabel[18].text, "");
    d->cboLabel[18].TypeText("TOUT", messages);
    for (const char* seconds : {"", "61"}) {
        d->txtSec.SetText(seconds);
        ExpectRefused(*d, d->txtSec);
    }
    d->txtSec.SetText("60");
    d->cboLabel[12].SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel[12]);
    // Index 12 is key A, so the list text shows "A=A".
    d->cboLabel[12].SetText("A");
    // Turning Terminate off enables the label box; the typed "W" is kept as the list label.
    d->SetTerminate(false);
    d->txtLabel.TypeText("W", messages);
    ExpectAccepted(*d, "W", " A=A  DHD=No T/E=TOUT  60sec. Term=No ");
}

// ---- CT Bus Connect ----
using CTBusCases = Cases<frmCTBusCon>;
TEST_P(CTBusCases, WritesTheBusAndItsFiveOperands) { Run(); }

// Typed into an operand after emptying it.
void TypeOperand(frmCTBusCon& d, DialogTest& t, std::size_t i, const std::string& typed)
{
    d.cboVar[i].SetText({});
    d.cboVar[i].TypeText(typed, t.messages);
}

// Five operands mixing Long variables and typed constants, the bus type 1, and an error label.
CTBusParm Bus()
{
    CTBusParm r;
    r.Var = {VarOf(dtLong, "COUNT"), VarOf(dtLongConst, "2"), VarOf(dtLong, "AMOUNT"),
             VarOf(dtLongConst, "4"), VarOf(dtLongConst, "0")};
    r.BusType = 1;
    r.OnError.Label.set("ERR");
    return r;
}

// The list text starts with the operand at index 4 as BN, then indexes 0 to 3 as FS, FT, TS and
// TT. The image keeps index order 0 to 4. Bus type 0 shows as MVIP and 1 as H.100, and the error
// label appears only when set.
INSTANTIATE_TEST_SUITE_P(CTBus, CTBusCases, ::testing::Values(
    Case<frmCTBusCon>{"new_line", {}, "", Nothing<frmCTBusCon>, "", "MVIP  BN=AMOUNT FS=AMOUNT FT=AMOUNT TS=AMOUNT TT=AMOUNT",
                      Image().Var(0, "AMOUNT").Var(0, "AMOUNT").Var(0, "AMOUNT").Var(0, "AMOUNT").Var(0, "AMOUNT")
                          .Long(0).Label("").bytes},
    Case<frmCTBusCon>{"typed_numbers", {}, "BUS",
                      [](frmCTBusCon& d, DialogTest& t) {
                          TypeOperand(d, t, 4, "1");
                          TypeOperand(d, t, 0, "0");
                          // Leading zeros are dropped: "003" is written and shown as "3".
                          TypeOperand(d, t, 1, "003");
                          TypeOperand(d, t, 2, "1");
                          TypeOperand(d, t, 3, "7");
                      },
                      "BUS", "MVIP  BN=1 FS=0 FT=3 TS=1 TT=7",
                      Image().Var(8, "0").Var(8, "3").Var(8, "1").Var(8, "7").Var(8, "1").Long(0).Label("").bytes},
    Case<frmCTBusCon>{"h100_with_error_label", {}, "",
                      [](frmCTBusCon& d, DialogTest&) {
                          // Option 1 is H.100, written as bus type 1.
                          d.optCTBusType_Click(1);
                          d.cboVar[0].Select(1); // COUNT
                          // Index 1 of the label list is LOOP, as the list text shows.
                          d.cboLabel.Select(1);  // LOOP
                      },
                      "", "H.100  BN=AMOUNT FS=COUNT FT=AMOUNT TS=AMOUNT TT=AMOUNT E=LOOP",
                      Image().Var(0, "COUNT").Var(0, "AMOUNT").Var(0, "AMOUNT").Var(0, "AMOUNT").Var(0, "AMOUNT")
                          .Long(1).Label("LOOP").bytes},
    Case<frmCTBusCon>{"modify", Bus(), "CT",
                      [](frmCTBusCon& d, DialogTest&) { EXPECT_EQ(SelectedOption(d.optCTBusType), 1); },
                      "CT", "H.100  BN=0 FS=COUNT FT=2 TS=AMOUNT TT=4 E=ERR",
                      Image().Var(0, "COUNT").Var(8, "2").Var(0, "AMOUNT").Var(8, "4").Var(8, "0").Long(1).Label("ERR").bytes}),
    CaseName<frmCTBusCon>);

// Checks that operands take digits only and no more than nine of them. OK checks operands 0 to 3
// before the board number at index 4.
TEST_F(DialogTest, CTBusConnectTakesDigitsOnlyAndChecksTheOperandsInTurn)
{
    auto d = OpenNew<frmCTBusCon>();
    EXPECT_EQ(d->cboVar[0].items, (std::vector<std::string>{"AMOUNT", "COUNT"}));
    d->cboVar[0].SetText({});
    // The minus, the dot and the letter are each refused with a beep, leaving "1" and three beeps.
    d->cboVar[0].TypeText("-1.a", messages);
    EXPECT_EQ(d->cboVar[0].text, "1");
    EXPECT_EQ(messages.beeps, 3);
    d->cboVar[1].SetText({});
    d->cboVar[1].TypeText("1234567890", messages); // a tenth digit is refused
    EXPECT_EQ(d->cboVar[1].text, "123456789");
    // Reset so the beeps counted above do not carry into what follows.
    messages.beeps = 0;
    d->cboVar[2].SetText({});
    // Both are empty, and the refusal names operand 2, so index 4 is checked after the others.
    d->cboVar[4].SetText({});
    ExpectRefused(*d, d->cboVar[2]); // the board number comes last
    d->cboVar[2].SetText("-5");      // pasted past the filter
    ExpectRefused(*d, d->cboVar[2]);
    d->cboVar[2].SetText("5");
    ExpectRefused(*d, d->cboVar[4]);
    d->cboVar[4].SetText("2");
    d->cboLabel.SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel);
    d->cboLabel.SetText({});
    ExpectAccepted(*d, "", "MVIP  BN=2 FS=1 FT=123456789 TS=5 TT=AMOUNT");
}

// ---- Prototype ----
class PrototypeTest : public DialogTest {
protected:
    // Two General paths, one Message path and two tables are declared before any dialog opens, so
    // every Prototype check sees the same lists. The lists show ALT before GEN and ACCT before
    // CUST, not in declaration order.
    PrototypeTest()
    {
        DeclarePath('E', 0, "GEN");
        DeclarePath('E', 1, "ALT");
        DeclarePath('B', 0, "MSG");
        DeclareTable(0, "CUST");
        DeclareTable(1, "ACCT");
    }
};

// Unlike Case, there are no label fields: a Modify case always uses the label "P", and a new line
// has none.
struct PrototypeCase {
    const char* name;
    std::optional<PrototypeParm> stored;
    std::function<void(frmPrototype&, DialogTest&)> user;
    std::string parms;
    std::vector<Byte> image;
};

void PrintTo(const PrototypeCase& c, std::ostream* os) { *os << c.name; }

class PrototypeCases : public PrototypeTest, public ::testing::WithParamInterface<PrototypeCase> {};

TEST_P(PrototypeCases, WritesEveryKindOfOperand)
{
    const PrototypeCase& c = GetParam();
    // The label passed to OpenModify and expected back must match: "P" for Modify, empty for a new
    // line.
    auto d = c.stored ? OpenModify<frmPrototype>(*c.stored, "P") : OpenNew<frmPrototype>();
    c.user(*d, *this);
    ExpectAccepted(*d, c.stored ? "P" : "", c.parms);
    EXPECT_EQ(WorkingImage<PrototypeParm>(55), c.image);
}

// Func, Check(8), Var(8), Labels(8), LabelLines(8), PathType, PathVar(4), TableName.
Image PrototypeImage(const Variable& func, std::vector<Long> checks, const std::string& var,
                     std::vector<std::string> labels, Long pathType, std::vector<std::string> paths, const std::string& table)
{
    Image image;
    image.Var(func.Type, func.Name.value());
    // Padded to eight, so a case gives only the leading flags and the rest are written as 0.
    checks.resize(8);
    for (Long c : checks)
        image.Long(c);
    // All eight operands are written with the one variable, typed Double for PRICE and Long
    // otherwise. That covers only the variables these cases use.
    for (int i = 0; i < 8; ++i)
        image.Var(var == "PRICE" ? dtDouble : dtLong, var);
    labels.resize(8);
    for (const std::string& l : labels)
        image.Text(l, 16);
    for (int i = 0; i < 8; ++i)
        image.Long(-1);
    image.Long(pathType);
    // Padded to four 28-byte texts; an empty vector writes four empty paths.
    paths.resize(4);
    for (const std::string& p : paths)
        image.Text(p, 28);
    return image.Text(table, 16);
}

// Check 7 is the only flag set, every operand is PRICE, and label 2 is LOOP. The fourth path is
// left empty, which the dialog shows and stores as the first path of its type.
PrototypeParm Prototype(Long pathType)
{
    PrototypeParm r;
    r.Func = VarOf(dtLong, "COUNT");
    r.Check[7] = 1;
    r.Var.fill(VarOf(dtDouble, "PRICE"));
    r.Labels[2].set("LOOP");
    r.PathType = pathType;
    r.PathVar = {FixedText<28>::of("ALT"), FixedText<28>::of("GEN"), FixedText<28>::of("ALT"), FixedText<28>{}};
    r.TableName.set("CUST");
    return r;
}

// The trailing blank lets the next part of the list text follow directly.
const std::string kAllAmount = "V0=AMOUNT V1=AMOUNT V2=AMOUNT V3=AMOUNT V4=AMOUNT V5=AMOUNT V6=AMOUNT V7=AMOUNT ";
const std::string kAllPrice = "V0=PRICE V1=PRICE V2=PRICE V3=PRICE V4=PRICE V5=PRICE V6=PRICE V7=PRICE ";

// A new line writes path type 'E' (General) with ALT in all four boxes and the table ACCT, the
// first entries of their lists. The typed function "12" is stored as a dtLongConst. Flags and
// labels appear in the text only when set.
INSTANTIATE_TEST_SUITE_P(Prototype, PrototypeCases, ::testing::Values(
    PrototypeCase{"new_line_typed_function", {},
                  [](frmPrototype& d, DialogTest& t) {
                      d.cboVariable.SetText({});
                      d.cboVariable.TypeText("12", t.messages);
                      d.chkChoice[0].checked = true;
                  },
                  "F=12 C0=Yes " + kAllAmount + "PT=General PV0=ALT PV1=ALT PV2=ALT PV3=ALT DB=ACCT",
                  PrototypeImage(VarOf(dtLongConst, "12"), {1}, "AMOUNT", {}, 'E', {"ALT", "ALT", "ALT", "ALT"}, "ACCT").bytes},
    PrototypeCase{"message_path_labels_and_flags", {},
                  [](frmPrototype& d, DialogTest& t) {
                      // Path type 'B' is written for Message, and all four path boxes switch to
                      // MSG.
                      d.SelectPathType(1); // Message, after General
                      d.chkChoice[3].checked = d.chkChoice[5].checked = true;
                      d.cboLabel[0].TypeText("A", t.messages);
                      // Index 0 of the label list is END.
                      d.cboLabel[7].Select(0); // END
                      // Index 1 is CUST, the second table.
                      d.cboName.Select(1);     // CUST
                  },
                  "F=AMOUNT C3=Yes C5=Yes " + kAllAmount + "L0=A L7=END PT=Message PV0=MSG PV1=MSG PV2=MSG PV3=MSG DB=CUST",
                  PrototypeImage(VarOf(dtLong, "AMOUNT"), {0, 0, 0, 1, 0, 1}, "AMOUNT",
                                 {"A", "", "", "", "", "", "", "END"}, 'B', {"MSG", "MSG", "MSG", "MSG"}, "CUST").bytes},
    PrototypeCase{"modify", Prototype('E'), Nothing<frmPrototype>,
                  "F=COUNT C7=Yes " + kAllPrice + "L2=LOOP PT=General PV0=ALT PV1=GEN PV2=ALT PV3=ALT DB=CUST",
                  // An empty path variable shows the first of its type, and OK stores that one.
                  PrototypeImage(VarOf(dtLong, "COUNT"), {0, 0, 0, 0, 0, 0, 0, 1}, "PRICE",
                                 {"", "", "LOOP"}, 'E', {"ALT", "GEN", "ALT", "ALT"}, "CUST").bytes},
    PrototypeCase{"modify_without_path_type", Prototype(0), Nothing<frmPrototype>,
                  "F=COUNT C7=Yes " + kAllPrice + "L2=LOOP DB=CUST",
                  PrototypeImage(VarOf(dtLong, "COUNT"), {0, 0, 0, 0, 0, 0, 0, 1}, "PRICE", {"", "", "LOOP"}, 0, {}, "CUST").bytes},
    // Voice paths are not declared: the type is not listed, and OK keeps no path.
    PrototypeCase{"modify_path_type_not_declared", Prototype('D'), Nothing<frmPrototype>,
                  "F=COUNT C7=Yes " + kAllPrice + "L2=LOOP DB=CUST",
                  PrototypeImage(VarOf(dtLong, "COUNT"), {0, 0, 0, 0, 0, 0, 0, 1}, "PRICE", {"", "", "LOOP"}, 0, {}, "CUST").bytes}),
    [](const ::testing::TestParamInfo<PrototypeCase>& info) { return std::string(info.param.name); });

TEST_F(PrototypeTest, PathTypeRefillsTheFourPathVariables)
{
    // Checks that the path type list holds only declared types, and that choosing one refills all
    // four path boxes with that type's paths and selects the first.
    auto d = OpenModify<frmPrototype>(Prototype('E'));
    // Only the declared types, General and then Message, are listed.
    EXPECT_EQ(d->cboPath.items, (std::vector<std::string>{Names().PathTypeName[4], Names().PathTypeName[1]}));
    EXPECT_EQ(d->cboPathVar[1].text, "GEN");
    EXPECT_EQ(d->cboPathVar[1].items, (std::vector<std::string>{"ALT", "GEN"}));
    d->SelectPathType(IndexOf(d->cboPath, "Message"));
    for (const ComboBox& c : d->cboPathVar) {
        EXPECT_EQ(c.items, std::vector<std::string>{"MSG"});
        EXPECT_EQ(c.text, "MSG");
    }
}

// Checks that OK refuses an empty or non-numeric function and a 16-character label, and that the
// line's own label may hold a quote and a brace but not a tab.
TEST_F(PrototypeTest, RefusesABlankOrBrokenFunctionAndAnOverlongLabel)
{
    auto d = OpenNew<frmPrototype>();
    EXPECT_EQ(RTrimBlanks(d->cboVariable.text), "AMOUNT");
    d->cboVariable.SetText({});
    ExpectRefused(*d, d->cboVariable);
    // A lone minus is not a number, so OK still refuses the function box.
    d->cboVariable.TypeText("-", messages);
    ExpectRefused(*d, d->cboVariable);
    d->cboVariable.SetText("7");
    d->cboLabel[3].SetText("SIXTEEN_LETTERS_");
    ExpectRefused(*d, d->cboLabel[3]);
    d->cboLabel[3].SetText({});
    // The line's own label takes any character here, but never more than its field holds.
    d->txtLabel.TypeText("A\"B{", messages);
    EXPECT_EQ(d->txtLabel.text, "A\"B{");
    // Set past the typing filter, a tab is refused at OK.
    d->txtLabel.SetText("A\tB");
    ExpectRefused(*d, d->txtLabel);
    d->txtLabel.SetText("A\"B{");
    ExpectAccepted(*d, "A\"B{", "F=7 " + kAllAmount + "PT=General PV0=ALT PV1=ALT PV2=ALT PV3=ALT DB=ACCT");
}

// ---- Every dialog of the group ----
TEST_F(PrototypeTest, CancelWritesNothing)
{
    // Runs each dialog of the group through the same steps, with SCOPED_TRACE naming the function
    // number in any failure.
    for (const int funcNo : {5, 7, 20, 37, 43, 52, 54, 55}) {
        SCOPED_TRACE(funcNo);
        PrepareNewLine(funcNo);
        const std::string incoming = state->CurParmText;
        const FixedText<16> label = state->CurLine.Label;
        context_.listIndex = -1;
        std::unique_ptr<CommandDialog> d = MakeDialogModel(funcNo, context_);
        d->Load();
        // Taken after Load, so only what happens from here to Cancel is compared.
        const auto before = app.Working[funcNo];
        d->txtLabel.SetText("CHANGED");
        // The label was changed just before, so Cancel is checked with an edit pending.
        d->CancelClick();
        EXPECT_FALSE(d->IsOpen());
        // The dialog is closed, ParmOK stays false, and the parameter text, line label and working
        // record are all as they were before the dialog opened.
        EXPECT_FALSE(state->ParmOK);
        EXPECT_EQ(state->CurParmText, incoming);
        EXPECT_EQ(state->CurLine.Label, label);
        EXPECT_TRUE(app.Working[funcNo] == before);
    }
}

} // namespace
} // namespace tolmar
