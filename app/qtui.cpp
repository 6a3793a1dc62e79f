/*
 * Connects the core to Qt: message boxes for the MessageSink, file dialogs for the FileChooser,
 * conversions of core texts and file paths to QString, and an internal-error handler that shows a
 * box and ends the program. ShowMessage and RunFileDialog each build a modal dialog, adjust it,
 * run it with exec and turn Qt's answer into the core's result; QtFileChooser only picks the
 * caption, filter and options it passes to RunFileDialog.
 */
#include "qtui.h"

#include "app/model/programerror.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTreeView>

#include <cstdlib>

namespace tolmar {

QString PathToQt(const std::string& path)
{
    // decodeName and encodeName use the local file-name encoding, so a path converted here and
    // back with PathFromQt gives the same bytes.
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path)
{
    const QByteArray b = QFile::encodeName(path);
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

int TitleWidth(const QString& title)
{
    // Window managers draw the caption bold, beside the window's icon and its buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The six line heights allow for the icon and the title-bar buttons: a title 200 pixels wide
    // in a font 16 pixels high asks for 296.
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void WidenForTitle(QMessageBox& box)
{
    // A message box sizes itself to its text alone, so a short text under a long title
    // would leave the title cut short; an empty row as wide as the title prevents that.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // Without a grid layout there is no row to add, and the box keeps its own width.
    if (grid == nullptr)
        return;
    // The spacer sits in a new last row spanning every column with no height, so it widens the box
    // without moving its text or buttons.
    grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

MsgResult QtMessageSink::ShowMessage(const std::string& text, const std::string& title,
                                     MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(title));
    // The core breaks lines with '\r', as the conversion texts do; the box breaks lines only at
    // '\n'.
    box.setText(ToQt(text).replace(QChar('\r'), QChar('\n')));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    }
    WidenForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    // Ok and any other answer from exec come back as Ok.
    default: return MsgResult::Ok;
    }
}

void QtMessageSink::Beep()
{
    QApplication::beep();
}

namespace {

const QString kApplicationFilter = QStringLiteral("V/R Files (*.tlq)");

bool Chosen(const QString& chosen, QString& path)
{
    // A cancelled dialog gives an empty path; the caller's path is then left as it was.
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

// Types and icons of files from their names alone; folders as usual.
class TypesByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        // Every file gets the same generic icon, so no file is opened to choose one.
        return info.isDir() ? QFileIconProvider::icon(info) : QFileIconProvider::icon(QFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        // MatchExtension decides the type from the name's extension alone, without reading the
        // file.
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// The detail columns (size, type, date) start narrower than what they show, which cut
// their texts short in the middle; they take the width of their contents instead, and
// the names the width that is left.
void ShowWholeDetails(QFileDialog& dialog)
{
    // When the dialog has no tree view, its columns are left as they are.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

QString RunFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      bool save, QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setOptions(options);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save accepts a name that does not exist yet; Open accepts only existing files.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    TypesByName types;
    dialog.setIconProvider(&types);
    ShowWholeDetails(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when nothing is selected.
    return dialog.selectedFiles().value(0);
}

FileDialogForm ApplicationFileDialogs()
{
    return {kApplicationFilter, QString(), QString(), {}, true};
}

bool QtFileChooser::ChooseOpen(QWidget* parent, const QString& folder, QString& path)
{
    return Chosen(RunFileDialog(parent, form_.openCaption, folder, form_.filter, false, form_.options), path);
}

bool QtFileChooser::ChooseSave(QWidget* parent, const QString& folder, QString& path)
{
    QFileDialog::Options options = form_.options;
    // The Save dialog asks before replacing unless this option is set, so it is added only for a
    // form that says not to ask.
    if (!form_.askBeforeReplacing)
        options |= QFileDialog::DontConfirmOverwrite;
    return Chosen(RunFileDialog(parent, form_.saveCaption, folder, form_.filter, true, options), path);
}

void InstallProgramErrorBox()
{
    SetProgramErrorHandler([](const std::string& text) {
        // exit follows the box, so the handler never returns to the code that found the error.
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Program Error"), ToQt(text));
        std::exit(EXIT_FAILURE);
    });
}

} // namespace tolmar
