// Page painting of a laid-out DOCX (by default the layout benchmark's
// 300-page document, written by `bench_layout --write-docx DIR`) at 873 and
// 1,200 pixels, chart painting, and layout-cache hits against misses.
//   bench_painter --docx FILE [benchmark options]
//   bench_painter --docx FILE --page-times WIDTH   paints every page once, prints
//                                                  the median and mean per page
// bench/painter_vs_mutool.sh runs both beside `mutool draw` of the same pages.
#include "docmodel/docx_import.h"
#include "layout/chart_painter.h"
#include "layout/layout_cache.h"
#include "layout/page_painter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace docmodel;

// main() sets the path before anything is laid out; the builder reads it when it is called, not
// when it is created.
QString& docxPath()
{
    static QString path;
    return path;
}

// The model of the file, read for each build as a backend reads it once.
DocxLayoutCache::Builder fileBuilder()
{
    return [](Document* out, QString* error) { return buildDocxPreviewModelFromFile(docxPath(), out, error); };
}

std::shared_ptr<const LaidDocument> laidDocument()
{
    // Laid out once, by the first caller, and shared by the page benchmarks and pageTimes(). A
    // failure is kept too: later callers get the same null without another attempt or message. The
    // result is shared, so it outlives the local cache.
    static const std::shared_ptr<const LaidDocument> laid = [] {
        DocxLayoutCache cache;
        QString error;
        auto result = cache.load(DocumentFormat::Docx, fileBuilder(), &error, nullptr, nullptr);
        if (!result)
            std::fprintf(stderr, "cannot lay out %s: %s\n", qPrintable(docxPath()), qPrintable(error));
        return result;
    }();
    return laid;
}

QImage paintPage(const LaidDocument& laid, std::size_t index, int width)
{
    const LaidPage& page = laid.layout.pages[index];
    const PageRaster raster = laidPageRaster(page, width);
    // The index counts from zero, while the page number passed on counts from 1, along with the
    // total.
    return renderLaidPage(laid, page, raster.scale, int(index) + 1, int(laid.layout.pages.size()));
}

void BM_PaintPage(benchmark::State& state)
{
    const auto laid = laidDocument();
    if (!laid) {
        state.SkipWithError("no document");
        return;
    }
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintPage(*laid, index, int(state.range(0))));
        // Goes round all the pages, so the figure is an average over the document and not the cost
        // of its first page.
        index = (index + 1) % laid->layout.pages.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintPage)->Arg(873)->Arg(1200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

chart::Model sampleChart()
{
    chart::Model model;
    model.title = QStringLiteral("Quarterly revenue by region");
    for (int c = 0; c < 12; ++c)
        model.categories.push_back(QStringLiteral("Month %1").arg(c + 1));
    for (int s = 0; s < 3; ++s) {
        chart::Series series;
        series.name = QStringLiteral("Region %1").arg(s + 1);
        // Values stay between 10 and 26: the second series (s = 1) has 10 + 19 % 17 = 12 in its
        // fifth month.
        for (int c = 0; c < 12; ++c)
            series.values.push_back(10 + (s * 7 + c * 3) % 17);
        model.series.push_back(series);
    }
    return model;
}

void BM_PaintChart(benchmark::State& state)
{
    chart::Model model = sampleChart();
    model.kind = int(state.range(0));
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Created inside the loop, so beginning and ending the painter is part of each measured
        // chart.
        QPainter painter(&image);
        chart::paintChart(&painter, model, QRectF(0, 0, 600, 400), {});
    }
}
BENCHMARK(BM_PaintChart)
    ->Arg(chart::Model::kColumn)
    ->Arg(chart::Model::kLine)
    ->Arg(chart::Model::kPie)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CacheHit(benchmark::State& state)
{
    DocxLayoutCache cache;
    bool hit = false;
    // Fills the cache outside the timed loop, so that the loads inside it can be hits.
    cache.load(DocumentFormat::Docx, fileBuilder(), nullptr, nullptr, &hit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.load(DocumentFormat::Docx, fileBuilder(), nullptr, nullptr, &hit));
        // Without this check, a load that had to lay the document out again would be reported as
        // the time of a hit.
        if (!hit)
            state.SkipWithError("expected a hit");
    }
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CacheMiss(benchmark::State& state)
{
    for (auto _ : state) {
        // A new cache for each iteration, where BM_CacheHit keeps one, so the measured time covers
        // reading and laying out the file.
        DocxLayoutCache cache;
        benchmark::DoNotOptimize(cache.load(DocumentFormat::Docx, fileBuilder(), nullptr, nullptr, nullptr));
    }
}
// Three iterations in three repetitions keep it to nine full layouts.
BENCHMARK(BM_CacheMiss)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

// Times each page once and returns the exit code for main(): 1 when the document could not be laid
// out.
int pageTimes(int width)
{
    const auto laid = laidDocument();
    if (!laid)
        return 1;
    const std::size_t count = laid->layout.pages.size();
    paintPage(*laid, 0, width); // warm the font caches
    std::vector<double> ms;
    for (std::size_t i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = paintPage(*laid, i, width);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(image.constBits());
    }
    double total = 0;
    for (double v : ms)
        total += v;
    std::sort(ms.begin(), ms.end());
    // After the sort this is the middle time; of an even number it takes the upper of the two
    // middle ones, so entry 150 of 300.
    std::printf("pages %zu width %d median %.2f ms mean %.2f ms total %.0f ms\n", count, width, ms[count / 2],
                total / double(count), total);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // An empty variable counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<char*> rest;
    int width = 0;
    for (int i = 0; i < argc; ++i) {
        // The two options are taken out with their values; everything else, the program name
        // included, is passed on to Google Benchmark. An option without a value after it is passed
        // on as well.
        if (std::strcmp(argv[i], "--docx") == 0 && i + 1 < argc)
            docxPath() = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--page-times") == 0 && i + 1 < argc)
            width = std::atoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    // An empty path is not a file either, so leaving out --docx also ends here.
    if (!QFileInfo(docxPath()).isFile()) {
        std::fprintf(stderr, "usage: bench_painter --docx FILE [--page-times WIDTH | benchmark options]\n"
                             "(bench_layout --write-docx DIR writes the 300-page document)\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so such a width runs the benchmarks instead.
    if (width > 0)
        return pageTimes(width);
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
