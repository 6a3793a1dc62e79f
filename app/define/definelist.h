#pragma once
// The list editing that the three Define dialogs share: a name box, the sorted list of
// declared names with one companion value per name (a data type, a folder, the field
// choices of a table), and Add, Modify, Delete, Clear, OK and Cancel. A dialog copies
// its declaration table into these lists when it opens and rewrites the whole table
// from them, from entry 0 in list order, only on OK.
//
// Names are single-byte texts as the core keeps them; the Qt view converts them.
#include "app/lineedit/fieldtext.h"
#include "app/model/application.h"
#include "app/model/messages.h"
#include "app/model/programerror.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolmar {

// What differs between the Define dialogs' list editing.
struct DefineListTexts {
    int limit;
    int nameWidth;             // characters the name box takes
    std::string addErrorTitle;
    std::string limitText;     // followed by the limit with its sign blank
    std::string duplicateText; // followed by the name and " exist already."
    std::string clearQuestion;
};

// Whether a name consists of the characters the name box admits (the pasted text a
// key filter never sees is checked here).
bool IsAdmittedName(const std::string& name);

// The place at which a list sorted without regard to case puts `name`: after the
// entries that compare equal, so equal names keep the order they were added in.
int SortedInsertIndex(const std::vector<std::string>& sorted, const std::string& name);

// Base of the three dialog models; Companion is what the hidden list holds per name.
template <class Companion>
class DefineListModel {
public:
    DefineListModel(Application& app, MessageSink& sink, DefineListTexts texts)
        : app_(app), sink_(sink), texts_(std::move(texts)) {}
    virtual ~DefineListModel() = default;
    DefineListModel(const DefineListModel&) = delete;
    DefineListModel& operator=(const DefineListModel&) = delete;

    // The controls.
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<Companion>& Companions() const { return companions_; }
    int Selected() const { return selected_; }
    const std::string& NameText() const { return nameText_; }
    const DefineListTexts& Texts() const { return texts_; }
    bool AddEnabled() const { return addEnabled_; }
    bool ModifyEnabled() const { return modifyEnabled_; }
    bool DeleteEnabled() const { return deleteEnabled_; }
    bool ClearEnabled() const { return clearEnabled_; }
    bool Closed() const { return closed_; }
    bool Accepted() const { return accepted_; }

    // The text of the name box changed (typed, pasted or set by the dialog).
    void SetNameText(const std::string& text)
    {
        nameText_ = text;
        addEnabled_ = !nameText_.empty();
    }

    // A click on an entry of the list (or -1 when the selection is lost).
    void Select(int index)
    {
        selected_ = (index >= 0 && index < static_cast<int>(names_.size())) ? index : -1;
        SelectionChanged(selected_);
    }
    void DoubleClick(int index)
    {
        Select(index);
        Modify();
    }

    void Add()
    {
        TryAdd();
        MarkChanged();
    }

    void Modify()
    {
        if (selected_ >= 0)
            SetNameText(names_[selected_]);
        RemoveSelected();
        modifyEnabled_ = selected_ >= 0;
        MarkChanged();
    }

    void Delete()
    {
        RemoveSelected();
        MarkChanged();
    }

    void Clear()
    {
        if (sink_.ShowMessage(texts_.clearQuestion, "Confirm clear", MsgButtons::OkCancel, MsgIcon::Exclamation)
            == MsgResult::Ok) {
            names_.clear();
            companions_.clear();
            selected_ = -1;
            Cleared();
        }
        SetNameText({});
        MarkChanged();
    }

    // A name still in the box is added first, as if Add were pressed; whatever Add
    // said, the table is then written from the lists.
    void Ok()
    {
        if (!nameText_.empty())
            Add();
        WriteTable();
        closed_ = accepted_ = true;
    }

    void Cancel() { closed_ = true; }

protected:
    // Fills the lists from the declaration table (no marks, no selection handler).
    void Load(const std::string& name, Companion companion)
    {
        const int at = SortedInsertIndex(names_, name);
        names_.insert(names_.begin() + at, name);
        companions_.insert(companions_.begin() + at, std::move(companion));
    }

    void ShowAddError(const std::string& text)
    {
        sink_.ShowMessage(text, texts_.addErrorTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    }

    // The dialog's own answers.
    virtual void SelectionChanged(int index) = 0;               // the selection handler
    virtual bool AddAllowed() { return true; }            // the dialog's own Add test
    virtual Companion AddedCompanion() const = 0;         // what the hidden list gets
    virtual void Added(int index) = 0;                    // Add's follow-up
    virtual void Removed() = 0;                           // after Delete (and Modify)
    virtual void Cleared() = 0;                           // after Clear answered with OK
    virtual void WriteTable() = 0;                        // OK rewrites the table

    Application& app_;
    MessageSink& sink_;
    std::vector<std::string> names_;
    std::vector<Companion> companions_;
    int selected_ = -1;
    bool addEnabled_ = false;
    bool modifyEnabled_ = false;
    bool deleteEnabled_ = false;
    bool clearEnabled_ = false;

private:
    void TryAdd()
    {
        if (static_cast<int>(names_.size()) >= texts_.limit) {
            ShowAddError(texts_.limitText + SignedText(texts_.limit));
            return;
        }
        const std::string name = TrimBlanks(nameText_);
        // A name of blanks only would mark a free entry; a pasted name may be too long
        // for its field or hold characters no name may hold.
        if (name.empty() || static_cast<int>(name.size()) > texts_.nameWidth || !IsAdmittedName(name)) {
            sink_.Beep();
            return;
        }
        for (const std::string& listed : names_) {
            if (listed == name) {
                ShowAddError(texts_.duplicateText + name + " exist already.");
                return;
            }
        }
        if (!AddAllowed())
            return;
        const int at = SortedInsertIndex(names_, name);
        if (selected_ >= at)
            ++selected_; // the selected entry moves down with the insertion
        names_.insert(names_.begin() + at, name);
        companions_.insert(companions_.begin() + at, AddedCompanion());
        Added(at);
    }

    void RemoveSelected()
    {
        if (selected_ < 0) {
            sink_.Beep();
        } else {
            names_.erase(names_.begin() + selected_);
            companions_.erase(companions_.begin() + selected_);
            selected_ = -1;
        }
        modifyEnabled_ = deleteEnabled_ = selected_ >= 0;
        Removed();
    }

    void MarkChanged()
    {
        app_.Changed = true;
        app_.Compiled = false;
    }

    DefineListTexts texts_;
    std::string nameText_;
    bool closed_ = false;
    bool accepted_ = false;
};

} // namespace tolmar
