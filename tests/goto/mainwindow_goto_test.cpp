// The Define and Goto menus of the main window, with the dialogs answered as a user would.
#include "app/define/definedialogs.h"
#include "app/goto/gotoviews.h"
#include "tests/support/every_function.h"
#include "ui_support.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace tolmar::test {
namespace {

class MenuCommandTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteEveryFunctionFile(Path("every.tlq"));
        Open(Path("every.tlq"));
        ASSERT_GT(w->application().LineCount, 50);
    }
    // Runs a menu command while a timer plays the user in the dialog it opens.
    template <class View>
    void InDialog(std::function<void()> command, std::function<void(View&)> user)
    {
        // Set by the timer only when the active modal widget is the expected View, so the check
        // after command() fails if a different dialog opened or no dialog opened at all.
        bool seen = false;
        // Queued before the command because a zero-delay timer fires only once an event loop runs,
        // which here is the loop of the modal dialog the command opens; command() returns only
        // after the user lambda has closed that dialog.
        QTimer::singleShot(0, [&] {
            auto* view = dynamic_cast<View*>(QApplication::activeModalWidget());
            seen = view != nullptr;
            // A modal widget of the wrong type is closed so that command() can return and the test
            // fails on seen instead of waiting.
            if (view)
                user(*view);
            else if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        });
        command();
        EXPECT_TRUE(seen);
    }
    // Indices of the selected rows of lstEdit, in ascending order; the Goto commands show the line
    // they find as the selection.
    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        for (int i = 0; i < w->lstEdit()->count(); ++i)
            if (w->lstEdit()->item(i)->isSelected())
                rows.push_back(i);
        return rows;
    }
    int LineOf(int funcNo) const { return LineOfFunction(w->application(), funcNo); }
};

TEST_F(MenuCommandTest, DefineVariablesWritesTheTableAndMarksTheApplication)
{
    InDialog<DefineVariablesView>([&] { w->mnuDefineItem(0)->trigger(); }, [](DefineVariablesView& v) {
        v.txtName->setText("Zone");
        // setText does not emit textEdited in Qt, so it is emitted by hand to make the view react
        // as it does to typing.
        emit v.txtName->textEdited("Zone");
        v.cmdAdd->click();
        v.cmdOk->click();
    });
    EXPECT_EQ(w->state().DefineIndex, 0);
    EXPECT_EQ(w->application().PrgHdr_Variable[10].Name.value(), "Zone");
    // Defining a variable marks the application changed and no longer compiled.
    EXPECT_TRUE(w->application().Changed);
    EXPECT_FALSE(w->application().Compiled);
}

TEST_F(MenuCommandTest, NextVariableAsksFirstThenRepeatsTheSearchAcrossAnotherOpen)
{
    InDialog<GotoVariableView>([&] { w->mnuGotoItem(5)->trigger(); }, [](GotoVariableView& v) {
        v.list->setCurrentItem(v.list->findItems("Amount", Qt::MatchExactly).at(0));
        v.cmdOk->click();
    });
    // The first search for Amount selects the line of function 2.
    EXPECT_EQ(Selected(), std::vector<int>{LineOf(2)});
    w->mnuGotoItem(5)->trigger();
    EXPECT_EQ(Selected(), std::vector<int>{LineOf(16)}); // Say Number says Amount

    // The key outlives closing the application and opening others.
    WriteApplicationFile(Path("remarks.tlq"), 5);
    // Queued answer for the compile question that closing raises.
    messages.answers.push_back(MsgResult::No); // no compile before closing
    w->mnuFileItem(6)->trigger();
    ASSERT_EQ(w->application().LineCount, 0);
    w->mnuFileItem(0)->trigger(); // New
    // Clears what the close and New showed, so that only the search's message is counted.
    messages.shown.clear();
    Open(Path("remarks.tlq"));
    ASSERT_EQ(w->application().LineCount, 5);
    // No dialog this time: the key Amount is kept and searched in the five-line application, which
    // fails with one message.
    w->mnuGotoItem(5)->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Selected variable Amount not found.");
    messages.shown.clear();

    messages.answers.push_back(MsgResult::No);
    w->mnuFileItem(6)->trigger();
    Open(Path("every.tlq"));
    messages.shown.clear();
    w->mnuGotoItem(5)->trigger();
    // After reopening, the repeated search starts again from the top and finds the line of
    // function 2 without any message.
    EXPECT_EQ(Selected(), std::vector<int>{LineOf(2)});
    for (const ShownMessage& m : messages.shown)
        ADD_FAILURE() << m.title << ": " << m.text;
}

} // namespace
} // namespace tolmar::test
