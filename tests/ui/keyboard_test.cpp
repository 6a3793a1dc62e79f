// The keyboard after each command of the main window: whatever dialog, file dialog or
// message box the command showed, the line list has the keyboard afterwards and the
// arrow keys move its current line. The offscreen platform, like some window managers,
// gives a window no keyboard back when a dialog over it closes.
#include "app/dialogs/dialogview.h"
#include "app/funcchooser.h"
#include "app/goto/gotoviews.h"
#include "ui_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace tolmar::test {
namespace {

using Answer = std::function<void(QWidget* modal)>;

// Answers the modal windows in the order they come up, each with the next answer.
class Answers {
public:
    explicit Answers(std::deque<Answer> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || answers_.empty())
                return;
            const Answer answer = answers_.front();
            answers_.pop_front();
            answer(modal);
        });
        timer_.start(0);
    }
    ~Answers() { EXPECT_TRUE(answers_.empty()) << answers_.size() << " windows did not come up"; }

private:
    std::deque<Answer> answers_;
    QTimer timer_;
};

Answer ChooseFile(const std::string& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(PathToQt(path));
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

Answer Press(QMessageBox::StandardButton button)
{
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(button)->click();
    };
}

Answer ChooseFunction(const QString& name)
{
    return [name](QWidget* modal) {
        auto* chooser = qobject_cast<frmFunc*>(modal);
        ASSERT_NE(chooser, nullptr);
        chooser->list()->setCurrentItem(chooser->list()->findItems(name, Qt::MatchExactly).value(0));
        QTest::keyClick(chooser->list(), Qt::Key_Return);
    };
}

Answer Ok()
{
    return [](QWidget* modal) {
        auto* dialog = qobject_cast<CommandDialogView*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->okButton()->click();
    };
}

Answer Cancel()
{
    return [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); };
}

Answer GotoLine(int line)
{
    return [line](QWidget* modal) {
        auto* dialog = dynamic_cast<GotoLineNoView*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->txtLineNo->setText(QString::number(line));
        dialog->cmdOk->click();
    };
}

class KeyboardTest;

struct KeyboardCase {
    const char* name;
    void (*command)(KeyboardTest& user);
};

void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.name; }

// The main window shown and active, with its own message boxes; what the user does in it.
class KeyboardTest : public MainWindowTest, public ::testing::WithParamInterface<KeyboardCase> {
public:
    frmEdit& window() { return *w; }
    std::string File(const std::string& name) const { return Path(name); }
    // Opens a file through a File > Open answered without a dialog.
    void OpenQuietly(const std::string& name) { Open(Path(name)); }
    // The real file dialogs from here on.
    void UseFileDialogs() { w->SetFileChooser(nullptr); }
    void Trigger(QAction* command, std::deque<Answer> answers = {})
    {
        Answers answering(std::move(answers));
        command->trigger();
    }
    // File > Close, not compiling at its question.
    void CloseAnsweringNo() { Trigger(w->mnuFileItem(FileItem::Close), {Press(QMessageBox::No)}); }

protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w->SetMessageSink(nullptr);
        w->settings().SetApplPathName(FromQt(dir.path()));
        WriteApplicationFile(Path("demo.tlq"), 5);
        WriteApplicationFile(Path("more.tlq"), 2);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
};

const KeyboardCase kCommands[] = {
    {"New_after_Close",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.CloseAnsweringNo();
         u.Trigger(u.window().mnuFileItem(FileItem::New));
     }},
    {"Open_by_its_file_dialog",
     [](KeyboardTest& u) {
         u.UseFileDialogs();
         u.Trigger(u.window().mnuFileItem(FileItem::Open), {ChooseFile(u.File("demo.tlq"))});
     }},
    {"Recent_file_after_Close",
     [](KeyboardTest& u) {
         u.window().AddRecentFile(u.File("demo.tlq"));
         u.OpenQuietly("demo.tlq");
         u.CloseAnsweringNo();
         u.Trigger(u.window().recentFileItems().value(0));
     }},
    {"Insert_by_its_file_dialog",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.UseFileDialogs();
         u.Trigger(u.window().mnuFileItem(FileItem::Insert), {ChooseFile(u.File("more.tlq"))});
     }},
    {"Add_through_the_chooser_and_the_Remark_dialog",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.Trigger(u.window().mnuEditItem(EditItem::Add), {ChooseFunction(QStringLiteral("Remark")), Ok()});
     }},
    {"Add_with_the_chooser_cancelled",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.Trigger(u.window().mnuEditItem(EditItem::Add), {Cancel()});
     }},
    {"Modify_by_Enter_cancelled",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         Answers answering({Cancel()});
         QTest::keyClick(u.window().lstEdit(), Qt::Key_Return);
     }},
    {"Define_Variables_cancelled",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.Trigger(u.window().mnuDefineItem(DefineItem::Variables), {Cancel()});
     }},
    {"Goto_Line_Number",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.Trigger(u.window().mnuGotoItem(GotoItem::LineNumber), {GotoLine(2)});
     }},
    {"Compile_and_its_box",
     [](KeyboardTest& u) {
         u.OpenQuietly("demo.tlq");
         u.Trigger(u.window().mnuCompile(), {Press(QMessageBox::Ok)});
     }},
};

TEST_P(KeyboardTest, TheLineListHasTheKeyboardAndTheArrowKeysMoveItsLine)
{
    GetParam().command(*this);
    // What the window asked for once the command ended: its activation and its focus.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    QListWidget* list = w->lstEdit();
    ASSERT_EQ(QApplication::focusWidget(), list);
    if (list->count() < 2)
        return;
    const int current = list->currentRow();
    const bool last = current == list->count() - 1;
    QTest::keyClick(QApplication::focusWidget(), last ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), last ? current - 1 : current + 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, KeyboardTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolmar::test
