/*
 * Drives the Listen window: ListenModel keeps one SpeechFileLists and a wave device. ListenView
 * passes each user action through Act, which runs the handler, refreshes the lists and ends the
 * dialog once the model is closed. Form_Load restores the last file from the sound settings, and
 * Form_Unload stores it again.
 */
#include "listenwindow.h"

#include "app/helpviewer.h"
#include "app/widgets/centerform.h"
#include "filelistsview.h"
#include "playback.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolmar {

// An empty dataFolder is replaced by ProgramDataFolder, where listen.wav is written.
ListenModel::ListenModel(int speechFormat, MessageSink& ui, QString startFolder, QString dataFolder)
    : speechFormat_(speechFormat), ui_(ui), startFolder_(std::move(startFolder)),
      dataFolder_(dataFolder.isEmpty() ? ProgramDataFolder() : std::move(dataFolder))
{
}

QString ListenModel::TemporaryFile() const
{
    return JoinPath(dataFolder_, QStringLiteral("listen.wav"));
}

void ListenModel::Form_Load()
{
    ShowStoredFile(Path, SplitStoredName(ReadSoundSetting("ListenFileName"), startFolder_), startFolder_);
}

void ListenModel::cmdPlay_Click()
{
    PlaySpeechFile(device_, ui_, Path.Folder(), Path.SelectedFile(), TemporaryFile(), speechFormat_);
}

void ListenModel::drvPath_Change(const QString& drive)
{
    ChangeDrive(Path, ui_, "Change drive", drive);
}

void ListenModel::Form_Unload()
{
    // The flag stops a second call, such as the close hook after Exit, from writing the setting
    // again.
    if (closed_)
        return;
    closed_ = true;
    WriteSoundSetting("ListenFileName", Path.StoredName());
    device_.close();
}

ListenView::ListenView(ListenModel& model, QWidget* parent)
    : SoundToolWindow([&model] { model.Form_Unload(); }, parent), model_(model)
{
    SetHelpContext(this, hcListen);
    setWindowTitle(QString::fromLatin1(ListenModel::kCaption));
    lists = new FileListsView(model.Path);
    cmdPlay = new QPushButton(QStringLiteral("&Play"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdPlay);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lists, 1);
    column->addLayout(buttons);

    // The keyboard order starts at Play, which also gets the focus first, then Exit and the lists.
    const QList<QWidget*> order = {cmdPlay, cmdExit, lists->drv, lists->dir, lists->fil};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    lists->OnDrive = [this](const QString& d) { Act([&] { model_.drvPath_Change(d); }); };
    lists->OnFolder = [this](const QString& f) { Act([&] { model_.dirPath_Change(f); }); };
    lists->OnDoubleClick = [this] { Act([&] { model_.filPath_DblClick(); }); };
    connect(cmdPlay, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdPlay_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdExit_Click(); }); });

    lists->Refresh();
    // Unlike the Convert window, this one can be resized; it starts at no less than 520 by 360
    // pixels.
    resize(sizeHint().expandedTo(QSize(520, 360)));
    CenterForm(this);
    cmdPlay->setFocus();
}

template <class F>
void ListenView::Act(F&& handler)
{
    handler();
    lists->Refresh();
    if (model_.Closed())
        QDialog::done(QDialog::Accepted);
}

} // namespace tolmar
