// The help viewer's topics and F1, and the About box.
#include "app/about.h"
#include "app/dialogs/dialogtable.h"
#include "app/helpviewer.h"
#include "ui_support.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QPushButton>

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

TEST(HelpTest, OverAModalDialogTheViewerTakesInput)
{
    HelpViewer viewer(HelpCollectionFile());
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    viewer.ShowTopic(310);
    EXPECT_EQ(viewer.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(viewer.isVisible());
    dialog.hide();
    viewer.ShowTopic(20);
    EXPECT_EQ(viewer.windowModality(), Qt::NonModal);
    EXPECT_TRUE(viewer.isVisible());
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

TEST(HelpTest, FullTextSearchFindsThePagesOfAWord)
{
    HelpViewer viewer(HelpCollectionFile());
    // The viewer has the index brought up to date as it opens; it reports the end.
    QHelpSearchEngine* search = viewer.engine().searchEngine();
    WaitFor(search, &QHelpSearchEngine::indexingFinished);
    // A word of one page only ("termination" now finds Wait for Key's "Terminate" too).
    search->search(QStringLiteral("largest"));
    WaitFor(search, &QHelpSearchEngine::searchingFinished);
    ASSERT_EQ(search->searchResultCount(), 1);
    EXPECT_TRUE(search->searchResults(0, 1).first().url().toString().endsWith(QStringLiteral("dlg-get-keys.html")));
}

TEST(HelpTest, F1AsksForTheFocusedWindowsNumber)
{
    static int asked = -1;
    InstallHelpKey([](int context) { asked = context; });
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
    EXPECT_EQ(about.windowTitle(), "About Dazed/Uvavudoz Udovar");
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
