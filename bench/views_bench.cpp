// First-screen times of the light views on large inputs, with the process's peak memory.
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/delimited_text.h"
#include "views/code_preview_widget.h"
#include "views/spreadsheet_preview_widget.h"

#include "bench/bench_files.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The peak belongs to the whole process and never falls, so a benchmark also reports what an
// earlier one reached; run one alone with --benchmark_filter for its own figure. Linux gives
// ru_maxrss in KiB, hence the division by 1024.
double peakRssMiB()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A file of about `megabytes` made of `line` repeated, written once per process.
QString generated(const QString& name, int megabytes, const QByteArray& line)
{
    // Widened before multiplying: 300 MiB is 314,572,800 bytes and fits a 32-bit int, but 2048 MiB
    // would not.
    return bench_files::repeatedLineFile(name, qint64(megabytes) * 1024 * 1024, line);
}

QString csvFile()
{
    // One quoted field holds a comma and another holds doubled quotes, so a row is eight fields
    // although it contains eight commas, not seven.
    return generated(QStringLiteral("orders.csv"), 50,
                     "10482,2024-03-18,\"Smith, Jane\",Widget XL,4,19.99,\"note with \"\"quotes\"\"\",shipped\r\n");
}

void BM_CsvFirstScreen(benchmark::State& state)
{
    const QString path = csvFile();
    CsvRenderer renderer;
    for (auto _ : state) {
        // A new view per iteration, so none starts with the content of the last one; the renderer
        // is shared. Building and destroying the view are timed too.
        SpreadsheetPreviewWidget view;
        view.resize(1200, 800);
        view.show();
        QString error;
        if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &error))
            state.SkipWithError(error.toUtf8().constData());
        // Handles the events pending after show() and rendering, so their cost falls inside the
        // iteration.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_CsvFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DelimitedParseHead(benchmark::State& state)
{
    QFile file(csvFile());
    file.open(QIODevice::ReadOnly);
    // Read once outside the loop, so the timing covers decoding and parsing but no disk access.
    // read() returns at most kMaxBytes, which can cut the last record short.
    const QByteArray head = file.read(delimited_text::kMaxBytes);
    for (auto _ : state) {
        const auto records = delimited_text::parseDelimitedRecords(delimited_text::decodeDelimitedText(head),
                                                                   QLatin1Char(','));
        benchmark::DoNotOptimize(records.size());
    }
    state.SetBytesProcessed(state.iterations() * head.size());
}
BENCHMARK(BM_DelimitedParseHead)->Unit(benchmark::kMillisecond);

// Shared by the log and the C++ benchmark. The path is made before the call, so writing the file
// is not timed.
void codeFirstScreen(benchmark::State& state, const QString& path)
{
    CodeRenderer renderer;
    for (auto _ : state) {
        CodePreviewWidget view;
        view.resize(1200, 800);
        view.show();
        QString error;
        if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &error))
            state.SkipWithError(error.toUtf8().constData());
        QCoreApplication::processEvents(); // the deferred highlighting pass
        benchmark::DoNotOptimize(view.blockCount());
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void BM_CodeViewLargeLog(benchmark::State& state)
{
    codeFirstScreen(state, generated(QStringLiteral("service.log"), 300,
                                     "2024-03-18 10:15:02.331 [worker-7] INFO  request id=4711 took 12 ms\n"));
}
BENCHMARK(BM_CodeViewLargeLog)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CodeViewLargeCpp(benchmark::State& state)
{
    codeFirstScreen(state, generated(QStringLiteral("big.cpp"), 8,
                                     "    for (int i = 0; i < count; ++i) { total += values[i] * 2.5; } // sum\n"));
}
BENCHMARK(BM_CodeViewLargeCpp)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment wins. The variable has to be in place before
    // QApplication loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
