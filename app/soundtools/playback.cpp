/*
 * Shared by the sound tool windows: loads the conversion library on first use and converts speech
 * files through it. It also picks the folder for temporary waves and plays a speech file by first
 * turning it into a wave at a temporary path. Both ReplaceWithCopy and ConvertSpeechFile write
 * that path, and PlaySpeechFile closes the device before either runs.
 */
#include "playback.h"

#include "app/model/speechformat.h"
#include "app/qtui.h"
#include "wavedevice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

namespace tolmar {
namespace {

const QString kPlayTitle = QStringLiteral("Play Function");

void Show(MessageSink& ui, const QString& text, const QString& title)
{
    ui.ShowMessage(FromQt(text), FromQt(title), MsgButtons::Ok, MsgIcon::Exclamation);
}

// Copies a file over another in one step, so a failed copy leaves no half file behind.
bool ReplaceWithCopy(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    // The copy goes to a ".part" name first; the target is removed just before the rename, and the
    // part file is removed on any failure.
    const QString part = target + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        // An empty block counts as a failure only when the file reports an error.
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            error = in.errorString();
            out.remove();
            return false;
        }
        if (out.write(block) != block.size()) {
            error = out.errorString();
            out.remove();
            return false;
        }
    }
    out.close();
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        error = QStringLiteral("the file cannot be replaced");
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

sndwarp::ConvertFunction ConvertFunction(QString& error)
{
    // The bound function is cached for the program's lifetime, and the library object is static so
    // the library stays loaded. A failed attempt leaves bound null, so the next call tries again.
    static sndwarp::ConvertFunction bound = nullptr;
    if (bound)
        return bound;
    static QLibrary library;
    // The copy beside the executable is tried first, then the plain name, which QLibrary looks up
    // on the system's library path.
    const QStringList candidates = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libsndwarp.so")),
                                    QStringLiteral("sndwarp")};
    for (const QString& name : candidates) {
        library.setFileName(name);
        if (!library.load())
            continue;
        bound = reinterpret_cast<sndwarp::ConvertFunction>(library.resolve(sndwarp::ConvertSymbol));
        // A library that loads but lacks the symbol ends the search without trying the next
        // candidate.
        if (bound)
            return bound;
        error = QStringLiteral("The conversion library holds no function named %1.")
                    .arg(QString::fromLatin1(sndwarp::ConvertSymbol));
        library.unload();
        return nullptr;
    }
    // The error text is that of the last candidate tried.
    error = QStringLiteral("The conversion library libsndwarp.so cannot be loaded:\n%1").arg(library.errorString());
    return nullptr;
}

int ConvertSpeechFile(MessageSink& ui, const QString& title, const QString& source, int sourceFormat,
                      int sourceKHz, const QString& target, int targetFormat, int targetKHz)
{
    QString error;
    const sndwarp::ConvertFunction convert = ConvertFunction(error);
    if (!convert) {
        Show(ui, error, title);
        // Returns -1 once the failure has been shown; any other result is the library's own.
        return -1;
    }
    const QByteArray sourceName = QFile::encodeName(source);
    const QByteArray targetName = QFile::encodeName(target);
    // Names are passed in the file system's encoding, and rates as 16-bit kilohertz values.
    return convert(sourceName.constData(), LibraryFormatOf(sourceFormat), static_cast<std::int16_t>(sourceKHz),
                   targetName.constData(), LibraryFormatOf(targetFormat), static_cast<std::int16_t>(targetKHz));
}

QString ProgramDataFolder()
{
    const QString own = QCoreApplication::applicationDirPath();
    // The program's own folder is used when it is writable; otherwise the per-user application
    // data folder is created and used.
    if (QFileInfo(own).isWritable())
        return own;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString TemporaryWavePath(const QString& name)
{
    return QDir(ProgramDataFolder()).filePath(name);
}

bool PlayWaveFile(WaveDevice& device, MessageSink& ui, const QString& path)
{
    if (!device.open(path) || !device.play()) {
        Show(ui, device.errorString(), kPlayTitle);
        return false;
    }
    return true;
}

void PlaySpeechFile(WaveDevice& device, MessageSink& ui, const QString& folder, const QString& fileName,
                    const QString& tempPath, int speechFormat)
{
    WaitCursor wait;
    device.close();
    if (fileName.isEmpty()) {
        Show(ui, QStringLiteral("Select a speech file."), kPlayTitle);
        return;
    }
    const QString path = QDir(folder).filePath(fileName);
    // The format comes back as decimal text; sfNotSpeech marks an extension that is not a speech
    // format.
    const int format = QString::fromStdString(GetSpeechFileFormat(FromQt(fileName), speechFormat)).toInt();
    if (format == sfNotSpeech) {
        Show(ui, QStringLiteral("Illegal speech file extension selected."), kPlayTitle);
        return;
    }
    // Canonical paths are empty for missing files, so the exists check keeps two missing files
    // from matching. A wave that is the temporary file itself is played directly. Any other format
    // would be converted over its own source, so it is refused.
    const bool isTemporaryItself = QFileInfo(path).canonicalFilePath() == QFileInfo(tempPath).canonicalFilePath()
                                   && QFileInfo::exists(tempPath);
    if (format == sfWave8) {
        if (isTemporaryItself) {
            PlayWaveFile(device, ui, path);
            return;
        }
        QString error;
        if (!ReplaceWithCopy(path, tempPath, error)) {
            Show(ui, QStringLiteral("The file cannot be copied for playing: %1").arg(error), kPlayTitle);
            return;
        }
    } else {
        if (isTemporaryItself) {
            Show(ui, QStringLiteral("The file to play cannot be its own temporary copy."), kPlayTitle);
            return;
        }
        const int result = ConvertSpeechFile(ui, kPlayTitle, path, format, 8, tempPath, sfWave8, 8);
        // A negative result was shown already; a positive one is the library's error.
        if (result < 0)
            return;
        if (result != 0) {
            ConvertMessage(ui, result);
            return;
        }
    }
    PlayWaveFile(device, ui, tempPath);
}

} // namespace tolmar
