// The Define Path Variables dialog over real folders.
#include "app/define/definepaths.h"
#include "tests/support/core_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tolmar {
namespace {

using test::RecordingMessages;

// DefineIndex is one more than the type index PathVar takes, so kExport opens type 0 and kVoice
// opens type 3.
constexpr int kExport = 1; // DefineIndex of the Export paths (type index 0)
constexpr int kVoice = 4;  // type index 3

// Each test gets a fresh temporary root holding four folders; "prog" serves as the program folder
// of every dialog opened.
class DefinePathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary folder could not be made, the test stops here rather than working in a
        // bad path.
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"prog", "alpha", "zed", "voice"})
            ASSERT_TRUE(QDir(root.path()).mkdir(folder));
    }
    // Browsing moves the program's current folder; keep the other tests' one.
    void TearDown() override { QDir::setCurrent(savedCurrent); }

    // A folder as the dialog stores it.
    std::string Stored(const char* folder) const { return (root.path() + "/" + folder + "/").toStdString(); }
    // Stored gives a folder with a trailing "/", as the dialog stores it; Folder gives it without,
    // as the lists report it. For example, root/alpha/ against root/alpha.
    QString Folder(const char* folder) const { return root.path() + "/" + folder; }

    void Declare(int typeIndex, int slot, const std::string& name, const std::string& path)
    {
        // A path variable holds a folder in a 260-character field and a name in a 28-character
        // field.
        app->PathVar(typeIndex, slot) = {FixedText<260>::of(path), FixedText<28>::of(name)};
    }
    DefinePathsModel Open(int defineIndex) { return DefinePathsModel(*app, messages, defineIndex, Folder("prog")); }

    // This is declared first, so it records the current folder before anything in a test can move
    // it; TearDown restores it.
    QString savedCurrent = QDir::currentPath();
    QTemporaryDir root;
    std::unique_ptr<Application> app = std::make_unique<Application>();
    RecordingMessages messages;
};

TEST_F(DefinePathsTest, AnEmptyTypeStartsInTheProgramFolderAndAddStoresTheFolderShown)
{
    DefinePathsModel dlg = Open(kExport);
    EXPECT_EQ(dlg.Caption(), "Define Export Paths");
    EXPECT_EQ(dlg.Lists().Folder(), Folder("prog"));
    // Opening on an empty type also moves the process's current folder to the program folder.
    EXPECT_EQ(QDir::currentPath(), Folder("prog"));
    EXPECT_FALSE(dlg.ModifyEnabled() || dlg.DeleteEnabled() || dlg.ClearEnabled());
    EXPECT_EQ(dlg.Lists().Subfolders(), QStringList{});

    // Add stores the folder the lists show, with the trailing separator that Stored adds.
    dlg.ChooseFolder(Folder("alpha"));
    dlg.SetNameText("Prompts");
    dlg.Add();
    EXPECT_EQ(dlg.Names(), std::vector<std::string>{"Prompts"});
    EXPECT_EQ(dlg.Companions(), std::vector<std::string>{Stored("alpha")});
    EXPECT_EQ(dlg.Selected(), -1); // the new entry is not selected
    EXPECT_EQ(dlg.NameText(), "");
    EXPECT_TRUE(dlg.ClearEnabled());
    EXPECT_TRUE(app->Changed);

    // A drive's root keeps its one separator.
    dlg.ChooseFolder(QDir::rootPath());
    dlg.SetNameText("Root");
    dlg.Add();
    // Ok writes the list into the type's slots in name order, so Prompts lands in slot 0 and Root
    // in slot 1.
    dlg.Ok();
    EXPECT_EQ(app->PathVar(0, 0).Name.value(), "Prompts");
    EXPECT_EQ(app->PathVar(0, 1).Path.value(), QDir::toNativeSeparators(QDir::rootPath()).toStdString());
}

TEST_F(DefinePathsTest, TheListsShowTheSelectedEntrysFolderSoModifyKeepsIt)
{
    // Slot 0 is not the first name alphabetically (a merged file leaves such an order).
    Declare(0, 0, "Zed", Stored("zed"));
    Declare(0, 1, "Alpha", Stored("alpha"));
    DefinePathsModel dlg = Open(kExport);
    // The list is sorted by name and opens on its first entry, so Alpha from slot 1 is entry 0
    // here.
    EXPECT_EQ(dlg.Selected(), 0);
    EXPECT_EQ(dlg.Names()[0], "Alpha");
    EXPECT_TRUE(dlg.ModifyEnabled() && dlg.DeleteEnabled() && dlg.ClearEnabled());
    EXPECT_EQ(dlg.Lists().Folder(), Folder("alpha"));

    // Modify moves the selected entry's name into the name box. The lists still show its folder,
    // so the following Add stores that same folder again.
    dlg.Modify();
    EXPECT_EQ(dlg.NameText(), "Alpha");
    dlg.Add();
    EXPECT_EQ(dlg.Companions()[0], Stored("alpha"));

    // Selecting another entry moves the lists to its folder; the name box keeps its text.
    dlg.SetNameText("typed");
    dlg.Select(1);
    EXPECT_EQ(dlg.Lists().Folder(), Folder("zed"));
    EXPECT_EQ(dlg.NameText(), "typed");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DefinePathsTest, OkRewritesOnlyItsOwnTypeSortedFromSlotZero)
{
    // Slots 2 and 9 leave gaps; Ok must pack the entries into slots 0 and 1 by name and empty the
    // rest.
    Declare(0, 2, "Zed", Stored("zed"));
    Declare(0, 9, "Alpha", Stored("alpha"));
    Declare(3, 0, "Alpha", Stored("voice")); // the same name in another type
    const PathVariable voice = app->PathVar(3, 0);
    DefinePathsModel dlg = Open(kExport);
    dlg.Ok();
    EXPECT_EQ(app->PathVar(0, 0).Name.value(), "Alpha");
    EXPECT_EQ(app->PathVar(0, 0).Path.value(), Stored("alpha"));
    EXPECT_EQ(app->PathVar(0, 1).Name.value(), "Zed");
    for (int slot = 2; slot < kPathSlots; ++slot)
        ASSERT_EQ(app->PathVar(0, slot), EmptyPathVariable) << slot;
    EXPECT_EQ(app->PathVar(3, 0), voice);
    // Reordering the slots alone leaves Changed unset.
    EXPECT_FALSE(app->Changed);

    DefinePathsModel voices = Open(kVoice);
    EXPECT_EQ(voices.Caption(), "Define Voice Paths");
    EXPECT_EQ(voices.Names(), std::vector<std::string>{"Alpha"});
}

TEST_F(DefinePathsTest, TwentyPerType)
{
    for (int slot = 0; slot < kPathSlots; ++slot)
        Declare(0, slot, "P" + std::to_string(slot), Stored("alpha"));
    DefinePathsModel dlg = Open(kExport);
    dlg.SetNameText("More");
    dlg.Add();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Maximum number of path names are  20");
    EXPECT_EQ(messages.shown[0].title, "Path name add error");
    // Text typed before a Select stays in the name box. Deleting the first entry, P0, frees a
    // slot, so the add is then refused only because P3 is already there.
    dlg.SetNameText("P3");
    dlg.Select(0);
    dlg.Delete();
    dlg.Add();
    EXPECT_EQ(messages.shown.back().text, "Path name P3 exist already.");
}

TEST_F(DefinePathsTest, ClearAsksFirstAndCancelWritesNothing)
{
    Declare(0, 0, "Alpha", Stored("alpha"));
    Declare(0, 1, "Zed", Stored("zed"));
    const auto before = app->PrgHdr_PathVariable;
    DefinePathsModel dlg = Open(kExport);
    // The queued answer confirms the clear question.
    messages.answers.push_back(MsgResult::Ok);
    dlg.Clear();
    EXPECT_EQ(messages.shown.at(0).text, "Clear all the path names ?");
    EXPECT_EQ(messages.shown.at(0).title, "Confirm clear");
    EXPECT_TRUE(dlg.Names().empty());
    EXPECT_FALSE(dlg.ModifyEnabled() || dlg.DeleteEnabled() || dlg.ClearEnabled());
    dlg.Cancel();
    EXPECT_EQ(app->PrgHdr_PathVariable, before);
    // Cancel restores the stored paths, but the Changed flag that Clear set stays set.
    EXPECT_TRUE(app->Changed);

    DefinePathsModel again = Open(kExport);
    again.Select(1);
    again.Delete();
    again.Ok();
    EXPECT_EQ(app->PathVar(0, 0).Name.value(), "Alpha");
    EXPECT_EQ(app->PathVar(0, 1), EmptyPathVariable);
}

TEST_F(DefinePathsTest, AStoredFolderThatCannotBeShownIsReportedAndKept)
{
    // "gone" is never created. Gone sorts before Windows, so it is selected on opening and
    // reported at once.
    Declare(0, 0, "Gone", Stored("gone"));
    Declare(0, 1, "Windows", "C:\\VOICE\\");
    DefinePathsModel dlg = Open(kExport);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Path do not exist for the defined path variable.");
    EXPECT_EQ(messages.shown[0].title, "Path not found");
    dlg.Select(1);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Disk do not exist for the defined path variable.");
    EXPECT_EQ(messages.shown[1].title, "Disk not found");
    dlg.Ok();
    EXPECT_EQ(app->PathVar(0, 0).Path.value(), Stored("gone"));
    // Ok keeps folders that could not be shown exactly as they were stored.
    EXPECT_EQ(app->PathVar(0, 1).Path.value(), "C:\\VOICE\\");
}

TEST_F(DefinePathsTest, AFolderLongerThanItsFieldIsRefused)
{
    QString deep = root.path();
    // Folders with 100-character names are nested until the path passes kMaxFolderLength. The
    // refusal message names 259.
    while (deep.size() <= DefinePathsModel::kMaxFolderLength) {
        deep += "/" + QString(100, 'd');
        ASSERT_TRUE(QDir().mkpath(deep));
    }
    DefinePathsModel dlg = Open(kExport);
    dlg.ChooseFolder(deep);
    dlg.SetNameText("Deep");
    dlg.Add();
    EXPECT_TRUE(dlg.Names().empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Path name add error");
    EXPECT_NE(messages.shown[0].text.find("longer than 259"), std::string::npos);
}

TEST_F(DefinePathsTest, OnlyTheFivePathTypesOpen)
{
    // Indexes just below and just above the five path types must raise the program error that
    // names the index.
    for (int index : {0, 6}) {
        EXPECT_EQ(test::ProgramErrorOf([&] { Open(index); }),
                  "Illegal DefineIndex  " + std::to_string(index) + " in frmDefPath - Form_Load.");
    }
}

} // namespace
} // namespace tolmar
