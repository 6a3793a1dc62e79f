// Where the application files and the folder lists start before the user has chosen a
// folder: the user's documents folder, or the home folder where there is none, never
// the program's own folder; a folder the user chose is kept.
#include "app/define/definedialogs.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/filelistsview.h"
#include "app/soundtools/listenwindow.h"
#include "ui_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace tolmar::test {
namespace {

// A private home folder for each test.
class StartFolderTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        QDir::setCurrent(savedCurrent);
    }
    std::string Home(const char* relative = "") const
    {
        return PathFromQt(QDir::cleanPath(home.filePath(QString::fromLatin1(relative))));
    }

    const QByteArray savedHome = qgetenv("HOME");
    const QString savedCurrent = QDir::currentPath();
    QTemporaryDir home;
};

// The folder a folder list shows: its current entry's full path.
std::string ShownFolder(const QListWidget* list)
{
    return list->currentItem() ? PathFromQt(list->currentItem()->data(Qt::UserRole).toString()) : std::string();
}

// Runs `open`, which shows a modal window of type W; `look` reads it, then it is closed.
template <class W>
void LookAt(const std::function<void()>& open, const std::function<void(W&)>& look)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* window = dynamic_cast<W*>(modal);
        ASSERT_NE(window, nullptr);
        look(*window);
        seen = true;
        modal->reject();
    });
    open();
    EXPECT_TRUE(seen);
}

TEST_F(StartFolderTest, ApplicationFilesStartInTheDocumentsFolderElseTheHomeFolder)
{
    EXPECT_EQ(w->settings().ApplPathName(), Home());

    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    w = MakeWindow();
    EXPECT_EQ(w->settings().ApplPathName(), Home("Documents"));
    w->mnuFileItem_Click(0);
    EXPECT_EQ(w->state().FilePath, Home("Documents/temp.tlq"));
    w->mnuFileItem_Click(1);
    EXPECT_EQ(files.folders, std::vector<std::string>{Home("Documents")});
    // The default is not stored: a later start looks again.
    EXPECT_FALSE(QSettings(QStringLiteral("Tolmar"), QStringLiteral("Tolmar")).contains(QStringLiteral("Settings/ApplPathName")));

    // A folder the user chose is kept.
    WriteApplicationFile(Path("demo.tlq"), 1);
    w->InitEditor();
    Open(Path("demo.tlq"));
    w = MakeWindow();
    EXPECT_EQ(w->settings().ApplPathName(), FromQt(dir.path()));
}

TEST_F(StartFolderTest, FolderListsStartInTheApplicationFolder)
{
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    w = MakeWindow();
    w->mnuFileItem_Click(0);
    const auto checkAll = [this](const std::string& folder) {
        LookAt<DefinePathsView>([this] { w->mnuDefineItem_Click(1); },
                                [&](DefinePathsView& v) { EXPECT_EQ(ShownFolder(v.dirPath), folder); });
        LookAt<ListenView>([this] { w->mnuListen_Click(); },
                           [&](ListenView& v) { EXPECT_EQ(ShownFolder(v.lists->dir), folder); });
        LookAt<ConvertView>([this] { w->mnuConvert_Click(); }, [&](ConvertView& v) {
            EXPECT_EQ(ShownFolder(v.source->dir), folder);
            EXPECT_EQ(ShownFolder(v.target->dir), folder);
        });
    };
    {
        SCOPED_TRACE("first start");
        checkAll(Home("Documents"));
    }
    // The lists follow the folder of the application files once the user has chosen one.
    ClearSettings();
    WriteApplicationFile(Path("demo.tlq"), 1);
    w->InitEditor();
    Open(Path("demo.tlq"));
    SCOPED_TRACE("after Open");
    checkAll(FromQt(dir.path()));
}

} // namespace
} // namespace tolmar::test
