#pragma once
// The wave recorder (frmRecordingWave): records through the sound device into a mono
// wave file of one of eight formats, plays it back and saves it. Each format is a
// template wave file beside the program; File > New opens the chosen one, so the device
// records in that file's format. Saving goes through the work file "LISTEN.WAV", which is
// then copied over the target. RecorderModel holds the window's state and handlers;
// RecorderView is the thin Qt window with the five-button device bar.
#include "app/model/messages.h"
#include "app/qtui.h"
#include "toolwindow.h"
#include "wavedevice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace tolmar {

// The format of a wave file as the recorder's labels show it: "Mono"/"Stereo", the rate
// in kHz ("8", "11", "22", "44") and the bits ("8", "16"); "?" for anything else, and
// "?" three times for a file without a readable PCM format record.
struct WaveFormatTexts {
    QString channels = QStringLiteral("?");
    QString rate = QStringLiteral("?");
    QString bits = QStringLiteral("?");
    friend bool operator==(const WaveFormatTexts&, const WaveFormatTexts&) = default;
};
WaveFormatTexts GetWaveformDefinition(const QString& fileName);

// The recorder's Open and Save As dialogs: "Wave Files (*.wav)"; Save As asks nothing
// before an existing file is replaced.
FileDialogForm WaveFileDialogs();

struct RecordingFormat {
    const char* caption;
    const char* templateFile;
};
inline constexpr std::array<RecordingFormat, 8> kRecordingFormats{{
    {"Mono   8kHz 8Bits", "M08K08B.WAV"},
    {"Mono 11kHz 8Bits", "M11K08B.WAV"},
    {"Mono 22kHz 8Bits", "M22K08B.WAV"},
    {"Mono 44kHz 8Bits", "M44K08B.WAV"},
    {"Mono   8kHz 16Bits", "M08K16B.WAV"},
    {"Mono 11kHz 16Bits", "M11K16B.WAV"},
    {"Mono 22kHz 16Bits", "M22K16B.WAV"},
    {"Mono 44kHz 16Bits", "M44K16B.WAV"},
}};
inline constexpr int kDefaultRecordingFormat = 4;

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int value = 0;
};

class RecorderModel {
public:
    static constexpr const char* kCaption = "Recording in WAVE audio format";
    static constexpr int kScrollMax = 32767;

    // programFolder: where the templates lie; dataFolder: where the work file is written;
    // applPath: the start folder of the Open and Save As dialogs.
    RecorderModel(MessageSink& ui, FileChooser& files, QString applPath,
                  QString programFolder = QCoreApplication::applicationDirPath(), QString dataFolder = {});

    void mnuFile_Click();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click() { Form_Unload(); }
    void mnuItemSettings_Click(int Index);
    void cmdExit_Click() { Form_Unload(); }
    void Form_Unload();

    // The device bar: each handler, then the button's own command.
    void OnRewindClick();
    void OnForwardClick();
    void OnTransportClickA(); // Play
    void OnTransportClickB(); // Record
    void OnTransportClickC(); // Stop
    void OnStatusUpdate();

    bool Closed() const { return closed_; }
    WaveDevice& Device() { return device_; }
    int TemplateIndex() const { return templateIndex_; }
    QString WorkFile() const;
    const QString& DialogFileName() const { return dialogFileName_; }

    QString lblFileNameValue;
    QString lblCurrentValue;
    QString lblDurationValue;
    QString lblAudioValue;
    QString lblkHzValue;
    QString lblBitsValue;
    ScrollBarState HScroll1;
    bool mnuFileSaveEnabled = false;
    bool mnuFileSaveAsEnabled = false;

    // Called after a status update changed the display (the view refreshes).
    std::function<void()> Changed;
    QWidget* DialogParent = nullptr;

private:
    bool OpenDevice(const QString& fileName);
    void ShowOpenFile();
    // The failure of an Open or Save command of the device: the box, then the window closes.
    void DeviceFailure();
    // Writes the recording to the work file and copies it over target; false after the
    // message of a refused or failed save.
    bool SaveTo(const QString& target);
    // The work file and the templates are the recorder's own files, never a save's target.
    bool IsOwnFile(const QString& path) const;
    void ShowPosition();
    void ShowProgress();

    MessageSink& ui_;
    FileChooser& files_;
    QString applPath_;
    QString programFolder_;
    QString dataFolder_;
    QString dialogFileName_;
    int templateIndex_ = kDefaultRecordingFormat;
    bool closed_ = false;
    WaveDevice device_;
};

class RecorderView : public SoundToolWindow {
    Q_OBJECT
public:
    RecorderView(RecorderModel& model, QWidget* parent = nullptr);

    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExit = nullptr;
    std::array<QAction*, 8> mnuItemSettings{};
    QMenu* mnuFile = nullptr;
    QLabel *lblFileNameValue, *lblCurrentValue, *lblDurationValue, *lblkHzValue, *lblBitsValue, *lblAudioValue;
    QScrollBar* HScroll1 = nullptr;
    // The device bar: Prev ("Rewind"), Next ("Forward"), Play, Stop, Record.
    QToolButton *cmdPrev, *cmdNext, *cmdPlay, *cmdStop, *cmdRecord;
    QPushButton* cmdExit = nullptr;

private:
    template <class F>
    void Act(F&& handler);
    void Refresh();

    RecorderModel& model_;
};

} // namespace tolmar
