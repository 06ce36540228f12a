/*
 * Runs the server that hosts previews for one owner process, from claiming that role to giving it
 * up. A mutex named after the owner's process id decides which host serves it, and a message
 * window with a title built from the same id is how others find it. Messages to that window are
 * checked for their sender and passed to the registry of previews, which the timers and the
 * keyboard hook also work on. Start-up goes from the runtime folder to the mutex, the window and
 * the registry, and shutdown takes them down so that the mutex is released last.
 */
#include "host/host_entry.h"

#include "core/log.h"
#include "host/host_preview_widget.h"
#include "host/hosted_previews.h"
#include "host/keyboard_forwarding.h"
#include "host/telemetry.h"
#include "platform/key_events.h"
#include "platform/known_folders.h"
#include "platform/message_window.h"
#include "platform/named_mutex.h"
#include "platform/process.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

constexpr char kServerClass[] = "GlimraHostServer";
constexpr int kTelemetryDelayMs = 3000;
// A duplicate host looks for the first host's window this long, this often.
constexpr int kExistingServerWaitMs = 5000;
constexpr int kExistingServerPollMs = 25;


} // namespace

void reportUnusableRuntimeFolder()
{
    const QString problem = platform::runtimeFolderProblem();
    hostLog(QStringLiteral("runtime folder unusable: ") + problem);
    std::fprintf(stderr, "GlimraHost: %s\n", problem.toLocal8Bit().constData());
}

// The title is part of the lookup key: a duplicate host searches for exactly this text together
// with the class name, so creating and finding must both use this function.
QString hostServerWindowTitle(std::uint32_t ownerPid)
{
    return QStringLiteral("GlimraHost Server ") + QString::number(ownerPid);
}

// What ended hosts left in the runtime folder: the endpoints of ended
// processes, the server mutexes let go of in order, and those of owners that
// are gone (no host will serve them again).
void removeStaleServerFiles()
{
    platform::removeDeadEndpoints();
    const QString folder = platform::runtimeFolder();
    const QString prefix = QStringLiteral("GlimraHostServerMutex-");
    for (const QString& name : QDir(folder).entryList({prefix + QStringLiteral("*.lock")}, QDir::Files)) {
        bool numeric = false;
        // Cuts the prefix and the five characters of ".lock" off the name.
        // "GlimraHostServerMutex-1234.lock" has 31 characters, 22 of them prefix, so 31 - 22 - 5
        // leaves the 4 of "1234".
        const qint64 owner = name.mid(prefix.size(), name.size() - prefix.size() - 5).toLongLong(&numeric);
        // A name without a valid number never counts as having a dead owner, but the file is still
        // passed on below with that flag false.
        const bool ownerGone = numeric && owner > 0 && !platform::isProcessAlive(platform::ProcessId(owner));
        if (platform::NamedMutex::removeUnheldLockFile(folder + QLatin1Char('/') + name, ownerGone))
            hostLog(QStringLiteral("removed stale server mutex file ") + name);
    }
}

std::unique_ptr<platform::NamedMutex> acquireServerMutex(std::uint32_t ownerPid)
{
    const QString name = QStringLiteral("Local\\GlimraHostServerMutex-") + QString::number(ownerPid);
    const QString path = platform::NamedMutex::lockFilePath(name);
    // Looked up before the mutex object exists, so that a file made by this process cannot be
    // mistaken for one left behind. The answer only changes the log text.
    const bool existed = !path.isEmpty() && QFile::exists(path);
    auto mutex = std::make_unique<platform::NamedMutex>(name);
    switch (mutex->tryLock()) {
    case platform::MutexWait::Acquired:
        hostLog(existed ? QStringLiteral("server mutex acquired after stale owner waitResult=0")
                        : QStringLiteral("server mutex acquired as primary"));
        return mutex;
    // The previous holder ended without unlocking. The lock is ours all the same, so this counts
    // as success.
    case platform::MutexWait::Abandoned:
        hostLog(QStringLiteral("server mutex acquired after stale owner waitResult=128"));
        return mutex;
    case platform::MutexWait::Failed:
        hostLog(QStringLiteral("server mutex create failed path=") + path);
        return nullptr;
    case platform::MutexWait::TimedOut:
        break;
    }
    const QString title = hostServerWindowTitle(ownerPid);
    QElapsedTimer clock;
    clock.start();
    platform::WindowHandle existing = 0;
    // The window is looked up before the time is checked, so there is at least one attempt. At 25
    // ms a step the limit of 5000 ms allows about 200. What is found goes only into the log: the
    // result is null with or without a window.
    for (;;) {
        existing = platform::findWindow(QLatin1String(kServerClass), title);
        if (existing || clock.elapsed() >= kExistingServerWaitMs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kExistingServerPollMs));
    }
    hostLog(QStringLiteral("server mutex already held; exiting duplicate host existingServer{") + describeWindow(existing)
            + QLatin1Char('}'));
    return nullptr;
}

int runServerMode(const HostOptions& options)
{
    // Without an owner given, the process counts as its own owner.
    const std::uint32_t ownerPid = options.serverOwnerPid ? options.serverOwnerPid
                                                          : std::uint32_t(platform::processId());
    const QString title = hostServerWindowTitle(ownerPid);
    // Endpoints and the mutex live in the runtime folder: without it nothing
    // of the server can be registered.
    if (platform::runtimeFolder().isEmpty()) {
        hostLog(QStringLiteral("failed to register server class runtimeFolder=unusable"));
        reportUnusableRuntimeFolder();
        return 5;
    }
    removeStaleServerFiles();
    std::unique_ptr<platform::NamedMutex> mutex = acquireServerMutex(ownerPid);
    if (!mutex)
        return 0;
    // Holding the mutex does not prove that no server window exists, so the window is looked for
    // as well before a second one with the same title is made.
    if (platform::findWindow(QLatin1String(kServerClass), title)) {
        hostLog(QStringLiteral("server already running"));
        return 0;
    }
    platform::MessageWindow::Error error = platform::MessageWindow::Error::None;
    std::unique_ptr<platform::MessageWindow> window
        = platform::MessageWindow::create(QLatin1String(kServerClass), title, 0, &error);
    if (!window) {
        // The window's own error separates an unusable folder (5), which is also explained on
        // standard error, from other failures to create it (6).
        if (error == platform::MessageWindow::Error::RuntimeFolder) {
            hostLog(QStringLiteral("failed to register server class"));
            reportUnusableRuntimeFolder();
            return 5;
        }
        hostLog(QStringLiteral("failed to create server window"));
        return 6;
    }

    HostRegistry registry;
    window->setHandler([&registry, ownerPid](const platform::WindowMessage& message) -> std::int64_t {
        // Only the owner drives its server.
        if (message.peerPid != std::int64_t(ownerPid)) {
            hostLog(QStringLiteral("server refused peerPid=%1 ownerPid=%2").arg(message.peerPid).arg(ownerPid));
            return 0;
        }
        // Closing removes the previews but does not itself leave the event loop.
        if (message.message == platform::kWmClose) {
            registry.destroyAll();
            return 0;
        }
        return handleServerCopyData(registry, message.dwData, message.data);
    });
    registry.startTimers();
    // Declared after the registry it refers to, so it is destroyed first. A hook that cannot be
    // installed is only logged, and the server runs on without it.
    HostKeyboardHook hook(registry, std::make_unique<platform::X11RawKeySource>());
    hostLog(hook.install() ? QStringLiteral("keyboard hook installed") : QStringLiteral("keyboard hook install failed"));
    // The timer needs the event loop, so a server that ends within the first 3000 ms sends
    // nothing.
    QTimer::singleShot(kTelemetryDelayMs, [] { sendStartupTelemetry(); });
    // A server that never gets a preview ends too once its owner is gone.
    registry.rememberOwner(ownerPid);
    registry.scheduleIdleExit();

    hostLog(QStringLiteral("enter reusable server event loop"));
    const int result = QApplication::exec();
    // This can follow a close message that has already emptied the registry, so destroyAll must
    // stand being called twice.
    registry.destroyAll();
    // The window's handler holds a reference to the registry, which as the later local would be
    // destroyed before the window. Resetting the window here ends that use in time. The mutex is
    // unlocked after it, so the next host to get the lock does not find this window still there.
    window.reset();
    mutex->unlock();
    return result;
}
