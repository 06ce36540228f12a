// A second process for the platform tests.
//   platform_test_helper hold <mutex name> <seconds>
//       takes the named mutex, prints "locked <pid>", then lets go and ends
//       when its standard input closes or the seconds have passed.
//   platform_test_helper sleep <seconds>
//       prints "sleeping <pid>" and ends after the seconds (or when killed).
// The seconds bound every helper, so none outlives a crashed test for long.

#include "platform/named_mutex.h"
#include "platform/process.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdio>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

// Waits until standard input reaches its end or the time is up.
void waitForInputEnd(int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[256];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd input {STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 100) > 0 && ::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    if (mode == "hold" && argc >= 4) {
        platform::NamedMutex mutex(QString::fromLocal8Bit(argv[2]));
        if (mutex.lock(10000) == platform::MutexWait::Failed)
            return 3;
        std::printf("locked %lld\n", static_cast<long long>(platform::processId()));
        std::fflush(stdout);
        waitForInputEnd(QByteArray(argv[3]).toInt());
        mutex.unlock();
        return 0;
    }
    if (mode == "sleep") {
        std::printf("sleeping %lld\n", static_cast<long long>(platform::processId()));
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(QByteArray(argv[2]).toInt()));
        return 0;
    }
    return 2;
}
