/*
 * A dialog template built over any model that supplies the actions (Select, DoubleClick, Add,
 * Modify, Delete, Clear, Ok, Cancel) and the state (names, selection, name text, enabled flags,
 * Closed, Accepted). Every list and button signal goes through Act: the model's handler runs
 * first, then Refresh copies the model's state back into the widgets. The dialog ends only once
 * the model reports Closed, and its result comes from Accepted. Derived views add controls to the
 * `own` grid and keep them current in RefreshOwn, which Refresh calls last.
 */
#pragma once
// The widgets the three Define dialogs share: the name box, the sorted list, and the
// buttons Add (the default button), Modify, Delete, Clear, OK and Cancel. The view only
// passes the user's actions to its model and shows the model's state again afterwards.
#include "app/helpviewer.h"
#include "app/widgets/keyadapter.h"
#include "app/qtui.h"
#include "definelist.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolmar {

template <class Model>
class DefineListView : public QDialog {
public:
    DefineListView(Model& model, const std::string& caption, const QString& nameLabel, QWidget* parent)
        : QDialog(parent), model_(model)
    {
        setWindowTitle(ToQt(caption));
        SetHelpContext(this, hcDefine);
        lblVariable = new QLabel(nameLabel);
        txtName = new QLineEdit;
        // The name box gets the same key filter and maximum length that Refresh later reapplies
        // through NameFilter.
        FilterKeys(txtName, NameFilter());
        lblVariable->setBuddy(txtName);
        lstVariable = new QListWidget;
        cmdAdd = new QPushButton(QStringLiteral("&Add"));
        cmdModify = new QPushButton(QStringLiteral("&Modify"));
        cmdDelete = new QPushButton(QStringLiteral("&Delete"));
        cmdClear = new QPushButton(QStringLiteral("C&lear"));
        cmdOk = new QPushButton(QStringLiteral("&Ok"));
        cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
        // As the default button, Add is what Enter in the name box presses.
        cmdAdd->setDefault(true);

        auto* buttons = new QVBoxLayout;
        for (QPushButton* b : {cmdAdd, cmdModify, cmdDelete, cmdClear, cmdOk, cmdCancel})
            buttons->addWidget(b);
        buttons->addStretch();
        own = new QGridLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(lblVariable);
        left->addWidget(txtName);
        left->addWidget(lstVariable, 1);
        auto* top = new QHBoxLayout(this);
        top->addLayout(left, 1);
        top->addLayout(own);
        top->addLayout(buttons);

        // Qt emits textEdited only for the user's edits, not for setText, so the setText in
        // Refresh cannot call NameEdited again.
        QObject::connect(txtName, &QLineEdit::textEdited, this, [this](const QString& t) {
            NameEdited(FromQt(t));
            Refresh();
        });
        // Refresh changes the current row only while the list's signals are blocked, so this
        // handler sees only the user's own selections.
        QObject::connect(lstVariable, &QListWidget::currentRowChanged, this, [this](int row) { Act([&] { model_.Select(row); }); });
        QObject::connect(lstVariable, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            // The handlers that pass true (double-click, Add, Modify, Clear) give focus back to
            // the name box for the next entry.
            Act([&] { model_.DoubleClick(lstVariable->row(item)); }, true);
        });
        QObject::connect(cmdAdd, &QPushButton::clicked, this, [this] { Act([&] { model_.Add(); }, true); });
        QObject::connect(cmdModify, &QPushButton::clicked, this, [this] { Act([&] { model_.Modify(); }, true); });
        QObject::connect(cmdDelete, &QPushButton::clicked, this, [this] { Act([&] { model_.Delete(); }); });
        QObject::connect(cmdClear, &QPushButton::clicked, this, [this] { Act([&] { model_.Clear(); }, true); });
        QObject::connect(cmdOk, &QPushButton::clicked, this, [this] { Act([&] { model_.Ok(); }); });
        QObject::connect(cmdCancel, &QPushButton::clicked, this, [this] { Act([&] { model_.Cancel(); }); });
    }

    QLabel* lblVariable;
    QLineEdit* txtName;
    QListWidget* lstVariable;
    QPushButton *cmdAdd, *cmdModify, *cmdDelete, *cmdClear, *cmdOk, *cmdCancel;

protected:
    // Runs a handler of the model, shows the result, and closes when the model closed.
    template <class F>
    void Act(F&& handler, bool focusName = false)
    {
        handler();
        Refresh();
        if (focusName)
            txtName->setFocus();
        // The widgets are refreshed before this check, so the last state is shown even when the
        // dialog closes at once.
        if (model_.Closed())
            done(model_.Accepted() ? QDialog::Accepted : QDialog::Rejected);
    }

    void Refresh()
    {
        {
            // Without the blocker, clear, addItems and setCurrentRow would emit currentRowChanged
            // and call model_.Select again from inside Refresh.
            const QSignalBlocker block(lstVariable);
            QStringList names;
            for (const std::string& n : model_.Names())
                names << ToQt(n);
            // The list is rebuilt only when the count or any name differs, so an action that
            // leaves the names unchanged keeps the list and its scroll position.
            if (names.size() != lstVariable->count() || !std::equal(names.begin(), names.end(), Items().begin())) {
                lstVariable->clear();
                lstVariable->addItems(names);
            }
            lstVariable->setCurrentRow(model_.Selected());
            if (model_.Selected() < 0)
                lstVariable->clearSelection();
        }
        HoldLengthLimit(*txtName, NameFilter(), model_.NameText().size());
        // Setting the text moves the cursor to the end, so it is set only when the model changed
        // it, and not on every keystroke.
        if (FromQt(txtName->text()) != model_.NameText())
            txtName->setText(ToQt(model_.NameText()));
        cmdAdd->setEnabled(model_.AddEnabled());
        cmdModify->setEnabled(model_.ModifyEnabled());
        cmdDelete->setEnabled(model_.DeleteEnabled());
        cmdClear->setEnabled(model_.ClearEnabled());
        RefreshOwn();
    }

    virtual void NameEdited(const std::string& text) { model_.SetNameText(text); }
    virtual void RefreshOwn() {}

    // Cancel by the window's close box or Escape writes nothing, as the Cancel button.
    void reject() override
    {
        // The Cancel button ends through done(), not through reject(), so the model's Cancel runs
        // only once on either path.
        model_.Cancel();
        QDialog::reject();
    }

    Model& model_;
    QGridLayout* own; // the dialog's own controls

private:
    KeyFilter NameFilter() const
    {
        // The model's name width becomes the filter's maximum length.
        return KeyFilter::Input(kNameValue, static_cast<std::size_t>(model_.Texts().nameWidth));
    }

    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < lstVariable->count(); ++i)
            items << lstVariable->item(i)->text();
        return items;
    }
};

} // namespace tolmar
