#pragma once
// The main window: the list of script lines and the menus.
#include "app/model/application.h"

#include <QMainWindow>

#include <memory>

namespace tolmar {

class frmEdit : public QMainWindow {
    Q_OBJECT
public:
    explicit frmEdit(QWidget* parent = nullptr);
    ~frmEdit() override;

    Application& application() { return *app_; }

private:
    std::unique_ptr<Application> app_;
    QString FileTitle = QStringLiteral("Untitled");
};

} // namespace tolmar
