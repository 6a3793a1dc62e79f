/*
 * Edits one path type's named folders. FolderLists tracks the drive and folder the user browses.
 * The folder shown when Add is pressed becomes the new name's companion, and selecting an entry
 * moves the lists back to that entry's stored folder. OK clears the type's slots and refills them
 * in list order.
 */
#include "definepaths.h"

#include "app/model/fileerrors.h"
#include "app/model/nametables.h"
#include "app/qtui.h"

namespace tolmar {

namespace {

int TypeIndexOf(int defineIndex, const char* where)
{
    // Any index outside 1 to kPathTypes is reported, with `where` naming the step; a valid index
    // 3, for example, maps to type 2.
    if (defineIndex < 1 || defineIndex > kPathTypes)
        ProgramError("Illegal DefineIndex " + SignedText(defineIndex) + " in frmDefPath - " + where + ".");
    return defineIndex - 1;
}

} // namespace

DefinePathsModel::DefinePathsModel(Application& app, MessageSink& sink, int defineIndex, const QString& startFolder)
    : DefineListModel(app, sink,
                      {kPathSlots, 14, "Path name add error", "Maximum number of path names are ", "Path name ",
                       "Clear all the path names ?"}),
      defineIndex_(defineIndex), typeIndex_(TypeIndexOf(defineIndex, "Form_Load"))
{
    caption_ = "Define " + ListedText(tolmar::Names().PathTypeName[typeIndex_]) + " Paths";
    // Slots with no name are skipped wherever they stand, and the rest are loaded sorted.
    for (int slot = 0; slot < kPathSlots; ++slot) {
        const PathVariable& p = app.PathVar(typeIndex_, slot);
        if (!p.Name.isEmpty())
            Load(ListedText(p.Name.view()), ListedText(p.Path.view()));
    }
    // With no entries there is no selection, and Modify, Delete and Clear stay disabled.
    if (names_.empty()) {
        lists_.Show(startFolder);
        return;
    }
    // The first entry is selected, and the lists show its folder, so that Modify and Add
    // keep the folder the user sees.
    selected_ = 0;
    modifyEnabled_ = deleteEnabled_ = clearEnabled_ = true;
    ShowStoredFolder(companions_[0]);
}

void DefinePathsModel::ShowStoredFolder(const std::string& folder)
{
    // Show returns 0 on success; any other code is reported through PathErrorMessage.
    if (const int error = lists_.Show(ToQt(folder)))
        PathErrorMessage(sink_, error);
}

void DefinePathsModel::ChooseDrive(const QString& drive)
{
    // Retry tries the same drive again; any other answer leaves the lists as they were.
    while (const int error = lists_.SetDrive(drive)) {
        // Only a Retry answer loops back to SetDrive.
        if (FileErrorMessage(sink_, "Change drive path", error) != faRetry)
            return;
    }
}

void DefinePathsModel::ChooseFolder(const QString& folder)
{
    lists_.SetFolder(folder);
}

void DefinePathsModel::SelectionChanged(int index)
{
    modifyEnabled_ = deleteEnabled_ = index >= 0;
    if (index >= 0)
        ShowStoredFolder(companions_[index]);
}

bool DefinePathsModel::AddAllowed()
{
    const QString folder = lists_.StoredFolder();
    // A folder of 260 characters or more is refused, because it would leave no room for the NUL.
    if (folder.size() > kMaxFolderLength) {
        ShowAddError("The folder " + FromQt(folder) + " is longer than " + std::to_string(kMaxFolderLength)
                     + " characters.");
        return false;
    }
    // Path fields hold single-byte characters; a folder named otherwise cannot be stored.
    if (ToQt(FromQt(folder)) != folder) {
        ShowAddError("The folder name holds characters that a path variable cannot hold.");
        return false;
    }
    return true;
}

std::string DefinePathsModel::AddedCompanion() const
{
    // The companion is the folder the lists show when Add is pressed.
    return FromQt(lists_.StoredFolder());
}

void DefinePathsModel::Added(int)
{
    SetNameText({});
    clearEnabled_ = !names_.empty();
}

void DefinePathsModel::Removed()
{
    clearEnabled_ = !names_.empty();
}

void DefinePathsModel::Cleared()
{
    modifyEnabled_ = deleteEnabled_ = clearEnabled_ = false;
}

void DefinePathsModel::WriteTable()
{
    const int type = TypeIndexOf(defineIndex_, "cmdOK_Click");
    // Every slot is emptied first, so names deleted in the dialog leave no stale entries behind.
    for (int slot = 0; slot < kPathSlots; ++slot)
        app_.PathVar(type, slot) = EmptyPathVariable;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Entry i goes to slot i; names_ never holds more than kPathSlots entries, because TryAdd
        // refuses at the limit.
        PathVariable& p = app_.PathVar(type, static_cast<int>(i));
        p.Path.set(companions_[i]);
        p.Name.set(names_[i]);
    }
}

} // namespace tolmar
