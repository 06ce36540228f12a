// Time from PreviewWidget::setFile to previewRequestFinished, with no debounce
// delay, through the real renderers, for a small and a large code file and a
// large delimited table.
#include "core/light_renderers/code_renderer.h"
#include "core/light_renderers/csv_renderer.h"
#include "core/renderer_registry.h"
#include "preview/preview_widget.h"

#include "bench/bench_files.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_files::benchDir;
using bench_files::repeatedLineFile;

void requestToFinished(benchmark::State& state, const QString& path)
{
    PreviewWidget widget;
    widget.resize(1200, 800);
    widget.show();
    widget.setRequestDelay(0);
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&widget, &PreviewWidget::previewRequestFinished, &loop, [&](int, bool result) {
        ok = result;
        loop.quit();
    });
    for (auto _ : state) {
        widget.setFile(path);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!ok)
            state.SkipWithError("preview failed");
    }
}

void BM_SetFileSmallCode(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("small.cpp"), 2 * 1024,
                                       "int add(int a, int b) { return a + b; } // helper\n"));
}
BENCHMARK(BM_SetFileSmallCode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetFileCode10MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("large.cpp"), 10 * 1024 * 1024,
                                       "    for (int i = 0; i < count; ++i) { total += values[i] * 2.5; } // sum\n"));
}
BENCHMARK(BM_SetFileCode10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SetFileCsv50MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("orders.csv"), 50 * 1024 * 1024,
                                       "10482,2024-03-18,\"Smith, Jane\",Widget XL,4,19.99,\"a \"\"quoted\"\" note\",shipped\r\n"));
}
BENCHMARK(BM_SetFileCsv50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Log lines and settings go to a folder of the run's own, not the user's.
    const QString home = benchDir().filePath(QStringLiteral("home"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home + QLatin1Char('/') + QLatin1String(variable)));
    QApplication app(argc, argv);
    installRendererFactory(RendererStep::Csv, [] { return std::make_unique<CsvRenderer>(); });
    installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
