// Keys in the lists of the Convert and Listen windows: Enter opens the chosen folder and
// nothing else, and does nothing in a file list, so it never presses a button of the
// window; letters find a folder by its name.
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/filelistsview.h"
#include "app/soundtools/listenwindow.h"
#include "app/soundtools/recorder.h"
#include "tool_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace tolmar {
namespace {

struct WindowKeysTest : test::SoundToolTest {
    std::unique_ptr<Application> app = std::make_unique<Application>();
    std::unique_ptr<ConvertModel> convert;
    std::unique_ptr<ConvertView> convertView;
    std::unique_ptr<ListenModel> listen;
    std::unique_ptr<ListenView> listenView;

    // The Convert window with the source wave a.wav chosen (beside the folder "sub") and
    // the empty target folder.
    void OpenConvertWithAWave()
    {
        Folder("src/sub");
        WriteTone(src + "/a.wav", 400);
        SetSetting("SourceConvertFileName", src + "/a.wav");
        SetSetting("TargetConvertFileName", dst + "/");
        convert = std::make_unique<ConvertModel>(*app, 7, ui, start, data);
        convert->Form_Load();
        convertView = std::make_unique<ConvertView>(*convert);
        convertView->show();
    }

    // The Listen window on the data folder, which holds the folder "sub".
    void OpenListenWithASubfolder()
    {
        Folder("data/sub");
        SetSetting("ListenFileName", data + "/");
        listen = std::make_unique<ListenModel>(7, ui, start, data);
        listen->Form_Load();
        listenView = std::make_unique<ListenView>(*listen);
        listenView->show();
    }

    // Makes the folder list's entry for folder current and types Enter on the list.
    static void EnterOnFolder(FileListsView& side, const QString& folder)
    {
        QListWidget* list = side.dir;
        QListWidgetItem* entry = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (QDir(list->item(i)->data(Qt::UserRole).toString()) == QDir(folder))
                entry = list->item(i);
        ASSERT_NE(entry, nullptr) << folder.toStdString();
        list->setFocus();
        list->setCurrentItem(entry);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
    }
};

TEST_F(WindowKeysTest, EnterInTheConvertWindowsFolderListOpensTheFolderWithoutConverting)
{
    OpenConvertWithAWave();
    ConvertModel& model = *convert;
    ConvertView& view = *convertView;
    ASSERT_EQ(model.Source.ListIndex(), 0);

    EnterOnFolder(*view.source, src + "/sub");
    EXPECT_EQ(QDir(model.Source.Folder()), QDir(src + "/sub"));
    EXPECT_TRUE(QDir(dst).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(view.isVisible());

    EnterOnFolder(*view.target, dst);
    EXPECT_TRUE(QDir(dst).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(view.isVisible());
}

TEST_F(WindowKeysTest, EnterInTheConvertWindowsFileListsPressesNoButton)
{
    OpenConvertWithAWave();
    ConvertView& view = *convertView;
    for (QListWidget* list : {view.source->fil, view.target->fil}) {
        list->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
    }
    EXPECT_TRUE(QDir(dst).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(view.isVisible());
}

// Types Enter on w; a key the widget leaves alone goes on to its window.
void TypeEnter(QWidget* w)
{
    w->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST_F(WindowKeysTest, EnterOnAComboBoxPressesNoButton)
{
    OpenConvertWithAWave();
    for (QWidget* w : std::initializer_list<QWidget*>{convertView->cboTargetPathVar, convertView->source->drv,
                                                      convertView->target->drv})
        TypeEnter(w);
    EXPECT_TRUE(QDir(dst).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(convertView->isVisible());

    OpenListenWithASubfolder();
    TypeEnter(listenView->lists->drv);
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(listenView->isVisible());
}

// Enter on a focused button of the recorder presses that button, as on any button;
// before, it pressed Exit and the recording window closed.
TEST_F(WindowKeysTest, EnterOnARecorderButtonPressesThatButton)
{
    struct NoFiles : FileChooser {
        bool ChooseOpen(QWidget*, const QString&, QString&) override { return false; }
        bool ChooseSave(QWidget*, const QString&, QString&) override { return false; }
    } files;
    RecorderModel model(ui, files, src, QCoreApplication::applicationDirPath(), data);
    RecorderView view(model);
    view.show();
    bool stopped = false;
    QObject::connect(view.cmdStop, &QAbstractButton::clicked, [&] { stopped = true; });
    view.cmdStop->setEnabled(true);
    TypeEnter(view.cmdStop);
    EXPECT_TRUE(stopped);
    TypeEnter(view.HScroll1);
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(model.Closed());
}

TEST_F(WindowKeysTest, TypingInAFolderListFindsTheFolderByItsName)
{
    OpenListenWithASubfolder();
    QListWidget* list = listenView->lists->dir;
    list->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(list, &press);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(QDir(list->currentItem()->data(Qt::UserRole).toString()), QDir(data + "/sub"));
}

TEST_F(WindowKeysTest, EnterInTheListenWindowsFolderListOnlyOpensTheFolder)
{
    OpenListenWithASubfolder();

    EnterOnFolder(*listenView->lists, data + "/sub");
    EXPECT_EQ(QDir(listen->Path.Folder()), QDir(data + "/sub"));
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(listenView->isVisible());
    EXPECT_FALSE(listen->Closed());
}

TEST_F(WindowKeysTest, AltAndAnUnderlinedLetterPressesItsButtonFromTheFirstList)
{
    OpenListenWithASubfolder();
    listenView->activateWindow();
    QApplication::setActiveWindow(listenView.get());
    QWidget* first = listenView->lists->dir;
    first->setFocus();
    QTest::keyClick(first, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !listenView->isVisible(); }, 10000));
    EXPECT_TRUE(listen->Closed());
}

} // namespace
} // namespace tolmar
