// The views of the speech dialogs and of Run.
#include "app/dialogs/dialogview.h"
#include "app/dialogs/telephony/recordsound.h"
#include "app/dialogs/telephony/run.h"
#include "app/dialogs/telephony/sayfile.h"
#include "app/dialogs/telephony/saynumber.h"
#include "app/dialogs/telephony/viewparts.h"
#include "app/dialogs/telephony/voice.h"
#include "app/qtui.h"
#include "app/soundtools/playback.h"
#include "app/soundtools/wavedevice.h"
#include "app/widgets/filelistwidget.h"
#include "app/widgets/folderlists.h"
#include "app/widgets/folderlistwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tolmar {
namespace {

// A row of the body: its caption, then the control across the other columns.
void Line(CommandDialogView& v, int row, const QString& caption, QWidget* control)
{
    // Captions go in column 0; the control spans columns 1 and 2.
    QGridLayout* g = v.Body();
    g->addWidget(v.Caption(caption), row, 0);
    g->addWidget(control, row, 1, 1, 2);
}

// Play through the sound device: the file copied or converted into "voice.wav" where the
// sound tools keep their temporary wave files; the device closes with the dialog.
class DevicePlayer : public QObject, public SpeechPlayer {
public:
    // The wave device gets this player as its parent, and the player gets the view, so the device
    // goes when the dialog does.
    DevicePlayer(MessageSink& ui, QObject* parent) : QObject(parent), ui_(ui), device_(this) {}
    void Play(const std::string& folder, const std::string& fileName, int speechFormat) override
    {
        // Each play hands the folder and file, converted to Qt paths, with the temporary
        // "voice.wav" target and the speech format to PlaySpeechFile.
        PlaySpeechFile(device_, ui_, PathToQt(folder), PathToQt(fileName),
                       TemporaryWavePath(QStringLiteral("voice.wav")), speechFormat);
    }

private:
    MessageSink& ui_;
    WaveDevice device_;
};

// A file list bound to its model: shown at every refresh, the user's choice handed to
// `chose`.
FileListWidget* FileList(CommandDialogView& v, FileListBox& files, std::function<void(int)> chose)
{
    auto* list = new FileListWidget(&v);
    // At least 18 "W" widths wide and seven lines tall.
    list->setMinimumSize(list->fontMetrics().horizontalAdvance(QString(18, QChar('W'))),
                         list->fontMetrics().height() * 7);
    // Every refresh rebuilds the shown names from files.items and marks files.listIndex.
    v.Follow(list, &files, [list, &files] {
        QStringList names;
        for (const std::string& n : files.items)
            names << PathToQt(n);
        list->ShowFiles(names, files.listIndex);
    });
    QObject::connect(list, &FileListWidget::chosen, &v, [&v, chose](int row) {
        // The model's handler runs first, then the refresh shows its effects in every followed
        // control.
        chose(row);
        v.Refresh();
    });
    return list;
}

QPushButton* Button(CommandDialogView& v, const QString& caption, const Control* control, std::function<void()> click)
{
    auto* b = new QPushButton(caption, &v);
    // With a control the button follows it at each refresh; with null it is bound to nothing.
    if (control)
        v.Follow(b, control);
    QObject::connect(b, &QPushButton::clicked, &v, [&v, click] {
        // The click runs the dialog's handler, then the view refreshes.
        click();
        v.Refresh();
    });
    return b;
}

} // namespace

void LayOut(CommandDialogView& v, frmSayFile& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    Line(v, row++, QStringLiteral("Message path:"), v.Combo(d.cboPathVar));
    Line(v, row++, QStringLiteral("File name:"), v.Combo(d.cboVar));
    // Check boxes take a full row across all three columns.
    g->addWidget(v.Check(d.chkCounterActive, QStringLiteral("Sound file counter active")), row++, 0, 1, 3);
    g->addWidget(v.Check(d.chkRGControl, QStringLiteral("Enable rate and gain control")), row++, 0, 1, 3);
    g->addWidget(v.Check(d.chkDisableHangup, QStringLiteral("Disable hangup detection")), row++, 0, 1, 3);
    Line(v, row++, QStringLiteral("On hangup goto:"), v.Combo(d.cboLabel[0]));
    Line(v, row++, QStringLiteral("On error goto:"), v.Combo(d.cboLabel[1]));
}

void LayOut(CommandDialogView& v, frmRecordSound& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    Line(v, row++, QStringLiteral("Message path:"), v.Combo(d.cboPathVar));
    Line(v, row++, QStringLiteral("File name:"), v.Combo(d.cboVariable));
    g->addWidget(v.Caption(QStringLiteral("Max. sec. recording time:")), row, 0);
    // Three characters wide, matching the length box's three digits (1 to 999).
    g->addWidget(NarrowText(v, d.txtRecordSec, 3), row++, 1, Qt::AlignLeft);
    // Each switch is paired with its caption and takes a full row in this order.
    for (auto [box, caption] : {std::pair{&d.chkCounterActive, "Sound file counter active"},
                                std::pair{&d.chkAppend, "Append"},
                                std::pair{&d.chkBeepBeforeRecording, "Beep before recording"},
                                std::pair{&d.chkDoNotRecordSilence, "Don't record silence"},
                                std::pair{&d.chkBeepDuringSilence, "Beep during silence"},
                                std::pair{&d.chkDisableHangup, "Disable hangup detection"}})
        g->addWidget(v.Check(*box, QString::fromLatin1(caption)), row++, 0, 1, 3);
    Line(v, row++, QStringLiteral("On hangup goto:"), v.Combo(d.cboLabel[0]));
    Line(v, row++, QStringLiteral("On error goto:"), v.Combo(d.cboLabel[1]));
    Line(v, row++, QStringLiteral("On silence goto:"), v.Combo(d.cboLabel[2]));
    g->addWidget(v.Caption(QStringLiteral("Sec. before silence timeout:")), row, 0);
    // Two characters wide for timeouts of 0 to 60.
    g->addWidget(NarrowText(v, d.txtTimeoutSec, 2), row++, 1, Qt::AlignLeft);
    // Column 2 takes the spare width, so the narrow number boxes stay at their size.
    g->setColumnStretch(2, 1);
}

void LayOut(CommandDialogView& v, frmRun& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    Line(v, row++, QStringLiteral("Path variable:"), v.Combo(d.cboPathVar));
    Line(v, row++, QStringLiteral("Program to run:"), v.Combo(d.cboFileVar));
    Line(v, row++, QStringLiteral("Parameters:"), v.Combo(d.cboParmVar));
    g->addWidget(v.Check(d.chkTermination, QStringLiteral("Wait for termination of program")), row++, 0, 1, 3);
    Line(v, row++, QStringLiteral("On error goto:"), v.Combo(d.cboLabel));
}

void LayOut(CommandDialogView& v, frmVoice& d)
{
    // A new player is made for each layout and owned by the view, so playing uses this dialog's
    // own device.
    d.player = new DevicePlayer(v.Messages(), &v);
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Voice path:")), row, 0);
    g->addWidget(v.Combo(d.cboPathVar, [&d](int i) { d.SelectPathVar(i); }), row++, 1, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("Selectable voice files:")), row++, 0, 1, 3);
    FileListWidget* files = FileList(v, d.filVoice, [&d](int i) { d.SelectFile(i); });
    // A double click on a file plays it, as the Play button does.
    QObject::connect(files, &QListWidget::itemDoubleClicked, &v, [&v, &d] {
        d.PlayClick();
        v.Refresh();
    });
    // The folder list sits in this row, so the stretch given to it later grows the folder list
    // together with the file list.
    const int filesRow = row + 1; // the folder list beside the files grows with them
    // The file list spans three rows and columns 0 and 1; the Play button sits in column 2 at the
    // top.
    g->addWidget(files, row, 0, 3, 2);
    g->addWidget(Button(v, QStringLiteral("&Play"), nullptr, [&d] { d.PlayClick(); }), row, 2, Qt::AlignTop);

    // The drive and folder of the shown files; they follow the path variable and cannot be
    // operated.
    auto* folders = new FolderListWidget(&v);
    auto* drives = new QComboBox(&v);
    folders->setEnabled(false);
    drives->setEnabled(false);
    folders->setMinimumHeight(folders->fontMetrics().height() * 4);
    // Follow needs a control; this static one, shared by every Voice view, only gives the folder
    // widgets a refresh callback.
    static const Control kFollower{false};
    // Each refresh shows the folder chain and subfolders of the files' path and relists the
    // drives.
    v.Follow(folders, &kFollower, [folders, drives, &d] {
        const QString folder = PathToQt(d.filVoice.path);
        ShowFolders(*folders, FolderLists::ChainOf(folder), FolderLists::SubfoldersOf(folder));
        drives->clear();
        for (const QFileInfo& root : QDir::drives())
            drives->addItem(root.absoluteFilePath());
        // No drive is selected while the file list has no folder.
        drives->setCurrentIndex(folder.isEmpty() ? -1 : 0);
    });
    g->addWidget(folders, row + 1, 2);
    g->addWidget(drives, row + 2, 2, Qt::AlignTop);
    row += 3;

    auto* edits = new QHBoxLayout;
    QPushButton* add = Button(v, QStringLiteral("&Add"), nullptr, [&d] { d.AddClick(); });
    // Add is the default button, so Enter adds the chosen file.
    add->setDefault(true);
    edits->addWidget(add);
    // Delete follows cmdDelete at each refresh.
    edits->addWidget(Button(v, QStringLiteral("&Delete"), &d.cmdDelete, [&d] { d.DeleteClick(); }));
    edits->addWidget(Button(v, QStringLiteral("C&lear"), nullptr, [&d] { d.ClearClick(); }));
    edits->addStretch();
    g->addLayout(edits, row++, 0, 1, 3);

    g->addWidget(v.Caption(QStringLiteral("Selected voice files:")), row++, 0, 1, 3);
    auto* selected = new QListWidget(&v);
    selected->setMinimumHeight(selected->fontMetrics().height() * 6);
    v.Follow(selected, &d.lstSelectedVoice, [selected, &d] {
        // Blocks signals while rebuilding, so setting the row does not come back through
        // currentRowChanged into SelectEntry.
        const QSignalBlocker block(selected);
        QStringList entries;
        for (const std::string& e : d.lstSelectedVoice.items)
            entries << ToQt(e);
        QStringList shown;
        for (int i = 0; i < selected->count(); ++i)
            shown << selected->item(i)->text();
        // The items are replaced only when their texts differ, so a refresh with no change leaves
        // the list as it stands.
        if (shown != entries) {
            selected->clear();
            selected->addItems(entries);
        }
        selected->setCurrentRow(d.lstSelectedVoice.listIndex);
        // With no entry chosen the selection is cleared too, so no row looks selected.
        if (d.lstSelectedVoice.listIndex < 0)
            selected->clearSelection();
    });
    // Moving the current row selects that entry in the model.
    QObject::connect(selected, &QListWidget::currentRowChanged, &v, [&v, &d](int row) {
        d.SelectEntry(row);
        v.Refresh();
    });
    // A double click deletes the entry, as the Delete button does.
    QObject::connect(selected, &QListWidget::itemDoubleClicked, &v, [&v, &d] {
        d.DeleteClick();
        v.Refresh();
    });
    const int selectedRow = row;
    g->addWidget(selected, row++, 0, 1, 3);
    g->addWidget(v.Check(d.chkDisableHangup, QStringLiteral("Disable hangup detection")), row++, 0, 1, 3);
    g->addWidget(v.Caption(QStringLiteral("On hangup goto:")), row, 0);
    g->addWidget(v.Combo(d.cboLabel[0]), row++, 1, 1, 2);
    g->addWidget(v.Caption(QStringLiteral("On error goto:")), row, 0);
    g->addWidget(v.Combo(d.cboLabel[1]), row++, 1, 1, 2);
    g->setColumnStretch(1, 1);
    // A larger window shows more of both file lists.
    g->setRowStretch(filesRow, 1);
    g->setRowStretch(selectedRow, 1);
    // When the view's outer layout is a box layout, the body grid gets its extra space.
    if (auto* outer = qobject_cast<QBoxLayout*>(v.layout()))
        outer->setStretchFactor(g, 1);
}

void LayOut(CommandDialogView& v, frmSayNo& d)
{
    QGridLayout* g = v.Body();
    int row = 0;
    g->addWidget(v.Caption(QStringLiteral("Variable:")), row, 0);
    // Choosing a variable goes through SelectVariable, so the layouts and the after-period option
    // follow its type.
    g->addWidget(v.Combo(d.cboVariable, [&d](int i) { d.SelectVariable(i); }), row, 1);
    auto* layout = new QHBoxLayout;
    layout->addWidget(v.Caption(QStringLiteral("Layout:")));
    layout->addWidget(v.Combo(d.cboLayout));
    layout->addStretch();
    g->addLayout(layout, row++, 2);
    g->addWidget(v.Caption(QStringLiteral("Number path:")), row, 0);
    g->addWidget(v.Combo(d.cboPathVar[frmSayNo::kNumberPathVar]), row++, 1);
    g->addWidget(v.Caption(QStringLiteral("Play voice file: ")), row, 0);
    // Both check boxes go through SetPlay, which runs chkPlay_Click to enable or refuse the
    // option's path and file list.
    g->addWidget(v.Check(d.chkPlay[0], QStringLiteral("after period"), [&d](bool on) { d.SetPlay(0, on); }), row, 1);
    g->addWidget(v.Check(d.chkPlay[1], QStringLiteral("at the end"), [&d](bool on) { d.SetPlay(1, on); }), row++, 2);
    g->addWidget(v.Caption(QStringLiteral("Voice path:")), row, 0);
    // Option 0 (after period) is in column 1 and option 1 (at the end) in column 2, under their
    // check boxes.
    for (int i = 0; i < 2; ++i)
        g->addWidget(v.Combo(d.cboPathVar[i], [&d, i](int k) { d.SelectVoicePath(i, k); }), row, 1 + i);
    ++row;
    g->addWidget(v.Caption(QStringLiteral("Voice file:")), row, 0, Qt::AlignTop);
    for (int i = 0; i < 2; ++i)
        g->addWidget(FileList(v, d.filVoice[i], [&d, i](int k) { d.SelectFile(i, k); }), row, 1 + i);
    ++row;
    g->addWidget(v.Check(d.chkDisableHangup, QStringLiteral("Disable hangup detection")), row++, 0, 1, 3);
    g->addWidget(v.Caption(QStringLiteral("On hangup goto:")), row, 0);
    // The hangup label spans column 1 only, like the other controls of this dialog.
    g->addWidget(v.Combo(d.cboLabel), row++, 1);
}

} // namespace tolmar
