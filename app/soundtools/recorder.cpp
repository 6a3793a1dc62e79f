/*
 * Drives the wave recorder window, in which RecorderModel holds the display values and the
 * WaveDevice and RecorderView copies them into Qt widgets. Every view action goes through Act,
 * which runs a model handler and then either closes the dialog, once the model reports Closed, or
 * refreshes every widget from the model. Device status updates reach OnStatusUpdate through the
 * signal bound in the model's constructor, and then reach the view's Refresh through Changed.
 * Saving first writes the recording to the work file and then copies that file over the target.
 * GetWaveformDefinition reads the format labels back from the file the device names.
 */
#include "recorder.h"

#include "app/helpviewer.h"
#include "app/widgets/centerform.h"
#include "app/qtui.h"
#include "playback.h"
#include "speechlists.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QtEndian>

#include <cmath>

namespace tolmar {
namespace {

const QString kWaveFilter = QStringLiteral("Wave Files (*.wav)");

// The format record follows "fmt ", its 4-byte size, within the first 200 bytes.
constexpr qsizetype kSearchedBytes = 200;
// kRecordOffset skips the tag and its size field. kRecordSize covers the PCM fields read below, up
// to the bits at record offset 14.
constexpr qsizetype kRecordOffset = 8;
constexpr qsizetype kRecordSize = 16;

void Exclaim(MessageSink& ui, const std::string& text, const std::string& title)
{
    ui.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

// Milliseconds as seconds with two decimals and the locale's separator: 1234 gives "1.23", or
// "1,23" under a locale that uses a comma.
QString Seconds(qint64 ms)
{
    return QLocale().toString(static_cast<double>(ms) / 1000.0, 'f', 2);
}

} // namespace

WaveFormatTexts GetWaveformDefinition(const QString& fileName)
{
    WaveFormatTexts texts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    // Reads 224 bytes, so a tag found at the last searched offset, 199, can still have its whole
    // 16-byte record inside the buffer.
    const QByteArray head = file.read(kSearchedBytes + kRecordOffset + kRecordSize);
    qsizetype at = -1;
    // Only the three letters "fmt" are compared, and the first match wins. In a plain 44-byte
    // header the tag sits at offset 12, so the record starts at 20.
    for (qsizetype i = 0; i < kSearchedBytes && i + 3 <= head.size() && at < 0; ++i)
        if (head.mid(i, 3) == "fmt")
            at = i;
    // No format record, or one cut short by the file's end: nothing is known.
    if (at < 0 || at + kRecordOffset + kRecordSize > head.size())
        return texts;
    const char* record = head.constData() + at + kRecordOffset;
    // Format tag 1 is uncompressed PCM. Any other tag leaves all three texts "?".
    if (qFromLittleEndian<qint16>(record) != 1)
        return texts;
    // Channel count at record offset 2. A value other than 1 or 2 leaves "?".
    switch (qFromLittleEndian<qint16>(record + 2)) {
    case 1: texts.channels = QStringLiteral("Mono"); break;
    case 2: texts.channels = QStringLiteral("Stereo"); break;
    default: break;
    }
    // Sample rate at record offset 4. Only the four rates of the templates get a text, for example
    // 11025 gives "11".
    switch (qFromLittleEndian<qint32>(record + 4)) {
    case 8000: texts.rate = QStringLiteral("8"); break;
    case 11025: texts.rate = QStringLiteral("11"); break;
    case 22050: texts.rate = QStringLiteral("22"); break;
    case 44100: texts.rate = QStringLiteral("44"); break;
    default: break;
    }
    // Bits per sample at record offset 14, after the byte rate and block align.
    switch (qFromLittleEndian<qint16>(record + 14)) {
    case 8: texts.bits = QStringLiteral("8"); break;
    case 16: texts.bits = QStringLiteral("16"); break;
    default: break;
    }
    return texts;
}

FileDialogForm WaveFileDialogs()
{
    return {kWaveFilter, QStringLiteral("Open"), QStringLiteral("Save As"), QFileDialog::DontUseNativeDialog, false};
}

// An empty dataFolder falls back to ProgramDataFolder(). The status connection runs OnStatusUpdate
// before Changed, so the view refreshes from values already updated.
RecorderModel::RecorderModel(MessageSink& ui, FileChooser& files, QString applPath, QString programFolder,
                             QString dataFolder)
    : ui_(ui), files_(files), applPath_(std::move(applPath)), programFolder_(std::move(programFolder)),
      dataFolder_(dataFolder.isEmpty() ? ProgramDataFolder() : std::move(dataFolder))
{
    QObject::connect(&device_, &WaveDevice::statusUpdate, [this] {
        OnStatusUpdate();
        if (Changed)
            Changed();
    });
}

QString RecorderModel::WorkFile() const
{
    return JoinPath(dataFolder_, QStringLiteral("LISTEN.WAV"));
}

void RecorderModel::DeviceFailure()
{
    // The window closes after the box: Form_Unload sets closed_, and the Act wrapper then ends the
    // dialog.
    ui_.ShowMessage("MCI_ERROR", "Program Error", MsgButtons::Ok, MsgIcon::Critical);
    Form_Unload();
}

// Any file already open is closed first, so the device holds one file at a time. The update
// interval goes back to 0, the value the Stopped branch of OnStatusUpdate also sets.
bool RecorderModel::OpenDevice(const QString& fileName)
{
    if (device_.mode() != WaveDevice::NotOpen)
        device_.close();
    device_.setUpdateInterval(0);
    if (!device_.open(fileName)) {
        DeviceFailure();
        return false;
    }
    ShowOpenFile();
    return true;
}

// The current time restarts at 0.00, and the format labels come from parsing the file the device
// now names, not from the chosen template entry.
void RecorderModel::ShowOpenFile()
{
    lblCurrentValue = Seconds(0);
    lblDurationValue = Seconds(device_.length());
    const WaveFormatTexts format = GetWaveformDefinition(device_.fileName());
    lblAudioValue = format.channels;
    lblkHzValue = format.rate;
    lblBitsValue = format.bits;
}

// Runs each time the File menu is about to show. Save needs a nonempty recording and a shown file
// name, while Save As needs only the recording.
void RecorderModel::mnuFile_Click()
{
    mnuFileSaveEnabled = device_.length() != 0 && !lblFileNameValue.isEmpty();
    mnuFileSaveAsEnabled = device_.length() != 0;
}

void RecorderModel::mnuFileNew_Click()
{
    // The template chosen under Settings fixes the recording format, so a Settings change takes
    // effect only at the next New.
    const QString templateFile = QString::fromLatin1(kRecordingFormats[templateIndex_].templateFile);
    if (!OpenDevice(JoinPath(programFolder_, templateFile)))
        return;
    // The scroll range stays 0..0 until a Stopped status update widens it to 0..kScrollMax.
    HScroll1 = {0, 0, 0};
    // The recording has no file of its own yet: Save waits for Save As to name one.
    lblFileNameValue.clear();
}

void RecorderModel::mnuFileOpen_Click()
{
    QString path;
    if (!files_.ChooseOpen(DialogParent, applPath_, path))
        return;
    // A file the user chose may be damaged: that is said plainly, and the recording the
    // device holds stays, with the window.
    WaveData wave;
    QString error;
    // The file is checked before the device is touched, so a damaged file leaves the current
    // recording open.
    if (!ReadWaveFile(path, wave, error)) {
        Exclaim(ui_, "The file " + FromQt(path) + " cannot be opened: " + FromQt(error), "Open");
        return;
    }
    // dialogFileName_ is the target of Save. It is set before OpenDevice, whose failure closes the
    // window anyway.
    dialogFileName_ = path;
    if (!OpenDevice(path))
        return;
    HScroll1 = {0, kScrollMax, 0};
    lblFileNameValue = path;
}

// Paths are equal when their absolute forms match, or, when both exist, when their canonical forms
// match, which also catches links. Saving over a template would replace the file New opens.
bool RecorderModel::IsOwnFile(const QString& path) const
{
    const auto same = [&](const QString& own) {
        const QFileInfo a(path), b(own);
        return a.absoluteFilePath() == b.absoluteFilePath()
               || (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
    };
    if (same(WorkFile()))
        return true;
    for (const RecordingFormat& f : kRecordingFormats)
        if (same(JoinPath(programFolder_, QString::fromLatin1(f.templateFile))))
            return true;
    return false;
}

bool RecorderModel::SaveTo(const QString& target)
{
    if (IsOwnFile(target)) {
        Exclaim(ui_, "The recorder keeps its own work in " + FromQt(target) + ": save the recording under another name.",
                "Save");
        return false;
    }
    // The device writes to the work file first, and the bytes are then copied from there to the
    // target.
    if (!device_.save(WorkFile())) {
        // The recording is still in the device: the window stays so it can go elsewhere.
        Exclaim(ui_, "The recording cannot be written to " + FromQt(WorkFile()) + ": " + FromQt(device_.errorString()),
                "Save");
        return false;
    }
    QFile work(WorkFile());
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
    // write leaves an existing target as it was.
    QSaveFile out(target);
    QByteArray bytes;
    if (work.open(QIODevice::ReadOnly))
        bytes = work.readAll();
    if (!work.isOpen() || work.error() != QFileDevice::NoError || !out.open(QIODevice::WriteOnly)
        || out.write(bytes) != bytes.size() || !out.commit()) {
        // The reported reason is the work file's error when there is one, otherwise the target's.
        const QString reason = work.error() != QFileDevice::NoError ? work.errorString() : out.errorString();
        Exclaim(ui_, "The recording cannot be saved as " + FromQt(target) + ": " + FromQt(reason), "Save");
        return false;
    }
    // Only after a complete copy does the device take the target as its file name.
    device_.setFileName(target);
    return true;
}

void RecorderModel::mnuFileSave_Click()
{
    // Its result is dropped, because SaveTo has already shown any failure.
    SaveTo(dialogFileName_);
}

void RecorderModel::mnuFileSaveAs_Click()
{
    QString path;
    if (!files_.ChooseSave(DialogParent, applPath_, path))
        return;
    // The name is shown once the recording is there, so a refused or failed save leaves
    // the name of the file the recording really belongs to.
    if (SaveTo(path)) {
        dialogFileName_ = path;
        lblFileNameValue = path;
    }
}

// An index outside the eight formats is ignored and keeps the current choice.
void RecorderModel::mnuItemSettings_Click(int Index)
{
    if (Index >= 0 && Index < static_cast<int>(kRecordingFormats.size()))
        templateIndex_ = Index;
}

// Reached from Exit, from the File menu and from the window's unload callback. closed_ makes every
// call after the first do nothing, so the device is closed once.
void RecorderModel::Form_Unload()
{
    if (closed_)
        return;
    closed_ = true;
    if (device_.mode() != WaveDevice::NotOpen)
        device_.close();
}

void RecorderModel::ShowPosition()
{
    lblCurrentValue = Seconds(device_.position());
}

// Maps position over length onto 0..kScrollMax. For example, 1500 of 6000 gives 0.25 × 32767 =
// 8191.75, which rounds to 8192. A zero length gives 0, which avoids a division by zero.
void RecorderModel::ShowProgress()
{
    const qint64 length = device_.length();
    HScroll1.value = length == 0 ? 0
                                 : static_cast<int>(std::nearbyint(static_cast<double>(device_.position())
                                                                   / static_cast<double>(length) * kScrollMax));
}

void RecorderModel::OnRewindClick()
{
    device_.setUpdateInterval(0);
    HScroll1.value = 0;
    device_.seekToStart();
    ShowPosition();
}

void RecorderModel::OnForwardClick()
{
    device_.setUpdateInterval(0);
    HScroll1.value = HScroll1.max;
    device_.seekToEnd();
}

void RecorderModel::OnTransportClickA()
{
    // The interval is raised to 5 while the device moves, and the Stopped branch of OnStatusUpdate
    // sets it back to 0. A device error is shown, and the mode it reports decides the buttons in
    // Refresh.
    device_.setUpdateInterval(5);
    if (!device_.play())
        Exclaim(ui_, FromQt(device_.errorString()), "Play Function");
}

void RecorderModel::OnTransportClickB()
{
    device_.setUpdateInterval(5);
    if (!device_.record())
        Exclaim(ui_, FromQt(device_.errorString()), "Record Function");
}

void RecorderModel::OnTransportClickC()
{
    device_.stop();
}

void RecorderModel::OnStatusUpdate()
{
    switch (device_.mode()) {
    // The duration is read again because a recording may have lengthened the file. The scroll
    // range is restored here after New left it at 0..0.
    case WaveDevice::Stopped:
        ShowPosition();
        lblDurationValue = Seconds(device_.length());
        HScroll1.min = 0;
        HScroll1.max = kScrollMax;
        ShowProgress();
        device_.setUpdateInterval(0);
        break;
    case WaveDevice::Playing:
        ShowPosition();
        ShowProgress();
        break;
    default:
        break; // while recording the display stands still
    }
}

namespace {

QIcon RecordIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// Green-on-black, right-aligned readout used for the times and the three format values.
QLabel* DisplayLabel()
{
    auto* label = new QLabel;
    label->setStyleSheet(QStringLiteral("QLabel { color: #00ff00; background: black; padding: 2px; }"));
    label->setMinimumWidth(56);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The unload callback is handed to the base window. DialogParent makes the model's file dialogs
// open over this window, and Changed lets device status updates redraw it.
RecorderView::RecorderView(RecorderModel& model, QWidget* parent)
    : SoundToolWindow([&model] { model.Form_Unload(); }, parent), model_(model)
{
    SetHelpContext(this, hcRecording);
    setWindowTitle(QString::fromLatin1(RecorderModel::kCaption));
    model_.DialogParent = this;
    model_.Changed = [this] { Refresh(); };

    auto* menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open..."));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As..."));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    QMenu* mnuSettings = menuBar->addMenu(QStringLiteral("&Settings"));
    // The Settings items follow kRecordingFormats in order, so item i selects template i. Their
    // check marks are set by Refresh from TemplateIndex.
    for (int i = 0; i < static_cast<int>(mnuItemSettings.size()); ++i) {
        mnuItemSettings[i] = mnuSettings->addAction(QString::fromLatin1(kRecordingFormats[i].caption));
        mnuItemSettings[i]->setCheckable(true);
        connect(mnuItemSettings[i], &QAction::triggered, this, [this, i] { Act([&] { model_.mnuItemSettings_Click(i); }); });
    }
    // Enabling Save and Save As is worked out every time the menu opens, then applied by Act's
    // Refresh.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { Act([&] { model_.mnuFile_Click(); }); });
    connect(mnuFileNew, &QAction::triggered, this, [this] { Act([&] { model_.mnuFileNew_Click(); }); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { Act([&] { model_.mnuFileOpen_Click(); }); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { Act([&] { model_.mnuFileSave_Click(); }); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { Act([&] { model_.mnuFileSaveAs_Click(); }); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { Act([&] { model_.mnuFileExit_Click(); }); });

    auto* lblFileName = new QLabel(QStringLiteral("File:"));
    lblFileNameValue = new QLabel;
    lblFileNameValue->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; padding: 2px; }"));
    lblFileNameValue->setMinimumWidth(360);
    auto* lblCurrent = new QLabel(QStringLiteral("Current [sec]:"));
    lblCurrentValue = DisplayLabel();
    auto* lblDuration = new QLabel(QStringLiteral("Duration [sec]:"));
    lblDurationValue = DisplayLabel();
    HScroll1 = new QScrollBar(Qt::Horizontal);
    lblkHzValue = DisplayLabel();
    lblBitsValue = DisplayLabel();
    lblAudioValue = DisplayLabel();
    cmdExit = new QPushButton(QStringLiteral("E&xit"));

    const auto barButton = [this](QIcon icon, const QString& tip) {
        auto* b = new QToolButton;
        b->setIcon(icon);
        b->setToolTip(tip);
        b->setIconSize(QSize(24, 24));
        b->setMinimumSize(QSize(56, 36));
        return b;
    };
    cmdPrev = barButton(style()->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Rewind"));
    cmdNext = barButton(style()->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Forward"));
    cmdPlay = barButton(style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Play"));
    cmdStop = barButton(style()->standardIcon(QStyle::SP_MediaStop), QStringLiteral("Stop"));
    cmdRecord = barButton(RecordIcon(), QStringLiteral("Record"));
    auto* bar = new QGridLayout;
    bar->setHorizontalSpacing(2);
    const std::array<QToolButton*, 5> buttons{cmdPrev, cmdNext, cmdPlay, cmdStop, cmdRecord};
    const std::array<const char*, 5> names{"Rewind", "Forward", "Play", "Stop", "Record"};
    // Row 0 holds the five buttons and row 1 holds their captions, each caption centred under its
    // button.
    for (int i = 0; i < 5; ++i) {
        bar->addWidget(buttons[i], 0, i);
        bar->addWidget(new QLabel(QString::fromLatin1(names[i])), 1, i, Qt::AlignHCenter);
    }
    connect(cmdPrev, &QToolButton::clicked, this, [this] { Act([&] { model_.OnRewindClick(); }); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { Act([&] { model_.OnForwardClick(); }); });
    connect(cmdPlay, &QToolButton::clicked, this, [this] { Act([&] { model_.OnTransportClickA(); }); });
    connect(cmdStop, &QToolButton::clicked, this, [this] { Act([&] { model_.OnTransportClickC(); }); });
    connect(cmdRecord, &QToolButton::clicked, this, [this] { Act([&] { model_.OnTransportClickB(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Act([&] { model_.cmdExit_Click(); }); });

    auto* grid = new QGridLayout(this);
    grid->setMenuBar(menuBar);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(lblFileName);
    fileRow->addWidget(lblFileNameValue, 1);
    grid->addLayout(fileRow, 0, 0, 1, 2);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(lblCurrent);
    timeRow->addWidget(lblCurrentValue);
    timeRow->addStretch();
    timeRow->addWidget(lblDuration);
    timeRow->addWidget(lblDurationValue);
    grid->addLayout(timeRow, 1, 0, 1, 2);
    grid->addWidget(HScroll1, 2, 0, 1, 2);
    grid->addLayout(bar, 3, 0, 1, 2, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdExit);
    bottom->addStretch();
    bottom->addWidget(lblkHzValue);
    bottom->addWidget(new QLabel(QStringLiteral("kHz")));
    bottom->addWidget(lblBitsValue);
    bottom->addWidget(new QLabel(QStringLiteral("Bits")));
    bottom->addWidget(lblAudioValue);
    grid->addLayout(bottom, 4, 0, 1, 2);

    setTabOrder(cmdExit, HScroll1);
    // Refresh runs before the size is fixed, so the size hint counts the labels' texts.
    Refresh();
    setFixedSize(sizeHint());
    CenterForm(this);
    cmdExit->setFocus();
}

template <class F>
void RecorderView::Act(F&& handler)
{
    handler();
    // Once the handler has closed the model, the dialog ends and no widget is refreshed.
    if (model_.Closed()) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    Refresh();
    // Every button of the device bar hands the focus back to Exit.
    cmdExit->setFocus();
}

void RecorderView::Refresh()
{
    lblFileNameValue->setText(model_.lblFileNameValue);
    lblCurrentValue->setText(model_.lblCurrentValue);
    lblDurationValue->setText(model_.lblDurationValue);
    lblkHzValue->setText(model_.lblkHzValue);
    lblBitsValue->setText(model_.lblBitsValue);
    lblAudioValue->setText(model_.lblAudioValue);
    HScroll1->setRange(model_.HScroll1.min, model_.HScroll1.max);
    HScroll1->setValue(model_.HScroll1.value);
    mnuFileSave->setEnabled(model_.mnuFileSaveEnabled);
    mnuFileSaveAs->setEnabled(model_.mnuFileSaveAsEnabled);
    // Exactly one format item is checked, the one that New will use.
    for (int i = 0; i < static_cast<int>(mnuItemSettings.size()); ++i)
        mnuItemSettings[i]->setChecked(i == model_.TemplateIndex());
    const WaveDevice::Mode mode = model_.Device().mode();
    const bool open = mode != WaveDevice::NotOpen;
    const bool moving = mode == WaveDevice::Playing || mode == WaveDevice::Recording;
    // Rewind, Forward, Play and Record need an open device standing still, and Stop needs it
    // playing or recording. After New, for example, a stopped device enables the four and disables
    // Stop.
    cmdPrev->setEnabled(open && !moving);
    cmdNext->setEnabled(open && !moving);
    cmdPlay->setEnabled(open && !moving);
    cmdRecord->setEnabled(open && !moving);
    cmdStop->setEnabled(moving);
}

} // namespace tolmar
