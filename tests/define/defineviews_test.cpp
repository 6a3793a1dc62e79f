// The Define dialogs' widgets follow their models and pass the user's actions on.
#include "app/define/definedialogs.h"
#include "app/helpviewer.h"
#include "tests/support/core_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolmar {
namespace {

using test::RecordingMessages;

void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

class DefineViewTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = std::make_unique<Application>();
    RecordingMessages messages;
};

TEST_F(DefineViewTest, VariablesDialogAddsWhatIsTypedAndWritesOnOk)
{
    DefineVariablesModel model(*app, messages);
    DefineVariablesView view(model);
    EXPECT_EQ(view.windowTitle(), "Define Variable");
    EXPECT_EQ(HelpContextOf(view.txtName), hcDefine); // F1 opens the Define topic
    EXPECT_FALSE(view.cmdAdd->isEnabled());
    EXPECT_TRUE(view.cmdAdd->isDefault());
    EXPECT_TRUE(view.optDataType[0]->isChecked());
    Type(view.txtName, QString::fromLatin1("Co\xE9unt")); // the é is refused
    EXPECT_EQ(view.txtName->text(), "Count");
    EXPECT_TRUE(view.cmdAdd->isEnabled());
    view.optDataType[2]->click();
    view.cmdAdd->click();
    EXPECT_EQ(view.lstVariable->count(), 1);
    EXPECT_EQ(view.lstVariable->currentRow(), 0);
    EXPECT_EQ(view.txtName->text(), "");
    EXPECT_FALSE(view.cmdAdd->isEnabled());
    EXPECT_TRUE(view.cmdModify->isEnabled() && view.cmdDelete->isEnabled() && view.cmdClear->isEnabled());
    view.cmdOk->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(app->PrgHdr_Variable[0], (Variable{dtString, FixedText<28>::of("Count")}));
}

// Where each widget stands among the controls that Tab reaches, from the name box on.
int TabPosition(QDialog& view, QWidget* from, QWidget* target)
{
    int position = 0;
    QWidget* w = from;
    do {
        if (w == target)
            return position;
        if ((w->focusPolicy() & Qt::TabFocus) && view.isAncestorOf(w))
            ++position;
        w = w->nextInFocusChain();
    } while (w != from);
    return -1;
}

TEST_F(DefineViewTest, TabGoesFromTheNameBoxThroughTheDialogsOwnControlsToTheButtons)
{
    {
        DefineVariablesModel model(*app, messages);
        DefineVariablesView view(model);
        const auto at = [&](QWidget* w) { return TabPosition(view, view.txtName, w); };
        // The chosen data type (Long at first) is the group's one Tab stop.
        EXPECT_LT(at(view.txtName), at(view.optDataType[0]));
        EXPECT_LT(at(view.optDataType[0]), at(view.lstVariable));
        EXPECT_FALSE(view.optDataType[1]->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(view.optDataType[2]->focusPolicy() & Qt::TabFocus);
        EXPECT_LT(at(view.lstVariable), at(view.cmdAdd));
        EXPECT_LT(at(view.cmdAdd), at(view.cmdCancel));
    }
    {
        QTemporaryDir root;
        const QString saved = QDir::currentPath();
        DefinePathsModel model(*app, messages, 4, root.path());
        DefinePathsView view(model);
        const auto at = [&](QWidget* w) { return TabPosition(view, view.txtName, w); };
        EXPECT_LT(at(view.lstVariable), at(view.drvPath));
        EXPECT_LT(at(view.drvPath), at(view.dirPath));
        EXPECT_LT(at(view.dirPath), at(view.filPath));
        EXPECT_LT(at(view.filPath), at(view.cmdAdd));
        EXPECT_LT(at(view.cmdAdd), at(view.cmdCancel));
        QDir::setCurrent(saved);
    }
}

// As in any option group: Tab stops at the chosen data type only, and the arrow keys
// choose, round the group. Tab used to stop at Long while String stayed chosen, and the
// arrows then moved the focus without choosing.
TEST_F(DefineViewTest, TheDataTypeIsChosenWithTheKeyboardAlone)
{
    DefineVariablesModel model(*app, messages);
    DefineVariablesView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    view.txtName->setFocus();
    Type(view.txtName, "Name");
    view.optDataType[dtString]->click();
    view.cmdAdd->click();
    ASSERT_TRUE(view.optDataType[dtString]->isChecked());

    view.txtName->setFocus();
    Type(view.txtName, "Price");
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view.optDataType[dtString]);
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Down); // round to the first
    EXPECT_TRUE(view.optDataType[dtLong]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), view.optDataType[dtLong]);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_TRUE(view.optDataType[dtDouble]->isChecked());
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view.lstVariable) << "one Tab stop in the group";
    view.cmdAdd->click();
    view.cmdOk->click();
    EXPECT_EQ(app->PrgHdr_Variable[1], (Variable{dtDouble, FixedText<28>::of("Price")})); // after "Name"
}

TEST_F(DefineViewTest, TablesDialogBindsTheChosenFieldAndTypingStartsAfresh)
{
    app->PrgHdr_Variable[0] = {dtLong, FixedText<28>::of("Count")};
    DefineTablesModel model(*app, messages);
    DefineTablesView view(model);
    ASSERT_EQ(view.cboVariable[23]->count(), 2);
    view.cboVariable[23]->setCurrentIndex(1);
    emit view.cboVariable[23]->activated(1);
    EXPECT_EQ(model.Fields()[23], 1);
    Type(view.txtName, "\"");  // refused, and still a new start
    EXPECT_EQ(view.cboVariable[23]->currentIndex(), 0);
    EXPECT_EQ(view.txtName->text(), "");
    Type(view.txtName, "Orders");
    view.cboVariable[23]->setCurrentIndex(1);
    emit view.cboVariable[23]->activated(1);
    view.cmdAdd->click();
    EXPECT_EQ(view.lstVariable->item(0)->text(), "Orders");
    view.cmdCancel->click();
    EXPECT_EQ(view.result(), QDialog::Rejected);
    EXPECT_TRUE(app->PrgHdr_DBTable[0].Name.isEmpty());
}

// A damaged file's name longer than the name box is put into it whole by Modify: Add
// refuses it, and once the user has shortened it the box takes no more than 14 again.
TEST_F(DefineViewTest, ModifyShowsANameLongerThanTheBoxWhole)
{
    const QString name = QStringLiteral("Count_of_calls_taken_by_day"); // 27 characters
    app->PrgHdr_Variable[0] = {dtLong, FixedText<28>::of(name.toStdString())};
    DefineVariablesModel model(*app, messages);
    DefineVariablesView view(model);
    view.lstVariable->setCurrentRow(0);
    view.cmdModify->click();
    EXPECT_EQ(view.txtName->text(), name);
    view.cmdAdd->click();
    EXPECT_EQ(view.lstVariable->count(), 0);
    EXPECT_EQ(messages.beeps, 1);
    view.txtName->end(false);
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(view.txtName, Qt::Key_Backspace);
    EXPECT_EQ(view.txtName->text(), name.left(14));
    view.txtName->insert(QStringLiteral("x"));
    EXPECT_EQ(view.txtName->text(), name.left(14));
    view.cmdAdd->click();
    ASSERT_EQ(view.lstVariable->count(), 1);
    EXPECT_EQ(view.lstVariable->item(0)->text(), name.left(14));
}

// The captions of a dialog's labels, frames and buttons, in order.
std::vector<std::string> TextsOf(const QDialog& view)
{
    std::vector<std::string> texts;
    for (const QWidget* w : view.findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            texts.push_back(l->text().toStdString());
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texts.push_back(b->text().toStdString());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            texts.push_back(g->title().toStdString());
    }
    return texts;
}

// Add, Modify, Delete, Clear as the dialog opens on an application without entries.
template <class View> std::vector<bool> ButtonsEnabled(const View& v)
{
    return {v.cmdAdd->isEnabled(), v.cmdModify->isEnabled(), v.cmdDelete->isEnabled(), v.cmdClear->isEnabled()};
}

TEST_F(DefineViewTest, EachDialogOpensWithItsCaptionsButtonsAndFocus)
{
    const std::vector<std::string> buttons{"&Add", "&Modify", "&Delete", "C&lear", "&Ok", "&Cancel"};
    const auto with = [&](std::vector<std::string> texts, const std::vector<std::string>& tail) {
        texts.insert(texts.end(), tail.begin(), tail.end());
        return texts;
    };
    {
        DefineVariablesModel model(*app, messages);
        DefineVariablesView view(model);
        EXPECT_EQ(view.windowTitle(), "Define Variable");
        EXPECT_EQ(TextsOf(view), with(with({"Variable to add:"}, buttons), {"Data type", "Long", "Double", "String"}));
        EXPECT_TRUE(view.cmdAdd->isDefault());
        EXPECT_EQ(ButtonsEnabled(view), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(view.focusWidget(), view.txtName);
    }
    {
        const QString saved = QDir::currentPath();
        QTemporaryDir root;
        DefinePathsModel model(*app, messages, 1, root.path());
        DefinePathsView view(model);
        EXPECT_EQ(view.windowTitle(), "Define Export Paths");
        EXPECT_EQ(TextsOf(view), with({"Path name to add:"}, buttons));
        EXPECT_TRUE(view.cmdAdd->isDefault());
        EXPECT_EQ(ButtonsEnabled(view), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(view.focusWidget(), view.txtName);
        QDir::setCurrent(saved);
    }
    {
        DefineTablesModel model(*app, messages);
        DefineTablesView view(model);
        std::vector<std::string> texts = with({"Database table name to add/modify:"}, buttons);
        for (int column = 0; column < 2; ++column)
            texts.insert(texts.end(), {"Field", "Variable"});
        for (int f = 1; f <= 24; ++f)
            texts.push_back((f < 10 ? "0" : "") + std::to_string(f) + ":");
        EXPECT_EQ(view.windowTitle(), "Define Database Tables");
        EXPECT_EQ(TextsOf(view), texts);
        EXPECT_TRUE(view.cmdAdd->isDefault());
        EXPECT_EQ(ButtonsEnabled(view), (std::vector<bool>{false, false, false, true}));
        EXPECT_EQ(view.focusWidget(), view.cboVariable[0]);
    }
}

TEST_F(DefineViewTest, PathsDialogBrowsesRealFolders)
{
    const QString saved = QDir::currentPath();
    QTemporaryDir root;
    QDir(root.path()).mkdir("voice");
    DefinePathsModel model(*app, messages, 4, root.path());
    DefinePathsView view(model);
    EXPECT_EQ(view.windowTitle(), "Define Voice Paths");
    EXPECT_EQ(view.drvPath->currentText(), QDir::rootPath());
    const QList<QListWidgetItem*> voice = view.dirPath->findItems("voice", Qt::MatchEndsWith);
    ASSERT_EQ(voice.size(), 1);
    emit view.dirPath->itemActivated(voice[0]);
    EXPECT_EQ(model.Lists().Folder(), root.path() + "/voice");
    Type(view.txtName, "Prompts");
    view.cmdAdd->click();
    view.cmdOk->click();
    EXPECT_EQ(app->PathVar(3, 0).Path.value(), (root.path() + "/voice/").toStdString());
    QDir::setCurrent(saved);
}

// Sets the keyboard interval while alive and puts the former one back.
class KeyboardInterval {
public:
    explicit KeyboardInterval(int ms) { QApplication::setKeyboardInputInterval(ms); }
    ~KeyboardInterval() { QApplication::setKeyboardInputInterval(saved_); }
    KeyboardInterval(const KeyboardInterval&) = delete;
    KeyboardInterval& operator=(const KeyboardInterval&) = delete;

private:
    const int saved_ = QApplication::keyboardInputInterval();
};

// The folder list shows its folders indented; typing finds a folder by the start of its
// name all the same, as the platform's folder lists do.
TEST_F(DefineViewTest, PathsDialogFindsAFolderByTheLettersTyped)
{
    const QString saved = QDir::currentPath();
    QTemporaryDir root;
    for (const char* name : {"alpha", "beta", "bravo", "Voice"})
        QDir(root.path()).mkdir(name);
    DefinePathsModel model(*app, messages, 4, root.path());
    DefinePathsView view(model);
    const auto current = [&] { return view.dirPath->currentItem()->data(Qt::UserRole).toString().toStdString(); };
    // The interval is set for each step, so that a busy machine can neither part the two
    // quick keys nor a quick one join the pause to them.
    const KeyboardInterval interval(3600000);
    view.dirPath->setFocus();
    Type(view.dirPath, "b");
    EXPECT_EQ(current(), (root.path() + "/beta").toStdString());
    Type(view.dirPath, "r");
    EXPECT_EQ(current(), (root.path() + "/bravo").toStdString());
    QApplication::setKeyboardInputInterval(1);
    QThread::msleep(20);
    Type(view.dirPath, "v");
    EXPECT_EQ(current(), (root.path() + "/Voice").toStdString());
    // Finding moves the choice only; the folder opens on Enter or a double-click.
    EXPECT_EQ(model.Lists().Folder(), root.path());
    QDir::setCurrent(saved);
}

} // namespace
} // namespace tolmar

