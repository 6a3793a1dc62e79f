// The file dialogs tell a file's type by its name and never read the files of the folder
// they show: some files (such as /proc/kmsg) block whoever reads them, and the dialog
// would hang the program in a folder holding one.
#include "app/qtui.h"
#include "app/soundtools/recorder.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tolmar {
namespace {

// A file without an extension whose first bytes are those of a PNG picture: read, it
// would pass for one.
QString WritePictureWithoutExtension(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("noext"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromHex("89504E470D0A1A0A0000000D49484452"));
    return path;
}

// The type the dialog that `choose` opens gives to the file at path; the dialog is then
// cancelled.
QString TypeShownFor(const QString& path, const std::function<bool()>& choose)
{
    QString type = QStringLiteral("(no dialog)");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog->iconProvider())
            type = dialog->iconProvider()->type(QFileInfo(path));
        dialog->reject();
    });
    EXPECT_FALSE(choose());
    return type;
}

// The two kinds of file share one chooser; what differs between them is pinned here.
TEST(FileDialogs, ApplicationFilesAskBeforeReplacingAndWaveFilesDoNot)
{
    const FileDialogForm application = ApplicationFileDialogs();
    EXPECT_EQ(application.filter, QStringLiteral("V/R Files (*.tlq)"));
    EXPECT_TRUE(application.askBeforeReplacing);
    EXPECT_TRUE(application.openCaption.isEmpty());
    EXPECT_TRUE(application.saveCaption.isEmpty());
    EXPECT_EQ(application.options, QFileDialog::Options());

    const FileDialogForm wave = WaveFileDialogs();
    EXPECT_EQ(wave.filter, QStringLiteral("Wave Files (*.wav)"));
    EXPECT_FALSE(wave.askBeforeReplacing);
    EXPECT_EQ(wave.openCaption, QStringLiteral("Open"));
    EXPECT_EQ(wave.saveCaption, QStringLiteral("Save As"));
    EXPECT_EQ(wave.options, QFileDialog::Options(QFileDialog::DontUseNativeDialog));
}

TEST(FileDialogs, TellATypeByTheNameWithoutReadingTheFile)
{
    QTemporaryDir dir;
    const QString picture = WritePictureWithoutExtension(dir);
    QString path;

    QtFileChooser applicationFiles;
    for (const bool save : {false, true}) {
        const QString type = TypeShownFor(picture, [&] {
            return save ? applicationFiles.ChooseSave(nullptr, dir.path(), path)
                        : applicationFiles.ChooseOpen(nullptr, dir.path(), path);
        });
        EXPECT_NE(type, QStringLiteral("(no dialog)"));
        EXPECT_FALSE(type.contains(QStringLiteral("PNG"), Qt::CaseInsensitive)) << type.toStdString();
    }

    QtFileChooser waveFiles(WaveFileDialogs());
    for (const bool save : {false, true}) {
        const QString type = TypeShownFor(picture, [&] {
            return save ? waveFiles.ChooseSave(nullptr, dir.path(), path) : waveFiles.ChooseOpen(nullptr, dir.path(), path);
        });
        EXPECT_NE(type, QStringLiteral("(no dialog)"));
        EXPECT_FALSE(type.contains(QStringLiteral("PNG"), Qt::CaseInsensitive)) << type.toStdString();
    }
}

// Size, type and date show whole: none is cut short in the middle by a column too narrow.
TEST(FileDialogs, DetailColumnsAreWideEnoughForWhatTheyShow)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("demo.tlq")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(84543, '\0'));
    file.close();

    std::vector<int> shortBy;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* details = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        if (!details)
            return;
        EXPECT_TRUE(QTest::qWaitFor([details] { return details->model()->rowCount(details->rootIndex()) > 0; }, 5000));
        QApplication::processEvents();
        for (int column = 1; column < details->header()->count(); ++column)
            shortBy.push_back(static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column) -
                              details->header()->sectionSize(column));
        dialog->reject();
    });
    QtFileChooser applicationFiles;
    QString path;
    EXPECT_FALSE(applicationFiles.ChooseOpen(nullptr, dir.path(), path));
    ASSERT_EQ(shortBy.size(), 3u);
    for (std::size_t i = 0; i < shortBy.size(); ++i)
        EXPECT_LE(shortBy[i], 0) << "column " << i + 1;
}

} // namespace
} // namespace tolmar
