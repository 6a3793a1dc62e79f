// The Edit menu and the line list's keys and double-click.
#include "app/frmedit.h"

#include "app/dialogs/commanddialogs.h"
#include "app/funcchooser.h"
#include "app/linelist.h"
#include "app/lineedit/linecommands.h"

namespace tolmar {

namespace {

// The function chooser and the command dialogs, modal over the window. Their message
// boxes and beeps go through the window, so its test seam answers them too.
class WindowLineEditSteps : public LineEditSteps {
public:
    explicit WindowLineEditSteps(frmEdit& window) : window_(window) {}
    void ShowFunctionChooser() override
    {
        frmFunc chooser(window_.state(), &window_);
        chooser.Run();
    }
    void GetFuncParm(int funcNo) override
    {
        QtCommandDialogs dialogs(window_.state(), window_.view(), window_.ListIndex(), &window_);
        tolmar::GetFuncParm(window_.state(), window_.view(), dialogs, funcNo);
    }

private:
    frmEdit& window_;
};

LineSelection SelectionOf(const QListWidget& list, int current)
{
    LineSelection selection;
    selection.current = current;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            selection.selected.push_back(i);
    return selection;
}

} // namespace

void frmEdit::mnuEditItem_Click(int Index)
{
    EditorState& s = state();
    const LineSelection selection = SelectionOf(*lstEdit(), ListIndex());
    const int countBefore = s.app.LineCount;
    WindowLineEditSteps windowSteps(*this);
    LineEditSteps& steps = editSteps_ ? *editSteps_ : windowSteps;
    switch (Index) {
    case EditItem::Add: EditAdd(s, view(), steps); break;
    case EditItem::Insert:
        if (selection.current < 0)
            return;
        EditInsert(s, view(), steps, selection);
        break;
    case EditItem::Modify:
        if (selection.current < 0)
            return;
        EditModify(s, view(), steps, selection);
        break;
    case EditItem::Delete: EditDelete(s, view(), selection); break;
    case EditItem::Clear: EditClear(s, view()); break;
    default: return;
    }
    // The menus follow the edit: a line added, inserted or deleted, or everything cleared.
    if (Index == EditItem::Clear)
        s.Phase = EditorPhase::Cleared;
    else if (Index == EditItem::Delete || s.app.LineCount != countBefore)
        s.Phase = EditorPhase::LinesEdited;
    UpdateMenus();
}

void frmEdit::lstEdit_DblClick()
{
    if (mnuEditItem(EditItem::Modify)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(EditItem::Modify);
}

void frmEdit::lstEdit_KeyDown(int KeyCode)
{
    if (KeyCode == ListKey::Insert && mnuEditItem(EditItem::Insert)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(EditItem::Insert);
    else if (KeyCode == ListKey::Delete && mnuEditItem(EditItem::Delete)->isEnabled())
        mnuEditItem_Click(EditItem::Delete);
}

void frmEdit::lstEdit_KeyPress(int KeyAscii)
{
    if (KeyAscii == ListKey::Return && mnuEditItem(EditItem::Modify)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(EditItem::Modify);
}

} // namespace tolmar
