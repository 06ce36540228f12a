#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// The write end of the pair; the handler may only make async-signal-safe calls.
int signalWriteFd = -1;

void onTerminationSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(signalWriteFd, &byte, 1);
    (void)written;
}

} // namespace

void quitEventLoopOnTerminationSignals()
{
    if (signalWriteFd >= 0 || !QCoreApplication::instance())
        return;
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    signalWriteFd = fds[0];
    // Lives as long as the application; a second signal while quitting
    // only adds a byte.
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[1]] {
        char buffer[16];
        while (::read(fd, buffer, sizeof(buffer)) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace platform
