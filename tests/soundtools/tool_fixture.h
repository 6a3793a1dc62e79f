#pragma once
// What the tests of the sound-tool windows share: a private folder tree (the program's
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
    // The program lies in <dir>/prog/bin, so a first opening shows <dir>/prog.
    QString prog, src, dst, data;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prog = Folder("prog/bin");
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
        WriteTone(dir.filePath(QStringLiteral("prog/first.wav")), 50);
        WriteTone(prog + "/inprog.wav", 50);
        WriteTone(src + "/Take.wav", 50);
        WriteTone(src + "/other.wav", 50);
        return {
            {QString(), dir.filePath(QStringLiteral("prog")), "first.wav"}, // first opening: the program's parent
            {src + "/Take.wav", src, "Take.wav"},
            {src + "/take.wav", src, "other.wav"}, // letter case counts: the first file
            {src + "/gone.wav", src, "other.wav"},
            {src + "/", src, "other.wav"},
            {dst + "/", dst, ""},
            {dir.filePath(QStringLiteral("gone/Take.wav")), prog, "inprog.wav"}, // folder gone: the program's own
        };
    }

    std::string LastText() const { return ui.shown.empty() ? std::string() : ui.shown.back().text; }
};

} // namespace tolmar::test
