// How long a 9999-line application takes from a read file to the line list: the lines
// appear within 0.3 s of the file being read. Measured separately: the list fill alone
// (LinesChanged) and the whole File > Open (read, list, menus).
#include "app/frmedit.h"
#include "app/model/appfile.h"
#include "app/model/nametables.h"
#include "app/qtui.h"
#include "tests/support/silent_view.h"
#include "tests/support/stored_texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace tolmar;

using test::SilentView;

void FillWithRemarks(Application& app, int lines)
{
    ClearApplication(app);
    for (int i = 0; i < lines; ++i) {
        app.Lines[i].FuncNo = 13;
        app.Lines[i].FuncName = Names().FuncName[13];
        UpdateFuncParm(app, i, 13);
        app.ListItems.push_back(test::Number4(i) + "\tL" + std::to_string(i) +
                                "\tRemark           \tThe caller is greeted and asked for the account");
    }
    app.LineCount = lines;
}

void BM_ListFill9999(benchmark::State& st)
{
    frmEdit window;
    FillWithRemarks(window.application(), 9999);
    window.show();
    for (auto _ : st) {
        window.LinesChanged();
        window.SelectLine(0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ListFill9999)->Unit(benchmark::kMillisecond);

void BM_Open9999(benchmark::State& st)
{
    QTemporaryDir dir;
    const std::string path = FromQt(dir.filePath(QStringLiteral("big.tlq")));
    {
        auto app = std::make_unique<Application>();
        FillWithRemarks(*app, 9999);
        SilentView view;
        SaveFile(*app, view, path, true, 0, 9998);
    }
    frmEdit window;
    window.show();
    for (auto _ : st) {
        EditorState& s = window.state();
        s.FileTitle = "Untitled";
        if (!OpenFile(s.app, window, s.FileTitle, s.FilePath, "big.tlq", path) || window.lstEdit()->count() != 9999) {
            st.SkipWithError("the file was not opened");
            break;
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Open9999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The windows read and write settings: keep them away from the user's.
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    return 0;
}
