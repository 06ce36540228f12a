// Quick look as the user meets it: an injected Space on a file selected in
// the (fake) file manager until the loading overlay goes
// ("QuickLookWindow.loadingHidden") and until the content is on screen, for
// a small image, a 2 MB Markdown file and a 14-page PDF; and a selection
// change (with its 180 ms follow delay) until the new content shows.
// Manual time is Space (or the change) to content on screen; the counter
// loadingHiddenMs is Space to the log line. Needs an X display:
// bench/quicklook_bench.sh gives one.
#include "bench/bench_files.h"
#include "platform/key_events.h"
#include "platform/known_folders.h"
#include "platform/x11_window.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace x11 = platform::x11;
using bench_files::benchDir;
using Clock = std::chrono::steady_clock;

namespace {

// Measures how long quick look takes from a key press or selection change to visible content, by
// driving two child processes and watching the X display from outside. One shared session starts
// the fake file manager and then the agent; the benchmarks send it tab-separated commands, inject
// keys and poll until both the agent's log and the captured window pixels show the result. Input
// files are made on first use, each with a flat colour or dark heading that the pixel checks can
// recognise. The session is created by the first benchmark that needs it and must be torn down
// before main ends.
constexpr int kWaitMs = 20000;
constexpr std::uint32_t kSpace = 0x20;      // XK_space
constexpr std::uint32_t kEscape = 0xff1b;   // XK_Escape
constexpr std::uint32_t kGreen = 0x00c000;
constexpr std::uint32_t kBlue = 0x0000c0;
constexpr std::uint32_t kRed = 0xd00000;

// Polls done with a 1 ms pause between tries and gives up after kWaitMs. The time done itself
// takes adds to each round, so a check that captures a window also limits how finely the end of a
// measurement is resolved.
bool waitFor(const std::function<bool()>& done)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (Clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// An existing file is reused by name alone, so a second call with the same name and another colour
// would return the first picture. Callers keep one name to one colour: green.png with kGreen,
// blue.png with kBlue.
QString imageFile(const QString& name, std::uint32_t colour)
{
    const QString path = benchDir().filePath(name);
    if (!QFile::exists(path)) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(colour));
        image.save(path);
    }
    return path;
}

QString markdownFile()
{
    const QString path = benchDir().filePath(QStringLiteral("notes.md"));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("# Quarterly notes\n\n");
        const QByteArray paragraph = "Some **bold** words, a [link](https://example.org) and `code`, "
                                     "then plain text that fills the line to a normal length.\n\n";
        // The size is tested once per section, so the file ends with a whole section, slightly
        // past 2 MiB.
        for (int section = 0; file.size() < 2 * 1024 * 1024; ++section) {
            file.write("## Section " + QByteArray::number(section) + "\n\n");
            for (int i = 0; i < 20; ++i)
                file.write(paragraph);
            file.write("- one\n- two\n- three\n\n");
        }
    }
    return path;
}

QString pdfFile()
{
    const QString path = benchDir().filePath(QStringLiteral("report.pdf"));
    if (!QFile::exists(path)) {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one painter unit is one point. The last text line then has its
        // baseline at 240 + 39 * 14 = 786.
        writer.setResolution(72);
        // Declared after the writer and so destroyed before it, which ends the painting and
        // completes the PDF before the path is returned.
        QPainter painter(&writer);
        for (int page = 0; page < 14; ++page) {
            // The painter starts on a first page by itself; only the 13 later rounds ask for a new
            // one.
            if (page)
                writer.newPage();
            painter.fillRect(QRect(40, 40, 515, 160), QColor::fromRgb(kRed));
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
            for (int line = 0; line < 40; ++line)
                painter.drawText(40, 240 + line * 14, QStringLiteral("Page %1, line %2 of the report text.").arg(page + 1).arg(line + 1));
        }
    }
    return path;
}

// Samples every fourth pixel in both directions, so one hit stands for about 16 pixels. A 320 x
// 240 picture shown at its own size gives about 80 * 60 = 4800 hits, well above the 1000 the image
// benchmarks ask for. The match is exact, so blended or scaled edge pixels do not count.
int pixelsOf(x11::WindowHandle window, std::uint32_t colour)
{
    const x11::WindowPixels pixels = x11::captureWindow(window);
    int count = 0;
    for (int y = 0; y < pixels.height; y += 4) {
        for (int x = 0; x < pixels.width; x += 4)
            count += pixels.rgbAt(x, y) == colour;
    }
    return count;
}

// Dark text where the Markdown page begins (the overlay is plain there).
bool headingShown(x11::WindowHandle window)
{
    const x11::WindowPixels pixels = x11::captureWindow(window);
    int dark = 0;
    // The region is 70 rows by 384 columns. findWindow accepts only windows at least 480 wide,
    // which keeps x inside the capture.
    for (int y = 80; y < 150; ++y) {
        for (int x = 16; x < 400; ++x) {
            const std::uint32_t rgb = pixels.rgbAt(x, y);
            // A pixel counts when all three channels are below 90. Pure black (0) is left out, so
            // an area that is entirely black is not taken for text.
            dark += rgb && ((rgb >> 16) & 0xff) < 90 && ((rgb >> 8) & 0xff) < 90 && (rgb & 0xff) < 90;
        }
    }
    return dark > 200;
}

// New lines of one process's log, read as they are appended.
class LogTail {
public:
    // The hyphen after the process id keeps ids apart: "glimra-12-" does not match a file of
    // process 123.
    void follow(qint64 pid) { prefix_ = QStringLiteral("glimra-%1-").arg(pid); }
    // Returns the total since the start of the log, not the number of new lines, so callers take a
    // count first and wait for a larger one. It is 0 while no log file exists or it cannot be
    // opened.
    int count(const QString& needle)
    {
        const QString folder = platform::localAppDataFolder() + QStringLiteral("/Glimra/logs");
        const QStringList files = QDir(folder).entryList({prefix_ + QStringLiteral("*.log")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            return 0;
        QFile file(folder + QLatin1Char('/') + files.last());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        file.seek(offset_);
        // Text is kept across calls, so a needle whose halves arrive in two reads is still found.
        text_ += QString::fromUtf8(file.readAll());
        offset_ = file.pos();
        return text_.count(needle);
    }

private:
    QString prefix_;
    qint64 offset_ = 0;
    QString text_;
};

// Owns both child processes and the state the benchmarks share. ready becomes true only after the
// whole start sequence has worked, and has to be checked before a measurement.
struct Session {
    QProcess files;
    QProcess agent;
    LogTail log;
    x11::WindowHandle window = 0;
    bool ready = false;

    Session()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Points both children at a bus socket path that is not meant to exist, so they do not
        // join the desktop's session bus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        files.setProcessEnvironment(environment);
        agent.setProcessEnvironment(environment);
        files.start(QStringLiteral(GLIMRA_FAKE_FILE_MANAGER), QStringList());
        // The first output shows that the file manager is running. It is not read here; command()
        // skips it while looking for its acknowledgement.
        if (!files.waitForReadyRead(kWaitMs) || !command({"activate", "cabinet"}))
            return;
        agent.start(QStringLiteral(GLIMRA_QUICKLOOK_PROGRAM), {QStringLiteral("--allow-injected-keys-for-testing")});
        agent.waitForStarted(kWaitMs);
        log.follow(agent.processId());
        // The agent's log line is the sign that it is up as the primary instance; keys sent
        // earlier could be lost.
        ready = waitFor([this] { return log.count(QStringLiteral("QuickLook.agent primary=1")) == 1; });
    }
    ~Session()
    {
        agent.kill();
        agent.waitForFinished(kWaitMs);
        files.write("quit\n");
        files.waitForFinished(kWaitMs);
    }
    bool command(std::initializer_list<const char*> fields)
    {
        QStringList line;
        for (const char* field : fields)
            line << QString::fromUtf8(field);
        return command(line);
    }
    // Sends one line and waits for its acknowledgement: {"select", "cabinet", path} goes out
    // joined by tabs and is answered by "ok select". Other lines read on the way are dropped. A
    // tab or newline inside a field would change the command.
    bool command(const QStringList& fields)
    {
        files.write(fields.join(QLatin1Char('\t')).toUtf8() + '\n');
        const QByteArray ack = "ok " + fields.first().toUtf8();
        return waitFor([&] {
            // No event loop runs here, so this call is what moves data to and from the process.
            files.waitForReadyRead(1);
            while (files.canReadLine()) {
                if (files.readLine().trimmed() == ack)
                    return true;
            }
            return false;
        });
    }
    // The quick-look window, once it has been shown.
    x11::WindowHandle findWindow()
    {
        if (window)
            return window;
        // Looks only at direct children of the root window. If several match, the last one wins,
        // and it is then cached for the rest of the session.
        for (const x11::WindowHandle candidate : x11::childWindows(x11::rootWindow())) {
            if (x11::windowClass(candidate) == QLatin1String("GlimraQuickLook")
                && x11::windowGeometry(candidate).width() >= 480)
                window = candidate;
        }
        return window;
    }
    // Succeeds at once when the window was never found or is already unmapped, so no stray Escape
    // is sent. Otherwise it returns only after the unmapping is seen, which gives the next Space a
    // hidden window to start from.
    bool hide()
    {
        if (!window || !x11::isWindowMapped(window))
            return true;
        platform::sendKeyTap(kEscape);
        return waitFor([this] { return !x11::isWindowMapped(window); });
    }
};

// Held by pointer so that main can end the child processes at a chosen moment instead of during
// static destruction.
std::unique_ptr<Session>& sessionHolder()
{
    static std::unique_ptr<Session> value;
    return value;
}

// A session whose start failed is kept too, so later benchmarks skip quickly instead of waiting
// through the start again.
Session& session()
{
    if (!sessionHolder())
        sessionHolder() = std::make_unique<Session>();
    return *sessionHolder();
}

// Space on the file, until the overlay goes and until content is on screen.
void measureSpace(benchmark::State& state, const QString& path, const std::function<bool(x11::WindowHandle)>& content)
{
    Session& s = session();
    if (!s.ready || !s.command({QStringLiteral("select"), QStringLiteral("cabinet"), path})) {
        state.SkipWithError("no quick look or no file manager");
        return;
    }
    for (auto _ : state) {
        if (!s.hide()) {
            state.SkipWithError("the window did not hide");
            break;
        }
        // Taken after hiding and before the key, so log lines from earlier rounds cannot be
        // mistaken for this one.
        const int hiddenBefore = s.log.count(QStringLiteral("QuickLookWindow.loadingHidden"));
        const auto start = Clock::now();
        platform::sendKeyTap(kSpace);
        Clock::time_point loaded;
        const bool shown = waitFor([&] {
            // A default time_point means "not seen yet"; the first poll that finds a new log line
            // fixes the time, and the log is not read again after that.
            if (loaded == Clock::time_point() && s.log.count(QStringLiteral("QuickLookWindow.loadingHidden")) > hiddenBefore)
                loaded = Clock::now();
            const x11::WindowHandle window = s.findWindow();
            // The pixels are examined only after the log line, so a picture left from before the
            // load cannot end the measurement.
            return loaded != Clock::time_point() && window && x11::isWindowMapped(window) && content(window);
        });
        const auto end = Clock::now();
        if (!shown) {
            state.SkipWithError("the content did not show");
            break;
        }
        // The library expects seconds here, while msSince gives milliseconds.
        state.SetIterationTime(msSince(start, end) / 1000.0);
        state.counters["loadingHiddenMs"] = msSince(start, loaded);
    }
}

void BM_SpaceToContentImage(benchmark::State& state)
{
    measureSpace(state, imageFile(QStringLiteral("green.png"), kGreen),
                 [](x11::WindowHandle w) { return pixelsOf(w, kGreen) > 1000; });
}

void BM_SpaceToContentMarkdown2MB(benchmark::State& state)
{
    measureSpace(state, markdownFile(), [](x11::WindowHandle w) { return headingShown(w); });
}

void BM_SpaceToContentPdf14Pages(benchmark::State& state)
{
    measureSpace(state, pdfFile(), [](x11::WindowHandle w) { return pixelsOf(w, kRed) > 500; });
}

// With one image shown, the selection moves to another: the notice, the
// follow delay, the read and the new picture.
void BM_SelectionChangeToContent(benchmark::State& state)
{
    Session& s = session();
    const QString green = imageFile(QStringLiteral("green.png"), kGreen);
    const QString blue = imageFile(QStringLiteral("blue.png"), kBlue);
    // Hides a window left open by an earlier benchmark, so that the Space below opens it rather
    // than acting on a visible one.
    if (!s.ready || !s.hide() || !s.command({QStringLiteral("select"), QStringLiteral("cabinet"), green})) {
        state.SkipWithError("no quick look or no file manager");
        return;
    }
    platform::sendKeyTap(kSpace);
    if (!waitFor([&] { return s.findWindow() && pixelsOf(s.window, kGreen) > 1000; })) {
        state.SkipWithError("the first image did not show");
        return;
    }
    bool onGreen = true;
    for (auto _ : state) {
        const QString next = onGreen ? blue : green;
        const std::uint32_t colour = onGreen ? kBlue : kGreen;
        // Selecting is acknowledged before the clock starts; the measured time begins with the
        // notify command and includes its acknowledgement.
        s.command({QStringLiteral("select"), QStringLiteral("cabinet"), next});
        const int hiddenBefore = s.log.count(QStringLiteral("QuickLookWindow.loadingHidden"));
        const auto start = Clock::now();
        s.command({"notify", "cabinet"});
        Clock::time_point loaded;
        const bool shown = waitFor([&] {
            if (loaded == Clock::time_point() && s.log.count(QStringLiteral("QuickLookWindow.loadingHidden")) > hiddenBefore)
                loaded = Clock::now();
            return loaded != Clock::time_point() && pixelsOf(s.window, colour) > 1000;
        });
        const auto end = Clock::now();
        if (!shown) {
            state.SkipWithError("the new selection did not show");
            break;
        }
        // Alternating the two files makes each round wait for a colour that the previous round did
        // not leave on screen.
        onGreen = !onGreen;
        state.SetIterationTime(msSince(start, end) / 1000.0);
        state.counters["loadingHiddenMs"] = msSince(start, loaded);
    }
}

} // namespace

// The fixed count makes each result a single sample. Starting the session falls outside the manual
// time, so the first benchmark is not charged for it.
BENCHMARK(BM_SpaceToContentImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpaceToContentMarkdown2MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpaceToContentPdf14Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SelectionChangeToContent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    // This process only writes the input files; the programs it starts run on X.
    bench_files::usePrivateHome();
    // Tested before the application object and any child process exist, so a missing display ends
    // in this message and exit code 1.
    if (!x11::available()) {
        std::fprintf(stderr, "bench_quicklook needs an X display (bench/quicklook_bench.sh starts one)\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Stops the agent and the file manager while the application object is still alive.
    sessionHolder().reset();
    return 0;
}
