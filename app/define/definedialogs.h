#pragma once
// The Qt views of the three Define dialogs, and the Define menu's way of showing them.
#include "datatypeoptions.h"
#include "defineview.h"
#include "definepaths.h"
#include "definetables.h"
#include "definevariables.h"

#include <array>

class QComboBox;
class QRadioButton;

namespace tolmar {

class DefineVariablesView : public DefineListView<DefineVariablesModel> {
public:
    DefineVariablesView(DefineVariablesModel& model, QWidget* parent = nullptr);
    DataTypeOptions optDataType{};

protected:
    void RefreshOwn() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class DefinePathsView : public DefineListView<DefinePathsModel> {
public:
    DefinePathsView(DefinePathsModel& model, QWidget* parent = nullptr);
    QComboBox* drvPath = nullptr;
    QListWidget* dirPath = nullptr;
    QListWidget* filPath = nullptr;

protected:
    void RefreshOwn() override;
};

class DefineTablesView : public DefineListView<DefineTablesModel> {
public:
    DefineTablesView(DefineTablesModel& model, QWidget* parent = nullptr);
    std::array<QComboBox*, kTableFields> cboVariable{};

protected:
    void NameEdited(const std::string& text) override { model_.TypeName(text); }
    void RefreshOwn() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Opens the dialog of Define menu item `defineIndex` (0 variables, 1 to 5 the path types,
// 6 database tables) modally over `parent`; its messages go to `sink`. The folder lists
// of a path type without path variables start at `startFolder`.
void ShowDefineDialog(int defineIndex, Application& app, MessageSink& sink, const QString& startFolder,
                      QWidget* parent);

} // namespace tolmar
