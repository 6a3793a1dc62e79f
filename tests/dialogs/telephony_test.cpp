// Delay, R Switch, Get Channel No. and Wait for Call driven as a user drives them.
#include "app/dialogs/telephony/onevalue.h"
#include "app/dialogs/telephony/waitforcall.h"
#include "tests/dialogs/dialog_fixture.h"

#include <functional>

namespace tolmar {
namespace {

using test::DialogTest;

// ---- Delay ----
struct DelayCase {
    // Each character goes through the box's key filter, so the table also shows which keys are
    // dropped: "12345" keeps only four digits and "-5" loses its minus sign.
    std::string typed; // typed key by key into the emptied box
    std::string parms; // "" when OK is refused
    // The Delay expected in the record after OK, equal to the digits that survived typing, e.g.
    // 1234 for "12345".
    Long stored;
};
// Names each generated test after its typed text, so a failure shows which input broke.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << "'" << c.typed << "'"; }

// DialogTest opens dialogs and records messages; WithParamInterface hands each run one DelayCase
// from the table below.
class DelayDialog : public DialogTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayDialog, TakesMillisecondsTypedAsDigits)
{
    const DelayCase& c = GetParam();
    auto d = OpenNew<frmDelay>();
    // A new line opens with 10 in the box, which is cleared next so that only the case's own keys
    // count.
    EXPECT_EQ(d->txtDelay.text, "10");
    // SetText bypasses the key filter, so the box is empty before typing starts.
    d->txtDelay.SetText({});
    d->txtDelay.TypeText(c.typed, messages);
    ExpectAccepted(*d, "", c.parms);
    DelayParm expected;
    expected.Delay = c.stored;
    // Compares the whole record image, not just Delay, so every other field must still equal a
    // default-constructed DelayParm.
    EXPECT_EQ(WorkingImage<DelayParm>(4), ImageOf(expected));
}

// The empty case is accepted as 0ms with 0 stored, so an empty box counts as zero rather than
// being refused.
INSTANTIATE_TEST_SUITE_P(Cases, DelayDialog, ::testing::Values(
    DelayCase{"", "0ms", 0},
    DelayCase{"250", "250ms", 250},
    DelayCase{"9999", "9999ms", 9999},
    DelayCase{"12345", "1234ms", 1234}, // a fifth digit cannot be typed
    DelayCase{"-5", "5ms", 5}));        // nor a minus sign

TEST_F(DialogTest, DelayRefusesPastedTextThatIsNoDelayAndShowsAStoredOne)
{
    DelayParm stored;
    stored.Delay = 500;
    // The stored 500 is shown in the box, and the line label "PAUSE" goes in with the record.
    auto d = OpenModify<frmDelay>(stored, "PAUSE");
    EXPECT_EQ(d->txtDelay.text, "500");
    // SetText stands for pasting: it skips the key filter, so only OK's check can refuse "12a".
    d->txtDelay.SetText("12a");
    ExpectRefused(*d, d->txtDelay);
    // 10000 is refused, so 9999, the largest four-digit value, is the highest delay OK takes.
    d->txtDelay.SetText("10000");
    ExpectRefused(*d, d->txtDelay);
    d->txtDelay.SetText("75");
    // The label given to OpenModify comes back unchanged with the new parameter text.
    ExpectAccepted(*d, "PAUSE", "75ms");
}

// ---- R Switch ----
TEST_F(DialogTest, RSwitchOffersTenToAThousandMilliseconds)
{
    auto d = OpenNew<frmRSwitch>();
    EXPECT_STREQ(d->Form().caption, "RSwitch");
    // Index 99, the last of the 100 entries, must yield 1000 ms; entries carry a leading blank.
    ASSERT_EQ(d->cboInterrupt.ListCount(), 100);
    // A new line preselects 150 ms rather than the first entry.
    EXPECT_EQ(d->cboInterrupt.text, " 150");
    d->cboInterrupt.Select(99);
    ExpectAccepted(*d, "", "1000ms");
    EXPECT_EQ(app.WorkingParm<RSwitchParm>(15).Interrupt, 1000);

    RSwitchParm odd;
    // 155 is between list entries, so Modify cannot show it and falls back to the first entry, 10.
    odd.Interrupt = 155;
    auto m = OpenModify<frmRSwitch>(odd, "R");
    EXPECT_EQ(m->cboInterrupt.text, " 10");
    ExpectAccepted(*m, "R", "10ms");
    // The record image is four bytes, the Long 10 low byte first, so Interrupt is the whole
    // record.
    EXPECT_EQ(WorkingImage<RSwitchParm>(15), (std::vector<Byte>{10, 0, 0, 0}));
}

// ---- Get Channel No. ----
TEST_F(DialogTest, GetChannelNoOffersLongVariablesOnly)
{
    auto d = OpenNew<frmGetChNo>();
    // NAME and PRICE are declared too but are not Long, so only AMOUNT and COUNT are offered.
    ASSERT_EQ(d->cboVariable.ListCount(), 2);
    // Combo entries are padded with blanks, so they are trimmed before comparing.
    EXPECT_EQ(RTrimBlanks(d->cboVariable.items[0]), "AMOUNT");
    EXPECT_EQ(RTrimBlanks(d->cboVariable.items[1]), "COUNT");
    EXPECT_EQ(d->cboVariable.listIndex, 0);
    d->cboVariable.Select(1);
    ExpectAccepted(*d, "", "COUNT");
    ChannelNoParm expected;
    expected.Var = Var("COUNT");
    EXPECT_EQ(WorkingImage<ChannelNoParm>(41), ImageOf(expected));

    ChannelNoParm gone;
    // A Long whose name is not declared: Modify cannot select it, shows the first entry AMOUNT,
    // and OK stores AMOUNT.
    gone.Var.Type = dtLong;
    gone.Var.Name.set("DELETED");
    auto m = OpenModify<frmGetChNo>(gone);
    EXPECT_EQ(RTrimBlanks(m->cboVariable.text), "AMOUNT");
    ExpectAccepted(*m, "", "AMOUNT");
}

// ---- Wait for Call ----
struct WaitCase {
    const char* name;
    std::function<void(frmWaitForCall&, ComboBox& label)> user;
    std::string parms;
    // Applied to a record that already holds AMOUNT in both number variables, so each case lists
    // only what differs.
    std::function<void(WaitForCallParm&)> stored; // changes from the initial record
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitForCallDialog : public DialogTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForCallDialog, WritesTheRecordAndTheListText)
{
    const WaitCase& c = GetParam();
    auto d = OpenNew<frmWaitForCall>();
    c.user(*d, d->cboLabel);
    ExpectAccepted(*d, "", c.parms);
    // The disabled number combos show the first Long or String variable, and OK stores it.
    WaitForCallParm expected;
    // AMOUNT is the first Long or String variable, so both number combos preselect it and OK
    // writes it even when caller and called ID stay off.
    expected.CallerIDVar = expected.CalledIDVar = Var("AMOUNT");
    c.stored(expected);
    EXPECT_EQ(WorkingImage<WaitForCallParm>(19), ImageOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitForCallDialog, ::testing::Values(
    WaitCase{"nothing", [](frmWaitForCall&, ComboBox&) {}, "R=2", [](WaitForCallParm&) {}},
    WaitCase{"once_a_day",
             [](frmWaitForCall& d, ComboBox& label) {
                 // The ring list starts at 1, so index 2 is stored as Rings = 3.
                 d.cboRings.Select(2);
                 d.SetTerminate(true);
                 // The hour list starts at 1, so index 22 stores and shows 23; the minute list
                 // starts at 0, so index 5 stores 5, written unpadded as "23.5".
                 d.cboHour.Select(22);
                 d.cboMinute.Select(5);
                 // The blanks around " NIGHT " are dropped both in the stored label and in the
                 // text.
                 label.SetText(" NIGHT ");
             },
             "R=3  At 23.5 o'clock goto NIGHT",
             [](WaitForCallParm& r) { r.Rings = 3; r.OnceADay = 1; r.Hour = 23; r.Minute = 5; r.OnceADayLabel.Label.set("NIGHT"); }},
    WaitCase{"once_a_day_without_label", [](frmWaitForCall& d, ComboBox&) { d.SetTerminate(true); },
             "R=2  At 1.0 o'clock goto ", [](WaitForCallParm& r) { r.OnceADay = 1; }},
    WaitCase{"unchecked_again_resets",
             [](frmWaitForCall& d, ComboBox& label) {
                 d.SetTerminate(true);
                 d.cboHour.Select(22);
                 d.cboMinute.Select(59);
                 label.SetText("NIGHT");
                 // Unchecking terminate returns hour, minute and label to the initial record, so
                 // nothing set while checked reaches the record or the text.
                 d.SetTerminate(false);
             },
             "R=2", [](WaitForCallParm&) {}},
    WaitCase{"caller_fsk_with_time",
             [](frmWaitForCall& d, ComboBox&) {
                 d.SetGetCallerID(true);
                 // Tone index 1 is written as FSK, index 0 as DTMF.
                 d.SelectCallerIDTone(1);
                 // Set directly because the box is enabled only once the FSK tone is chosen.
                 d.chkSystemTime.checked = true;
                 // The caller ID list holds AMOUNT, COUNT and NAME, so index 1 is COUNT.
                 d.cboCallerIDNo.Select(1); // COUNT
             },
             "R=2  Caller T=FSK Caller ID=COUNT  Update system time",
             [](WaitForCallParm& r) {
                 r.GetCallerID = 1; r.CallerIDTone = 1; r.UpdateSystemTime = 1;
                 r.CallerIDVar.Type = dtLong; r.CallerIDVar.Name.set("COUNT");
             }},
    WaitCase{"time_kept_after_dtmf",
             [](frmWaitForCall& d, ComboBox&) {
                 d.SetGetCallerID(true);
                 d.SelectCallerIDTone(1);
                 d.chkSystemTime.checked = true;
                 // Going back to DTMF does not clear the time check, so UpdateSystemTime is still
                 // stored and written.
                 d.SelectCallerIDTone(0);
             },
             "R=2  Caller T=DTMF Caller ID=AMOUNT  Update system time",
             [](WaitForCallParm& r) {
                 r.GetCallerID = 1; r.UpdateSystemTime = 1;
             }},
    WaitCase{"called",
             [](frmWaitForCall& d, ComboBox&) {
                 d.SetGetCalledID(true);
                 d.cboCalledIDTone.Select(1);
                 d.cboCalledIDNo.Select(2); // NAME
             },
             "R=2  Called T=FSK Called ID=NAME",
             [](WaitForCallParm& r) {
                 r.GetCalledID = 1; r.CalledIDTone = 1;
                 r.CalledIDVar.Type = dtString; r.CalledIDVar.Name.set("NAME");
             }}));

TEST_F(DialogTest, WaitForCallEnablesItsGroupsByTheirBoxes)
{
    auto d = OpenNew<frmWaitForCall>();
    // Five ring counts, each with a leading blank.
    EXPECT_EQ(d->cboRings.items, (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(d->cboHour.ListCount(), 24);
    EXPECT_EQ(d->cboMinute.ListCount(), 60);
    EXPECT_FALSE(d->cboHour.enabled);
    EXPECT_FALSE(d->cboCallerIDNo.enabled);
    EXPECT_FALSE(d->chkSystemTime.enabled);
    // Long and String variables, no Double.
    EXPECT_EQ(d->cboCallerIDNo.ListCount(), 3);
    d->SetTerminate(true);
    EXPECT_TRUE(d->cboHour.enabled && d->cboMinute.enabled && d->cboLabel.enabled);
    d->SetGetCallerID(true);
    EXPECT_TRUE(d->cboCallerIDNo.enabled);
    // Caller ID alone does not enable the system-time box; the FSK tone is also needed.
    EXPECT_FALSE(d->chkSystemTime.enabled);
    d->SelectCallerIDTone(1);
    EXPECT_TRUE(d->chkSystemTime.enabled);
    // Turning caller ID off disables the time box again and sets the tone combo back to DTMF.
    d->SetGetCallerID(false);
    EXPECT_FALSE(d->chkSystemTime.enabled);
    EXPECT_EQ(d->cboCallerIDTone.text, "DTMF");
}

TEST_F(DialogTest, WaitForCallModifyShowsTheLineAndChecksItsVariables)
{
    WaitForCallParm stored;
    stored.Rings = 4;
    stored.OnceADay = 1;
    // 24 is accepted and shown as " 24", so the hour range runs to 24.
    stored.Hour = 24;
    stored.Minute = 30;
    stored.OnceADayLabel.Label.set("END");
    stored.GetCallerID = 1;
    stored.CallerIDTone = 1;
    stored.UpdateSystemTime = 1;
    stored.CallerIDVar = Var("NAME");
    auto d = OpenModify<frmWaitForCall>(stored, "WAIT");
    EXPECT_EQ(d->cboRings.text, " 4");
    EXPECT_EQ(d->cboHour.text, " 24");
    EXPECT_EQ(d->cboLabel.text, "END");
    EXPECT_TRUE(d->chkSystemTime.enabled && d->chkSystemTime.checked);
    EXPECT_EQ(RTrimBlanks(d->cboCallerIDNo.text), "NAME");
    // Minute 30 is written as "24.30"; the minute is not zero-padded, as "23.5" above shows.
    ExpectAccepted(*d, "WAIT", "R=4  At 24.30 o'clock goto END  Caller T=FSK Caller ID=NAME  Update system time");
    EXPECT_EQ(app.WorkingParm<WaitForCallParm>(19).Hour, 24);

    // The same line once no Long or String variable is declared any more.
    for (int slot : {1, 2, 3})
        app.PrgHdr_Variable[slot] = EmptyVariable;
    auto again = OpenModify<frmWaitForCall>(stored, "WAIT");
    // Opening such a line shows one warning and unchecks caller ID rather than keeping the stored
    // GetCallerID.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Define a long or string variable before using this function.");
    EXPECT_FALSE(again->chkGetCallerID.checked);
    EXPECT_EQ(again->cboCallerIDNo.ListCount(), 0);
    // Trying to check called ID with no variable to offer adds a second message and leaves the box
    // unchecked.
    again->SetGetCalledID(true);
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(again->chkGetCalledID.checked);
    // With caller ID off, the caller part drops out of the text and GetCallerID is stored as 0.
    ExpectAccepted(*again, "WAIT", "R=4  At 24.30 o'clock goto END");
    EXPECT_EQ(app.WorkingParm<WaitForCallParm>(19).GetCallerID, 0);
}

} // namespace
} // namespace tolmar
