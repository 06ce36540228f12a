// A second process for the platform tests.
//   platform_test_helper hold <mutex name> <seconds>
//       takes the named mutex, prints "locked <pid>", then lets go and ends
//       when its standard input closes or the seconds have passed.
//   platform_test_helper sleep <seconds>
//       prints "sleeping <pid>" and ends after the seconds (or when killed).
//   platform_test_helper serve|hang <class> <title>
//       registers a message window and prints its handle; serve answers
//       WM_COPYDATA with dwData + payload size and ends on WM_CLOSE, hang
//       never reads.
//   platform_test_helper send <handle> <dwData> <payload> <timeoutMs>
//       prints the reply or "none".
// The seconds bound every helper, so none outlives a crashed test for long;
// a message window ends with the test that kills it.

#include "platform/message_window.h"
#include "platform/named_mutex.h"
#include "platform/process.h"

#include <QByteArray>
#include <QCoreApplication>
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

int serveMessageWindow(int argc, char** argv, bool hang)
{
    QCoreApplication app(argc, argv);
    auto window = platform::MessageWindow::create(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (!window)
        return 3;
    window->setHandler([](const platform::WindowMessage& message) -> std::int64_t {
        if (message.message == platform::kWmClose) {
            QCoreApplication::quit();
            return 0;
        }
        return std::int64_t(message.dwData) + message.data.size();
    });
    std::printf("%llu\n", static_cast<unsigned long long>(window->handle()));
    std::fflush(stdout);
    if (hang) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    if ((mode == "serve" || mode == "hang") && argc >= 4)
        return serveMessageWindow(argc, argv, mode == "hang");
    if (mode == "send" && argc >= 6) {
        const auto reply = platform::sendCopyData(QByteArray(argv[2]).toULongLong(), QByteArray(argv[3]).toULongLong(),
                                                  QByteArray(argv[4]), QByteArray(argv[5]).toInt());
        std::printf("%s\n", reply ? QByteArray::number(qlonglong(*reply)).constData() : "none");
        return 0;
    }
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
