// The standalone viewer on generated text books of 30, 300 and 1000 pages,
// side by side with `mutool draw` of the same pages at the viewer's width:
// the viewer process's peak resident set (read from /proc while it shows the
// book, once every page has been delivered), its time to the first and to the
// last page, and mutool's time and peak (/usr/bin/time). Each viewer run is a
// fresh process in a private HOME, offscreen.
#include "bench/bench_pdf_books.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr int kTimeoutMs = 120000;
constexpr char kTimeTool[] = "/usr/bin/time";

struct ViewerRun {
    double firstMs = -1;
    double allMs = -1;
    double peakMiB = 0;
    int width = 0;
};

qint64 logTimestampMs(const QString& line)
{
    const QDateTime at = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return at.isValid() ? at.toMSecsSinceEpoch() : -1;
}

QString logText(const QString& home)
{
    QString text;
    const QDir logs(home + QStringLiteral("/data/Glimra/logs"));
    for (const QString& name : logs.entryList({QStringLiteral("glimra-*.log")}, QDir::Files)) {
        QFile log(logs.filePath(name));
        if (log.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(log.readAll());
    }
    return text;
}

// VmHWM of a running process, in MiB.
double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// This build's viewer, or another build's given in GLIMRA_BENCH_VIEWER (for
// a before/after run on the same books).
QString viewerProgram()
{
    return qEnvironmentVariable("GLIMRA_BENCH_VIEWER", QStringLiteral(GLIMRA_BIN_DIR "/GlimraSettings"));
}

ViewerRun runViewer(const QString& book, int pages)
{
    ViewerRun run;
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(bench_files::viewerEnvironment(home.path()));
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    process.start(viewerProgram(), {QStringLiteral("--viewer"), QStringLiteral("--file"), book});
    if (!process.waitForStarted())
        return run;
    // Pages arrive in page order from the first, each with its text and links
    // in one delivery: the render ends with the last page's text (a line both
    // older and newer builds write).
    const QString finished = QStringLiteral("PdfPreviewWidget.setPageText page=%1 ").arg(pages - 1);
    QElapsedTimer clock;
    clock.start();
    QString log;
    while (clock.elapsed() < kTimeoutMs && process.state() == QProcess::Running) {
        QThread::msleep(20);
        log = logText(home.path());
        if (log.contains(finished))
            break;
    }
    run.peakMiB = peakMiB(process.processId());
    process.kill();
    process.waitForFinished();
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (run.firstMs < 0 && line.contains(QLatin1String("PdfPreviewWidget.setPageText page=")))
            run.firstMs = double(logTimestampMs(line) - started);
        if (line.contains(finished))
            run.allMs = double(logTimestampMs(line) - started);
        static const QRegularExpression content(QStringLiteral("applyZoom viewport=\\d+x\\d+ contentWidth=(\\d+)"));
        const QRegularExpressionMatch match = content.match(line);
        if (run.width == 0 && match.hasMatch())
            run.width = match.captured(1).toInt() - 24;
    }
    return run;
}

// Wall time of mutool drawing `pages` (all, or the first) at `width`, its peak in MiB.
double runMutool(const QString& book, int width, bool firstOnly, double* peak)
{
    QStringList args {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("mutool"), QStringLiteral("draw"),
                      QStringLiteral("-q"), QStringLiteral("-w"), QString::number(width), book};
    if (firstOnly)
        args << QStringLiteral("1");
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QLatin1String(kTimeTool), args);
    process.waitForFinished(kTimeoutMs);
    const double ms = clock.nsecsElapsed() / 1e6;
    const QList<QByteArray> lines = process.readAllStandardError().trimmed().split('\n');
    *peak = lines.isEmpty() ? 0 : lines.last().trimmed().toDouble() / 1024.0;
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // for QPdfWriter
    const bool mutool = QFile::exists(QLatin1String(kTimeTool)) && !QStandardPaths::findExecutable(QStringLiteral("mutool")).isEmpty();
    std::printf("The viewer (%s --viewer --file) on text books, medians of %d runs; mutool draw at the "
                "viewer's raster width\n",
                qPrintable(viewerProgram()), kRuns);
    double previousPeak = 0;
    int previousPages = 0;
    for (int pages : {30, 300, 1000}) {
        const QString book = bench_files::textBook(pages);
        std::vector<double> first, all, peak, mutoolFirst, mutoolAll;
        double mutoolPeak = 0;
        int width = 0;
        for (int i = 0; i < kRuns; ++i) {
            const ViewerRun run = runViewer(book, pages);
            if (run.allMs < 0) {
                std::printf("%4d pages: the viewer never finished the render\n", pages);
                continue;
            }
            first.push_back(run.firstMs);
            all.push_back(run.allMs);
            peak.push_back(run.peakMiB);
            width = run.width;
            if (mutool && width > 0) {
                double p = 0;
                mutoolFirst.push_back(runMutool(book, width, true, &p));
                mutoolAll.push_back(runMutool(book, width, false, &p));
                mutoolPeak = std::max(mutoolPeak, p);
            }
        }
        if (peak.empty())
            continue;
        const double top = *std::max_element(peak.begin(), peak.end());
        std::printf("%4d pages at %d px: viewer peak RSS %.0f MiB (largest), first page %.0f ms, all pages %.0f ms "
                    "from the process start",
                    pages, width, top, median(first), median(all));
        if (!mutoolAll.empty()) {
            std::printf("; mutool first %.0f ms, all %.0f ms, peak %.0f MiB (viewer %.2fx, %.2fx)", median(mutoolFirst),
                        median(mutoolAll), mutoolPeak, median(first) / median(mutoolFirst),
                        median(all) / median(mutoolAll));
        }
        if (previousPages > 0)
            std::printf("; %+.1f MiB per 100 pages", (top - previousPeak) * 100.0 / (pages - previousPages));
        std::printf("\n");
        previousPeak = top;
        previousPages = pages;
    }
    return 0;
}
