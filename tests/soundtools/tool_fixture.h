#pragma once
// What the tests of the sound-tool windows share: a private folder tree (the lists' start
// folder, source and target folders, a data folder), the process's current folder put
// back afterwards, the tools' settings removed, and files made to order.
#include "app/soundtools/speechlists.h"
#include "tests/support/core_support.h"
#include "wave_samples.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace tolmar::test {

struct SoundToolTest : ::testing::Test {
    QTemporaryDir dir;
    const QString savedCurrent = QDir::currentPath();
    RecordingMessages ui;
    // Where the lists start when nothing is stored (the application folder), inside a
    // folder of its own, so that showing that folder instead would be seen.
    QString start, src, dst, data;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        start = Folder("apps/start");
        src = Folder("src");
        dst = Folder("dst");
        data = Folder("data");
        QSettings s(QStringLiteral("Tolmar"), QStringLiteral("Tolmar"));
        s.beginGroup(QStringLiteral("Settings"));
        for (const char* key : {"SourceConvertFileName", "TargetConvertFileName", "ListenFileName"})
            s.remove(QLatin1String(key));
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QDir::setCurrent(savedCurrent);
        QLocale::setDefault(QLocale::system());
    }

    QString Folder(const char* relative) const
    {
        const QString path = dir.filePath(QString::fromLatin1(relative));
        QDir().mkpath(path);
        return path;
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteTone(const QString& path, int ms, int rate = 8000, int bits = 16, int channels = 1)
    {
        QString error;
        ASSERT_TRUE(WriteWaveFile(path, Tone(ms, rate, bits, channels), error)) << error.toStdString();
    }
    static void SetSetting(const char* key, const QString& value) { WriteSoundSetting(key, value); }

    // Stored file names and where a window's lists then stand: folder and selected file.
    struct StoredCase {
        QString stored, folder, selected;
    };
    std::vector<StoredCase> StoredNameCases()
    {
        WriteTone(dir.filePath(QStringLiteral("apps/first.wav")), 50);
        WriteTone(start + "/instart.wav", 50);
        WriteTone(src + "/Take.wav", 50);
        WriteTone(src + "/other.wav", 50);
        return {
            {QString(), start, "instart.wav"}, // first opening: the start folder itself
            {src + "/Take.wav", src, "Take.wav"},
            {src + "/take.wav", src, "other.wav"}, // letter case counts: the first file
            {src + "/gone.wav", src, "other.wav"},
            {src + "/", src, "other.wav"},
            {dst + "/", dst, ""},
            {dir.filePath(QStringLiteral("gone/Take.wav")), start, "instart.wav"}, // folder gone: the start folder
        };
    }

    std::string LastText() const { return ui.shown.empty() ? std::string() : ui.shown.back().text; }
};

} // namespace tolmar::test
