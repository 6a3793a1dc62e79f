// Keys in the folder lists of the Convert and Listen windows: Enter opens the chosen
// folder and nothing else, so it never presses a button of the window as well.
#include "app/model/application.h"
#include "app/soundtools/convertwindow.h"
#include "app/soundtools/filelistsview.h"
#include "app/soundtools/listenwindow.h"
#include "tool_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <memory>

namespace tolmar {
namespace {

struct WindowKeysTest : test::SoundToolTest {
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
    Folder("src/sub");
    WriteTone(src + "/a.wav", 400);
    SetSetting("SourceConvertFileName", src + "/a.wav");
    SetSetting("TargetConvertFileName", dst + "/");
    auto app = std::make_unique<Application>();
    ConvertModel model(*app, 7, ui, prog, data);
    model.Form_Load();
    ConvertView view(model);
    view.show();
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

TEST_F(WindowKeysTest, EnterInTheListenWindowsFolderListOnlyOpensTheFolder)
{
    Folder("data/sub");
    SetSetting("ListenFileName", data + "/");
    ListenModel model(7, ui, prog, data);
    model.Form_Load();
    ListenView view(model);
    view.show();

    EnterOnFolder(*view.lists, data + "/sub");
    EXPECT_EQ(QDir(model.Path.Folder()), QDir(data + "/sub"));
    EXPECT_TRUE(ui.shown.empty()) << LastText();
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(model.Closed());
}

} // namespace
} // namespace tolmar
