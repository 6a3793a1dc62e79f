// The Goto menu over a real line list: Next moves the selection, an unset key opens
// the dialog of its kind, and the dialogs' widgets pass the user's choice on.
#include "gotofixture.h"

#include "app/goto/gotoviews.h"
#include "app/helpviewer.h"
#include "app/qtui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <set>

namespace tolmar::test {
namespace {

// The list widget gets one row per entry of ListItems, so a row index matches a line number in the
// assertions.
class GotoMenuTest : public GotoTest {
protected:
    void SetUp() override
    {
        GotoTest::SetUp();
        // Extended selection lets a test select several rows at once, as
        // NextMovesTheSelectionOfTheLineList does.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const std::string_view item : state->app.ListItems)
            list.addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    }
    std::vector<int> SelectedRows() const
    {
        // Rows are collected in ascending order, so the result can be compared to a vector
        // directly.
        std::vector<int> rows;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->isSelected())
                rows.push_back(i);
        return rows;
    }
    // Runs `f` while a timer answers the first modal dialog it opens with `answer`.
    template <class F, class A>
    QString WithDialog(F f, A answer)
    {
        QString title;
        // The zero-delay timer fires only once an event loop runs, here the loop of the modal
        // dialog that f opens, so answer acts while f is still waiting. If no modal dialog is
        // active at that moment, the title stays empty.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                answer(dialog);
            }
        });
        f();
        return title;
    }
    QListWidget list;
};

TEST_F(GotoMenuTest, NextMovesTheSelectionOfTheLineList)
{
    state->GotoVarKey = DeclareProbe();
    list.item(LineOf(11))->setSelected(true);
    list.item(LineOf(30))->setSelected(true);
    // Menu item 5 is expected to run Next for the variable key. It starts after row LineOf(11),
    // the first selected row, moves both the selection and the current row to LineOf(41), and
    // drops the row of function 30.
    GotoMenuCommand(5, *state, &list, messages, nullptr);
    EXPECT_EQ(SelectedRows(), std::vector<int>{LineOf(41)});
    EXPECT_EQ(list.currentRow(), LineOf(41));
}

TEST_F(GotoMenuTest, NextWithoutAKeyOpensTheDialogAndDoesNothingMore)
{
    list.item(4)->setSelected(true);
    // Item 3 with an unset function key opens Goto Function. Rejecting it leaves the key at -1 and
    // the selection untouched.
    const QString title = WithDialog([&] { GotoMenuCommand(3, *state, &list, messages, nullptr); },
                                     [](QDialog* d) { d->reject(); });
    EXPECT_EQ(title, "Goto Function");
    EXPECT_EQ(state->GotoFuncNo, -1);
    EXPECT_EQ(SelectedRows(), std::vector<int>{4});
}

TEST_F(GotoMenuTest, GotoLineNumberTakesEnterInTheBoxAsOk)
{
    const auto enter = [](QDialog* d, const char* text) {
        auto* box = d->findChild<QLineEdit*>();
        box->setText(text);
        box->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(box, &key);
    };
    const QString title = WithDialog([&] { GotoMenuCommand(0, *state, &list, messages, nullptr); }, [&](QDialog* d) {
        // 999 is past the last line, so Enter beeps and the dialog stays open. The second Enter
        // with "0012" selects row 12 and closes it.
        enter(d, "999");
        EXPECT_TRUE(d->isVisible());
        enter(d, "0012");
    });
    EXPECT_EQ(title, "Goto Line Number");
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(SelectedRows(), std::vector<int>{12});
}

// The line number box takes nine digits, as its filter does, also from a paste.
TEST_F(GotoMenuTest, GotoLineNumberTakesNineDigitsTypedOrPasted)
{
    WithDialog([&] { GotoMenuCommand(0, *state, &list, messages, nullptr); }, [&](QDialog* d) {
        auto* box = d->findChild<QLineEdit*>();
        // Ten digits are typed, and the box is expected to keep only the first nine.
        for (QChar c : QStringLiteral("1234567890")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
        EXPECT_EQ(box->text(), "123456789");
        QApplication::clipboard()->setText(QStringLiteral("00000000012"));
        box->selectAll();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &paste);
        // The pasted eleven characters are also cut to nine, leaving "000000000".
        EXPECT_EQ(box->text(), "000000000");
        d->reject();
    });
}

TEST_F(GotoMenuTest, AVariableChosenInTheDialogIsFound)
{
    WithDialog([&] { GotoMenuCommand(4, *state, &list, messages, nullptr); }, [](QDialog* d) {
        auto* view = static_cast<GotoVariableView*>(d);
        // The list of the variable dialog is expected to carry the Goto help context.
        EXPECT_EQ(HelpContextOf(view->list), hcGoto);
        view->list->setCurrentItem(view->list->findItems("Keys", Qt::MatchExactly).at(0));
        // The options run Long, Double, String, so index 2 is String.
        EXPECT_TRUE(view->optDataType[2]->isChecked()); // Keys is a String
        view->cmdOk->click();
    });
    EXPECT_EQ(SelectedRows(), std::vector<int>{LineOf(7)});
    EXPECT_EQ(state->GotoVarKey, DeclaredVariable(state->app, "Keys"));
}

TEST_F(GotoMenuTest, EnterInTheListChoosesOnce)
{
    WithDialog([&] { GotoMenuCommand(6, *state, &list, messages, nullptr); }, [](QDialog* d) {
        auto* view = static_cast<GotoListView*>(d);
        view->list->setCurrentItem(view->list->findItems("L1", Qt::MatchExactly).at(0));
        view->list->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        // The reject is needed because a failed search leaves the dialog open. ExpectNotFound
        // requires exactly one message, so Enter handled twice would fail the test.
        QApplication::sendEvent(view->list, &enter);
        d->reject();
    });
    ExpectNotFound("Selected label L1 not found.");
}

// Each dialog of the Goto menu as the user meets it: caption, the captions of its labels,
// frames, options and buttons in order, and the control that has the focus at opening.
TEST_F(GotoMenuTest, EveryDialogShowsItsCaptionsAndWhereTheFocusStarts)
{
    struct Face {
        int item;
        const char* caption;
        std::vector<std::string> texts;
        const char* focusClass;
    };
    // Only menu items that open a dialog are listed: 0, 1, 2, 4, 6 and 8.
    const std::vector<Face> faces{
        {0, "Goto Line Number", {"Line Number:", "&Ok", "&Cancel"}, "QLineEdit"},
        {1, "Goto Label", {"&Ok", "&Cancel"}, "QListWidget"},
        {2, "Goto Function", {"&Ok", "&Cancel"}, "QListWidget"},
        {4, "Goto Variable Parameter", {"&Ok", "&Cancel", "Data type", "Long", "Double", "String"}, "QListWidget"},
        {6, "Goto Label Parm.", {"&Ok", "&Cancel"}, "QListWidget"},
        {8, "Goto Path Parameter", {"&Ok", "&Cancel", "Select path type:"}, "QListWidget"}};
    for (const Face& face : faces) {
        std::vector<std::string> texts;
        std::string focus;
        const QString title = WithDialog([&] { GotoMenuCommand(face.item, *state, &list, messages, nullptr); },
                                         [&](QDialog* d) {
                                             // Texts are gathered in the order findChildren
                                             // returns the widgets. Radio buttons count as
                                             // QAbstractButton, which is how Long, Double and
                                             // String appear. Any other widget adds nothing.
                                             for (const QWidget* w : d->findChildren<QWidget*>()) {
                                                 if (const auto* l = qobject_cast<const QLabel*>(w))
                                                     texts.push_back(FromQt(l->text()));
                                                 else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                                                     texts.push_back(FromQt(b->text()));
                                                 else if (const auto* g = qobject_cast<const QGroupBox*>(w))
                                                     texts.push_back(FromQt(g->title()));
                                             }
                                             // Without a focus widget, focus stays empty and the
                                             // comparison fails.
                                             if (d->focusWidget())
                                                 focus = d->focusWidget()->metaObject()->className();
                                             d->reject();
                                         });
        EXPECT_EQ(FromQt(title), face.caption);
        EXPECT_EQ(texts, face.texts) << face.caption;
        EXPECT_EQ(focus, face.focusClass) << face.caption;
    }
}

// Goto Function shows the functions in use in two columns, all in sight: the list was
// sized for two and a half columns and needed its scroll bar for the rest.
TEST_F(GotoMenuTest, GotoFunctionShowsEveryFunctionInUseInTwoColumns)
{
    int count = 0;
    std::set<int> columns;
    bool allInSight = true;
    WithDialog([&] { GotoMenuCommand(2, *state, &list, messages, nullptr); },
               [&](QDialog* d) {
                   d->show();
                   // The items have positions only after the shown dialog has processed its layout
                   // events.
                   QApplication::processEvents(); // the list lays its items out once shown
                   auto* functions = d->findChild<QListWidget*>();
                   ASSERT_NE(functions, nullptr);
                   count = functions->count();
                   for (int i = 0; i < count; ++i) {
                       const QRect at = functions->visualItemRect(functions->item(i));
                       // Each distinct left edge is one column, so two edges mean two columns.
                       columns.insert(at.left());
                       allInSight = allInSight && functions->viewport()->rect().contains(at);
                   }
                   d->reject();
               });
    // This is the same count of at least 50 that GotoFunctionOffersTheFunctionsInUse checks for
    // the every-function application.
    EXPECT_GE(count, 50); // the every-function application
    EXPECT_EQ(columns.size(), 2u);
    EXPECT_TRUE(allInSight);
}

// The list dialogs have no default button: Enter presses only the button that has the
// focus, and does nothing in the path type box or on a data type option.
TEST_F(GotoMenuTest, EnterOutsideTheListAndTheButtonsDoesNothing)
{
    const auto enter = [](QWidget* w) {
        w->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(w, &key);
    };
    state->GotoPathKey = EmptyVariable;
    WithDialog([&] { GotoMenuCommand(8, *state, &list, messages, nullptr); }, [&](QDialog* d) {
        auto* view = static_cast<GotoPathView*>(d);
        // With no default button, Enter falls only to the widget that has the focus.
        EXPECT_FALSE(view->cmdOk->isDefault());
        // Enter in the path type box leaves the dialog open, while Enter on the focused Cancel
        // button closes it.
        enter(view->cboPath);
        EXPECT_TRUE(d->isVisible());
        enter(view->cmdCancel);
        EXPECT_FALSE(d->isVisible());
    });
    // The cancelled dialog stores no path key, so its type stays -1.
    EXPECT_EQ(state->GotoPathKey.Type, -1);
    WithDialog([&] { GotoMenuCommand(4, *state, &list, messages, nullptr); }, [&](QDialog* d) {
        auto* view = static_cast<GotoVariableView*>(d);
        view->list->setCurrentItem(view->list->findItems("Keys", Qt::MatchExactly).at(0));
        // Enter on the String option does nothing. Enter on the focused Ok button then stores Keys
        // as the variable key and closes the dialog.
        enter(view->optDataType[2]);
        EXPECT_TRUE(d->isVisible());
        enter(view->cmdOk);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(state->GotoVarKey, DeclaredVariable(state->app, "Keys"));
}

} // namespace
} // namespace tolmar::test
