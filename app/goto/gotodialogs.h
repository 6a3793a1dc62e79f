#pragma once
// The six Goto dialogs as models: Goto Line Number and Goto Label move to a line directly;
// Goto Function, Goto Variable Parameter, Goto Label Parm. and Goto Path Parameter store
// the search key of their kind and select the first line that matches it. The lists are
// sorted without regard to case, like the dialogs' list boxes.
#include "gotosearch.h"

#include <string>
#include <vector>

namespace tolmar {

class GotoDialogModel {
public:
    virtual ~GotoDialogModel() = default;
    GotoDialogModel(const GotoDialogModel&) = delete;
    GotoDialogModel& operator=(const GotoDialogModel&) = delete;

    GotoDialogModel(EditorState& state, GotoLineList& lines, MessageSink& sink)
        : state_(state), lines_(lines), sink_(sink) {}

    bool Closed() const { return closed_; }
    void Cancel() { closed_ = true; }

protected:
    void SelectAndClose(int line)
    {
        lines_.SelectOnlyLine(line);
        closed_ = true;
    }

    EditorState& state_;
    GotoLineList& lines_;
    MessageSink& sink_;
    bool closed_ = false;
};

// Goto Line Number: the number as the line list shows it (leading zeros allowed).
class GotoLineNoModel : public GotoDialogModel {
public:
    static constexpr const char* kCaption = "Goto Line Number";
    using GotoDialogModel::GotoDialogModel;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    // Selects the line and closes; an empty box or a number that names no line beeps and
    // keeps the dialog open.
    void Ok();

private:
    std::string text_;
};

// A Goto dialog that offers one sorted list to choose from.
class GotoListModel : public GotoDialogModel {
public:
    const std::vector<std::string>& Items() const { return items_; }
    int Current() const { return current_; }
    virtual void SetCurrent(int index);
    // OK on the current item; without one it does nothing.
    virtual void Ok() = 0;

protected:
    using GotoDialogModel::GotoDialogModel;
    // Sorted insertion; returns the index the item went to.
    int AddItem(const std::string& item);
    // Searches for the key just stored: the first matching line is selected and the
    // dialog closes; else "Not Found" names the key and the dialog stays open.
    void SearchFirst(GotoKind kind, const std::string& what);
    // A dialog with nothing to offer says so and closes.
    void CloseWhenEmpty(const std::string& text, const std::string& title);
    const std::string& Chosen() const { return items_[current_]; }

    std::vector<std::string> items_;
    int current_ = -1;
};

// The labels the lines bear, in the two label dialogs; filled each time the dialog is
// activated.
class GotoLabelListModel : public GotoListModel {
public:
    void Activate();

protected:
    using GotoListModel::GotoListModel;
};

// Goto Label: the line that bears the chosen label (the last, when several do).
class GotoLabelModel : public GotoLabelListModel {
public:
    static constexpr const char* kCaption = "Goto Label";
    using GotoLabelListModel::GotoLabelListModel;
    void Ok() override;
};

// Goto Label Parm.: the first line that jumps to the chosen label.
class GotoLabelParmModel : public GotoLabelListModel {
public:
    static constexpr const char* kCaption = "Goto Label Parm.";
    using GotoLabelListModel::GotoLabelListModel;
    void Ok() override;
};

// Goto Function: the functions the lines use (the hidden ones only while they are shown).
class GotoFunctionModel : public GotoListModel {
public:
    static constexpr const char* kCaption = "Goto Function";
    GotoFunctionModel(EditorState& state, GotoLineList& lines, MessageSink& sink);
    void Ok() override;
};

// Goto Variable Parameter: every declared variable; the options show the chosen one's type.
class GotoVariableModel : public GotoListModel {
public:
    static constexpr const char* kCaption = "Goto Variable Parameter";
    GotoVariableModel(EditorState& state, GotoLineList& lines, MessageSink& sink);
    Long DataType() const { return dataType_; }
    // The user may click the options; nothing reads them.
    void SetDataType(Long type) { dataType_ = type; }
    void SetCurrent(int index) override;
    void Ok() override;

private:
    std::vector<Long> types_; // parallel to the items
    Long dataType_ = dtLong;
};

// Goto Path Parameter: a path type, then one of its path variables.
class GotoPathModel : public GotoListModel {
public:
    static constexpr const char* kCaption = "Goto Path Parameter";
    GotoPathModel(EditorState& state, GotoLineList& lines, MessageSink& sink);
    // The path types that have path variables, by name.
    const std::vector<std::string>& PathTypes() const { return pathTypes_; }
    int CurrentPathType() const { return currentType_; }
    void ChoosePathType(int index);
    void Ok() override;

private:
    Long TypeCode() const;

    std::vector<std::string> pathTypes_;
    int currentType_ = -1;
};

} // namespace tolmar
