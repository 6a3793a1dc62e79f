#pragma once
// The Listen window (frmListen): any speech file of a folder played through the
// temporary wave file "listen.wav". ListenModel holds the state and handlers; ListenView
// is the thin Qt window over it.
#include "speechlists.h"
#include "toolwindow.h"
#include "wavedevice.h"

#include "app/settings.h"

#include <QDialog>

class QPushButton;

namespace tolmar {

class FileListsView;

class ListenModel {
public:
    static constexpr const char* kCaption = "Listen To Speech Files";
    static constexpr const char* kPattern = "*.wav;*.vox;*.lin;*.r32;*.r24;*.o32;*.o24;*.alw;*.mlw";

    // startFolder: where the lists stand when no file is stored or its folder is gone;
    // dataFolder: where the temporary "listen.wav" is written.
    ListenModel(int speechFormat, MessageSink& ui, QString startFolder = UserDocumentsFolder(), QString dataFolder = {});

    void Form_Load();
    void cmdPlay_Click();
    void filPath_DblClick() { cmdPlay_Click(); }
    void drvPath_Change(const QString& drive);
    void dirPath_Change(const QString& folder) { Path.ChooseFolder(folder); }
    void cmdExit_Click() { Form_Unload(); }
    void Form_Unload();

    bool Closed() const { return closed_; }
    WaveDevice& Device() { return device_; }
    QString TemporaryFile() const;

    SpeechFileLists Path{QString::fromLatin1(kPattern)};

private:
    int speechFormat_;
    MessageSink& ui_;
    QString startFolder_;
    QString dataFolder_;
    bool closed_ = false;
    WaveDevice device_;
};

class ListenView : public SoundToolWindow {
    Q_OBJECT
public:
    ListenView(ListenModel& model, QWidget* parent = nullptr);

    FileListsView* lists = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    template <class F>
    void Act(F&& handler);

    ListenModel& model_;
};

} // namespace tolmar
