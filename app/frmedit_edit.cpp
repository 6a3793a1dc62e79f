// The Edit menu and the line list's keys and double-click.
#include "app/frmedit.h"

#include "app/dialogs/commanddialogs.h"
#include "app/funcchooser.h"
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
    case 0: EditAdd(s, view(), steps); break;
    case 1:
        if (selection.current < 0)
            return;
        EditInsert(s, view(), steps, selection);
        break;
    case 2:
        if (selection.current < 0)
            return;
        EditModify(s, view(), steps, selection);
        break;
    case 3: EditDelete(s, view(), selection); break;
    case 4: EditClear(s, view()); break;
    default: return;
    }
    // The menus follow the edit: a line added, inserted or deleted, or everything cleared.
    if (Index == 4)
        s.Phase = EditorPhase::Cleared;
    else if (Index == 3 || s.app.LineCount != countBefore)
        s.Phase = EditorPhase::LinesEdited;
    UpdateMenus();
}

void frmEdit::lstEdit_DblClick()
{
    if (mnuEditItem(2)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(2);
}

void frmEdit::lstEdit_KeyDown(int KeyCode)
{
    if (KeyCode == 45 && mnuEditItem(1)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(1);
    else if (KeyCode == 46 && mnuEditItem(3)->isEnabled())
        mnuEditItem_Click(3);
}

void frmEdit::lstEdit_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13 && mnuEditItem(2)->isEnabled() && ListIndex() >= 0)
        mnuEditItem_Click(2);
}

} // namespace tolmar
