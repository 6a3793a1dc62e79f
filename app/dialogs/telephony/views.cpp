// The views of the telephony dialogs.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/telephony/callout.h"
#include "app/dialogs/telephony/ctbus.h"
#include "app/dialogs/telephony/dialno.h"
#include "app/dialogs/telephony/getkeys.h"
#include "app/dialogs/telephony/hook.h"
#include "app/dialogs/telephony/onevalue.h"
#include "app/dialogs/telephony/prototype.h"
#include "app/dialogs/telephony/soundfilecount.h"
#include "app/dialogs/telephony/viewparts.h"
#include "app/dialogs/telephony/waitforcall.h"
#include "app/dialogs/telephony/waitforkey.h"
#include "app/model/messages.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace tolmar {
namespace {

// On/Off Hook and Sound File Counter beep at every character key pressed on an option
// button, and the key then does what it does there (Space chooses the button). Tab is no
// character there: it only moves on.
std::function<void(const QKeyEvent&)> BeepAtCharacters(CommandDialogView& v)
{
    // The lambda captures the view's message object by reference, not the view itself. The
    // returned function must therefore not be called after that object is gone.
    return [&messages = v.Messages()](const QKeyEvent& key) {
        // Keys with no text, such as arrows or Shift, pass silently. Tab and Backtab are excluded
        // by key code, so they never beep whatever text they carry.
        if (!key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
            messages.Beep();
    };
}

} // namespace

// NarrowText sizes the box to the advance of digits + 2 zeros plus 12 pixels. For 4 digits that is
// the width of "000000" plus 12.
void LayOut(CommandDialogView& v, frmDelay& d)
{
    v.Row(0, QStringLiteral("Delay:"), NarrowText(v, d.txtDelay, 4), QStringLiteral("ms"));
}

// A single row holds the caption, the interrupt combo and the unit after it.
void LayOut(CommandDialogView& v, frmRSwitch& d)
{
    v.Row(0, QStringLiteral("Interrupt line in:"), v.Combo(d.cboInterrupt), QStringLiteral("ms"));
}

void LayOut(CommandDialogView& v, frmGetChNo& d)
{
    v.Row(0, QStringLiteral("Channel number:"), v.Combo(d.cboVariable));
}

// A sunken horizontal line owned by `parent`. Callers span it across the grid's columns to divide
// sections.
QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The layout has four sections divided by separators. `row` advances on the last widget of each
// grid row, so a caption and its combo share a row.
void LayOut(CommandDialogView& v, frmWaitForCall& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Number of rings:")), row, 0);
    g->addWidget(v.Combo(d.cboRings), row++, 1, Qt::AlignLeft);
    // Separators span all four columns. Column 3 holds only spanned widgets, so the stretch set at
    // the end lets it take all spare width.
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    // Toggling goes through d.SetTerminate, so the dialog enables or resets the minute, hour and
    // label combos. The view does not do this itself.
    g->addWidget(v.Check(d.chkTerminate, QStringLiteral("Goto a specified label once a day"),
                         [&d](bool on) { d.SetTerminate(on); }), row++, 0, 1, 4);
    // The minute and hour combos sit inline between captions, so the line reads "At … minutes past
    // … o'clock". The stretch keeps the group at the left.
    auto* at = new QHBoxLayout;
    at->addWidget(v.Caption(QStringLiteral("At"), &d.cboMinute));
    at->addWidget(v.Combo(d.cboMinute));
    at->addWidget(v.Caption(QStringLiteral("minutes past"), &d.cboMinute));
    at->addWidget(v.Combo(d.cboHour));
    at->addWidget(v.Caption(QStringLiteral("o'clock"), &d.cboHour));
    at->addStretch();
    g->addLayout(at, row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("goto:"), &d.cboLabel), row, 0);
    g->addWidget(v.Combo(d.cboLabel), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    g->addWidget(v.Check(d.chkGetCallerID, QStringLiteral("Get caller  identification number"),
                         [&d](bool on) { d.SetGetCallerID(on); }), row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("Caller ID signalling:"), &d.cboCallerIDTone), row, 0);
    // A new tone choice reaches SelectCallerIDTone, which decides whether the "Update system time"
    // check beside it is enabled.
    g->addWidget(v.Combo(d.cboCallerIDTone, [&d](int i) { d.SelectCallerIDTone(i); }), row, 1);
    // This check shares the tone combo's row in columns 2–3. The row counter advances here rather
    // than after the combo.
    g->addWidget(v.Check(d.chkSystemTime, QStringLiteral("Update system time")), row++, 2, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("Caller ID number:"), &d.cboCallerIDNo), row, 0);
    g->addWidget(v.Combo(d.cboCallerIDNo), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);

    // This section mirrors the caller ID section, but with no system-time check.
    g->addWidget(v.Check(d.chkGetCalledID, QStringLiteral("Get called identification number"),
                         [&d](bool on) { d.SetGetCalledID(on); }), row++, 0, 1, 4);
    g->addWidget(v.Caption(QStringLiteral("Called ID signalling:"), &d.cboCalledIDTone), row, 0);
    g->addWidget(v.Combo(d.cboCalledIDTone), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("Called ID number:"), &d.cboCalledIDNo), row, 0);
    g->addWidget(v.Combo(d.cboCalledIDNo), row++, 1);
    g->addWidget(Separator(&v), row++, 0, 1, 4);
    g->setColumnStretch(3, 1);
}

void LayOut(CommandDialogView& v, frmOnOffHook& d)
{
    // Choosing one of the three buttons calls d.optAction_Click with its index. Character keys
    // beep through BeepAtCharacters. The stretch on column 1 keeps the frame at its natural width
    // on the left.
    v.Body()->addWidget(v.OptionFrame(QStringLiteral("Action"), d.optAction, {"On hook", "Off hook", "Shutdown"},
                                      [&d](int i) { d.optAction_Click(i); }, BeepAtCharacters(v)),
                        0, 0);
    v.Body()->setColumnStretch(1, 1);
}

void LayOut(CommandDialogView& v, frmSoundFileCounter& d)
{
    QGridLayout* g = v.Body();
    // The option frame spans both columns above the variable row. Column 2 takes the spare width.
    g->addWidget(v.OptionFrame(QStringLiteral("Counter action"), d.optAction, {"Get Counter", "Set Counter"},
                               [&d](int i) { d.optAction_Click(i); }, BeepAtCharacters(v)),
                 0, 0, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("Counter variable:")), 1, 0);
    g->addWidget(v.Combo(d.cboVariable), 1, 1);
    g->setColumnStretch(2, 1);
}

void LayOut(CommandDialogView& v, frmDialNo& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Number or variable to dial:")), 0, 0);
    g->addWidget(v.Combo(d.cboVariable), 0, 1);
    // The check reports through d.SetWaitForDialTone, which governs the no-dial-tone combo whose
    // caption is bound on the next row.
    g->addWidget(v.Check(d.chkWaitForDialTone, QStringLiteral("Wait for dial tone"),
                         [&d](bool on) { d.SetWaitForDialTone(on); }),
                 1, 0, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("On no dial tone goto:"), &d.cboNoDialTone), 2, 0);
    g->addWidget(v.Combo(d.cboNoDialTone), 2, 1);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), 3, 0);
    g->addWidget(v.Combo(d.cboError), 3, 1);
    g->setColumnStretch(2, 1);
}

void LayOut(CommandDialogView& v, frmCallOut& d)
{
    // The captions follow the order of d.cboLabel. The loop runs over cboLabel.size(), so that
    // array must hold at most these seven entries.
    static const char* const captions[] = {"On busy tone goto:", "On call answered goto:", "On no call progress goto:",
                                           "On intercept goto:", "On no answer goto:", "On no dial tone goto:",
                                           "On error goto:"};
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Telephone number or variable to call out:")), row++, 0, 1, 2);
    // The number combo spans both columns but stays at its natural width, aligned left.
    g->addWidget(v.Combo(d.cboVariable), row++, 0, 1, 2, Qt::AlignLeft);
    for (std::size_t i = 0; i < d.cboLabel.size(); ++i) {
        g->addWidget(v.Caption(QString::fromLatin1(captions[i])), row, 0);
        g->addWidget(v.Combo(d.cboLabel[i]), row++, 1);
    }
    g->addWidget(v.Caption(QStringLiteral("Number of rings before no answer timeout:")), row, 0);
    // The box is sized for two digits: the advance of "0000" plus 12 pixels.
    g->addWidget(NarrowText(v, d.txtTimeout, 2), row++, 1);
    // Unlike in frmDialNo, this check has no callback, so toggling it changes no other control.
    g->addWidget(v.Check(d.chkWaitForDialTone, QStringLiteral("Wait for dial tone")), row++, 0, 1, 2);
    g->setColumnStretch(2, 1);
}

void LayOut(CommandDialogView& v, frmGetKey& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Variable:")), row, 0);
    // A variable choice reaches d.SelectVariable, not only the combo's own selection.
    g->addWidget(v.Combo(d.cboVariable, [&d](int i) { d.SelectVariable(i); }), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("Number of keys:")), row, 0);
    g->addWidget(v.Combo(d.cboNoOfKeys), row++, 1, Qt::AlignLeft);
    g->addWidget(v.Caption(QStringLiteral("Termination key:")), row, 0);
    g->addWidget(v.Combo(d.cboTermKey), row++, 1, Qt::AlignLeft);
    g->addWidget(v.Check(d.chkDisableHangup, QStringLiteral("Disable hangup detection")), row++, 0, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("On hangup goto:")), row, 0);
    g->addWidget(v.Combo(d.cboHangup), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), row, 0);
    g->addWidget(v.Combo(d.cboError), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("On timeout goto:")), row, 0);
    g->addWidget(v.Combo(d.cboTimeout), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("Sec. before timeout:")), row, 0);
    // The seconds box is two digits wide, like the call-out timeout box.
    g->addWidget(NarrowText(v, d.txtSec, 2), row++, 1);
    // Toggling goes through d.SetTerminate, as in the other dialogs with this check.
    g->addWidget(v.Check(d.chkTerminate, QStringLiteral("Terminate previous sound function"),
                         [&d](bool on) { d.SetTerminate(on); }),
                 row++, 0, 1, 2);
    g->setColumnStretch(2, 1);
}

void LayOut(CommandDialogView& v, frmWaitForKey& d)
{
    // Keys 0 to 9 on the left; #, *, A to D and the other events on the right.
    static const char* const keys = "0123456789#*ABCD";
    QGridLayout* g = v.Body();
    for (int i = 0; i < 16; ++i) {
        // Keys 0–9 fill rows 0–9 of columns 0–1. Keys 10–15 restart at row 0 in columns 2–3. For
        // example, i = 9 lands at row 9, column 0; i = 10 ('#') at row 0, column 2; i = 15 ('D')
        // at row 5, column 2.
        const int row = i < 10 ? i : i - 10;
        const int column = i < 10 ? 0 : 2;
        g->addWidget(v.Caption(QStringLiteral("Key %1 goto label:").arg(QChar::fromLatin1(keys[i]))), row, column);
        // cboLabel[0..15] follow the order of `keys`, so index 10 is '#' and index 11 is '*'.
        g->addWidget(v.Combo(d.cboLabel[static_cast<std::size_t>(i)]), row, column + 1);
    }
    // Row 6 of the right column is the first free one after 'D'.
    g->addWidget(v.Check(d.chkDisableHangup, QStringLiteral("Disable hangup detection")), 6, 2, 1, 2);
    static const char* const events[] = {"On hangup goto:", "On undefined key goto:", "On timeout/error goto:"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = 7 + static_cast<int>(i);
        g->addWidget(v.Caption(QString::fromLatin1(events[i])), row, 2);
        // The three event combos follow the key combos at kHangup, kHangup + 1 and kHangup + 2
        // (hangup, undefined key, timeout/error), on rows 7–9.
        g->addWidget(v.Combo(d.cboLabel[frmWaitForKey::kHangup + i]), row, 3);
    }
    // Both columns end at row 9, so rows 10 and 11 sit below everything.
    g->addWidget(v.Caption(QStringLiteral("Sec. before timeout:")), 10, 0);
    g->addWidget(NarrowText(v, d.txtSec, 2), 10, 1);
    g->addWidget(v.Check(d.chkTerminate, QStringLiteral("Terminate previous sound function"),
                         [&d](bool on) { d.SetTerminate(on); }),
                 11, 0, 1, 2);
    g->setColumnStretch(4, 1);
}

void LayOut(CommandDialogView& v, frmCTBusCon& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    // Choosing a bus type calls d.optCTBusType_Click with the button index. No key hook is passed
    // here.
    g->addWidget(v.OptionFrame(QStringLiteral("CT Bus Type"), d.optCTBusType, {" MVIP", " H.100"},
                               [&d](int i) { d.optCTBusType_Click(i); }),
                 row++, 0, 1, 2);
    // The lambda captures `row` by reference and advances it. Each call therefore places its
    // caption and combo one row below the previous widget.
    const auto operand = [&](const char* caption, std::size_t i) {
        g->addWidget(v.Caption(QString::fromLatin1(caption)), row, 0);
        g->addWidget(v.Combo(d.cboVar[i]), row++, 1);
    };
    // cboVar index kBoard is the board number. Indices 0–1 are the source stream and timeslot, and
    // 2–3 the destination's.
    operand("Board number:", frmCTBusCon::kBoard);
    g->addWidget(Separator(&v), row++, 0, 1, 3);
    g->addWidget(v.Caption(QStringLiteral("From")), row++, 0);
    operand("1. Stream:", 0);
    operand("2. Timeslot:", 1);
    g->addWidget(Separator(&v), row++, 0, 1, 3);
    g->addWidget(v.Caption(QStringLiteral("To")), row++, 0);
    operand("1. Stream:", 2);
    operand("2. Timeslot:", 3);
    g->addWidget(Separator(&v), row++, 0, 1, 3);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), row, 0);
    g->addWidget(v.Combo(d.cboLabel), row++, 1);
    g->setColumnStretch(2, 1);
}

// Row 1 holds column headings, and rows 2–9 hold the eight choices.
void LayOut(CommandDialogView& v, frmPrototype& d)
{
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(QStringLiteral("Function:")), 0, 0);
    g->addWidget(v.Combo(d.cboVariable), 0, 1);
    g->addWidget(v.Caption(QStringLiteral("Check(0..7):")), 1, 0);
    g->addWidget(v.Caption(QStringLiteral("Variables(0..7):")), 1, 1);
    g->addWidget(v.Caption(QStringLiteral("Labels (0..7):")), 1, 2);
    g->addWidget(v.Caption(QStringLiteral("Path type/variables (0..3):")), 1, 3);
    // Made row by row, so that Tab goes along each row and then down the right column.
    for (std::size_t i = 0; i < 8; ++i) {
        const int row = 2 + static_cast<int>(i);
        g->addWidget(v.Check(d.chkChoice[i], QStringLiteral("Enable %1").arg(i)), row, 0);
        g->addWidget(v.Combo(d.cboVar[i]), row, 1);
        g->addWidget(v.Combo(d.cboLabel[i]), row, 2);
        // Column 3 starts with the path-type combo, whose changes go through d.SelectPathType.
        // Path-variable combos follow from row 3. With four of them (i = 1..4, rows 3–6), rows 7–8
        // of that column stay free for the table.
        if (i == 0)
            g->addWidget(v.Combo(d.cboPath, [&d](int index) { d.SelectPathType(index); }), row, 3);
        else if (i <= d.cboPathVar.size())
            g->addWidget(v.Combo(d.cboPathVar[i - 1]), row, 3);
    }
    // These are created after the loop, so Tab reaches the table caption and combo last.
    g->addWidget(v.Caption(QStringLiteral("Database table:")), 7, 3);
    g->addWidget(v.Combo(d.cboName), 8, 3);
    g->setColumnStretch(4, 1);
}

} // namespace tolmar
