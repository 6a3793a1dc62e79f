/*
 * Builds the About dialog: machine facts are read from QSysInfo and the /proc files into a
 * SystemFacts, which SystemSummary turns into CR-separated text shown under fixed name and version
 * labels. The constructor creates the labels and Exit button, fills them, sizes and centers the
 * dialog, then plays about.wav from beside the executable when an audio output exists. An event
 * filter on the Exit button turns Return, Enter and the hidden-functions key into cmdExit_KeyPress
 * calls, which accept the dialog or flip the editor state's HiddenFuncsFlag. The destructor stops
 * any sound still playing.
 */
#include "about.h"

#include "app/editorstate.h"
#include "app/helpviewer.h"
#include "app/widgets/centerform.h"
#include "app/qtui.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace tolmar {

namespace {

// The fields of a /proc file of "name: value" lines.
std::map<QString, QString> ProcFields(const char* path)
{
    std::map<QString, QString> fields;
    QFile file(QString::fromLatin1(path));
    // A file that cannot be opened yields an empty map, so every later lookup gives an empty text
    // or 0.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fields;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon)).trimmed();
        // Only the first line with a given name is kept; /proc/cpuinfo repeats "model name" for
        // each processor, so the first processor's value wins.
        if (!fields.count(name))
            fields[name] = QString::fromLatin1(line.mid(colon + 1)).trimmed();
    }
    return fields;
}

std::uint64_t KilobytesField(const std::map<QString, QString>& fields, const char* name)
{
    const auto it = fields.find(QString::fromLatin1(name));
    // A value such as "16318352 kB" is cut at its first blank and read as kilobytes, so it gives
    // 16318352 * 1024 = 16709992448 bytes; a missing field or a non-number gives 0.
    return it == fields.end() ? 0 : it->second.split(QLatin1Char(' ')).first().toULongLong() * 1024;
}

// "###,###,###": grouped digits without leading zeros, so that 0 gives no digits.
QString Grouped(std::uint64_t kilobytes, const QLocale& locale)
{
    return kilobytes == 0 ? QString() : locale.toString(static_cast<qulonglong>(kilobytes));
}

} // namespace

SystemFacts ReadSystemFacts()
{
    SystemFacts f;
    // The kernel's release ("6.1.0-13-amd64") gives the version and its third number the build.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?")).match(QSysInfo::kernelVersion());
    // Without a match nothing is filled in, not even osName, and SystemSummary shows only its
    // error line. A release with no third number, such as "6.1", leaves captured(3) empty, so
    // build is 0.
    if (m.hasMatch()) {
        f.versionKnown = true;
        f.osName = QSysInfo::prettyProductName();
        f.major = m.captured(1).toInt();
        f.minor = m.captured(2).toInt();
        f.build = m.captured(3).toInt();
    }
    const auto cpu = ProcFields("/proc/cpuinfo");
    if (const auto it = cpu.find(QStringLiteral("model name")); it != cpu.end())
        f.cpu = it->second;
    const auto mem = ProcFields("/proc/meminfo");
    f.totalPhysical = KilobytesField(mem, "MemTotal");
    f.availablePhysical = KilobytesField(mem, "MemAvailable");
    // Virtual memory: physical memory and swap space together.
    f.totalVirtual = f.totalPhysical + KilobytesField(mem, "SwapTotal");
    // When the swap fields are missing they count as 0, and the virtual figures equal the physical
    // ones.
    f.availableVirtual = f.availablePhysical + KilobytesField(mem, "SwapFree");
    return f;
}

std::string SystemSummary(const SystemFacts& f, const QLocale& locale)
{
    if (!f.versionKnown)
        return "Error Getting Operating System and Version Information\r";
    QString text = QStringLiteral("Operating System: %1 v%2.%3 (Build %4)\r\r")
                       .arg(f.osName.isEmpty() ? QStringLiteral("(unknown)") : f.osName)
                       .arg(f.major)
                       .arg(f.minor)
                       .arg(f.build);
    text += QStringLiteral("CPU: %1\r\r").arg(f.cpu.isEmpty() ? QStringLiteral("(unknown)") : f.cpu);
    // The bytes go back to kilobytes for display: 16709992448 becomes 16318352, shown as
    // "16,318,352K" in an English locale; a value of 0 shows only "K".
    const auto line = [&](const char* name, std::uint64_t bytes, const char* end) {
        text += QString::fromLatin1(name) + Grouped(bytes / 1024, locale) + QStringLiteral("K") +
                QString::fromLatin1(end);
    };
    line("Total Physical Memory: ", f.totalPhysical, "\r");
    line("Available Physical Memory: ", f.availablePhysical, "\r\r");
    line("Total Virtual Memory: ", f.totalVirtual, "\r");
    line("Available Virtual Memory: ", f.availableVirtual, "\r");
    return FromQt(text);
}

frmAbout::frmAbout(EditorState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle(QStringLiteral("About Tolmar"));
    SetHelpContext(this, hcHelp);

    lblNameVersion_ = new QLabel(this);
    lblNameVersion_->setObjectName(QStringLiteral("lblNameVersion"));
    lblCopyright_ = new QLabel(this);
    lblCopyright_->setObjectName(QStringLiteral("lblCopyright"));
    lblSystem_ = new QLabel(this);
    lblSystem_->setObjectName(QStringLiteral("lblSystem"));
    cmdExit_ = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setDefault(true);
    // Routes the button's key presses through eventFilter before the button itself handles them.
    cmdExit_->installEventFilter(this);
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNameVersion_);
    layout->addWidget(lblCopyright_);
    layout->addWidget(lblSystem_);
    layout->addWidget(cmdExit_, 0, Qt::AlignRight);

    lblNameVersion_->setText(QStringLiteral("Tolmar V3.10.00\nTLQ File Format V3.10\n"
                                            "Copyright \u00A9 the Tolmar developers. All rights reserved."));
    lblCopyright_->setText(QStringLiteral("Tolmar developers\nVoice response application editor"));
    // The summary's CR line breaks become newlines, which the label shows as line breaks.
    lblSystem_->setText(ToQt(SystemSummary(ReadSystemFacts(), QLocale())).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Placed once its texts give it its size.
    adjustSize();
    CenterForm(this);
    cmdExit_->setFocus();
    PlayOpeningSound();
}

frmAbout::~frmAbout()
{
    // The pointer stays null when PlayOpeningSound returned early. The effect is a child of the
    // dialog and is deleted along with it.
    if (MMControl1_)
        MMControl1_->stop();
}

void frmAbout::PlayOpeningSound()
{
    // Without a sound device there is nothing to play to, and no message either.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // The sound is looked up next to the executable, not in the working directory.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("about.wav"));
    if (!QFile::exists(file))
        return;
    MMControl1_ = new QSoundEffect(this);
    MMControl1_->setSource(QUrl::fromLocalFile(file));
    MMControl1_->play();
}

void frmAbout::cmdExit_KeyPress(int KeyAscii)
{
    // 13 is the carriage-return code. Each press of the hidden key flips the flag, so a second
    // press restores it; any other code is ignored.
    if (KeyAscii == 13)
        accept();
    else if (KeyAscii == kHiddenFunctionsKey)
        state_.HiddenFuncsFlag = !state_.HiddenFuncsFlag;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdExit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so the button does not also act on it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdExit_KeyPress(13);
            return true;
        }
        // The typed text is compared, not the key code, so the character '#' counts however it is
        // produced on the keyboard.
        if (key->text() == QString(QLatin1Char(kHiddenFunctionsKey))) {
            cmdExit_KeyPress(kHiddenFunctionsKey);
            return true;
        }
    }
    // Other events and other watched objects go on to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace tolmar
