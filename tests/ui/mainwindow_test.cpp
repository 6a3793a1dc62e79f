// The main window: menus in every state, captions, the File commands and recent files,
// the speech formats and the window placement.
#include "app/helpviewer.h"
#include "app/linelist.h"
#include "app/model/appfile.h"
#include "ui_support.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace tolmar::test {
namespace {

// Drives the editor's main window through its menus, keys and dialogs and checks the captions, the
// enabled state of each file-dependent command, the line list, the recent files, the speech format
// and the stored window placement. Each test gets a fresh window `w` from the MainWindowTest
// fixture, together with queued answers for file dialogs (`files`) and message boxes (`messages`).
// Most tests first write an application file with WriteApplicationFile, open it, then call the
// click handlers by menu index and compare the result against Enabled snapshots built by
// EnabledOf. Placement tests write a placement straight into the settings and then build a new
// window with MakeWindow, because the window reads its placement when it is built.
const std::string kCaption = "Tolbox Voice Response Editor: ";

// The caption is compared as std::string so that gtest failure output shows readable text.
std::string Caption(const frmEdit& w) { return FromQt(w.windowTitle()); }

// The enabled state of every file-dependent action, as the user can reach it.
struct Enabled {
    // Field order follows the File menu (items 2 to 7: Save, Save As, Save Part As, Insert, Close,
    // Delete), then the Edit menu (items 0 to 4), then the Define, Goto, Compile and Print
    // top-level entries.
    bool save, saveAs, savePart, insertFile, close, deleteFile;
    bool add, insert, modify, del, clear;
    bool define, gotoMenu, compile, print;
    // Defaulted equality lets whole snapshots be compared with EXPECT_EQ in a single check.
    bool operator==(const Enabled&) const = default;
};

// Prints the 15 flags as a string of 1s and 0s in field order, so a failed comparison shows which
// position differs, for example 000001100001000 for kNew.
std::ostream& operator<<(std::ostream& os, const Enabled& e)
{
    for (bool b : {e.save, e.saveAs, e.savePart, e.insertFile, e.close, e.deleteFile, e.add, e.insert, e.modify, e.del,
                   e.clear, e.define, e.gotoMenu, e.compile, e.print})
        os << (b ? '1' : '0');
    return os;
}

// Reads the actions' isEnabled, which is what a shortcut checks, and not only whether the parent
// menu is enabled.
Enabled EnabledOf(const frmEdit& w)
{
    // The indexes here must match the Enabled field order. A changed index silently moves a flag
    // into the wrong field.
    return {w.mnuFileItem(2)->isEnabled(), w.mnuFileItem(3)->isEnabled(), w.mnuFileItem(4)->isEnabled(),
            w.mnuFileItem(5)->isEnabled(), w.mnuFileItem(6)->isEnabled(), w.mnuFileItem(7)->isEnabled(),
            w.mnuEditItem(0)->isEnabled(), w.mnuEditItem(1)->isEnabled(), w.mnuEditItem(2)->isEnabled(),
            w.mnuEditItem(3)->isEnabled(), w.mnuEditItem(4)->isEnabled(), w.mnuDefine()->isEnabled(),
            w.mnuGoto()->isEnabled(),      w.mnuCompile()->isEnabled(),  w.mnuPrint()->isEnabled()};
}

// Nothing open: every file-dependent command is off.
constexpr Enabled kNothingOpen{false, false, false, false, false, false, false, false,
                               false, false, false, false, false, false, false};
constexpr Enabled kEverything{true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};
// After File > New only Delete, Add and Define are on. With no lines yet, Save, Modify, Goto,
// Compile and Print stay off.
constexpr Enabled kNew{false, false, false, false, false, true, true, false, false, false, false, true, false, false, false};

TEST_F(MainWindowTest, StartsWithoutAnApplication)
{
    // With nothing open the caption ends in "Untitled".
    EXPECT_EQ(Caption(*w), kCaption + "Untitled");
    EXPECT_EQ(EnabledOf(*w), kNothingOpen);
    EXPECT_FALSE(w->mnuEdit()->isEnabled());
    // These eight commands (New, Open, Exit, Recording, Listen, Convert, Help Content and About)
    // need no application and so stay reachable.
    for (QAction* always : {w->mnuFileItem(0), w->mnuFileItem(1), w->mnuFileItem(9), w->mnuRecording(),
                            w->mnuListen(), w->mnuConvert(), w->mnuHelpItem(0), w->mnuHelpItem(4)})
        EXPECT_TRUE(always->isEnabled()) << FromQt(always->text());
    // Every item of a disabled menu is disabled too, so no shortcut reaches it.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(w->mnuDefineItem(i)->isEnabled());
    // The Goto menu has ten items, 0 to 9.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(w->mnuGotoItem(i)->isEnabled());
    EXPECT_TRUE(w->recentFileItems().isEmpty());
    EXPECT_EQ(w->lstEdit()->count(), 0);
    // The start state pairs SpeechFormat 6 with speech item 4 being checked.
    EXPECT_EQ(w->state().SpeechFormat, 6);
    EXPECT_TRUE(w->mnuSpeechItem(4)->isChecked());
    // The column header is fixed text padded with spaces to line up with the list columns.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblBar"))->text(),
              " Line    Label                Function                   Parameters");
}

// One line per menu entry as the user meets it, top to bottom: caption, shortcut and help
// number, submenu entries indented; "-" is a separator.
void DescribeMenu(const QList<QAction*>& actions, const std::string& indent, std::vector<std::string>& out)
{
    // Recurses into submenus with two more spaces of indent per level, so the output keeps the
    // menu's tree shape in one flat vector.
    for (const QAction* a : actions) {
        if (a->isSeparator()) {
            out.push_back(indent + "-");
            continue;
        }
        // The text keeps its "&" access-key marker, so the expected list also checks the access
        // keys.
        std::string line = indent + FromQt(a->text());
        if (!a->shortcut().isEmpty())
            line += " [" + FromQt(a->shortcut().toString()) + "]";
        // A submenu entry takes its help number from the QMenu object, not from the action that
        // opens it. This is why "&Speech Formats" reports the Define menu's 40.
        line += " (" + std::to_string(HelpContextOf(a->menu() ? static_cast<const QObject*>(a->menu()) : a)) + ")";
        out.push_back(line);
        if (a->menu())
            DescribeMenu(a->menu()->actions(), indent + "  ", out);
    }
}

// Pins the whole bar in a single vector. Any added, moved or renamed entry, shortcut or help
// number fails here, and the diff shows where.
TEST_F(MainWindowTest, MenuBarCaptionsShortcutsAndHelpNumbersInOrder)
{
    std::vector<std::string> bar;
    DescribeMenu(w->menuBar()->actions(), "", bar);
    const std::vector<std::string> expected{
        "&File (20)",
        "  &New (20)", "  &Open... (20)", "  &Save [F2] (20)", "  Save &As... (20)", "  Save &Part As... (20)",
        "  &Insert... (20)", "  &Close (20)", "  &Delete (20)", "  -", "  E&xit (20)",
        "  -",
        "&Edit (30)",
        "  &Add [Ctrl+A] (30)", "  &Insert [Ctrl+I] (30)", "  &Modify [Ctrl+M] (30)", "  &Delete [Ctrl+D] (30)",
        "  &Clear (30)",
        "&Define (40)",
        "  &Variables [Ctrl+V] (40)", "  E&xport Paths [Ctrl+X] (40)", "  M&essage Paths [Ctrl+E] (40)",
        "  &Number Paths [Ctrl+N] (40)", "  V&oice Paths [Ctrl+O] (40)", "  &General Paths [Ctrl+G] (0)",
        "  Database &Tables [Ctrl+T] (40)",
        "  &Speech Formats (40)",
        "    Rhetorex 32K ADPCM (40)", "    Rhetorex 24K ADPCM (40)", "    u-Law PCM (40)", "    A-Law PCM (40)",
        "    Linear 128Kbit/Sec (40)", "    OKI 32K ADPCM (40)", "    OKI 24K ADPCM (40)",
        "&Goto (50)",
        "  Line &Number [F3] (50)", "  &Label [F4] (50)", "  &Function [F5] (0)", "  Next Function [Ctrl+F5] (0)",
        "  &Variable Parameter [F6] (0)", "  Next Variable Parameter [Ctrl+F6] (0)", "  L&abel Parameter [F7] (0)",
        "  Next Label Parameter [Ctrl+F7] (0)", "  &Path Parameter [F8] (0)", "  Next Path Parameter [Ctrl+F8] (0)",
        "&Compile (60)",
        "&Print (70)",
        "&Recording (75)",
        "&Listen (80)",
        "C&onvert (90)",
        "&Help (10)",
        "  &Content (10)", "  &Index (10)", "  &Search (10)", "  -", "  &About (10)"};
    // The listing shows that General Paths and most Goto items carry help number 0.
    EXPECT_EQ(bar, expected);
}

TEST_F(MainWindowTest, NewStartsTempFileInTheLastFolder)
{
    // New puts temp.tlq into the folder stored as ApplPathName.
    w->settings().SetApplPathName(FromQt(dir.path()));
    w->mnuFileItem_Click(0);
    EXPECT_EQ(Caption(*w), kCaption + "temp.tlq");
    EXPECT_EQ(w->state().FileTitle, "temp.tlq");
    EXPECT_EQ(w->state().FilePath, Path("temp.tlq"));
    // A new application has no lines, so the snapshot is kNew and not kEverything, even though the
    // Edit menu itself is on.
    EXPECT_EQ(EnabledOf(*w), kNew);
    EXPECT_TRUE(w->mnuEdit()->isEnabled());

    // The root folder gets no second slash.
    w->settings().SetApplPathName("/");
    // With "/" as the folder, a plain join of folder, slash and name would give "//temp.tlq". The
    // expected "/temp.tlq" shows that the separator is added only when the folder does not already
    // end in one.
    w->mnuFileItem_Click(0);
    EXPECT_EQ(w->state().FilePath, "/temp.tlq");
}

// The windows that come up while `run` runs, as their kind and caption and text; each is
// closed (a print dialog with Cancel) as soon as it shows.
std::vector<std::string> WindowsShownBy(const std::function<void()>& run)
{
    // The lambda captures `shown` by reference, which is safe because the timer is destroyed at
    // the end of this function, before `shown` is returned.
    std::vector<std::string> shown;
    QTimer closer;
    // Every 10 ms the timer looks at the active modal widget. It fires only while some event loop
    // is running, which is the case while a modal dialog's exec runs inside `run`.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box is recorded as "box <title>: <text>" and accepted. Any other modal widget
        // is left open, and a tick with no modal widget does nothing.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown.push_back("box " + FromQt(box->windowTitle()) + ": " + FromQt(box->text()));
            box->accept();
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            shown.push_back("print dialog");
            // Rejecting the print dialog is the same as pressing Cancel, so nothing is printed.
            dialog->reject();
        }
    });
    closer.start(10);
    run();
    return shown;
}

// Through the window's own menu and message box: a new application has no file beside
// which its listing could be written, whatever lies under its name on the disk.
TEST_F(MainWindowTest, PrintOfANeverSavedApplicationSaysWhyNothingPrints)
{
    // With the sink cleared, messages go to a real message box, which WindowsShownBy catches,
    // instead of the test's `messages` record.
    w->SetMessageSink(nullptr);
    RemarkSteps steps(w->state());
    // RemarkSteps stands in for the line dialog, so that Edit > Add adds a line without user
    // input.
    w->SetLineEditSteps(&steps);
    w->settings().SetApplPathName(FromQt(dir.path()));
    // A file already on disk under the new application's name must not count as the application's
    // file.
    WriteApplicationFile(Path("temp.tlq"), 1); // left from an earlier session
    w->show();
    w->mnuFileItem_Click(0);
    // Two Adds give the application lines. kNew shows that Print stays off until there are lines.
    w->mnuEditItem_Click(0);
    w->mnuEditItem_Click(0);
    ASSERT_TRUE(w->mnuPrint()->isEnabled());

    EXPECT_EQ(WindowsShownBy([&] { w->mnuPrint()->trigger(); }),
              std::vector<std::string>{"box Print: Save the application before printing its listing."});
    // No listing file is written beside the application when the print is refused.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("temp.TXT"))));

    // Saved, it has its file: the print dialog comes.
    w->mnuFileItem_Click(2);
    EXPECT_EQ(WindowsShownBy([&] { w->mnuPrint()->trigger(); }), std::vector<std::string>{"print dialog"});

    // So has an application opened from its file.
    WriteApplicationFile(Path("demo.tlq"), 2);
    // InitEditor resets the editor first. Opening over an application that has lines is refused
    // with "already open" (see AnOpenApplicationWithLinesRefusesAnotherOne).
    w->InitEditor();
    Open(Path("demo.tlq"));
    EXPECT_EQ(WindowsShownBy([&] { w->mnuPrint()->trigger(); }), std::vector<std::string>{"print dialog"});
}

// One parameter set: how many lines the written file has, and the menu snapshot expected after it
// is opened.
struct OpenCase {
    int lines;
    Enabled expected;
};

class OpenTest : public MainWindowTest, public ::testing::WithParamInterface<OpenCase> {};

// Opening enables every file command even for a file of 0 lines, unlike New (kNew).
TEST_P(OpenTest, OpeningAFileEnablesTheMenusByItsLines)
{
    const std::string path = Path("demo.tlq");
    WriteApplicationFile(path, GetParam().lines);
    Open(path);
    EXPECT_EQ(EnabledOf(*w), GetParam().expected);
    EXPECT_EQ(w->lstEdit()->count(), GetParam().lines);
    EXPECT_EQ(Caption(*w), kCaption + "demo.tlq");
    EXPECT_EQ(w->state().FilePath, path);
    // The last folder is the file's, stored; opening does not add to the recent files.
    EXPECT_EQ(w->settings().ApplPathName(), FromQt(dir.path()));
    // The folder is checked in the persistent QSettings store as well, under organisation and
    // application "Tolmar", to prove that it was written out and not only held in memory.
    EXPECT_EQ(QSettings(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")).value(QStringLiteral("Settings/ApplPathName")).toString(),
              dir.path());
    EXPECT_TRUE(w->recentFileItems().isEmpty());
}

// At 9999 lines Add and Insert are off while everything else stays on, so no further line can be
// created.
constexpr Enabled kAtLimit{true, true, true, true, true, true, false, false, true, true, true, true, true, true, true};
INSTANTIATE_TEST_SUITE_P(Lines, OpenTest,
                         ::testing::Values(OpenCase{0, kEverything}, OpenCase{3, kEverything},
                                           OpenCase{9999, kAtLimit}),
                         [](const auto& info) { return std::to_string(info.param.lines) + "_lines"; });

TEST_F(MainWindowTest, ListShowsTheLineTextsInOrder)
{
    const std::string path = Path("demo.tlq");
    WriteApplicationFile(path, 3);
    Open(path);
    ASSERT_EQ(w->lstEdit()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FromQt(w->lstEdit()->item(i)->text()), w->application().ListItems[i]);
    // Rows start with a four-digit zero-padded line number, so row 2 begins "0002".
    EXPECT_EQ(FromQt(w->lstEdit()->item(2)->text()).substr(0, 4), "0002");
    // The columns start at the tab stops, in order.
    const auto* list = static_cast<const LineList*>(w->lstEdit());
    // ColumnPixels gives the pixel start of the four columns (Line, Label, Function, Parameters),
    // starting at 0.
    const std::vector<int> columns = list->ColumnPixels();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0], 0);
    ASSERT_GT(columns[1], 0);
    // Label, Function and Parameters start at least 25, 79 and 150 dialog units in (a
    // quarter of the font's average letter each), whatever the font. The label column stays
    // at its stop, since every line number fits before it; the others move right only where
    // the widest label or function name needs it (see the line list's column tests).
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // One dialog unit is a quarter of the font's average letter width, averaged over the 52
    // letters. For example, an average letter of 8 px gives a 2 px unit, so the label column is
    // expected within 2 px of 50 px.
    const double unit = QFontMetricsF(list->font()).horizontalAdvance(letters) / letters.size() / 4.0;
    EXPECT_NEAR(columns[1] / unit, 25.0, 1.0);
    // Function and Parameters are only checked from below, since wide names may push them right.
    EXPECT_GE(columns[2] / unit, 79.0 - 1.0);
    EXPECT_GE(columns[3] / unit, 150.0 - 1.0);
    EXPECT_LT(columns[2], columns[3]);
}

TEST_F(MainWindowTest, AnOpenApplicationWithLinesRefusesAnotherOne)
{
    WriteApplicationFile(Path("demo.tlq"), 3);
    Open(Path("demo.tlq"));
    // `files.folders` grows by one for each file dialog shown. Its size before the loop is used to
    // prove that none was opened.
    const std::size_t dialogs = files.folders.size();
    // Commands 0 and 1 are New and Open. Both must refuse while lines are loaded.
    for (int command : {0, 1}) {
        // The record is cleared on each pass, so each command must produce exactly one message.
        messages.shown.clear();
        w->mnuFileItem_Click(command);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "File demo.tlq is already open.");
        EXPECT_EQ(messages.shown[0].title, "File Error");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(files.folders.size(), dialogs) << "no file dialog is shown";
    EXPECT_EQ(w->state().FileTitle, "demo.tlq");
}

TEST_F(MainWindowTest, AnOpenApplicationWithoutLinesIsReplacedWithoutAQuestion)
{
    WriteApplicationFile(Path("empty.tlq"), 0);
    WriteApplicationFile(Path("demo.tlq"), 2);
    // An application of zero lines has nothing to lose, so the second Open replaces it without
    // asking.
    Open(Path("empty.tlq"));
    Open(Path("demo.tlq"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(w->state().FileTitle, "demo.tlq");
}

TEST_F(MainWindowTest, CancelledOpenChangesNothing)
{
    w->mnuFileItem_Click(1);
    EXPECT_EQ(Caption(*w), kCaption + "Untitled");
    EXPECT_EQ(EnabledOf(*w), kNothingOpen);
}

// Each edit, from an application of three lines, against the menus it leaves.
class EditMenusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteApplicationFile(Path("demo.tlq"), 3);
        Open(Path("demo.tlq"));
        // The steps are made after Open so that they are bound to the current editor state. Edit
        // commands then use them instead of a dialog.
        steps = std::make_unique<RemarkSteps>(w->state());
        w->SetLineEditSteps(steps.get());
    }
    std::unique_ptr<RemarkSteps> steps;
};

TEST_F(EditMenusTest, AddAndInsertStopAtTheLineLimit)
{
    w->mnuEditItem_Click(0);
    EXPECT_EQ(w->lstEdit()->count(), 4);
    EXPECT_EQ(EnabledOf(*w), kEverything);
    // Edit > Insert places its line before the current row.
    w->lstEdit()->setCurrentRow(1);
    w->mnuEditItem_Click(1);
    EXPECT_EQ(w->lstEdit()->count(), 5);
    // The new line takes row 1 and shows line number 0001, with RemarkSteps' "Remark" function and
    // "new line" text.
    EXPECT_EQ(FromQt(w->lstEdit()->item(1)->text()), "0001\t\tRemark\tnew line");
}

TEST_F(EditMenusTest, ModifyChangesTheLineButNoMenu)
{
    // Rows 0 and 2 are selected, and row 1 is made current without touching the selection
    // (NoUpdate).
    SelectRows({0, 2});
    w->lstEdit()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // Modify acts on the current row (1), not on the selected rows.
    w->mnuEditItem_Click(2);
    EXPECT_EQ(FromQt(w->lstEdit()->item(1)->text()), "0001\t\tRemark\tnew line");
    EXPECT_EQ(w->lstEdit()->count(), 3);
    // Modifying a line leaves the editor phase at FileRead and the menus unchanged.
    EXPECT_EQ(w->state().Phase, EditorPhase::FileRead);
    EXPECT_EQ(EnabledOf(*w), kEverything);
}

TEST_F(EditMenusTest, ADialogClosedWithCancelChangesNoMenu)
{
    // Clear empties the list and leaves the menus in their "no lines" state.
    w->mnuEditItem_Click(4); // Clear: Modify, Goto... off
    // This snapshot is the state that a cancelled dialog must leave exactly as it is.
    const Enabled cleared = EnabledOf(*w);
    // With accept false the steps behave like a dialog closed with Cancel.
    steps->accept = false;
    w->mnuEditItem_Click(0);
    EXPECT_EQ(EnabledOf(*w), cleared);
}

TEST_F(EditMenusTest, DeletingEveryLineDisablesWhatNeedsLines)
{
    // All three rows are selected, so Delete removes every line.
    SelectRows({0, 1, 2});
    w->mnuEditItem_Click(3);
    EXPECT_EQ(w->lstEdit()->count(), 0);
    // Insert stays on, as after any delete, but without a current line it adds nothing.
    EXPECT_EQ(EnabledOf(*w),
              (Enabled{false, false, false, false, false, true, true, true, false, false, false, true, false, false, false}));
    w->mnuEditItem_Click(1);
    EXPECT_EQ(w->lstEdit()->count(), 0);
    // Key 45 is ListKey::Insert (see NamedItemsAreTheIndexedItems). It is the key route to the
    // same Insert command.
    w->lstEdit_KeyDown(45);
    EXPECT_EQ(w->lstEdit()->count(), 0);
    // Adding a line again brings everything back.
    w->mnuEditItem_Click(0);
    EXPECT_EQ(EnabledOf(*w), kEverything);
}

TEST_F(EditMenusTest, ClearKeepsTheFileItems)
{
    w->mnuEditItem_Click(4);
    EXPECT_EQ(w->lstEdit()->count(), 0);
    EXPECT_EQ(Caption(*w), kCaption + "demo.tlq");
    // The file is still open after Clear. Save, Save As, Save Part As, Insert, Close and Delete
    // stay on, while Insert, Modify, Delete, Goto, Compile and Print go off for lack of lines.
    EXPECT_EQ(EnabledOf(*w),
              (Enabled{true, true, true, true, true, true, true, false, false, false, false, true, false, false, false}));
}

TEST_F(EditMenusTest, KeysActOnlyWhileTheirItemIsEnabled)
{
    w->mnuEditItem_Click(4); // Clear: Delete is off
    w->mnuEditItem_Click(0);
    // One Add after Clear leaves a single line to try deleting.
    ASSERT_EQ(w->lstEdit()->count(), 1);
    w->mnuDefine()->setEnabled(true);
    // The Edit > Delete item is forced off by hand, to show that the key handler checks the item's
    // enabled state and not the number of lines.
    w->mnuEditItem(3)->setEnabled(false);
    // Key 46 is ListKey::Delete. With its item disabled the key deletes nothing.
    w->lstEdit_KeyDown(46);
    EXPECT_EQ(w->lstEdit()->count(), 1);
    // UpdateMenus recomputes every enabled state from the application, which turns Delete back on.
    w->UpdateMenus();
    w->lstEdit()->setCurrentRow(0);
    w->lstEdit_KeyDown(46);
    EXPECT_EQ(w->lstEdit()->count(), 0);
}

// Shortcuts typed in the line list, as the user types them.
class ShortcutTest : public EditMenusTest {
protected:
    // The window must be shown, active and focused on the list for QTest key events to reach the
    // list and its shortcuts.
    void Type(QKeyCombination key)
    {
        w->show();
        QApplication::setActiveWindow(w.get());
        w->lstEdit()->setFocus();
        QTest::keyClick(w->lstEdit(), key.key(), key.keyboardModifiers());
    }
};

TEST_F(ShortcutTest, CtrlAAddsALineInsteadOfSelectingAll)
{
    // A plain QListWidget selects all rows on Ctrl+A. Here the key adds a line, so the menu
    // shortcut takes the key before the list does.
    Type(Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(w->lstEdit()->count(), 4);
}

TEST_F(ShortcutTest, ShortcutsOfADisabledMenuDoNothing)
{
    // Close asks a question first (the compile question), and No is queued to answer it.
    messages.answers = {MsgResult::No};
    w->mnuFileItem_Click(6); // Close: the Edit menu is disabled
    Type(Qt::CTRL | Qt::Key_A);
    // Both the application's line count and the list stay at 0, so the shortcut reached neither.
    EXPECT_EQ(w->application().LineCount, 0);
    EXPECT_EQ(w->lstEdit()->count(), 0);
}

TEST_F(MainWindowTest, CloseReturnsToNoApplication)
{
    WriteApplicationFile(Path("demo.tlq"), 3);
    Open(Path("demo.tlq"));
    // The file was opened and never compiled, so Close asks about compiling. No closes without
    // compiling.
    messages.answers = {MsgResult::No}; // not compiled: the compile question
    w->mnuFileItem_Click(6);
    EXPECT_EQ(Caption(*w), kCaption + "Untitled");
    EXPECT_EQ(w->state().FilePath, "");
    EXPECT_EQ(w->lstEdit()->count(), 0);
    EXPECT_EQ(EnabledOf(*w), kNothingOpen);
    EXPECT_FALSE(w->mnuEdit()->isEnabled());
}

TEST_F(MainWindowTest, DeleteRemovesTheFileAfterConfirmation)
{
    const std::string path = Path("demo.tlq");
    WriteApplicationFile(path, 2);
    Open(path);

    // Cancel on the confirmation must leave both the file on disk and the open application as they
    // are.
    messages.answers = {MsgResult::Cancel};
    w->mnuFileItem_Click(7);
    // The question shows the full path, followed by " ?".
    EXPECT_EQ(messages.shown.back().text, "Delete file: " + path + " ?");
    EXPECT_EQ(messages.shown.back().title, "Confirm delete");
    EXPECT_TRUE(QFile::exists(ToQt(path)));
    EXPECT_EQ(w->state().FileTitle, "demo.tlq");

    // Ok deletes the file and also closes the application, which gives the nothing-open state.
    messages.answers = {MsgResult::Ok};
    w->mnuFileItem_Click(7);
    EXPECT_FALSE(QFile::exists(ToQt(path)));
    EXPECT_EQ(Caption(*w), kCaption + "Untitled");
    EXPECT_EQ(EnabledOf(*w), kNothingOpen);
}

TEST_F(MainWindowTest, DeleteOfANeverSavedFileChangesNothing)
{
    w->settings().SetApplPathName(FromQt(dir.path()));
    // New names temp.tlq, which has never been written, so Delete finds no file and the caption
    // and menus stay at kNew.
    w->mnuFileItem_Click(0);
    messages.answers = {MsgResult::Ok};
    w->mnuFileItem_Click(7);
    EXPECT_EQ(Caption(*w), kCaption + "temp.tlq");
    EXPECT_EQ(EnabledOf(*w), kNew);
}

TEST_F(MainWindowTest, SaveAsRenamesAndHeadsTheRecentFiles)
{
    WriteApplicationFile(Path("demo.tlq"), 2);
    Open(Path("demo.tlq"));
    // The copy goes into a subfolder so that a change of the stored folder can be seen.
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    const std::string copy = Path("other/copy.tlq");
    // The queued answer is what the Save As dialog returns.
    files.answers = {copy};
    w->mnuFileItem_Click(3);
    EXPECT_EQ(files.folders.back(), FromQt(dir.path())) << "the dialog starts in the last folder";
    EXPECT_EQ(Caption(*w), kCaption + "copy.tlq");
    EXPECT_EQ(w->state().FilePath, copy);
    // The stored last folder follows the new file into "other".
    EXPECT_EQ(w->settings().ApplPathName(), Path("other"));
    ASSERT_EQ(w->recentFileItems().size(), 1);
    // Recent entries are captioned "&N path", where N is the position and doubles as the access
    // key.
    EXPECT_EQ(w->recentFileItems()[0]->text(), ToQt("&1 " + copy));
    EXPECT_TRUE(QFile::exists(ToQt(copy)));
}

TEST_F(MainWindowTest, FailedSaveAsKeepsTheFormerName)
{
    WriteApplicationFile(Path("demo.tlq"), 2);
    Open(Path("demo.tlq"));
    // The folder "missing" does not exist, so writing fails and is reported.
    files.answers = {Path("missing/copy.tlq")};
    w->mnuFileItem_Click(3);
    ASSERT_FALSE(messages.shown.empty()) << "the failure is reported";
    EXPECT_EQ(w->state().FilePath, Path("demo.tlq"));
    EXPECT_EQ(Caption(*w), kCaption + "demo.tlq");
    // A failed save is not added to the recent files.
    EXPECT_TRUE(w->recentFileItems().isEmpty());
}

TEST_F(MainWindowTest, RecentFilesRotateInTheMenu)
{
    WriteApplicationFile(Path("demo.tlq"), 1);
    Open(Path("demo.tlq"));
    // Five Save As calls into s1 to s5. Only the four newest are kept, newest first, so s1 drops
    // out.
    for (int i = 1; i <= 5; ++i) {
        files.answers = {Path("s" + std::to_string(i) + ".tlq")};
        w->mnuFileItem_Click(3);
    }
    QStringList captions;
    for (QAction* a : w->recentFileItems())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{ToQt("&1 " + Path("s5.tlq")), ToQt("&2 " + Path("s4.tlq")),
                                     ToQt("&3 " + Path("s3.tlq")), ToQt("&4 " + Path("s2.tlq"))}));
    // The items stand below Exit's separator, in order.
    const QList<QAction*> all = w->mnuFile()->actions();
    // The recent items are the last four actions of the File menu.
    EXPECT_EQ(all.mid(all.size() - 4), w->recentFileItems());
    // A new window reads them back.
    auto again = MakeWindow();
    EXPECT_EQ(again->recentFileItems().size(), 4);
    EXPECT_EQ(again->recentFileItems()[0]->text(), captions[0]);
}

TEST_F(MainWindowTest, RecentFileWithAnAmpersandOpensThatFile)
{
    const std::string path = Path("a&b demo.tlq");
    WriteApplicationFile(Path("demo.tlq"), 2);
    Open(Path("demo.tlq"));
    files.answers = {path};
    w->mnuFileItem_Click(3);
    messages.answers = {MsgResult::No};
    // The application is closed (No to the compile question) so that the recent entry can open it
    // without the "already open" refusal.
    w->mnuFileItem_Click(6);
    ASSERT_EQ(w->recentFileItems().size(), 1);
    // The ampersand is shown, not taken as an access key.
    EXPECT_EQ(w->recentFileItems()[0]->text(), ToQt("&1 " + Path("a&&b demo.tlq")));
    w->recentFileItems()[0]->trigger();
    EXPECT_EQ(w->state().FilePath, path);
    EXPECT_EQ(w->state().FileTitle, "a&b demo.tlq");
    EXPECT_EQ(Caption(*w), kCaption + "a&b demo.tlq");
    EXPECT_EQ(w->lstEdit()->count(), 2);
    EXPECT_EQ(EnabledOf(*w), kEverything);
}

TEST_F(MainWindowTest, FileNamesBeyondLatin1OpenFromTheRecentFiles)
{
    // The name holds characters outside Latin-1, including the euro sign.
    const QString name = QStringLiteral("\u0141\u00f3d\u017a \u20ac.tlq");
    // PathFromQt turns the Qt path into the std::string form used by the state, so that both
    // encodings can be compared.
    const std::string path = PathFromQt(dir.filePath(name));
    WriteApplicationFile(Path("demo.tlq"), 2);
    Open(Path("demo.tlq"));
    files.answers = {path};
    w->mnuFileItem_Click(3);
    ASSERT_TRUE(QFile::exists(dir.filePath(name)));
    // The caption must show the name undamaged, compared here as QString.
    EXPECT_TRUE(w->windowTitle().endsWith(name));
    messages.answers = {MsgResult::No};
    w->mnuFileItem_Click(6);
    ASSERT_EQ(w->recentFileItems().size(), 1);
    EXPECT_TRUE(w->recentFileItems()[0]->text().endsWith(name));
    w->recentFileItems()[0]->trigger();
    EXPECT_EQ(w->lstEdit()->count(), 2);
    EXPECT_EQ(w->state().FilePath, path);
}

TEST_F(MainWindowTest, SavePartWritesFromTheFirstToTheLastSelectedLine)
{
    WriteApplicationFile(Path("demo.tlq"), 9);
    Open(Path("demo.tlq"));
    // Rows 2, 5 and 7 are selected. Save Part writes the span from the first to the last selected
    // row, 7 − 2 + 1 = 6 lines, including the unselected rows between.
    SelectRows({2, 5, 7});
    files.answers = {Path("part.tlq")};
    w->mnuFileItem_Click(4);
    // Afterwards only row 2, the first of the span, stays selected.
    EXPECT_EQ(w->lstEdit()->selectedItems().size(), 1);
    EXPECT_TRUE(w->lstEdit()->item(2)->isSelected());
    // The open application keeps its own file and caption. Only the part file joins the recent
    // files.
    EXPECT_EQ(w->state().FilePath, Path("demo.tlq"));
    EXPECT_EQ(Caption(*w), kCaption + "demo.tlq");
    ASSERT_EQ(w->recentFileItems().size(), 1);
    // data() holds the bare path, while text() holds the "&1 " caption.
    EXPECT_EQ(w->recentFileItems()[0]->data().toString(), ToQt(Path("part.tlq")));

    messages.answers = {MsgResult::No};
    w->mnuFileItem_Click(6);
    w->recentFileItems()[0]->trigger();
    // Reopening the part file shows the six lines that were written.
    EXPECT_EQ(w->lstEdit()->count(), 6);
}

TEST_F(MainWindowTest, SavePartWithoutASelectedLineDoesNothing)
{
    WriteApplicationFile(Path("demo.tlq"), 3);
    Open(Path("demo.tlq"));
    w->lstEdit()->clearSelection();
    files.answers = {Path("part.tlq")};
    w->mnuFileItem_Click(4);
    // The queued answer is still unused, so no file dialog was shown.
    EXPECT_EQ(files.answers.size(), 1u) << "no dialog was shown";
    EXPECT_FALSE(QFile::exists(ToQt(Path("part.tlq"))));
}

TEST_F(MainWindowTest, InsertMergesAFileBeforeTheCurrentLine)
{
    WriteApplicationFile(Path("demo.tlq"), 3);
    WriteApplicationFile(Path("more.tlq"), 2);
    Open(Path("demo.tlq"));
    // Row 1 is current, so the two lines of more.tlq go in before it: 3 + 2 = 5 lines.
    w->lstEdit()->setCurrentRow(1);
    files.answers = {Path("more.tlq")};
    w->mnuFileItem_Click(5);
    EXPECT_EQ(w->lstEdit()->count(), 5);
    // Inserting a file merges its lines only. The open application's path stays the same.
    EXPECT_EQ(w->state().FilePath, Path("demo.tlq"));
    EXPECT_EQ(EnabledOf(*w), kEverything);
}

TEST_F(MainWindowTest, SpeechFormatChoiceIsCheckedAndStored)
{
    // Speech item 6 gives format 8, just as the start state pairs item 4 with format 6.
    w->mnuSpeechItem_Click(6);
    EXPECT_EQ(w->state().SpeechFormat, 8);
    EXPECT_TRUE(w->mnuSpeechItem(6)->isChecked());
    EXPECT_FALSE(w->mnuSpeechItem(4)->isChecked());
    // The format is stored as the string "8" under Settings/SpeechAudioFormat, and a new window
    // checks the matching item from it.
    EXPECT_EQ(QSettings(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")).value(QStringLiteral("Settings/SpeechAudioFormat")).toString(), "8");
    auto again = MakeWindow();
    EXPECT_TRUE(again->mnuSpeechItem(6)->isChecked());
    // The Speech Formats submenu has seven items, 0 to 6. Index 7 raises a program error that
    // names the handler and the window.
    EXPECT_EQ(ProgramErrorOf([&] { w->mnuSpeechItem_Click(7); }),
              "Illegal speech format index mnuSpeechItem_Click(7) in frmEdit.");
}

// The item names stand for the indexes the handlers and the menu arrays use.
TEST_F(MainWindowTest, NamedItemsAreTheIndexedItems)
{
    // Pairs each named item with its index and caption, so that a wrong enum value or a reordered
    // menu fails on a named item.
    struct Item {
        QAction* named;
        QAction* indexed;
        const char* caption;
    };
    const Item items[] = {
        {w->mnuFileItem(FileItem::New), w->mnuFileItem(0), "&New"},
        {w->mnuFileItem(FileItem::Open), w->mnuFileItem(1), "&Open..."},
        {w->mnuFileItem(FileItem::Save), w->mnuFileItem(2), "&Save"},
        {w->mnuFileItem(FileItem::SaveAs), w->mnuFileItem(3), "Save &As..."},
        {w->mnuFileItem(FileItem::SavePartAs), w->mnuFileItem(4), "Save &Part As..."},
        {w->mnuFileItem(FileItem::Insert), w->mnuFileItem(5), "&Insert..."},
        {w->mnuFileItem(FileItem::Close), w->mnuFileItem(6), "&Close"},
        {w->mnuFileItem(FileItem::Delete), w->mnuFileItem(7), "&Delete"},
        {w->mnuFileItem(FileItem::Separator), w->mnuFileItem(8), ""},
        {w->mnuFileItem(FileItem::Exit), w->mnuFileItem(9), "E&xit"},
        {w->mnuEditItem(EditItem::Add), w->mnuEditItem(0), "&Add"},
        {w->mnuEditItem(EditItem::Insert), w->mnuEditItem(1), "&Insert"},
        {w->mnuEditItem(EditItem::Modify), w->mnuEditItem(2), "&Modify"},
        {w->mnuEditItem(EditItem::Delete), w->mnuEditItem(3), "&Delete"},
        {w->mnuEditItem(EditItem::Clear), w->mnuEditItem(4), "&Clear"},
        {w->mnuDefineItem(DefineItem::Variables), w->mnuDefineItem(0), "&Variables"},
        {w->mnuDefineItem(DefineItem::ExportPaths), w->mnuDefineItem(1), "E&xport Paths"},
        {w->mnuDefineItem(DefineItem::MessagePaths), w->mnuDefineItem(2), "M&essage Paths"},
        {w->mnuDefineItem(DefineItem::NumberPaths), w->mnuDefineItem(3), "&Number Paths"},
        {w->mnuDefineItem(DefineItem::VoicePaths), w->mnuDefineItem(4), "V&oice Paths"},
        {w->mnuDefineItem(DefineItem::GeneralPaths), w->mnuDefineItem(5), "&General Paths"},
        {w->mnuDefineItem(DefineItem::Tables), w->mnuDefineItem(6), "Database &Tables"},
        {w->mnuDefineItem(DefineItem::SpeechFormats), w->mnuDefineItem(7), "&Speech Formats"},
        {w->mnuGotoItem(GotoItem::LineNumber), w->mnuGotoItem(0), "Line &Number"},
        {w->mnuGotoItem(GotoItem::Label), w->mnuGotoItem(1), "&Label"},
        {w->mnuGotoItem(GotoItem::Function), w->mnuGotoItem(2), "&Function"},
        {w->mnuGotoItem(GotoItem::NextFunction), w->mnuGotoItem(3), "Next Function"},
        {w->mnuGotoItem(GotoItem::VariableParameter), w->mnuGotoItem(4), "&Variable Parameter"},
        {w->mnuGotoItem(GotoItem::NextVariableParameter), w->mnuGotoItem(5), "Next Variable Parameter"},
        {w->mnuGotoItem(GotoItem::LabelParameter), w->mnuGotoItem(6), "L&abel Parameter"},
        {w->mnuGotoItem(GotoItem::NextLabelParameter), w->mnuGotoItem(7), "Next Label Parameter"},
        {w->mnuGotoItem(GotoItem::PathParameter), w->mnuGotoItem(8), "&Path Parameter"},
        {w->mnuGotoItem(GotoItem::NextPathParameter), w->mnuGotoItem(9), "Next Path Parameter"},
        {w->mnuHelpItem(HelpItem::Content), w->mnuHelpItem(0), "&Content"},
        {w->mnuHelpItem(HelpItem::Index), w->mnuHelpItem(1), "&Index"},
        {w->mnuHelpItem(HelpItem::Search), w->mnuHelpItem(2), "&Search"},
        {w->mnuHelpItem(HelpItem::Separator), w->mnuHelpItem(3), ""},
        {w->mnuHelpItem(HelpItem::About), w->mnuHelpItem(4), "&About"},
    };
    // ASSERT on null stops before comparing captions of a missing item.
    for (const Item& item : items) {
        ASSERT_NE(item.indexed, nullptr) << item.caption;
        EXPECT_EQ(item.named, item.indexed) << item.caption;
        EXPECT_EQ(FromQt(item.indexed->text()), item.caption);
    }
    // The list key handler takes these raw key codes.
    EXPECT_EQ(ListKey::Insert, 45);
    EXPECT_EQ(ListKey::Delete, 46);
    EXPECT_EQ(ListKey::Return, 13);
}

TEST_F(MainWindowTest, HelpContextsOfTheMenus)
{
    EXPECT_EQ(HelpContextOf(w->mnuFile()), 20);
    EXPECT_EQ(HelpContextOf(w->mnuEditItem(2)), 30);
    EXPECT_EQ(HelpContextOf(w->mnuSpeechItem(3)), 40);
    // General Paths has help number 0 although its Define siblings have 40.
    EXPECT_EQ(HelpContextOf(w->mnuDefineItem(5)), 0) << "General Paths has no number";
    EXPECT_EQ(HelpContextOf(w->mnuGotoItem(1)), 50);
    EXPECT_EQ(HelpContextOf(w->mnuGotoItem(3)), 0);
    EXPECT_EQ(HelpContextOf(w->mnuListen()), 80);
    // The line list itself carries help number 0.
    EXPECT_EQ(HelpContextOf(w->lstEdit()), 0);
}

// ---- Placement ----

QSize ScreenTwips() { return QGuiApplication::primaryScreen()->geometry().size() * kTwipsPerPixel; }

// Writes the placement through a separate EditorSettings object, so that the next MakeWindow reads
// it as a stored placement.
void StorePlacement(const WindowPlacement& p)
{
    EditorSettings().SaveWindowSettings(p);
}

TEST_F(MainWindowTest, FirstStartUsesTheDefaultPlacementAndStoresItAtClose)
{
    w->show();
    EXPECT_FALSE(w->isMaximized());
    // No placement is stored on first start, so the window uses DefaultPlacement for the primary
    // screen.
    const WindowPlacement expected = DefaultPlacement(ScreenTwips());
    const WindowPlacement now = w->CurrentPlacement();
    // Window managers may shift a window by a pixel, so this allows one pixel's worth of twips.
    EXPECT_NEAR(now.Left, expected.Left, kTwipsPerPixel);
    EXPECT_NEAR(now.Width, expected.Width, kTwipsPerPixel);
    w->close();
    // Closing stores the placement exactly as CurrentPlacement gave it.
    EXPECT_EQ(EditorSettings().LoadWindowSettings(ScreenTwips()), now);
}

// What is stored is what is given back: the position of the window's frame and the size
// inside it. Storing the outer size and restoring it as the inner one made the window
// grow by its frame at every start.
TEST_F(MainWindowTest, WindowComesBackWhereItWasClosedAfterEveryStart)
{
    // Placement fields in order: state 0 (normal), Top 90 px, Left 70 px, Width 500 px and Height
    // 380 px, all in twips. pos() therefore gives x 70 and y 90.
    const WindowPlacement closedAt{0, 90 * kTwipsPerPixel, 70 * kTwipsPerPixel, 500 * kTwipsPerPixel,
                                   380 * kTwipsPerPixel};
    StorePlacement(closedAt);
    // Three starts in a row. A stored value that drifted would show from the second start on.
    for (int start = 1; start <= 3; ++start) {
        w = MakeWindow();
        w->show();
        EXPECT_EQ(w->pos(), QPoint(70, 90)) << start;
        EXPECT_EQ(w->size(), QSize(500, 380)) << start;
        w->close();
        // Each close must store the same values it was opened with.
        EXPECT_EQ(EditorSettings().LoadWindowSettings(ScreenTwips()), closedAt) << start;
    }
}

TEST_F(MainWindowTest, ScreenCoveringPlacementStartsMaximisedAndRestoresToTheDefault)
{
    const QSize screen = ScreenTwips();
    // Top and Left are both −60 twips and the size is 120 twips bigger than the screen in each
    // direction, which is read as a maximised window even though the state field is 0.
    StorePlacement({0, -60, -60, screen.width() + 120, screen.height() + 120});
    w = MakeWindow();
    // The window is maximised when it is built, before show.
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    w->show();
    // Restoring goes to the default placement, not to the screen-covering one that was stored.
    w->showNormal();
    const WindowPlacement restored = w->CurrentPlacement();
    const WindowPlacement expected = DefaultPlacement(screen);
    EXPECT_NEAR(restored.Left, expected.Left, kTwipsPerPixel);
    EXPECT_NEAR(restored.Top, expected.Top, kTwipsPerPixel);

    // A second maximise and restore keeps the user's placement.
    w->move(40, 30);
    const WindowPlacement moved = w->CurrentPlacement();
    w->showMaximized();
    w->showNormal();
    EXPECT_EQ(w->CurrentPlacement().Left, moved.Left);
}

TEST_F(MainWindowTest, PlacementWithLeftOtherThanTopOpensNormal)
{
    const QSize screen = ScreenTwips();
    // State 2 and a full-screen size, but with Top 15 and Left 0 unequal, the window does not
    // start maximised.
    StorePlacement({2, 15, 0, screen.width(), screen.height()});
    w = MakeWindow();
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, PlacementOffTheScreenFallsBackToTheDefault)
{
    const QSize screen = ScreenTwips();
    // Left lies 3000 twips past the right edge of the screen, so the window would not be visible
    // and the default Left is used.
    StorePlacement({0, 300, screen.width() + 3000, 6000, 4000});
    w = MakeWindow();
    w->show();
    EXPECT_NEAR(w->CurrentPlacement().Left, DefaultPlacement(screen).Left, kTwipsPerPixel);
}

TEST_F(MainWindowTest, WindowClosedMaximisedIsRecognisedAtTheNextStart)
{
    w->show();
    w->showMaximized();
    w->close();
    const WindowPlacement stored = EditorSettings().LoadWindowSettings(ScreenTwips());
    // State 2 is the stored value for a maximised window, and LooksMaximised also accepts the
    // stored geometry.
    EXPECT_EQ(stored.State, 2);
    EXPECT_TRUE(LooksMaximised(stored, ScreenTwips().width()));
}

TEST_F(MainWindowTest, WindowClosedMinimisedStoresItsNormalPlacement)
{
    w->show();
    w->move(50, 40);
    // The normal placement is taken before minimising. The stored values must match it and not the
    // minimised geometry.
    const WindowPlacement normal = w->CurrentPlacement();
    w->showMinimized();
    w->close();
    WindowPlacement stored = EditorSettings().LoadWindowSettings(ScreenTwips());
    EXPECT_EQ(stored.Left, normal.Left);
    EXPECT_EQ(stored.Top, normal.Top);
    EXPECT_EQ(stored.Width, normal.Width);
}

// A file keeps each line's list text blank-filled to its full width; those blanks are
// nothing to scroll to, whether a line was read from a file or made in a dialog.
TEST_F(MainWindowTest, BlanksBehindTheParametersGiveTheListNothingToScrollTo)
{
    WriteApplicationFile(Path("a.tlq"), 3);
    // A fixed window width makes the scroll check independent of the screen.
    w->resize(700, 500);
    w->show();
    Open(Path("a.tlq"));
    ASSERT_EQ(w->lstEdit()->count(), 3);
    // The file pads each list text with blanks to over 170 characters.
    ASSERT_GT(w->lstEdit()->item(0)->text().size(), 170);
    // Events are processed so that the list lays out its items before the scroll range is read.
    QApplication::processEvents();
    // A maximum of 0 means there is no horizontal scrolling, because the trailing blanks are not
    // measured.
    EXPECT_EQ(w->lstEdit()->horizontalScrollBar()->maximum(), 0);
    // A parameter text wider than the window can still be scrolled to.
    QListWidget* list = w->lstEdit();
    // A parameter of 200 "W" characters is real text, wider than the viewport.
    list->item(0)->setText(QStringLiteral("0000\t\tRemark           \t") + QString(200, QChar('W')));
    QStyleOptionViewItem option;
    option.font = list->font();
    const QModelIndex first = list->model()->index(0, 0);
    // The delegate's size hint is the width the list scrolls over. For real text it must exceed
    // the viewport, so such text can still be reached.
    EXPECT_GT(list->itemDelegate()->sizeHint(option, first).width(), list->viewport()->width());
}

} // namespace
} // namespace tolmar::test
