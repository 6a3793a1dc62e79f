#pragma once
// The Convert window (frmConvert): wave files of a source folder into the application's
// speech format in a target folder, one file per command, with playback of both sides.
// ConvertModel holds the window's state and handlers and is what the tests drive;
// ConvertView is the thin Qt window over it.
#include "app/lineedit/controls.h"
#include "app/settings.h"
#include "speechlists.h"
#include "toolwindow.h"
#include "wavedevice.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;

namespace tolmar {

struct Application;
class FileListsView;

class ConvertModel {
public:
    static constexpr const char* kSourcePattern = "*.wav";
    static constexpr const char* kTargetPattern = "*.vox;*.lin;*.r32;*.r24;*.o32;*.o24;*.alw;*.mlw";

    // startFolder: where the lists stand when no file is stored or its folder is gone;
    // dataFolder: where the temporary "convert.wav" is written.
    ConvertModel(const Application& app, int speechFormat, MessageSink& ui, QString startFolder = UserDocumentsFolder(),
                 QString dataFolder = {});

    void Form_Load();
    void cmdConvert_Click();
    void cmdSourcePlay_Click();
    void cmdTargetPlay_Click();
    void filSource_DblClick() { cmdSourcePlay_Click(); }
    void filTarget_DblClick() { cmdTargetPlay_Click(); }
    void drvSource_Change(const QString& drive);
    void drvTarget_Change(const QString& drive);
    void dirSource_Change(const QString& folder) { Source.ChooseFolder(folder); }
    void dirTarget_Change(const QString& folder) { Target.ChooseFolder(folder); }
    void cboTargetPathVar_Click(int index);
    void cmdExit_Click() { Form_Unload(); }
    // Writes the settings and closes the device; runs once however the window closes.
    void Form_Unload();

    const QString& Caption() const { return caption_; }
    bool Closed() const { return closed_; }
    WaveDevice& Device() { return device_; }
    QString TemporaryFile() const;

    SpeechFileLists Source{QString::fromLatin1(kSourcePattern)};
    SpeechFileLists Target{QString::fromLatin1(kTargetPattern)};
    ComboBox cboTargetPathVar{false, false};

private:
    void MoveTargetToPathVar();
    // Converts into a fresh name beside the target and puts it in the target's place
    // only when the whole conversion succeeded, so a failure leaves an older target.
    void ConvertInto(const QString& source, const QString& target);

    const Application& app_;
    int speechFormat_;
    MessageSink& ui_;
    QString startFolder_;
    QString dataFolder_;
    QString caption_;
    bool SkipPathVarClick = false;
    bool closed_ = false;
    WaveDevice device_;
};

class ConvertView : public SoundToolWindow {
    Q_OBJECT
public:
    ConvertView(ConvertModel& model, QWidget* parent = nullptr);

    FileListsView* source = nullptr;
    FileListsView* target = nullptr;
    QComboBox* cboTargetPathVar = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdSourcePlay = nullptr;
    QPushButton* cmdTargetPlay = nullptr;

private:
    template <class F>
    void Act(F&& handler);
    void Refresh();

    ConvertModel& model_;
};

} // namespace tolmar
