// Time to the first delivered page and to all pages, through PdfRenderer and
// the page view and through the engine alone, side by side with `mutool draw`
// at the same pixel width on the same generated documents (a paper and text
// books of 30, 300 and 1000 pages); find while the pages arrive against find
// after them; the time from the rest after a scroll to a dropped page until
// it is sharp again; then per-page render and text extraction.
#include "bench/bench_pdf_books.h"
#include "core/background_work.h"
#include "core/log.h"
#include "views/pdf_page_extraction.h"
#include "views/pdf_preview_widget.h"
#include "views/pdf_renderer.h"
#include "views/pdfium_runtime.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench_files::textBook;
using bench_files::writeTextPdf;

constexpr int kRuns = 5;

struct Timing {
    double firstMs = 0;
    double allMs = 0;
    double peakMiB = 0;
    double guiCpuMs = 0; // the GUI thread's own time over the run
};

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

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

// The page view and PdfRenderer as the preview pane uses them. With a query,
// it is set the moment the render starts, as a find bar left open does, and
// the matches found as the pages arrive go to *matches.
Timing runOurs(const QString& path, int pages, int* width, const QString& query = QString(), int* matches = nullptr)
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
    const double cpuAtStart = threadCpuMs();
    renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr);
    if (!query.isEmpty())
        view.setFindQuery(query);
    bool first = false;
    while (view.renderedPageCount() < pages) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!first && view.renderedPageCount() >= 1) {
            first = true;
            t.firstMs = clock.nsecsElapsed() / 1e6;
        }
    }
    t.allMs = clock.nsecsElapsed() / 1e6;
    t.guiCpuMs = threadCpuMs() - cpuAtStart;
    t.peakMiB = peakRssMiB();
    *width = view.pageImageSize(0).width();
    if (matches)
        *matches = view.findMatchCount();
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

// Shows the book in `view` at the benchmark's window size and waits until
// every page has arrived.
void showWholeBook(PdfPreviewWidget& view, PdfRenderer& renderer, const QString& path, int pages)
{
    view.resize(662, 900);
    view.show();
    renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr);
    while (view.renderedPageCount() < pages)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// Find with the bar open while a book loads (every page searched once, as it
// arrives) against the same search run once after loading, in one run.
void compareFind(const char* name, const QString& path, int pages, const QString& query)
{
    std::vector<double> plainAll, findAll, plainPeak, findPeak, afterMs, plainCpu, findCpu;
    int matchesDuring = 0;
    int matchesAfter = 0;
    for (int i = 0; i < kRuns; ++i) {
        int width = 0;
        const Timing plain = runOurs(path, pages, &width);
        plainAll.push_back(plain.allMs);
        plainPeak.push_back(plain.peakMiB);
        plainCpu.push_back(plain.guiCpuMs);
        const Timing during = runOurs(path, pages, &width, query, &matchesDuring);
        findAll.push_back(during.allMs);
        findPeak.push_back(during.peakMiB);
        findCpu.push_back(during.guiCpuMs);

        PdfPreviewWidget view;
        PdfRenderer renderer;
        showWholeBook(view, renderer, path, pages);
        QElapsedTimer clock;
        clock.start();
        matchesAfter = view.setFindQuery(query);
        afterMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double plain = median(plainAll);
    const double during = median(findAll);
    std::printf("%s: find \"%s\" on %d pages, medians of %d runs\n", name, qPrintable(query), pages, kRuns);
    std::printf("%-20s loading alone %8.1f ms; with the query set %8.1f ms: find during loading costs %7.1f ms (%d matches)\n",
                name, plain, during, during - plain, matchesDuring);
    std::printf("%-20s GUI thread busy %7.1f ms loading alone, %7.1f ms with the query\n", name, median(plainCpu),
                median(findCpu));
    std::printf("%-20s find after loading %7.1f ms (%d matches); peak RSS loading %.0f MiB, with the query %.0f MiB\n",
                name, median(afterMs), matchesAfter, *std::max_element(plainPeak.begin(), plainPeak.end()),
                *std::max_element(findPeak.begin(), findPeak.end()));
}

// A page scrolled back into view after its raster was given up comes back
// through the refresh the preview widget starts when scrolling rests
// (PdfRenderer::refreshPages of pagesNeedingRefresh at the zoomed width):
// the time from that call until every visible page is sharp again.
void scrollBack(const char* name, const QString& path, int pages)
{
    PdfPreviewWidget view;
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PdfRenderer renderer;
    showWholeBook(view, renderer, path, pages);
    std::vector<double> times;
    int droppedBefore = 0;
    for (int target = pages / 7; target < pages; target += pages / 7) {
        view.scrollToPage(target);
        QCoreApplication::processEvents();
        const auto [first, last] = view.visiblePageRange();
        for (int p = first; p <= last; ++p)
            droppedBefore += view.isPageRasterDropped(p) ? 1 : 0;
        const int width = view.zoomedRenderWidth();
        const auto [from, to] = view.pagesNeedingRefresh(width, 128, 1);
        if (from < 0)
            continue;
        QElapsedTimer clock;
        clock.start();
        renderer.refreshPages(path, view, from, to, width, nullptr);
        const auto sharp = [&] {
            for (int p = first; p <= last; ++p) {
                if (view.isPageRasterDropped(p) || view.pageImageSize(p).width() + 128 < width)
                    return false;
            }
            return true;
        };
        while (!sharp())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (times.empty()) {
        std::printf("%s: no page was given up, nothing to scroll back to\n", name);
        return;
    }
    std::printf("%s: scroll back to a dropped page, %zu positions (%d visible pages were blank): sharp %.1f ms after "
                "the rest (median), %.1f ms at most; held %.0f MiB of a %.0f MiB budget\n",
                name, times.size(), droppedBefore, median(times), *std::max_element(times.begin(), times.end()),
                view.heldRasterBytes() / 1048576.0, view.viewportRasterBudget() / 1048576.0);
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

// What the cancel checks cost: the first page of the paper as the load
// worker makes it (raster, text, links), loaded without a token (0: no
// cookie is watched, as before the checks) and with a render's live token
// (1: a watcher looks at it while the page's content runs).
void BM_FirstPageCancelChecks(benchmark::State& state)
{
    const PaperDocument paper;
    pdf_engine::Document* doc = paper.doc;
    const RenderToken token = state.range(0) ? std::make_shared<std::atomic<bool>>(false) : nullptr;
    for (auto _ : state) {
        pdf_engine::Page* page = pdf_engine::loadPage(doc, 0, token);
        const QImage image = pdf_page::renderPageImage(page, 1276);
        benchmark::DoNotOptimize(pdf_page::extractTextChars(page, image.size()));
        benchmark::DoNotOptimize(pdf_page::extractLinks(doc, page, image.size()));
        pdf_engine::closePage(page);
    }
}
BENCHMARK(BM_FirstPageCancelChecks)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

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
    writeTextPdf(paperPath(), 14, 2, 56, 6);
    bookPath() = textBook(300);

    // GLIMRA_BENCH_SECTIONS picks the side-by-side runs ("compare,find,scroll";
    // "compare:300" compares the 300-page book alone; "none" leaves the
    // per-page benchmarks alone).
    const QString sections = qEnvironmentVariable("GLIMRA_BENCH_SECTIONS", QStringLiteral("compare,find,scroll"));
    const QRegularExpression onlyBook(QStringLiteral("compare:(\\d+)"));
    const QRegularExpressionMatch only = onlyBook.match(sections);
    if (only.hasMatch()) {
        const int pages = only.captured(1).toInt();
        const QByteArray name = QStringLiteral("%1-page book").arg(pages).toUtf8();
        compare(name.constData(), textBook(pages), pages);
    } else if (sections.contains(QLatin1String("compare"))) {
        compare("14-page text paper", paperPath(), 14);
        for (int pages : {30, 300, 1000}) {
            const QByteArray name = QStringLiteral("%1-page book").arg(pages).toUtf8();
            compare(name.constData(), textBook(pages), pages);
        }
    }
    if (sections.contains(QLatin1String("find")))
        compareFind("300-page book", bookPath(), 300, QStringLiteral("analysis"));
    if (sections.contains(QLatin1String("scroll"))) {
        scrollBack("300-page book", bookPath(), 300);
        scrollBack("1000-page book", textBook(1000), 1000);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
