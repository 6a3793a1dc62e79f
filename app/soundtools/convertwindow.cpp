/*
 * Drives the Convert window: ConvertModel keeps two SpeechFileLists, the voice path combo box and
 * a wave device, and its handlers read and change them. ConvertView turns each user action into a
 * handler call through Act, then copies the model back into the widgets. Form_Load has to run
 * before the view is built, because the view reads the caption and the combo box's items when it
 * is built. A conversion is written to a marked name beside the target and renamed over the target
 * only on success. Playing the target first converts it into the temporary wave file.
 */
#include "convertwindow.h"

#include "app/helpviewer.h"
#include "app/widgets/centerform.h"
#include "app/lineedit/lists.h"
#include "app/model/application.h"
#include "app/model/fileerrors.h"
#include "app/model/programerror.h"
#include "app/model/speechformat.h"
#include "app/qtui.h"
#include "filelistsview.h"
#include "playback.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace tolmar {
namespace {

const char* const kUserSelected = "User selected";
const char* const kSelectWave = "Select a WAVE speech file (*.WAV).";

// Builds the title from the format's convert target. An unknown format, or one without a target,
// is reported as a program error and leaves the caption empty.
QString CaptionOf(int speechFormat)
{
    const SpeechFormatRow* row = SpeechFormatOf(speechFormat);
    if (!row || !row->convertTarget) {
        ProgramError("Illegal speech format index =" + SignedText(speechFormat));
        return {};
    }
    return QStringLiteral("Convert Speech Files From WAVE To ") + QLatin1String(row->convertTarget);
}

void Exclaim(MessageSink& ui, const std::string& text, const std::string& title)
{
    ui.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

// A free name beside the target and exactly as long, so the library's limit on name
// lengths takes or refuses it just as it would the target: the first letter of the
// name becomes a mark. The library creates the file anew.
QString PartNameFor(const QString& target)
{
    // This is the index just past the last slash, or 0 for a bare name, so the mark replaces the
    // name's first letter. For "/d/abc.vox" the first try is "/d/~bc.vox". A name that already
    // starts with '~' gives back the target itself, so that mark is skipped.
    const qsizetype nameAt = target.lastIndexOf(QLatin1Char('/')) + 1;
    for (const QChar mark : QStringLiteral("~#_=+%")) {
        QString part = target;
        part[nameAt] = mark;
        if (part != target && !QFileInfo::exists(part))
            return part;
    }
    // Reached only when every marked name is taken; this name is longer than the target.
    return target + QStringLiteral(".part");
}

} // namespace

// An empty dataFolder is replaced by ProgramDataFolder's choice when the model is built.
ConvertModel::ConvertModel(const Application& app, int speechFormat, MessageSink& ui, QString startFolder,
                           QString dataFolder)
    : app_(app), speechFormat_(speechFormat), ui_(ui), startFolder_(std::move(startFolder)),
      dataFolder_(dataFolder.isEmpty() ? ProgramDataFolder() : std::move(dataFolder))
{
}

QString ConvertModel::TemporaryFile() const
{
    return JoinPath(dataFolder_, QStringLiteral("convert.wav"));
}

void ConvertModel::Form_Load()
{
    caption_ = CaptionOf(speechFormat_);
    const StoredFileName source = SplitStoredName(ReadSoundSetting("SourceConvertFileName"), startFolder_);
    const StoredFileName target = SplitStoredName(ReadSoundSetting("TargetConvertFileName"), startFolder_);
    // A side that falls back to the start folder shows its first file selected; the
    // other side and the voice path list are prepared all the same.
    ShowStoredFile(Source, source, startFolder_);
    ShowStoredFile(Target, target, startFolder_);

    // The skip flag swallows exactly one click. With voice paths, the first click below selects
    // the list's entry and uses up the flag; without them, the click on "User selected" uses it.
    // With voice paths, the second click finds "User selected" at index 0 and returns, so loading
    // never moves the target away from its stored folder.
    SkipPathVarClick = true;
    if (!app_.PathVar(PathTypeIndex(kPathTypeVoice), 0).Name.isEmpty()) {
        GetListBoxPathVar(app_, cboTargetPathVar, kPathTypeVoice, FixedText<28>{});
        cboTargetPathVar_Click(cboTargetPathVar.listIndex);
    }
    // Inserted after the voice paths are listed, so index 0 is always the free choice of folder.
    cboTargetPathVar.items.insert(cboTargetPathVar.items.begin(), kUserSelected);
    cboTargetPathVar_Click(0);
}

void ConvertModel::cmdConvert_Click()
{
    WaitCursor wait;
    const QString file = Source.SelectedFile();
    if (file.isEmpty()) {
        Exclaim(ui_, kSelectWave, "Convert Function");
        return;
    }
    const QString folder = Target.Folder();
    // The source name's last three characters, its wave extension, are replaced by the format's
    // extension.
    const QString target = JoinPath(folder, file.left(file.size() - 3) + ToQt(GetSpeechFileExt(speechFormat_)));
    ConvertInto(Source.SelectedPath(), target);
    // The target lists are read anew, after a failed conversion too.
    Target.MoveTo(startFolder_);
    // A nonzero result means the folder cannot be read again, so no file is selected.
    if (Target.MoveTo(folder) != 0) {
        Exclaim(ui_, "The folder " + FromQt(folder) + " cannot be shown again.", "Convert Function");
        return;
    }
    Target.SelectName(QFileInfo(target).fileName());
}

void ConvertModel::ConvertInto(const QString& source, const QString& target)
{
    const QString partName = PartNameFor(target);
    const int result = ConvertSpeechFile(ui_, QStringLiteral("Convert Function"), source, sfWave8, 8, partName,
                                         speechFormat_, 8);
    // A negative result, which ConvertSpeechFile returns after it has shown why the library is
    // unusable, gets no further message. A positive one goes to ConvertMessage. Either way the
    // part file is removed.
    if (result != 0) {
        QFile::remove(partName);
        if (result > 0)
            ConvertMessage(ui_, result);
        return;
    }
    std::error_code error;
    // The error-code overload reports a failed rename instead of throwing, and the part file is
    // then removed.
    std::filesystem::rename(QFile::encodeName(partName).toStdString(), QFile::encodeName(target).toStdString(), error);
    if (error) {
        QFile::remove(partName);
        Exclaim(ui_, "The converted file cannot replace " + FromQt(target) + ": " + error.message() + ".",
                "Convert Function");
    }
}

void ConvertModel::cmdSourcePlay_Click()
{
    WaitCursor wait;
    // The device is closed before the check, so an earlier playback stops even when no file is
    // selected.
    device_.close();
    if (Source.SelectedFile().isEmpty()) {
        Exclaim(ui_, kSelectWave, "Play Function");
        return;
    }
    PlayWaveFile(device_, ui_, Source.SelectedPath());
}

void ConvertModel::cmdTargetPlay_Click()
{
    PlaySpeechFile(device_, ui_, Target.Folder(), Target.SelectedFile(), TemporaryFile(), speechFormat_);
}

void ConvertModel::drvSource_Change(const QString& drive)
{
    ChangeDrive(Source, ui_, "Change source drive", drive);
}

void ConvertModel::drvTarget_Change(const QString& drive)
{
    ChangeDrive(Target, ui_, "Change target drive", drive);
}

void ConvertModel::cboTargetPathVar_Click(int index)
{
    // The choice is recorded before the skip check, so a swallowed click still leaves the combo
    // box on the chosen index.
    cboTargetPathVar.Select(index);
    if (SkipPathVarClick) {
        SkipPathVarClick = false;
        return;
    }
    if (cboTargetPathVar.text == kUserSelected)
        return;
    MoveTargetToPathVar();
}

void ConvertModel::MoveTargetToPathVar()
{
    const int slot = GetListBoxPathVarNo(app_, cboTargetPathVar, kPathTypeVoice);
    const QString folder = ToQt(app_.PathVar(PathTypeIndex(kPathTypeVoice), slot).Path.value());
    const int error = Target.MoveTo(folder);
    if (error == 0)
        return;
    // On any failure the target falls back to the start folder; only a faNotMine answer adds this
    // window's own message.
    if (PathErrorMessage(ui_, error) == faNotMine)
        Exclaim(ui_, "The folder " + FromQt(folder) + " cannot be shown.", "Path not found");
    Target.MoveTo(startFolder_);
}

void ConvertModel::Form_Unload()
{
    // Guards against a second call, such as the close hook given to SoundToolWindow after Exit has
    // already run, so the settings are written once.
    if (closed_)
        return;
    closed_ = true;
    WriteSoundSetting("SourceConvertFileName", Source.StoredName());
    WriteSoundSetting("TargetConvertFileName", Target.StoredName());
    device_.close();
}

ConvertView::ConvertView(ConvertModel& model, QWidget* parent)
    : SoundToolWindow([&model] { model.Form_Unload(); }, parent), model_(model)
{
    SetHelpContext(this, hcConvert);
    setWindowTitle(model.Caption());
    auto* lblSource = new QLabel(QStringLiteral("Speech files to be converted:"));
    auto* LabelTarget = new QLabel(QStringLiteral("Converted speech files:"));
    auto* lblPathVar = new QLabel(QStringLiteral("Voice path:"));
    cboTargetPathVar = new QComboBox;
    lblPathVar->setBuddy(cboTargetPathVar);
    source = new FileListsView(model.Source);
    target = new FileListsView(model.Target);
    cmdConvert = new QPushButton(QStringLiteral("&Convert ->"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"));
    cmdSourcePlay = new QPushButton(QStringLiteral("Play &Source"));
    cmdTargetPlay = new QPushButton(QStringLiteral("Play &Target"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblSource, 0, 0);
    // Both sides' lists start on one line, below the target's voice path row.
    grid->addWidget(source, 2, 0);
    grid->addWidget(cmdConvert, 2, 1, Qt::AlignCenter);
    grid->addWidget(LabelTarget, 0, 2);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(lblPathVar);
    pathRow->addWidget(cboTargetPathVar, 1);
    grid->addLayout(pathRow, 1, 2);
    grid->addWidget(target, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdSourcePlay);
    buttons->addWidget(cmdTargetPlay);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setRowStretch(2, 1);

    // The keyboard order of the window: target files first, then the source side.
    const QList<QWidget*> order = {target->fil, source->drv, source->dir, source->fil, target->drv, target->dir,
                                   cboTargetPathVar, cmdConvert, cmdExit, cmdSourcePlay, cmdTargetPlay};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    source->OnDrive = [this](const QString& d) { Act([&] { model_.drvSource_Change(d); }); };
    source->OnFolder = [this](const QString& f) { Act([&] { model_.dirSource_Change(f); }); };
    source->OnDoubleClick = [this] { Act([&] { model_.filSource_DblClick(); }); };
    target->OnDrive = [this](const QString& d) { Act([&] { model_.drvTarget_Change(d); }); };
    target->OnFolder = [this](const QString& f) { Act([&] { model_.dirTarget_Change(f); }); };
    target->OnDoubleClick = [this] { Act([&] { model_.filTarget_DblClick(); }); };
    // QComboBox::activated fires only on a user's choice, so the index changes made by Refresh do
    // not call the handler.
    connect(cboTargetPathVar, &QComboBox::activated, this, [this](int i) { Act([&] { model_.cboTargetPathVar_Click(i); }); });
    connect(cmdConvert, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdConvert_Click(); }); });
    connect(cmdSourcePlay, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdSourcePlay_Click(); }); });
    connect(cmdTargetPlay, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdTargetPlay_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdExit_Click(); }); });

    Refresh();
    // The size is fixed at the layout's size hint, but at least 900 by 420 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(900, 420)));
    CenterForm(this);
    target->fil->setFocus();
}

template <class F>
void ConvertView::Act(F&& handler)
{
    handler();
    Refresh();
    if (model_.Closed())
        QDialog::done(QDialog::Accepted);
}

void ConvertView::Refresh()
{
    source->Refresh();
    target->Refresh();
    // Signals stay blocked while the combo box is rebuilt from the model's items and index.
    const QSignalBlocker block(cboTargetPathVar);
    cboTargetPathVar->clear();
    for (const std::string& item : model_.cboTargetPathVar.items)
        cboTargetPathVar->addItem(ToQt(item));
    cboTargetPathVar->setCurrentIndex(model_.cboTargetPathVar.listIndex);
}

} // namespace tolmar
