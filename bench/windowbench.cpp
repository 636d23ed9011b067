// SPDX-License-Identifier: GPL-3.0-or-later
// One rescale pass of the launcher's window over a project folder of 10,000 entries:
// the window is shown at its designed size, then resized back and forth between two
// sizes that give the list different fonts, so every pass re-reads the folder.
#include "samplefolder.h"
#include "scratchfolder.h"

#include "mainwindow.h"
#include "controls/filelistbox.h"
#include "cursor/cursortable.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

constexpr long long kEntries = 10000;
const QSize kDesignSize(579, 454);
const QSize kSmaller(868, 681);
const QSize kLarger(1158, 908);

// The window on a scratch install folder, created as at start-up and shown.
class ShownWindow {
public:
    ShownWindow()
    {
        quintavo::bench::fillSampleFolder(m_install.path() + "/jclic", kEntries);
        form = std::make_unique<quintavo::MainWindow>(m_cursors);
        form->session().baseFolder = m_install.path() + "/";
        form->loadInstallFolder();
        form->setWindowState(Qt::WindowNoState);
        form->resize(kDesignSize);
        form->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() { form.reset(); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    std::unique_ptr<quintavo::MainWindow> form;

private:
    quintavo::bench::ScratchFolder m_install;
    quintavo::CursorTable m_cursors;
};

// Resizes to each size once and checks the list's font and rows followed.
bool checkSizes(benchmark::State& state, quintavo::MainWindow& form)
{
    form.resize(kSmaller);
    const int smallFont = form.projectList->fontHeight();
    form.resize(kLarger);
    const int largeFont = form.projectList->fontHeight();
    if (smallFont == largeFont) {
        state.SkipWithError("the two sizes give the list the same font");
        return false;
    }
    const auto expected = quintavo::bench::sampleContents(kEntries);
    if (form.projectList->rowTotal() != expected.listed) {
        state.SkipWithError("the list does not show the folder");
        return false;
    }
    state.counters["fontA"] = smallFont;
    state.counters["fontB"] = largeFont;
    return true;
}

template <typename AfterResize>
void runPasses(benchmark::State& state, AfterResize afterResize)
{
    ShownWindow window;
    quintavo::MainWindow& form = *window.form;
    if (!checkSizes(state, form))
        return;
    int reads = 0;
    QObject::connect(form.projectList->model(), &QAbstractItemModel::modelReset, [&reads] { ++reads; });
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        form.resize(larger ? kLarger : kSmaller);
        afterResize(form);
    }
    // A pass that re-reads more than once reads the whole folder each time.
    state.counters["readsPerPass"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
}

// The pass alone: the resize and everything it does synchronously.
void BM_RescalePass(benchmark::State& state)
{
    runPasses(state, [](quintavo::MainWindow&) {});
}

// The pass and the frame that follows it: the list's deferred layout, then the paint.
void BM_RescalePassAndFrame(benchmark::State& state)
{
    runPasses(state, [](quintavo::MainWindow& form) {
        QCoreApplication::processEvents();
        form.repaint();
    });
}

BENCHMARK(BM_RescalePass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RescalePassAndFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
