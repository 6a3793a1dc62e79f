// The Edit commands through the main window, with the real function chooser and command
// dialogs answered by a script as a user would answer them.
#include "app/dialogs/dialogtable.h"
#include "app/dialogs/dialogview.h"
#include "app/frmedit.h"
#include "app/funcchooser.h"
#include "app/model/image.h"
#include "app/model/nametables.h"
#include "app/qtui.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tolmar {
namespace {

void Key(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void Type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        Key(w, c == '\r' ? Qt::Key_Return : 0, QString(c));
}

// Answers the modal windows in the order they appear: each step gets the next one.
class ModalScript {
public:
    explicit ModalScript(std::deque<std::function<void(QWidget*)>> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(1);
    }
    ~ModalScript() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " windows did not appear"; }

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == last_ && ++waited_ > 2000) {
            // A step that did not close its window must not hang the test run.
            ADD_FAILURE() << "a window stayed open: " << FromQt(modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        if (!modal || modal == last_ || steps_.empty())
            return;
        last_ = modal;
        waited_ = 0;
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
    }
    std::deque<std::function<void(QWidget*)>> steps_;
    QTimer timer_;
    QPointer<QWidget> last_; // a window deleted and another made at its address is a new one
    int waited_ = 0;
};

// The chooser step: picks the function by name and presses Enter in the list.
std::function<void(QWidget*)> Choose(const QString& function)
{
    return [function](QWidget* w) {
        auto* chooser = qobject_cast<frmFunc*>(w);
        ASSERT_NE(chooser, nullptr);
        const auto found = chooser->list()->findItems(function, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser->list()->setCurrentItem(found[0]);
        Key(chooser->list(), Qt::Key_Return, "\r");
    };
}

// A Remark dialog step: the label and remark typed, Enter in the remark box.
std::function<void(QWidget*)> Remark(const QString& label, const QString& text)
{
    return [label, text](QWidget* w) {
        auto* view = qobject_cast<CommandDialogView*>(w);
        ASSERT_NE(view, nullptr);
        view->labelBox()->selectAll();
        Type(view->labelBox(), label);
        auto* box = view->findChildren<QLineEdit*>().at(1);
        box->selectAll();
        Type(box, text + "\r");
    };
}

class EditWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")).clear();
        w = std::make_unique<frmEdit>();
        w->SetMessageSink(&messages);
        w->NewFile("Untitled");
    }
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < w->lstEdit()->count(); ++i)
            items.push_back(FromQt(w->lstEdit()->item(i)->text()));
        EXPECT_EQ(items, w->application().ListItems);
        return items;
    }
    std::string RemarkOfBuffer(int line) const
    {
        RemarkParm r;
        ReadImage(r, w->application().FuncParmBuffer[line].data());
        return r.Text.value();
    }
    void AddRemarks(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts) {
            ModalScript script({Choose("Remark"), Remark("", t)});
            w->mnuEditItem_Click(0);
        }
    }
    void Select(std::initializer_list<int> rows, int current)
    {
        w->lstEdit()->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
        for (int r : rows)
            w->lstEdit()->item(r)->setSelected(true);
    }
    // Add, Insert, then Modify, Delete and Clear (one state), and Goto/Compile/Print.
    std::string EditMenus() const
    {
        std::string s;
        for (bool on : {w->mnuEditItem(0)->isEnabled(), w->mnuEditItem(1)->isEnabled(), w->mnuEditItem(2)->isEnabled(),
                        w->mnuEditItem(3)->isEnabled(), w->mnuEditItem(4)->isEnabled(), w->mnuCompile()->isEnabled()})
            s += on ? '1' : '0';
        return s;
    }

    test::RecordingMessages messages;
    std::unique_ptr<frmEdit> w;
};

const std::string kRemark = "Remark           ";

TEST_F(EditWindow, AddGoesThroughTheChooserAndTheDialog)
{
    EXPECT_EQ(EditMenus(), "100000");
    {
        ModalScript script({Choose("Delay"), [](QWidget* d) {
                                auto* view = qobject_cast<CommandDialogView*>(d);
                                ASSERT_NE(view, nullptr);
                                EXPECT_EQ(view->windowTitle(), "Delay");
                                Type(view->labelBox(), "WAIT");
                                auto* box = view->findChildren<QLineEdit*>().at(1);
                                EXPECT_EQ(box->text(), "10");
                                box->selectAll();
                                Type(box, "250");
                                view->okButton()->click();
                            }});
        w->mnuEditItem_Click(0);
    }
    EXPECT_EQ(Items(), std::vector<std::string>{"0000\tWAIT\tDelay            \t250ms"});
    EXPECT_EQ(w->ListIndex(), 0);
    EXPECT_TRUE(w->lstEdit()->item(0)->isSelected());
    EXPECT_EQ(GetLong(w->application().FuncParmBuffer[0].data()), 250);
    EXPECT_TRUE(w->application().Changed);
    EXPECT_FALSE(w->application().Compiled);
    EXPECT_EQ(EditMenus(), "111111");
}

TEST_F(EditWindow, EnterAtOnceInTheChooserTakesTheFirstFunction)
{
    ModalScript script({[](QWidget* chooser) {
                            auto* list = qobject_cast<frmFunc*>(chooser)->list();
                            EXPECT_EQ(list->count(), 50);
                            Key(list, Qt::Key_Return, "\r");
                        }});
    w->mnuEditItem_Click(0);
    EXPECT_EQ(w->state().CurLine.FuncNo, 26); // Add Record, without a table: its message
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(EditWindow, AMissingDeclarationOrACancelAddsNothing)
{
    {
        ModalScript script({Choose("Assign")});
        w->mnuEditItem_Click(0);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Define a long, double or string variable before using this function.");
    {
        ModalScript script({Choose("Goto"), [](QWidget* d) { Key(qobject_cast<CommandDialogView*>(d)->cancelButton(), Qt::Key_Return, "\r"); }});
        w->mnuEditItem_Click(0);
    }
    {
        ModalScript script({[](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); }});
        w->mnuEditItem_Click(0);
    }
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(w->application().Changed);
    EXPECT_EQ(EditMenus(), "100000");
}

TEST_F(EditWindow, InsertModifyDeleteAndClearKeepLinesNumberedAndBuffersInStep)
{
    AddRemarks({"zero", "one", "two", "three", "four"});
    ASSERT_EQ(Items().size(), 5u);

    // Insert before line 3; the old line 3 stays selected.
    Select({}, 3);
    {
        ModalScript script({Choose("Remark"), Remark("NEW", "inserted")});
        w->lstEdit_KeyDown(45);
    }
    EXPECT_EQ(Items()[3], "0003\tNEW\t" + kRemark + "\tinserted");
    EXPECT_EQ(Items()[4], "0004\t\t" + kRemark + "\tthree");
    EXPECT_EQ(Items()[5], "0005\t\t" + kRemark + "\tfour");
    EXPECT_EQ(RemarkOfBuffer(3), "inserted");
    EXPECT_EQ(RemarkOfBuffer(5), "four");
    EXPECT_EQ(w->ListIndex(), 4);

    // Modify by double-click: the dialog shows the line; Cancel keeps it, OK replaces it.
    Select({0, 2}, 2);
    {
        ModalScript script({[](QWidget* d) {
            auto* view = qobject_cast<CommandDialogView*>(d);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->findChildren<QLineEdit*>().at(1)->text(), "two");
            view->reject();
        }});
        w->lstEdit_DblClick();
    }
    EXPECT_EQ(Items()[2], "0002\t\t" + kRemark + "\ttwo");
    {
        ModalScript script({Remark("TWO", "two, changed")});
        w->lstEdit_KeyPress(13);
    }
    EXPECT_EQ(Items()[2], "0002\tTWO\t" + kRemark + "\ttwo, changed");
    EXPECT_EQ(RemarkOfBuffer(2), "two, changed");
    EXPECT_EQ(w->lstEdit()->selectedItems().size(), 1);

    // Delete lines 1 and 3 (the Delete key): renumbered, the next line selected.
    Select({1, 3}, 1);
    w->lstEdit_KeyDown(46);
    const std::vector<std::string> after{"0000\t\t" + kRemark + "\tzero", "0001\tTWO\t" + kRemark + "\ttwo, changed",
                                         "0002\t\t" + kRemark + "\tthree", "0003\t\t" + kRemark + "\tfour"};
    EXPECT_EQ(Items(), after);
    EXPECT_EQ(RemarkOfBuffer(2), "three");
    EXPECT_EQ(w->application().Lines[1].Label.value(), "TWO");
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_EQ(w->application().LineCount, 4);

    w->mnuEditItem_Click(4);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(EditMenus(), "100000");
    EXPECT_FALSE(w->application().Changed);
    // With no lines the keys do nothing.
    w->lstEdit_KeyDown(46);
    w->lstEdit_KeyPress(13);
    EXPECT_TRUE(Items().empty());
}

TEST_F(EditWindow, DeletingEveryLineDisablesWhatNeedsLines)
{
    AddRemarks({"only"});
    Select({0}, 0);
    w->mnuEditItem_Click(3);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(EditMenus(), "110000"); // Insert stays on, as after any delete
    EXPECT_FALSE(w->mnuFileItem(2)->isEnabled());
    EXPECT_TRUE(w->application().Changed);
}

// Every line of the every-function application, opened by Modify through the real
// dialog windows and accepted with Enter on Ok, comes back unchanged: the widgets lose
// no field the models keep, a second pass writes the list texts of the first, and the
// application still compiles.
TEST_F(EditWindow, EveryLineModifiedThroughItsWindowAndAcceptedUnchangedStaysTheSame)
{
    test::MakeEveryFunctionApp(w->application());
    w->state().Phase = EditorPhase::FileRead;
    w->LinesChanged();
    w->UpdateMenus();
    const Application& app = w->application();
    const std::vector<ParmBuffer> buffers(app.FuncParmBuffer.begin(), app.FuncParmBuffer.begin() + app.LineCount);
    const auto modifyEveryLine = [&] {
        for (int line = 0; line < app.LineCount; ++line) {
            Select({line}, line);
            {
                ModalScript script({[](QWidget* d) {
                    auto* view = qobject_cast<CommandDialogView*>(d);
                    ASSERT_NE(view, nullptr);
                    Key(view->okButton(), Qt::Key_Return, "\r");
                }});
                w->lstEdit_KeyPress(13);
            }
            const int funcNo = app.Lines[line].FuncNo;
            const auto used = static_cast<std::size_t>(FuncRecLen(funcNo));
            EXPECT_EQ(std::vector<Byte>(app.FuncParmBuffer[line].begin(), app.FuncParmBuffer[line].begin() + used),
                      std::vector<Byte>(buffers[line].begin(), buffers[line].begin() + used))
                << "function " << funcNo;
        }
        return std::vector<std::string>(app.ListItems.begin(), app.ListItems.end());
    };
    const std::vector<std::string> first = modifyEveryLine();
    EXPECT_EQ(modifyEveryLine(), first);
    EXPECT_EQ(messages.beeps, 0);
    for (const test::ShownMessage& m : messages.shown)
        EXPECT_EQ(m.title, "Path not found") << m.text;
    messages.shown.clear();
    w->mnuCompile_Click();
    EXPECT_TRUE(w->application().Compiled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Successfully compilation...");
}

// A new line of every function, added through the chooser and its dialog window with
// what the dialog offers, a label typed only where Ok refuses without one, compiles in
// the every-function application: what a dialog writes for a new line is what the
// compiler accepts, and every label it writes is resolved.
TEST_F(EditWindow, ANewLineOfEveryFunctionAsTheDialogOffersItCompiles)
{
    test::MakeEveryFunctionApp(w->application());
    w->state().Phase = EditorPhase::FileRead;
    w->LinesChanged();
    w->UpdateMenus();
    w->state().HiddenFuncsFlag = true; // CT Bus Connect and Prototype too
    const Application& app = w->application();
    std::vector<int> notAdded;
    for (const int funcNo : DialogFunctions()) {
        const QString name = ToQt(RTrimBlanks(NullToSpace(Names().FuncName[funcNo].view())));
        ModalScript script({Choose(name),
                            [&](QWidget* d) {
                                auto* view = qobject_cast<CommandDialogView*>(d);
                                ASSERT_NE(view, nullptr) << funcNo;
                                for (int tries = 0; tries < 20 && view->isVisible(); ++tries) {
                                    Key(view->okButton(), Qt::Key_Return, "\r");
                                    if (!view->isVisible())
                                        break;
                                    QWidget* focus = view->focusWidget();
                                    auto* combo = qobject_cast<QComboBox*>(focus);
                                    if (!combo && focus)
                                        combo = qobject_cast<QComboBox*>(focus->parentWidget());
                                    auto* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focus);
                                    if (!box)
                                        break; // a list to fill: the line is not added
                                    box->selectAll();
                                    Type(box, combo ? QStringLiteral("L0") : QString::number(tries + 1));
                                }
                                if (view->isVisible()) {
                                    notAdded.push_back(funcNo);
                                    view->reject();
                                }
                            }});
        w->mnuEditItem_Click(0);
    }
    // Variable Export needs a variable chosen into its list, Voice a file in a folder
    // that the application's Voice path does not have on this machine.
    EXPECT_EQ(notAdded, (std::vector<int>{17, 18}));
    ASSERT_EQ(app.LineCount, 2 * 52 - static_cast<int>(notAdded.size()));
    messages.shown.clear();
    messages.beeps = 0;
    w->mnuCompile_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Successfully compilation...");
    EXPECT_TRUE(app.Compiled);
}

// The dialog windows over records a damaged file may bring: every line, its record
// damaged again and again, opened by Modify and answered with Ok (and Cancel where Ok is
// refused), never ends the program and leaves a list text for every line.
TEST_F(EditWindow, EveryDialogWindowOpensAndAnswersOverDamagedRecords)
{
    test::MakeEveryFunctionApp(w->application());
    w->state().Phase = EditorPhase::FileRead;
    w->LinesChanged();
    w->UpdateMenus();
    Application& app = w->application();
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        for (int line = 0; line < app.LineCount; ++line) {
            test::DamageLine(app, line, random);
            Select({line}, line);
            ModalScript script({[](QWidget* d) {
                auto* view = qobject_cast<CommandDialogView*>(d);
                ASSERT_NE(view, nullptr);
                Key(view->okButton(), Qt::Key_Return, "\r");
                if (view->isVisible())
                    view->reject();
            }});
            w->lstEdit_KeyPress(13);
        }
    }
    EXPECT_EQ(w->lstEdit()->count(), app.LineCount);
}

} // namespace
} // namespace tolmar
