// Wall times of the host program as a preview handler sees them, with this
// process as the owner: a fresh host until its server window listens, a
// Create until the preview's pixels are in the pane, and one SetRect round
// trip. Runs in a private HOME and runtime folder under an X display.
#include "bench/bench_files.h"
#include "host/host_command.h"
#include "host/host_entry.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace x11 = platform::x11;
using bench_files::benchDir;

namespace {

// The one colour the test image holds. It must differ from the pane's 0x808080 background, because
// greenPixels looks for exact matches and would otherwise count an empty pane as a drawn preview.
constexpr std::uint32_t kGreen = 0x00c000;
constexpr int kWaitMs = 20000;

std::uint32_t ownPid()
{
    return std::uint32_t(QCoreApplication::applicationPid());
}

QString greenImage()
{
    const QString path = benchDir().filePath(QStringLiteral("green.png"));
    if (!QFile::exists(path)) {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(kGreen));
        image.save(path);
    }
    return path;
}

// Polls each millisecond, so a measured start can be late by about that much. The title is built
// from this process's pid, the same pid the host gets as --server-owner. The result is 0 when
// kWaitMs passes without a window.
std::uint64_t waitForServer()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        if (const auto server = platform::findWindow(QStringLiteral("GlimraHostServer"), hostServerWindowTitle(ownPid())))
            return server;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

// Samples every second pixel in both directions, about a quarter of the window. The 200 by 150
// image drawn at its own size would give about 100 * 75 = 7500.
int greenPixels(x11::WindowHandle window)
{
    const x11::WindowPixels pixels = x11::captureWindow(window);
    int count = 0;
    for (int y = 0; y < pixels.height; y += 2) {
        for (int x = 0; x < pixels.width; x += 2)
            count += pixels.rgbAt(x, y) == kGreen;
    }
    return count;
}

// A call that brings back no value becomes 0, so callers can't tell a failed send from a reply of
// 0.
std::int64_t send(std::uint64_t window, HostCommand code, const QString& text)
{
    return platform::sendCopyData(window, std::uint64_t(code), encodeHostPayload(text), kWaitMs).value_or(0);
}

// One server and one pane for the Create and SetRect cases.
struct RunningHost {
    QProcess process;
    std::uint64_t server = 0;
    x11::WindowHandle pane = 0;
    RunningHost()
    {
        process.start(QStringLiteral(GLIMRA_HOST_PROGRAM), {QStringLiteral("--server-owner"), QString::number(ownPid())});
        server = waitForServer();
        // The pane must exist on the X server before its handle goes to the host in create(),
        // hence the sync after mapping.
        pane = x11::createWindow(0, QRect(0, 0, 400, 300), QStringLiteral("BenchPane"), 0x808080);
        x11::mapWindow(pane);
        x11::sync();
    }
    ~RunningHost()
    {
        // The host is asked to close and given time to exit before the pane it draws into is
        // destroyed.
        platform::postClose(server);
        process.waitForFinished(kWaitMs);
        x11::destroyWindow(pane);
    }
    std::uint64_t create()
    {
        // The payload is positional, one field per line, and the empty line before the path is a
        // field too. The path is filled in last, so a percent sign in it can't be taken for a
        // placeholder.
        return std::uint64_t(send(server, HostCommand::Create,
                                  QStringLiteral("%1\n%2\n0\n0\n400\n300\n\n%3").arg(pane).arg(ownPid()).arg(greenImage())));
    }
};

RunningHost& runningHost()
{
    // Started at first use, after BM_HostStartToListening when all cases run in order. A host
    // already listening under this pid's title would be found at once there and spoil the start
    // time.
    static RunningHost host;
    return host;
}

void BM_HostStartToListening(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess process;
        const auto start = std::chrono::steady_clock::now();
        process.start(QStringLiteral(GLIMRA_HOST_PROGRAM), {QStringLiteral("--server-owner"), QString::number(ownPid())});
        const std::uint64_t server = waitForServer();
        const auto end = std::chrono::steady_clock::now();
        if (!server) {
            state.SkipWithError("the host did not listen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        platform::postClose(server);
        // Waiting for the exit keeps the next search from finding the window of the host that is
        // closing.
        process.waitForFinished(kWaitMs);
    }
}

void BM_HostCreateToPixels(benchmark::State& state)
{
    RunningHost& host = runningHost();
    if (!host.server) {
        state.SkipWithError("no host");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t container = host.create();
        // 1000 samples stand for roughly 4000 pixels, so the clock stops once a good part of the
        // image shows, not at its last pixel.
        while (container && greenPixels(host.pane) < 1000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        send(host.server, HostCommand::Close, QString::number(container));
        // The old green has to be gone before another Create, or its first check would count the
        // previous preview. Close and this wait are outside the timed span.
        while (greenPixels(host.pane) > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void BM_HostSetRectRoundTrip(benchmark::State& state)
{
    RunningHost& host = runningHost();
    const std::uint64_t container = host.create();
    int width = 300;
    for (auto _ : state) {
        // Switching between 360 and 300 gives each call a size that differs from the one before.
        width = width == 300 ? 360 : 300;
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t reply = send(host.server, HostCommand::SetRect,
                                        QStringLiteral("%1\n0\n0\n%2\n240").arg(container).arg(width));
        const auto end = std::chrono::steady_clock::now();
        if (reply != 1) {
            state.SkipWithError("SetRect refused");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    send(host.server, HostCommand::Close, QString::number(container));
}

} // namespace

BENCHMARK(BM_HostStartToListening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HostCreateToPixels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HostSetRectRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);

int main(int argc, char** argv)
{
    bench_files::usePrivateFolders();
    // Cleared before any host starts, because a child process inherits this environment.
    for (const char* name : {"GLIMRA_TELEMETRY_KEY", "GLIMRA_TELEMETRY_URL"})
        qunsetenv(name);
    QCoreApplication app(argc, argv);
    if (!x11::available()) {
        std::fprintf(stderr, "bench_host needs an X display (bench/host_bench.sh starts one)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
