// The help viewer's topics and F1, and the About box.
#include "app/about.h"
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/dialogtable.h"
#include "app/helpviewer.h"
#include "ui_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDialog>
#include <QEventLoop>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <set>

namespace tolmar::test {
namespace {

// Every help-context number the program's windows and menus carry.
constexpr int kHelpContexts[] = {10,  20,  30,  40,  50,  60,  70,  75,  80,  90,  110, 210, 220, 230, 235,
                                 237, 240, 250, 260, 265, 280, 295, 300, 305, 310, 330, 340, 350, 365, 373,
                                 377, 395, 420, 430, 440, 450, 455, 460, 465, 470, 480, 492, 495, 520, 530,
                                 540, 550};

TEST(HelpTest, EveryHelpContextHasItsOwnTopic)
{
    HelpViewer viewer(HelpCollectionFile());
    std::set<QString> pages;
    for (int context : kHelpContexts) {
        const QUrl page = viewer.TopicPage(context);
        ASSERT_FALSE(page.isEmpty()) << context;
        pages.insert(page.toString());
    }
    EXPECT_EQ(pages.size(), std::size(kHelpContexts));
    EXPECT_FALSE(viewer.TopicPage(0).isEmpty());
    EXPECT_TRUE(viewer.TopicPage(12345).isEmpty());
}

TEST(HelpTest, EveryCommandDialogHasItsTopic)
{
    HelpViewer viewer(HelpCollectionFile());
    for (const int funcNo : DialogFunctions()) {
        const int context = FindDialog(funcNo)->form.helpContext;
        EXPECT_FALSE(viewer.TopicPage(context).isEmpty()) << "function " << funcNo << ", help " << context;
    }
}

TEST(HelpTest, ShowTopicOpensThePageOfTheNumber)
{
    HelpViewer viewer(HelpCollectionFile());
    viewer.ShowTopic(310);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_TRUE(viewer.CurrentPage().toString().endsWith(QStringLiteral("dlg-get-keys.html")));
    viewer.ShowTopic(999);
    EXPECT_EQ(viewer.CurrentPage(), viewer.TopicPage(0));
}

TEST(HelpTest, OpensBesideItsWindowAndWhollyOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* where;
        QRect beside;
        QSize size;
        QRect expected;
    };
    const Case cases[] = {
        {"right", {100, 100, 400, 300}, {300, 200}, {500, 100, 300, 200}},
        {"left", {800, 100, 400, 300}, {300, 200}, {500, 100, 300, 200}},
        {"below", {100, 100, 1000, 500}, {300, 200}, {100, 600, 300, 200}},
        {"above", {100, 700, 1080, 300}, {300, 200}, {100, 500, 300, 200}},
        {"narrower on the left", {300, 0, 700, 1024}, {600, 400}, {0, 0, 300, 400}},
        {"over a window that fills the screen", {0, 0, 1280, 1024}, {820, 560}, {460, 0, 820, 560}},
        {"not below the screen's bottom", {100, 900, 400, 100}, {300, 200}, {500, 824, 300, 200}},
        {"no larger than the screen", {0, 0, 10, 10}, {1500, 1200}, {10, 0, 1270, 1024}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(c.beside, c.size, screen), c.expected) << c.where;
    // A second screen to the right of the first.
    EXPECT_EQ(PlaceBeside({1400, 50, 600, 400}, {500, 400}, {1280, 0, 1920, 1080}), QRect(2000, 50, 500, 400));
}

// Waits until the viewer's contents are read, at most 30 s.
void WaitForContents(HelpViewer& viewer)
{
    QHelpContentModel* model = viewer.engine().contentModel();
    EXPECT_TRUE(QTest::qWaitFor([model] { return model->rowCount() > 0 && !model->isCreatingContents(); }, 30000));
    QApplication::processEvents();
}

QUrl CurrentContentsEntry(HelpViewer& viewer)
{
    const QModelIndex current = viewer.engine().contentWidget()->currentIndex();
    const QHelpContentItem* item = viewer.engine().contentModel()->contentItemAt(current);
    return item ? item->url() : QUrl();
}

TEST(HelpTest, ContentsFollowThePageShownAndOneClickOpensAnEntry)
{
    HelpViewer viewer(HelpCollectionFile());
    viewer.ShowTopic(310);
    WaitForContents(viewer);
    EXPECT_EQ(CurrentContentsEntry(viewer), viewer.TopicPage(310));
    viewer.ShowTopic(20);
    EXPECT_EQ(CurrentContentsEntry(viewer), viewer.TopicPage(20));

    QHelpContentWidget* contents = viewer.engine().contentWidget();
    const QModelIndex entry = contents->indexOf(viewer.TopicPage(440));
    ASSERT_TRUE(entry.isValid());
    contents->scrollTo(entry);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualRect(entry).center());
    EXPECT_EQ(viewer.CurrentPage(), viewer.TopicPage(440));
    EXPECT_EQ(CurrentContentsEntry(viewer), viewer.TopicPage(440));

    // Contents is the start page, whatever was read last.
    viewer.ShowContents();
    EXPECT_EQ(viewer.CurrentPage(), viewer.TopicPage(0));
}

TEST(HelpTest, EscapeAndTheCloseKeyCloseTheViewer)
{
    HelpViewer viewer(HelpCollectionFile());
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    ASSERT_FALSE(closeKeys.isEmpty());
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), closeKeys.first()}) {
        viewer.ShowContents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
        QTest::keySequence(viewer.windowHandle(), key);
        EXPECT_FALSE(viewer.isVisible()) << key.toString().toStdString();
    }
}

// Each help command puts the keys on its page: a keyboard user types the search text
// at once, or walks the index or the contents with the arrow keys.
TEST(HelpTest, EachHelpCommandGivesTheKeysToItsPage)
{
    HelpViewer viewer(HelpCollectionFile());
    viewer.ShowSearch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    // (Typed, not searched: a search started while the index is still being built is not
    // what this test is about.)
    auto* text = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(viewer.engine().searchEngine()->queryWidget()->isAncestorOf(text));
    QTest::keyClicks(text, QStringLiteral("goto"));
    EXPECT_EQ(text->text(), QStringLiteral("goto"));

    viewer.ShowIndex();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(viewer.engine().indexWidget()));
    viewer.ShowContents();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(viewer.engine().contentWidget()));
    viewer.ShowTopic(20);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(viewer.engine().contentWidget()));
}

// F1 in a command dialog opens the help beside it; the dialog still takes the user's
// keys and clicks, and the help closes with Escape.
TEST_F(MainWindowTest, HelpFromACommandDialogLeavesTheDialogUsable)
{
    w->show();
    LineEditContext context{w->state(), messages, -1};
    const DialogInstance remark = MakeDialog(13, context, w.get());
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), remark.view.get());
        QWindow* dialog = remark.view->windowHandle();
        // As a user sees it: on the screen, in its frame where a window manager draws one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        remark.view->labelBox()->setFocus();
        QTest::keyClick(dialog, Qt::Key_F1);
        HelpViewer& help = w->helpViewer();
        ASSERT_TRUE(help.isVisible());
        EXPECT_EQ(help.CurrentPage(), help.TopicPage(440));
        // Where a window manager draws the frame, once it has drawn it; without one the
        // frame never changes and the wait simply ends.
        static_cast<void>(QTest::qWaitFor([&help] { return help.frameGeometry() != help.geometry(); }, 2000));
        EXPECT_TRUE(remark.view->screen()->availableGeometry().contains(help.frameGeometry()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));

        // While the help is open the dialog takes keys.
        QTest::keyClick(dialog, 'a');
        EXPECT_EQ(remark.view->labelBox()->text(), QStringLiteral("a"));

        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
        EXPECT_TRUE(remark.view->isVisible());
        checked = true;
        remark.view->reject();
    });
    remark.view->Run();
    EXPECT_TRUE(checked);
}

// A dialog opened while the help is open does not block the help.
TEST_F(MainWindowTest, HelpOpenBeforeADialogStillTakesKeys)
{
    w->show();
    HelpViewer& help = w->helpViewer();
    w->mnuHelpItem_Click(0);
    ASSERT_TRUE(help.isVisible());
    QDialog dialog(w.get());
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
        EXPECT_TRUE(dialog.isVisible());
        checked = true;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(checked);
}

TEST_F(MainWindowTest, HelpContentsShowsTheStartPage)
{
    w->show();
    w->helpViewer().ShowTopic(310);
    w->mnuHelpItem_Click(0);
    EXPECT_TRUE(w->helpViewer().isVisible());
    EXPECT_EQ(w->helpViewer().CurrentPage(), w->helpViewer().TopicPage(0));
}

// Waits for signal of sender, at most 30 s.
template <class Sender, class Signal>
void WaitFor(const Sender* sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
}

// A help collection of the test's own. The search index is kept beside its collection;
// the test processes running at the same time all open the one beside the program, and
// one of them rebuilding it could leave another's search an empty index.
struct OwnCollection {
    OwnCollection()
    {
        const QDir program(QCoreApplication::applicationDirPath());
        for (const QString& name : {QStringLiteral("Tolmar.qhc"), QStringLiteral("Tolmar.qch")})
            copied = copied && QFile::copy(program.filePath(name), dir.filePath(name));
    }
    QString File() const { return dir.filePath(QStringLiteral("Tolmar.qhc")); }
    QTemporaryDir dir;
    bool copied = dir.isValid();
};

// Asks for a search as a user does: the word typed and Enter pressed in the search box.
void TypeSearch(QHelpSearchEngine* search, const QString& word)
{
    search->queryWidget()->setSearchInput(word);
    emit search->queryWidget()->search();
}

// Typed once the index is up to date, and typed at once, while the viewer still writes
// the index (such a search found nothing; it now waits for the index).
TEST(HelpTest, FullTextSearchFindsThePagesOfAWord)
{
    for (const bool indexReady : {true, false}) {
        SCOPED_TRACE(indexReady ? "index ready" : "index being written");
        OwnCollection own;
        ASSERT_TRUE(own.copied);
        HelpViewer viewer(own.File());
        QHelpSearchEngine* search = viewer.engine().searchEngine();
        // The viewer has the index brought up to date as it opens; it reports the end.
        if (indexReady)
            WaitFor(search, &QHelpSearchEngine::indexingFinished);
        // A word of one page only ("termination" now finds Wait for Key's "Terminate" too).
        TypeSearch(search, QStringLiteral("largest"));
        WaitFor(search, &QHelpSearchEngine::searchingFinished);
        ASSERT_EQ(search->searchResultCount(), 1);
        EXPECT_TRUE(search->searchResults(0, 1).first().url().toString().endsWith(QStringLiteral("dlg-get-keys.html")));
    }
}

// The viewer closed with the program while a search runs: the search's thread, destroyed
// before it had started, ended the program with an abort.
TEST(HelpTest, TheViewerGoesWhileASearchRuns)
{
    OwnCollection own;
    ASSERT_TRUE(own.copied);
    for (int round = 0; round < 10; ++round) {
        auto viewer = std::make_unique<HelpViewer>(own.File());
        QHelpSearchEngine* search = viewer->engine().searchEngine();
        WaitFor(search, &QHelpSearchEngine::indexingFinished);
        TypeSearch(search, QStringLiteral("largest"));
        viewer.reset();
    }
}

TEST(HelpTest, F1AsksForTheFocusedWindowsNumber)
{
    int asked = -1;
    QObject owner;
    InstallHelpKey(&owner, [&asked](int context) { asked = context; });
    QWidget dialog;
    SetHelpContext(&dialog, 310);
    auto* box = new QLabel(&dialog);
    box->setFocusPolicy(Qt::StrongFocus);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(box, &f1);
    EXPECT_EQ(asked, 310);

    // In an open menu the highlighted item's number counts.
    QMenu menu;
    SetHelpContext(&menu, 40);
    QAction* item = menu.addAction(QStringLiteral("&Variables"));
    QAction* unnumbered = menu.addAction(QStringLiteral("&General Paths"));
    SetHelpContext(unnumbered, 0);
    menu.setActiveAction(item);
    QApplication::sendEvent(&menu, &f1);
    EXPECT_EQ(asked, 40);
    menu.setActiveAction(unnumbered);
    QApplication::sendEvent(&menu, &f1);
    EXPECT_EQ(asked, 0);
}

TEST_F(MainWindowTest, HelpAboutShowsTheBoxCaptionedWithTheProgramsName)
{
    QString caption;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        box->close();
    });
    w->mnuHelpItem_Click(4);
    EXPECT_EQ(caption, QStringLiteral("About Tolmar"));
}

TEST(AboutTest, SystemSummaryLines)
{
    SystemFacts f;
    f.versionKnown = true;
    f.osName = QStringLiteral("Windows NT");
    f.major = 5;
    f.minor = 1;
    f.build = 2600;
    f.totalPhysical = 1048576ull * 1024;
    f.availablePhysical = 2047;
    f.totalVirtual = 0;
    f.availableVirtual = 1000;
    const std::string text = SystemSummary(f, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(text, "Operating System: Windows NT v5.1 (Build 2600)\r\r"
                    "CPU: (unknown)\r\r"
                    "Total Physical Memory: 1,048,576K\r"
                    "Available Physical Memory: 1K\r\r"
                    "Total Virtual Memory: K\r"
                    "Available Virtual Memory: K\r");
    f.versionKnown = false;
    EXPECT_EQ(SystemSummary(f, QLocale::c()), "Error Getting Operating System and Version Information\r");
}

TEST(AboutTest, ThisMachineIsDescribed)
{
    const SystemFacts f = ReadSystemFacts();
    EXPECT_TRUE(f.versionKnown);
    EXPECT_GT(f.totalPhysical, 0u);
    EXPECT_GE(f.totalPhysical, f.availablePhysical);
}

void Type(QWidget* target, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

TEST(AboutTest, HiddenKeyTogglesTheHiddenFunctionsAndEnterCloses)
{
    auto state = std::make_unique<EditorState>();
    frmAbout about(*state);
    EXPECT_EQ(about.windowTitle(), "About Tolmar");
    EXPECT_TRUE(about.lblNameVersion()->text().startsWith(QStringLiteral("Tolmar V3.10.00\nTLQ File Format V3.10")));
    EXPECT_EQ(about.cmdExit()->text(), "E&xit");
    about.show();

    const QString key = QString(QLatin1Char(kHiddenFunctionsKey));
    Type(about.cmdExit(), Qt::Key_NumberSign, key);
    EXPECT_TRUE(state->HiddenFuncsFlag);
    EXPECT_TRUE(about.isVisible()) << "the key does not close the box";
    Type(about.cmdExit(), Qt::Key_NumberSign, key);
    EXPECT_FALSE(state->HiddenFuncsFlag);
    Type(about.cmdExit(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(state->HiddenFuncsFlag);

    Type(about.cmdExit(), Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
} // namespace tolmar::test
