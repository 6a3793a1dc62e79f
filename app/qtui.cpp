#include "qtui.h"

#include "app/model/programerror.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdlib>

namespace tolmar {

QString PathToQt(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path)
{
    const QByteArray b = QFile::encodeName(path);
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

MsgResult QtMessageSink::ShowMessage(const std::string& text, const std::string& title,
                                     MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(title));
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
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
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
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

} // namespace

bool QtFileChooser::ChooseOpen(QWidget* parent, const QString& folder, QString& path)
{
    return Chosen(QFileDialog::getOpenFileName(parent, QString(), folder, kApplicationFilter), path);
}

bool QtFileChooser::ChooseSave(QWidget* parent, const QString& folder, QString& path)
{
    return Chosen(QFileDialog::getSaveFileName(parent, QString(), folder, kApplicationFilter), path);
}

void InstallProgramErrorBox()
{
    SetProgramErrorHandler([](const std::string& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Program Error"), ToQt(text));
        std::exit(EXIT_FAILURE);
    });
}

} // namespace tolmar
