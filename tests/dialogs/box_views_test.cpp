// The text boxes and editable combos of the dialogs on the screen (offscreen): typed or
// pasted, a box takes no more than its model's limit, the field's width; a stored text
// is shown whole, even one longer than that.
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/telephony/callout.h"
#include "app/dialogs/telephony/ctbus.h"
#include "app/dialogs/telephony/recordsound.h"
#include "app/dialogs/telephony/run.h"
#include "app/dialogs/variables/assign.h"
#include "app/dialogs/variables/filechecks.h"
#include "app/dialogs/variables/jumps.h"
#include "app/dialogs/variables/random.h"
#include "app/dialogs/variables/remark.h"
#include "app/dialogs/variables/varexport.h"
#include "app/qtui.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace tolmar {
namespace {

// The model's box a case looks at, found in whichever dialog model the table opened.
using BoxOf = std::function<TextBox&(CommandDialog&)>;
template <class D, class Box>
BoxOf Member(Box D::*member)
{
    return [member](CommandDialog& d) -> TextBox& { return dynamic_cast<D&>(d).*member; };
}

// The line edit that shows a model's box: the box itself or the text part of its combo.
QLineEdit* EditOf(const CommandDialogView& v, const Control& box)
{
    QWidget* w = v.WidgetOf(&box);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// Pastes over the whole text with the keyboard's paste command.
void PasteOver(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

const QString kName27 = QStringLiteral("greeting_for_the_caller.vox");
const QString kName40 = QStringLiteral("a_very_long_name_for_a_recorded_file.vox");

class BoxViews : public test::DialogTest {
protected:
    BoxViews()
    {
        DeclarePath('A', 0, "EXPDIR");
        DeclarePath('B', 0, "MSGS");
        DeclarePath('E', 0, "PROGS");
    }
    // The dialog of `funcNo` for a new line, loaded and shown as the dispatcher shows it.
    DialogInstance ShowNew(int funcNo)
    {
        PrepareNewLine(funcNo);
        return Shown(funcNo);
    }
    // The dialog of `funcNo` opened by Modify on a line that holds `record`.
    template <class R>
    DialogInstance ShowModify(int funcNo, const R& record)
    {
        const int line = AddLine(funcNo, "");
        WriteImage(record, app.FuncParmBuffer[line].data());
        PrepareModify(line);
        context_.listIndex = line;
        return Shown(funcNo);
    }
    DialogInstance Shown(int funcNo)
    {
        DialogInstance d = MakeDialog(funcNo, context_, nullptr);
        d.view->LoadAndShow();
        d.view->show();
        return d;
    }
    // Types a file name one key too long into the box, then pastes one far too long: the
    // box and its model keep 27 characters each time, the field's width.
    void ExpectAFileNameFillsItsFieldOnly(CommandDialogView& v, TextBox& box)
    {
        QLineEdit* edit = EditOf(v, box);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, kName27 + "x");
        EXPECT_EQ(edit->text(), kName27);
        EXPECT_EQ(box.text, FromQt(kName27));
        EXPECT_EQ(messages.beeps, 1); // the 28th key
        PasteOver(edit, kName40);
        EXPECT_EQ(edit->text(), kName40.left(27));
        EXPECT_EQ(box.text, FromQt(kName40.left(27)));
    }
};

TEST_F(BoxViews, RecordSoundsFileNameTakesTheTwentySevenCharactersItsFieldHolds)
{
    DialogInstance d = ShowNew(12);
    auto& rs = dynamic_cast<frmRecordSound&>(*d.model);
    ExpectAFileNameFillsItsFieldOnly(*d.view, rs.cboVariable);
    QTest::keyClicks(EditOf(*d.view, rs.cboLabel[2]), "SIL");
    d.view->okButton()->click();
    ASSERT_TRUE(state->ParmOK);
    EXPECT_EQ(app.WorkingParm<RecordSoundParm>(12).FileVar, Constant(dtStringConst, FromQt(kName40.left(27))));
}

TEST_F(BoxViews, CheckFilesFileNameTakesTheTwentySevenCharactersItsFieldHolds)
{
    DialogInstance d = ShowNew(50);
    auto& cf = dynamic_cast<frmCheckFile&>(*d.model);
    ExpectAFileNameFillsItsFieldOnly(*d.view, cf.cboFileVar);
    QTest::keyClicks(EditOf(*d.view, cf.cboThen), "NOFILE");
    d.view->okButton()->click();
    ASSERT_TRUE(state->ParmOK);
    EXPECT_EQ(app.WorkingParm<FileCheckParm>(50).FileVar, Constant(dtStringConst, FromQt(kName40.left(27))));
}

// Every other kind of box with the limit its model gives it: the field's width, or the
// filter's own smaller limit. Digits pass every filter, so only the length counts.
struct LimitCase {
    const char* name;
    int funcNo;
    BoxOf box;
    int limit;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
class BoxLimits : public BoxViews, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(BoxLimits, TypingAndPastingStopAtTheLimit)
{
    const LimitCase& c = GetParam();
    DialogInstance d = ShowNew(c.funcNo);
    TextBox& box = c.box(*d.model);
    QLineEdit* edit = EditOf(*d.view, box);
    ASSERT_NE(edit, nullptr);
    const QString digits = QStringLiteral("1234567890").repeated(6);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, digits.left(c.limit + 1));
    EXPECT_EQ(edit->text(), digits.left(c.limit));
    EXPECT_EQ(messages.beeps, 1);
    PasteOver(edit, digits);
    EXPECT_EQ(edit->text(), digits.left(c.limit));
    EXPECT_EQ(box.text, FromQt(digits.left(c.limit)));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxLimits, ::testing::Values(
    LimitCase{"line_label", 10, Member(&CommandDialog::txtLabel), 15},
    LimitCase{"goto_label", 10, Member(&frmGoto::cboLabel), 15},
    LimitCase{"long_constant", 0, Member(&frmAssign::cboSource), 9},
    LimitCase{"export_file_name", 17, Member(&frmVarExp::cboVariable), 27},
    LimitCase{"program", 53, Member(&frmRun::cboFileVar), 27},
    LimitCase{"parameters", 53, Member(&frmRun::cboParmVar), 27},
    LimitCase{"file_to_delete", 51, Member(&frmDeleteFile::cboFileVar), 27},
    LimitCase{"remark", 13, Member(&frmRemark::txtRemark), 51},
    LimitCase{"rings", 5, Member(&frmCallOut::txtTimeout), 2},
    LimitCase{"recording_seconds", 12, Member(&frmRecordSound::txtRecordSec), 3},
    LimitCase{"lower_bound", 11, Member(&frmRandom::txtLower), 5},
    LimitCase{"bus_stream", 54, [](CommandDialog& d) -> TextBox& { return dynamic_cast<frmCTBusCon&>(d).cboVar[0]; }, 9}));

// A damaged file's number longer than its box is shown whole, and OK refuses it; once the
// user has shortened it, the box's limit holds again.
TEST_F(BoxViews, AStoredTextLongerThanItsBoxIsShownWholeUntilTheUserShortensIt)
{
    RecordSoundParm stored;
    stored.FileVar = Constant(dtStringConst, "take.vox");
    stored.OnSilence.Label.set("SIL");
    stored.MaxRecordSec = 123456;
    DialogInstance d = ShowModify(12, stored);
    auto& rs = dynamic_cast<frmRecordSound&>(*d.model);
    QLineEdit* seconds = EditOf(*d.view, rs.txtRecordSec);
    EXPECT_EQ(seconds->text(), "123456");
    QTest::keyClicks(seconds, "7");
    EXPECT_EQ(seconds->text(), "123456");
    EXPECT_EQ(messages.beeps, 1);
    d.view->okButton()->click();
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(d.view->focusWidget(), seconds);
    seconds->setCursorPosition(6);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(seconds, Qt::Key_Backspace);
    EXPECT_EQ(rs.txtRecordSec.text, "123");
    PasteOver(seconds, "98765");
    EXPECT_EQ(seconds->text(), "987");
    d.view->okButton()->click();
    ASSERT_TRUE(state->ParmOK);
    EXPECT_EQ(app.WorkingParm<RecordSoundParm>(12).MaxRecordSec, 987);
}

// A stored text longer than its box shows its start when the dialog opens, as a text put
// in by the program stands with the caret before its first character; the line edit's own
// habit put the caret at the end and showed "...ing_for_the_caller.vox".
void ExpectShownFromItsStart(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->text(), text);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(text), edit->contentsRect().width()); // narrower than its text
    edit->grab(); // painting scrolls the text to the caret
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 1, edit->height() / 2)), 0);
}

TEST_F(BoxViews, ModifyOfRecordSoundShowsALongFileNameFromItsStart)
{
    RecordSoundParm stored;
    stored.FileVar = Constant(dtStringConst, FromQt(kName27));
    stored.OnSilence.Label.set("SIL");
    DialogInstance d = ShowModify(12, stored);
    ExpectShownFromItsStart(EditOf(*d.view, dynamic_cast<frmRecordSound&>(*d.model).cboVariable), kName27);
}

TEST_F(BoxViews, ModifyOfCheckFileShowsALongFileNameFromItsStart)
{
    FileCheckParm stored;
    stored.PathType = 'B';
    stored.PathVar.set("MSGS");
    stored.FileVar = Constant(dtStringConst, FromQt(kName27));
    stored.Labels[1].set("NOFILE");
    DialogInstance d = ShowModify(50, stored);
    ExpectShownFromItsStart(EditOf(*d.view, dynamic_cast<frmCheckFile&>(*d.model).cboFileVar), kName27);
}

} // namespace
} // namespace tolmar
