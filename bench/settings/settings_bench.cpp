// The update download and its checks, side by side with curl and sha256sum on
// the same loopback server and file, and the settings program's start to a
// saved screenshot. Runs in a private HOME; nothing leaves the machine.
#include "settings/update_checker.h"
#include "tests/support/fake_http_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"

namespace {

// Times an update download with its verification, hashing of a file on disk and the start of the
// settings program, with command-line tools doing the same work for comparison. One generated body
// feeds both sides: the local server sends it for every request, and it is written once to a file
// for the hashing pair. The size is 268,435,456 bytes, which still fits the int used to allocate
// it.
constexpr qint64 kInstallerBytes = 256LL * 1024 * 1024;

const QByteArray& installerBody()
{
    static const QByteArray body = [] {
        QByteArray bytes(int(kInstallerBytes), '\0');
        quint32 state = 0x12345678u;
        // A fixed seed and unsigned arithmetic that wraps at 2^32 give the same varied bytes on
        // each run. The size is a multiple of 4, so the last copy fills exactly the final four
        // bytes.
        for (int i = 0; i < bytes.size(); i += 4) {
            state = state * 1664525u + 1013904223u;
            std::memcpy(bytes.data() + i, &state, 4);
        }
        return bytes;
    }();
    return body;
}

glimra_test::FakeHttpServer& server()
{
    // The request is ignored, so any path, including /setup.bin, returns the full body.
    static glimra_test::FakeHttpServer instance([](const glimra_test::FakeHttpRequest&) {
        return glimra_test::FakeHttpReply::bytes(installerBody());
    });
    return instance;
}

QTemporaryDir& sandbox()
{
    return bench_files::benchDir();
}

bool runShell(const QString& command)
{
    // Blocks this thread without running its event loop, so a server the command talks to has to
    // answer from elsewhere. A timeout after ten minutes counts as failure, like a non-zero exit
    // code.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    return process.waitForFinished(600000) && process.exitCode() == 0;
}

void BM_UpdateDownloadAndVerify(benchmark::State& state)
{
    UpdateCheckResult result;
    result.installerUrls = {QUrl(server().address() + QStringLiteral("/setup.bin"))};
    result.installerSize = kInstallerBytes;
    // Computed from the same body the server sends and before the loop, so an intact download
    // matches and this hash is not timed.
    result.installerSha256 = QCryptographicHash::hash(installerBody(), QCryptographicHash::Sha256);
    UpdateChecker checker;
    for (auto _ : state) {
        // New spies in each round, so an earlier result cannot end the wait.
        QSignalSpy finished(&checker, &UpdateChecker::downloadFinished);
        QSignalSpy failed(&checker, &UpdateChecker::downloadFailed);
        checker.downloadInstaller(result);
        (void)QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 600000);
        // Covers both a reported failure and a timeout, since neither leaves a finished signal.
        if (finished.isEmpty()) {
            state.SkipWithError("download failed");
            break;
        }
        // The signal's first argument is the path of the download; removing it keeps 256 MiB per
        // round from piling up. The removal is part of the measured time.
        QFile::remove(finished.first().first().toString());
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}

void BM_CurlAndSha256sum(benchmark::State& state)
{
    const QString file = sandbox().filePath(QStringLiteral("curl.bin"));
    // Two passes, download and then hashing from disk; && skips the hash when curl fails.
    const QString command = QStringLiteral("curl -s -o '%1' '%2/setup.bin' && sha256sum '%1' > /dev/null").arg(file, server().address());
    for (auto _ : state) {
        if (!runShell(command)) {
            state.SkipWithError("curl or sha256sum failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}

QString installerFile()
{
    const QString path = sandbox().filePath(QStringLiteral("installer.bin"));
    // Both hashing benchmarks read this one file. It is closed at the end of the block, so its
    // contents are flushed before the path is used.
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(installerBody());
    }
    return path;
}

// The check right before the installer starts: hashing the file on disk.
void BM_FinalCheck(benchmark::State& state)
{
    const QString path = installerFile();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Reads the device to its end piece by piece, so the file is not loaded whole. Opening it
        // anew each round puts the position back at the start.
        hash.addData(&file);
        benchmark::DoNotOptimize(hash.result());
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}

void BM_Sha256sum(benchmark::State& state)
{
    // Each round also pays for starting a shell and sha256sum, which the in-process check does
    // not.
    const QString command = QStringLiteral("sha256sum '%1' > /dev/null").arg(installerFile());
    for (auto _ : state)
        runShell(command);
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}

// Start of GlimraSettings to its saved screenshot (which includes the 200 ms timer).
void BM_StartToScreenshot(benchmark::State& state)
{
    const QString program = QStringLiteral(GLIMRA_BIN_DIR "/GlimraSettings");
    const QString picture = sandbox().filePath(QStringLiteral("window.png"));
    for (auto _ : state) {
        QProcess process;
        process.start(program, {QStringLiteral("--screenshot"), picture});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("GlimraSettings failed");
            break;
        }
    }
}

// Real time is needed because much of the work happens outside this thread, where its CPU time
// would not show it.
BENCHMARK(BM_UpdateDownloadAndVerify)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CurlAndSha256sum)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FinalCheck)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Sha256sum)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_StartToScreenshot)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    bench_files::usePrivateHome();
    // Cleared before anything runs, so a value inherited from the shell reaches neither the
    // checker nor the GlimraSettings process.
    qunsetenv("GLIMRA_UPDATE_URL");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
