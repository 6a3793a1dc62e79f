// Alt and an underlined letter reach their control from the first box of every kind of
// window, and a key pressed with Alt or Ctrl is never typed into a box as a character.
#include "app/define/definedialogs.h"
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/dialogtable.h"
#include "app/funcchooser.h"
#include "app/goto/gotoviews.h"
#include "tests/lineedit/lineedit_fixture.h"
#include "tests/support/core_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tolmar {
namespace {

class Accelerators : public ::testing::Test, public test::EditFixture {
protected:
    void SetUp() override
    {
        Declare(0, dtLong, "COUNT");
        Declare(1, dtString, "NAME");
        Declare(2, dtDouble, "PRICE");
        AddLine(13, "START");
    }
};

// Underlined letters belong to the active window, as under a window manager.
void Activate(QWidget& w)
{
    w.activateWindow();
    QApplication::setActiveWindow(&w);
}

// A button chosen by its letter shows itself pressed for a moment before it clicks; on a
// loaded machine that moment can stretch, so the wait is generous.
bool ClosesSoon(const QWidget& w)
{
    return QTest::qWaitFor([&w] { return !w.isVisible(); }, 10000);
}

// Runs `user` on the modal dialog once it is shown, then closes what is left open.
void WhenModal(std::function<void(QWidget&)> user)
{
    QTimer::singleShot(0, [user] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        Activate(*w);
        user(*w);
        if (w->isVisible())
            w->close();
    });
}

TEST_F(Accelerators, CommandDialogsTakeAltOAndAltCFromTheLabelBox)
{
    for (const int funcNo : DialogFunctions()) {
        SCOPED_TRACE(funcNo);
        // Alt+C cancels.
        PrepareNewLine(funcNo);
        QtCommandDialogs dialogs(*state, messages, 0, nullptr);
        WhenModal([](QWidget& w) {
            auto& v = static_cast<CommandDialogView&>(w);
            // Get Keys and Wait for Key open with the label box disabled and the focus on
            // their first control, where Alt+C cancels all the same.
            QWidget* box = v.labelBox()->isEnabled() ? v.labelBox() : QApplication::focusWidget();
            ASSERT_NE(box, nullptr);
            if (box == v.labelBox()) {
                QTest::keyClicks(v.labelBox(), "AB");
                QTest::keyClick(v.labelBox(), Qt::Key_Q, Qt::AltModifier); // underlines nothing
                EXPECT_EQ(v.labelBox()->text(), "AB");
            }
            QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
            EXPECT_TRUE(ClosesSoon(v));
        });
        dialogs.ShowDialog(funcNo);
        EXPECT_FALSE(state->ParmOK);
    }
    // Alt+O presses Ok (Return takes a new line as it opens).
    PrepareNewLine(14);
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    WhenModal([](QWidget& w) {
        auto& v = static_cast<CommandDialogView&>(w);
        QTest::keyClick(v.labelBox(), Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(ClosesSoon(v));
    });
    dialogs.ShowDialog(14);
    EXPECT_TRUE(state->ParmOK);
}

TEST_F(Accelerators, DefineDialogsTakeTheirButtonsLettersFromTheNameBox)
{
    DefineVariablesModel model(app, messages);
    DefineVariablesView view(model);
    view.show();
    Activate(view);
    QTest::keyClicks(view.txtName, "TOTAL");
    QTest::keyClick(view.txtName, Qt::Key_S, Qt::AltModifier); // no option is underlined
    EXPECT_EQ(view.txtName->text(), "TOTAL");
    EXPECT_EQ(messages.beeps, 0);
    const int before = view.lstVariable->count();
    QTest::keyClick(view.txtName, Qt::Key_A, Qt::AltModifier);
    static_cast<void>(QTest::qWaitFor([&] { return view.lstVariable->count() != before; }, 10000));
    EXPECT_EQ(view.lstVariable->count(), before + 1);
    QTest::keyClick(view.txtName, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(ClosesSoon(view));
}

TEST_F(Accelerators, GotoDialogsAndTheChooserTakeTheirButtonsLetters)
{
    // Goto Line Number: Alt+O from the number box chooses the line typed.
    QListWidget lines;
    lines.addItem(QStringLiteral("0000"));
    WhenModal([](QWidget& w) {
        auto* box = w.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, "0");
        QTest::keyClick(box, Qt::Key_K, Qt::AltModifier);
        EXPECT_EQ(box->text(), "0");
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(ClosesSoon(w));
    });
    GotoMenuCommand(0, *state, &lines, messages, nullptr);
    EXPECT_EQ(lines.currentRow(), 0);

    // The function chooser: Alt+C from its list closes it with nothing chosen.
    frmFunc chooser(*state, nullptr);
    WhenModal([](QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_C, Qt::AltModifier); EXPECT_TRUE(ClosesSoon(w)); });
    chooser.Run();
    EXPECT_FALSE(state->FuncSelected);
}

} // namespace
} // namespace tolmar
