#pragma once
// Define Path Variables: up to 20 named folders of one path type (the Define menu item
// chosen sets DefineIndex, 1 to 5 for Export to General). OK rewrites the type's 20
// slots from slot 0 in alphabetical order and leaves the other types alone.
#include "definelist.h"
#include "app/widgets/folderlists.h"

namespace tolmar {

class DefinePathsModel : public DefineListModel<std::string> {
public:
    // A folder fits the Path field with its NUL.
    static constexpr int kMaxFolderLength = 259;

    // `startFolder` is where the lists start when the type has no path variables.
    DefinePathsModel(Application& app, MessageSink& sink, int defineIndex, const QString& startFolder);

    const std::string& Caption() const { return caption_; }
    int TypeIndex() const { return typeIndex_; }
    const FolderLists& Lists() const { return lists_; }

    // The user chose a drive or a folder in the lists.
    void ChooseDrive(const QString& drive);
    void ChooseFolder(const QString& folder);

protected:
    void SelectionChanged(int index) override;
    bool AddAllowed() override;
    std::string AddedCompanion() const override;
    void Added(int index) override;
    void Removed() override;
    void Cleared() override;
    void WriteTable() override;

private:
    void ShowStoredFolder(const std::string& folder);

    int defineIndex_;
    int typeIndex_;
    std::string caption_;
    FolderLists lists_;
};

} // namespace tolmar
