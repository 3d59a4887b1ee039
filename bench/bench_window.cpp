// Benchmarks of the main window, built with the project but not run by ./test; they run the
// real widgets on Qt's offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/varnok_bench_window
#include "FakePlatform.h"
#include "GlobalParameter.h"
#include "frmMain.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace varnok;

// The program's folder: the shipped tables and setup file lie beside the benchmark.
std::filesystem::path ProgramFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

// A main window as the program starts it, shown and painted.
struct StartedWindow {
    StartedWindow() : window(g, platform, ProgramFolder()) {
        window.Load();
        window.repaint();
        QApplication::processEvents();
    }
    GlobalParameter g;
    FakePlatform platform;
    frmMain window;
};

// One recalculation with its presentation, the figures and the spacing tables of the window.
void BM_WindowRecalculation(benchmark::State& state) {
    StartedWindow w;
    for (auto _ : state) w.window.Recalculate();
}
BENCHMARK(BM_WindowRecalculation)->Unit(benchmark::kMicrosecond);

// A new load typed into the load box and Enter pressed, which leaves the box and recalculates,
// to the end of the window's repaint.
void BM_KeyToRepaint(benchmark::State& state) {
    StartedWindow w;
    QLineEdit* load = w.window.textBox("Txt_last");
    int i = 0;
    for (auto _ : state) {
        load->setFocus(Qt::MouseFocusReason);
        load->setText(QString::number(10 + (i++ % 2)));
        QTest::keyClick(load, Qt::Key_Return);
        w.window.repaint();
    }
}
BENCHMARK(BM_KeyToRepaint)->Unit(benchmark::kMicrosecond);

// From nothing to the main window shown and painted at start.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto w = std::make_unique<StartedWindow>();
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// A bare Qt main window of the same size, shown and painted: what any window costs.
void BM_StartUpBareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow bare;
        bare.resize(1024, 741);
        bare.show();
        bare.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartUpBareMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 8));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
