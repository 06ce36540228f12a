// Wall time from starting the viewer program to the first page being ready
// for a screenshot, read from the timestamps of the viewer's own log lines.
// Each run is a fresh process in a private HOME, offscreen.
#include <QFileInfo>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"

#include <functional>

namespace {

using bench_files::benchDir;

// An existing file is kept as it stands and `make` is not called, so a changed generator takes
// effect only after the old file is deleted. The folder is made first because opening a file for
// writing does not create it.
QString writeOnce(const QString& name, const std::function<void(const QString&)>& make)
{
    const QString path = benchDir().filePath(QStringLiteral("files/") + name);
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        make(path);
    }
    return path;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Twenty text pages.
QString pdfFixture()
{
    return writeOnce(QStringLiteral("report.pdf"), [](const QString& path) {
        QPdfWriter writer(path);
        // The document has no page size of its own, so print() lays it out to the writer's page;
        // the size therefore has to be set before printing.
        writer.setPageSize(QPageSize(QPageSize::A4));
        QTextDocument document;
        QString html;
        for (int page = 0; page < 20; ++page) {
            html += QStringLiteral("<h1>Section %1</h1>").arg(page + 1);
            for (int p = 0; p < 12; ++p)
                html += QStringLiteral("<p>Paragraph %1 of section %2 with enough words to wrap across the line "
                                       "and fill the page with ordinary text.</p>").arg(p + 1).arg(page + 1);
            html += QStringLiteral("<div style=\"page-break-after: always\"></div>");
        }
        document.setHtml(html);
        document.print(&writer);
    });
}

QString markdownFixture()
{
    return writeOnce(QStringLiteral("notes.md"), [](const QString& path) {
        QByteArray md = "# Notes\n\n";
        for (int i = 0; i < 300; ++i)
            md += "## Item " + QByteArray::number(i) + "\n\nSome *emphasis*, `code` and a [link](https://example.com).\n\n"
                  "| a | b |\n|---|---|\n| 1 | 2 |\n\n";
        writeBytes(path, md);
    });
}

QString csvFixture()
{
    return writeOnce(QStringLiteral("table.csv"), [](const QString& path) {
        QByteArray csv = "id,name,amount,date\n";
        // Amounts stay within the six significant digits QByteArray::number writes by default: row
        // 3 gives 4.5 and the last row, 19999, gives 29998.5.
        for (int i = 0; i < 20000; ++i)
            csv += QByteArray::number(i) + ",item " + QByteArray::number(i) + "," + QByteArray::number(i * 1.5) +
                   ",2024-01-01\n";
        writeBytes(path, csv);
    });
}

// The first 23 characters are the whole stamp, as in "2024-03-18 10:15:02.331", read as local
// time. A line that does not start with one gives -1.
qint64 logTimestampMs(const QString& line)
{
    const QDateTime at = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return at.isValid() ? at.toMSecsSinceEpoch() : -1;
}

// Milliseconds from the process start to the first log line holding `ready`,
// or -1 when the run did not get there.
qint64 runOnce(const QString& file, const QString& ready, int screenshotDelayMs)
{
    // Declared before the process, so destroyed after it: on return the QProcess goes first,
    // killing a viewer that is still running, and then the directory is removed.
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(bench_files::viewerEnvironment(home.path()));
    const QStringList arguments = {QStringLiteral("--viewer"), QStringLiteral("--file"), file,
                                   QStringLiteral("--screenshot"), home.path() + QStringLiteral("/shot.png"),
                                   QStringLiteral("--screenshot-delay"), QString::number(screenshotDelayMs)};
    // Taken just before start(), so process creation counts. It is wall-clock time because it is
    // compared with log stamps written by another process.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    process.start(QStringLiteral(GLIMRA_BIN_DIR "/GlimraSettings"), arguments);
    // Also false when the program could not be started.
    if (!process.waitForFinished(60000))
        return -1;
    const QDir logs(home.path() + QStringLiteral("/data/Glimra/logs"));
    for (const QString& name : logs.entryList({QStringLiteral("glimra-*.log")}, QDir::Files)) {
        QFile log(logs.filePath(name));
        if (!log.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
            // The first match decides, even when its stamp cannot be read: then -1 minus the start
            // time is still negative, and the caller takes it as a failed run.
            if (line.contains(ready))
                return logTimestampMs(line) - started;
        }
    }
    return -1;
}

// The fixture path arrives as an argument, so the file has been built before the loop starts.
void runBenchmark(benchmark::State& state, const QString& file, const QString& ready, int delayMs)
{
    for (auto _ : state) {
        const qint64 ms = runOnce(file, ready, delayMs);
        if (ms < 0) {
            state.SkipWithError("the viewer never logged its first page");
            return;
        }
        // The library expects seconds: 850 ms is passed on as 0.85.
        state.SetIterationTime(double(ms) / 1000.0);
    }
}

// A light preview is ready when its request completes; a PDF when the page
// view has received its first page.
const QString kRequestCompleted = QStringLiteral("PreviewWidget.previewRequest completed serial=1 ok=1");
const QString kFirstPdfPage = QStringLiteral("PdfPreviewWidget.setPageText page=0 ");

void BM_ViewerFirstPagePdf(benchmark::State& state)
{
    runBenchmark(state, pdfFixture(), kFirstPdfPage, 2500);
}

void BM_ViewerFirstPageMarkdown(benchmark::State& state)
{
    runBenchmark(state, markdownFixture(), kRequestCompleted, 1500);
}

void BM_ViewerFirstPageCsv(benchmark::State& state)
{
    runBenchmark(state, csvFixture(), kRequestCompleted, 1500);
}

// Manual time makes the library report what runBenchmark sets instead of timing the loop body,
// which also covers the viewer's exit. The count is fixed at 5, since each iteration starts a
// process.
BENCHMARK(BM_ViewerFirstPagePdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewerFirstPageMarkdown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewerFirstPageCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);  // for QPdfWriter and text layout
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
