// Time to the first delivered page and to all pages, through PdfRenderer and
// the page view and through the engine alone, side by side with `mutool draw`
// at the same pixel width on the same generated documents; then per-page
// render and text extraction.
#include "core/log.h"
#include "views/pdf_page_extraction.h"
#include "views/pdf_preview_widget.h"
#include "views/pdf_renderer.h"
#include "views/pdfium_runtime.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;

QString words(int seed, int count)
{
    static const char* vocabulary[] = {"preview", "document", "render", "page", "layout", "column", "figure", "text",
                                       "result", "method", "value", "table", "section", "analysis", "data", "model"};
    QString out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QLatin1String(vocabulary[(seed * 31 + i * 7) % 16]);
    }
    return out;
}

// Letter pages of text in Liberation Serif, `columns` per page.
void writeTextPdf(const QString& path, int pages, int columns, int linesPerColumn, int wordsPerLine)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(9.5);
    painter.setFont(font);
    const int width = writer.width();
    const int margin = 225;
    const int columnWidth = (width - 2 * margin - (columns - 1) * 75) / columns;
    const int lineHeight = 48;
    for (int p = 0; p < pages; ++p) {
        if (p)
            writer.newPage();
        for (int c = 0; c < columns; ++c) {
            for (int l = 0; l < linesPerColumn; ++l) {
                painter.drawText(QRect(margin + c * (columnWidth + 75), margin + l * lineHeight, columnWidth, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, words(p * 1000 + c * 100 + l, wordsPerLine));
            }
        }
    }
}

struct Timing {
    double firstMs = 0;
    double allMs = 0;
    double peakMiB = 0;
};

// Linux keeps a resettable high-water mark of the resident set: writing "5"
// to clear_refs resets it, VmHWM reads it.
void resetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakRssMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// A forked child starts with the parent's resident pages, so mutool's own
// peak comes from /usr/bin/time rather than from getrusage.
constexpr char kTimeTool[] = "/usr/bin/time";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Timing runOurs(const QString& path, int pages, int* width)
{
    PdfPreviewWidget view;
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(662, 900); // default render width 2 x (662 - 24) = 1276 px: 150 dpi on letter paper
    view.show();
    PdfRenderer renderer;
    Timing t;
    // Heap freed by an earlier run would otherwise count towards this one.
    malloc_trim(0);
    resetPeakRss();
    QElapsedTimer clock;
    clock.start();
    renderer.renderFile(path, view, nullptr);
    bool first = false;
    while (view.renderedPageCount() < pages) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!first && view.renderedPageCount() >= 1) {
            first = true;
            t.firstMs = clock.nsecsElapsed() / 1e6;
        }
    }
    t.allMs = clock.nsecsElapsed() / 1e6;
    t.peakMiB = peakRssMiB();
    *width = view.pageImageSize(0).width();
    return t;
}

// Wall time of one mutool run; its peak resident set in MiB goes to *peakMiB
// (0 without /usr/bin/time).
double runMutool(const QString& path, int width, bool firstOnly, double* peakMiB)
{
    QStringList args {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-w"), QString::number(width), path};
    if (firstOnly)
        args << QStringLiteral("1");
    const bool measured = QFile::exists(QLatin1String(kTimeTool));
    QString program = QStringLiteral("mutool");
    if (measured) {
        args = QStringList {QStringLiteral("-f"), QStringLiteral("%M"), program} + args;
        program = QLatin1String(kTimeTool);
    }
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(program, args);
    process.waitForFinished(600000);
    const double ms = clock.nsecsElapsed() / 1e6;
    const QList<QByteArray> lines = process.readAllStandardError().trimmed().split('\n');
    *peakMiB = measured && !lines.isEmpty() ? lines.last().trimmed().toDouble() / 1024.0 : 0;
    return ms;
}

// The load worker's page loop straight on the engine, without the view: every
// page rendered, with or without its text and links. Each raster is dropped
// before the next page, as mutool draw does, so this is the like-for-like
// figure; the view path above also pays for keeping its rasters.
Timing runEngine(const QString& path, int width, bool withText)
{
    Timing t;
    malloc_trim(0);
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const std::lock_guard<std::mutex> lock(pdfium_runtime::globalMutex());
    pdfium_runtime::ensureLibrary();
    pdf_engine::Document* doc = pdf_engine::loadMemDocument(bytes, nullptr);
    const int count = pdf_engine::pageCount(doc);
    for (int i = 0; i < count; ++i) {
        pdf_engine::Page* page = pdf_engine::loadPage(doc, i);
        const QImage image = pdf_page::renderPageImage(page, width);
        if (withText) {
            benchmark::DoNotOptimize(pdf_page::extractTextLayer(page, image.size()));
            benchmark::DoNotOptimize(pdf_page::extractLinks(doc, page, image.size()));
        }
        pdf_engine::closePage(page);
        if (i == 0)
            t.firstMs = clock.nsecsElapsed() / 1e6;
    }
    pdf_engine::closeDocument(doc);
    t.allMs = clock.nsecsElapsed() / 1e6;
    return t;
}

void printLine(const char* name, const char* what, double first, double all, double mutoolFirst, double mutoolAll)
{
    std::printf("%-20s %-28s first page %7.1f ms (%.2fx)   all pages %8.1f ms (%.2fx)\n", name, what, first,
                first / mutoolFirst, all, all / mutoolAll);
}

// Ours against mutool draw at the raster width the view chose. mutool only
// rasterises (RGB, one buffer reused); the view path also extracts text and
// links and keeps every raster up to the view's budget.
void compare(const char* name, const QString& path, int pages)
{
    std::vector<double> oursFirst, oursAll, oursPeak, rasterFirst, rasterAll, fullFirst, fullAll, mutoolFirst,
        mutoolAll;
    double mutoolPeak = 0;
    int width = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Timing t = runOurs(path, pages, &width);
        oursFirst.push_back(t.firstMs);
        oursAll.push_back(t.allMs);
        oursPeak.push_back(t.peakMiB);
        const Timing raster = runEngine(path, width, false);
        rasterFirst.push_back(raster.firstMs);
        rasterAll.push_back(raster.allMs);
        const Timing full = runEngine(path, width, true);
        fullFirst.push_back(full.firstMs);
        fullAll.push_back(full.allMs);
        double peak = 0;
        mutoolFirst.push_back(runMutool(path, width, true, &peak));
        mutoolAll.push_back(runMutool(path, width, false, &peak));
        mutoolPeak = std::max(mutoolPeak, peak);
    }
    const double mf = median(mutoolFirst), ma = median(mutoolAll);
    std::printf("%s: %d pages at %d px (%.0f dpi), medians of %d runs\n", name, pages, width, width / 8.5, kRuns);
    std::printf("%-20s %-28s first page %7.1f ms           all pages %8.1f ms\n", name, "mutool draw (raster only)", mf,
                ma);
    printLine(name, "engine, raster only", median(rasterFirst), median(rasterAll), mf, ma);
    printLine(name, "engine, raster+text+links", median(fullFirst), median(fullAll), mf, ma);
    printLine(name, "view, raster+text+links", median(oursFirst), median(oursAll), mf, ma);
    std::printf("%-20s peak RSS (largest of %d runs): view %.0f MiB  mutool %.0f MiB\n", name, kRuns,
                *std::max_element(oursPeak.begin(), oursPeak.end()), mutoolPeak);
}

QString& paperPath()
{
    static QString path;
    return path;
}

QString& bookPath()
{
    static QString path;
    return path;
}

// The generated paper, open in the engine under its lock for one benchmark.
struct PaperDocument {
    PaperDocument()
        : bytes(readPaper())
        , lock(pdfium_runtime::globalMutex())
    {
        pdfium_runtime::ensureLibrary();
        doc = pdf_engine::loadMemDocument(bytes, nullptr);
    }
    ~PaperDocument() { pdf_engine::closeDocument(doc); }
    PaperDocument(const PaperDocument&) = delete;
    PaperDocument& operator=(const PaperDocument&) = delete;

    static QByteArray readPaper()
    {
        QFile file(paperPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    explicit PaperDocument(const QString& path)
        : bytes(read(path))
        , lock(pdfium_runtime::globalMutex())
    {
        pdfium_runtime::ensureLibrary();
        doc = pdf_engine::loadMemDocument(bytes, nullptr);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    const QByteArray bytes;
    std::lock_guard<std::mutex> lock;
    pdf_engine::Document* doc = nullptr;
};

void BM_RenderPage(benchmark::State& state)
{
    const PaperDocument paper;
    pdf_engine::Document* doc = paper.doc;
    int index = 0;
    for (auto _ : state) {
        pdf_engine::Page* page = pdf_engine::loadPage(doc, index++ % 14);
        benchmark::DoNotOptimize(pdf_page::renderPageImage(page, 1276));
        pdf_engine::closePage(page);
    }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMillisecond);

void BM_ExtractTextChars(benchmark::State& state)
{
    const PaperDocument paper;
    pdf_engine::Document* doc = paper.doc;
    int index = 0;
    size_t chars = 0;
    for (auto _ : state) {
        // A fresh page each time: the text layer is built from the page's content.
        pdf_engine::Page* page = pdf_engine::loadPage(doc, index++ % 14);
        const auto text = pdf_page::extractTextChars(page, QSize(1276, 1651));
        chars += text.size();
        pdf_engine::closePage(page);
    }
    state.counters["chars/page"] = static_cast<double>(chars) / std::max<int64_t>(1, state.iterations());
}
BENCHMARK(BM_ExtractTextChars)->Unit(benchmark::kMillisecond);

// What the load worker does per page: raster, then text and links from the same page.
void BM_WorkerPage(benchmark::State& state)
{
    const PaperDocument paper;
    pdf_engine::Document* doc = paper.doc;
    int index = 0;
    for (auto _ : state) {
        pdf_engine::Page* page = pdf_engine::loadPage(doc, index++ % 14);
        const QImage image = pdf_page::renderPageImage(page, 1276);
        benchmark::DoNotOptimize(pdf_page::extractTextChars(page, image.size()));
        benchmark::DoNotOptimize(pdf_page::extractLinks(doc, page, image.size()));
        pdf_engine::closePage(page);
    }
}
BENCHMARK(BM_WorkerPage)->Unit(benchmark::kMillisecond);

// The load worker's steps on the book's pages, one by one: 0 the raster
// alone, 1 with the packed text layer, 2 with the links as well.
void BM_BookPage(benchmark::State& state)
{
    const PaperDocument book(bookPath());
    pdf_engine::Document* doc = book.doc;
    int index = 0;
    for (auto _ : state) {
        pdf_engine::Page* page = pdf_engine::loadPage(doc, index++ % 300);
        const QImage image = pdf_page::renderPageImage(page, 1200);
        if (state.range(0) >= 1)
            benchmark::DoNotOptimize(pdf_page::extractTextLayer(page, image.size()));
        if (state.range(0) >= 2)
            benchmark::DoNotOptimize(pdf_page::extractLinks(doc, page, image.size()));
        pdf_engine::closePage(page);
    }
}
BENCHMARK(BM_BookPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The view keeps page rasters up to its memory budget, so each page is drawn
// into fresh memory; this is BM_RenderPage with 56 rasters (about 470 MiB,
// within the budget) kept alive.
void BM_RenderRetained(benchmark::State& state)
{
    const PaperDocument paper;
    pdf_engine::Document* doc = paper.doc;
    for (auto _ : state) {
        std::vector<QImage> kept;
        for (int i = 0; i < 14 * 4; ++i) {
            pdf_engine::Page* page = pdf_engine::loadPage(doc, i % 14);
            kept.push_back(pdf_page::renderPageImage(page, 1276));
            pdf_engine::closePage(page);
        }
    }
}
BENCHMARK(BM_RenderRetained)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    // Keep the user's log folder out of it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/data")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/state")));
    QApplication app(argc, argv);
    paperPath() = sandbox.path() + QStringLiteral("/paper.pdf");
    bookPath() = sandbox.path() + QStringLiteral("/book.pdf");
    const QString& book = bookPath();
    writeTextPdf(paperPath(), 14, 2, 56, 6);
    writeTextPdf(book, 300, 1, 42, 13);

    if (!qEnvironmentVariableIsEmpty("GLIMRA_BENCH_PROFILE_VIEW")) {
        int width = 0;
        for (int i = 0; i < 5; ++i)
            std::printf("view %.1f ms\n", runOurs(book, 300, &width).allMs);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("GLIMRA_BENCH_SKIP_COMPARE")) {
        compare("14-page text paper", paperPath(), 14);
        compare("300-page book", book, 300);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
