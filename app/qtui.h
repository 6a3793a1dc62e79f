#pragma once
// The desktop side of the core's MessageSink and of the internal-error path.
#include "app/model/messages.h"

#include <QFileDialog>
#include <QString>

#include <string_view>
#include <utility>

class QMessageBox;
class QWidget;

namespace tolmar {

// Texts of the core are single-byte; every byte maps to one Latin-1 character.
inline QString ToQt(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQt(const QString& s) { const QByteArray b = s.toLatin1(); return {b.constData(), static_cast<std::size_t>(b.size())}; }

// File paths are kept as the operating system spells them (its file-name encoding), so
// that any file the dialogs offer can be opened; these convert them for the screen.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

// The width a window needs for its whole caption to show in the title bar.
int TitleWidth(const QString& title);
// Makes a message box at least as wide as its caption needs.
void WidenForTitle(QMessageBox& box);

class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    MsgResult ShowMessage(const std::string& text, const std::string& title,
                          MsgButtons buttons, MsgIcon icon) override;
    void Beep() override;

private:
    QWidget* parent_;
};

// The Open and Save dialogs of one kind of file, behind an interface so that tests answer
// them. Each starts in folder with an empty file name and the chooser's one filter; it
// returns false when cancelled, else the chosen file's full path.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual bool ChooseOpen(QWidget* parent, const QString& folder, QString& path) = 0;
    virtual bool ChooseSave(QWidget* parent, const QString& folder, QString& path) = 0;
};

// How the dialogs of a QtFileChooser look and whether its Save asks before an existing
// file is replaced.
struct FileDialogForm {
    QString filter;
    QString openCaption;
    QString saveCaption;
    QFileDialog::Options options;
    bool askBeforeReplacing = true;
};

// The application files: "V/R Files (*.tlq)"; Save asks before replacing.
FileDialogForm ApplicationFileDialogs();

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(FileDialogForm form = ApplicationFileDialogs()) : form_(std::move(form)) {}
    bool ChooseOpen(QWidget* parent, const QString& folder, QString& path) override;
    bool ChooseSave(QWidget* parent, const QString& folder, QString& path) override;

private:
    FileDialogForm form_;
};

// Runs a file dialog of the open or the save form and returns the chosen file's path,
// empty when cancelled. The dialog tells a file's type by its name: telling it by content
// reads every file of the folder shown, and some files (such as /proc/kmsg) block their
// reader for good.
QString RunFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      bool save, QFileDialog::Options options = {});

// Makes internal errors show the "Program Error" box before the program ends.
void InstallProgramErrorBox();

} // namespace tolmar
