/*
 * Runs the quick-look program from its arguments to its exit code. runGlimraQuickLook sets up the
 * application, parses the options and builds the desktop, the agent and, for a primary agent, the
 * bus service. runPrimaryAgent then turns the options into single-shot timers and enters the event
 * loop, where the timers that call exit decide the result. A start that is not primary prints what
 * it left undone to standard error and ends with 0. The self-test selects a file in the file
 * manager, sends a Space and falls back to showing the file directly.
 */
#include "viewer/quicklook_entry.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/translations.h"
#include "platform/key_events.h"
#include "platform/known_folders.h"
#include "platform/message_window.h"
#include "platform/termination_signals.h"
#include "renderers/install_renderers.h"
#include "viewer/entry_application.h"
#include "viewer/quicklook_agent.h"
#include "viewer/quicklook_bus.h"
#include "viewer/quicklook_options.h"
#include "viewer/quicklook_selection.h"
#include "viewer/quicklook_window.h"
#include "viewer/viewer_entry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace quicklook {
namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";
constexpr std::uint32_t kSpaceKeysym = 0x20; // XK_space
// The exit code of a run whose screenshot could not be written.
constexpr int kScreenshotWriteFailed = 2;
// The same number as a failed screenshot and as refused options, so the exit code alone does not
// tell these apart; the log or standard error does.
constexpr int kSelfTestNotSelectable = 2;

// Compares the paths as strings, so the self-test passes the absolute path and not the option as
// it was typed.
bool showsPath(QuickLookAgent* agent, const QString& path)
{
    return agent->window()->isVisible() && agent->window()->currentPath() == path;
}

// Step 9 of the entry: the automation timers of a primary agent, then the
// event loop unless the self-test could not even start.
int runPrimaryAgent(QuickLookAgent& agent, Desktop& desktop, const QuickLookOptions& options)
{
    QObject* application = QCoreApplication::instance();
    if (!options.file.isEmpty()) {
        // The window says "File not found"; a script reads standard error.
        if (!QFileInfo::exists(options.file))
            std::fprintf(stderr, "--file: file not found: %s\n", options.file.toLocal8Bit().constData());
        agent.showFile(options.file);
    }

    int pending = 0;
    if (!options.selfTestFile.isEmpty()) {
        const QString path = QFileInfo(options.selfTestFile).absoluteFilePath();
        // Assumes failure until the file manager has taken the selection; a value other than 0
        // keeps the event loop from starting.
        pending = kSelfTestNotSelectable;
        if (selectFileInExplorer(desktop, path)) {
            pending = 0;
            QuickLookAgent* target = &agent;
            QTimer::singleShot(kSelfTestStepMs, application,
                               [target, application, path] { runSelfTestStep(target, application, path); });
            // This verdict ends the run with 0 or 1. Its delay has to leave room for the step
            // above and for that step's own fallback delay, or the fallback comes too late to
            // count.
            QTimer::singleShot(kSelfTestVerdictMs, application,
                               [target, path] { QCoreApplication::exit(showsPath(target, path) ? 0 : 1); });
        } else {
            writeLog(kCategory, QStringLiteral("QuickLook.selfTest cannot select path=") + path);
        }
    }
    if (!options.screenshotPath.isEmpty()) {
        QuickLookAgent* target = &agent;
        // With a self-test or a tray check, a written screenshot must not end the run with 0
        // before the check has spoken. A screenshot that fails still ends it with 2.
        const bool endsByOwnVerdict = !options.selfTestFile.isEmpty() || options.trayCheck;
        QTimer::singleShot(options.screenshotAfterMs, application, [target, path = options.screenshotPath,
                                                                    endsByOwnVerdict] {
            // For a bare name such as "shot.png" the folder is ".", which exists already, so
            // mkpath has nothing to create.
            const QString folder = QFileInfo(path).path();
            if (!folder.isEmpty())
                QDir().mkpath(folder);
            if (!target->saveScreenshot(path)) {
                // A run that was asked for a picture and made none has failed.
                qCritical("%s", QStringLiteral("--screenshot: cannot write %1").arg(path).toLocal8Bit().constData());
                QCoreApplication::exit(kScreenshotWriteFailed);
            } else if (!endsByOwnVerdict) {
                // The picture was the run's job, as with the viewer's screenshot.
                QCoreApplication::exit(0);
            }
        });
    }
    // Left out during a self-test, because quit() ends with 0 and could pass for a good verdict. A
    // value of 0 sets no time limit.
    if (options.exitAfterMs > 0 && options.selfTestFile.isEmpty())
        QTimer::singleShot(options.exitAfterMs, application, [] { QCoreApplication::quit(); });
    if (options.trayCheck) {
        QuickLookAgent* target = &agent;
        QTimer::singleShot(kTrayCheckMs, application,
                           [target] { QCoreApplication::exit(target->isTrayIconVisible() ? 0 : 1); });
    }
    // No verdict timer was set in this case, so the loop would lack the event that ends a
    // self-test.
    if (pending != 0)
        return pending;
    return QApplication::exec();
}

} // namespace

QStringList notPrimaryReport(bool anotherAgentRuns, const QuickLookOptions& options, const QString& runtimeProblem)
{
    const QString program = QStringLiteral("GlimraQuickLook: ");
    QStringList lines;
    // A plain second start adds no line here and so ends silently; only options that asked for
    // something are reported. runtimeProblem is not used in this branch.
    if (anotherAgentRuns) {
        // Nothing reaches the running agent from here: say what was left undone.
        if (!options.file.isEmpty())
            lines << program
                    + QCoreApplication::translate("QuickLookEntry",
                                                  "another agent is running; --file %1 was not shown by this start.")
                          .arg(options.file);
        if (!options.screenshotPath.isEmpty())
            lines << program
                    + QCoreApplication::translate("QuickLookEntry",
                                                  "another agent is running; --screenshot %1 was not written.")
                          .arg(options.screenshotPath);
        // The run ends with 0 as any second start does; a check reading
        // only the code would take that for a pass.
        if (!options.selfTestFile.isEmpty())
            lines << program + QStringLiteral("--self-test-file: another agent is running; it was not tested");
        return lines;
    }
    // Without a lock there is always at least this line: the given problem, or the general
    // sentence when it is empty, followed by the statement that the program does not start.
    lines << program
            + (runtimeProblem.isEmpty()
                   ? QCoreApplication::translate("QuickLookEntry",
                                                 "the agent's lock in the runtime folder cannot be taken.")
                   : runtimeProblem)
            + QLatin1Char(' ') + QCoreApplication::translate("QuickLookEntry", "Quick Preview does not start.");
    if (!options.selfTestFile.isEmpty())
        lines << program
                + QStringLiteral("--self-test-file: the agent's lock in the runtime folder cannot be taken; nothing "
                                 "was tested");
    return lines;
}

bool selectFileInExplorer(Desktop& desktop, const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QString file = QDir::toNativeSeparators(info.absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    HRESULT code = S_OK;
    const auto bridge = desktop.openShellWindows(&code);
    // The bridge is null when no file manager speaks it, so it is tested before showItems is
    // called.
    if (!bridge || !SUCCEEDED(bridge->showItems(folder, file)))
        return false;
    // The class is the outer loop, so a CabinetWClass window lower in the stack is preferred to an
    // ExploreWClass window above it. Within a class the first one listed wins, and it is raised so
    // that the Space sent later goes to it.
    for (const char* className : {"CabinetWClass", "ExploreWClass"}) {
        for (const WindowHandle window : desktop.topLevelWindows()) {
            if (windowClassName(desktop, window) == QLatin1String(className)) {
                desktop.setForegroundWindow(window);
                return true;
            }
        }
    }
    // The file manager accepted the request, so finding no window of either class is not a
    // failure; the self-test can still reach its direct fallback.
    return true;
}

bool sendSpaceKey()
{
    const int sent = platform::sendKeyTap(kSpaceKeysym);
    writeLog(kCategory, QStringLiteral("QuickLook.selfTest SendInput sent=%1 error=%2").arg(sent).arg(sent == 2 ? 0 : 1));
    // A full tap counts as two events, the press and the release; with fewer, the caller takes the
    // key as not sent.
    return sent == 2;
}

void runSelfTestStep(QuickLookAgent* agent, QObject* context, const QString& path)
{
    // Following the selection may have shown the file already. A Space now would be the second one
    // and hide it, and the verdict would then fail.
    if (showsPath(agent, path)) {
        writeLog(kCategory, QStringLiteral("QuickLook.selfTest selection already refreshed"));
        return;
    }
    // When the key cannot be sent there is nothing to wait for, so the file is shown at once.
    if (!sendSpaceKey()) {
        writeLog(kCategory, QStringLiteral("QuickLook.selfTest fallback direct preview"));
        agent->showFile(path);
        return;
    }
    // Gives the agent time to receive the key and read the selection before the file is shown
    // directly. A verdict of 0 can therefore come from either path, and the log tells which.
    QTimer::singleShot(kSelfTestFallbackMs, context, [agent, path] {
        if (showsPath(agent, path))
            return;
        writeLog(kCategory, QStringLiteral("QuickLook.selfTest fallback after no Space dispatch"));
        agent->showFile(path);
    });
}

} // namespace quicklook

namespace glimra_viewer {

int runGlimraQuickLook(int argc, char** argv)
{
    // The usage, a refusal and a picture (of the window, shown offscreen
    // when there is no display) need no display.
    if (!QCoreApplication::instance()) {
        // The options are read here from the raw arguments because the platform has to be chosen
        // before the application object is built.
        const quicklook::QuickLookOptions given = quicklook::parseQuickLookOptions(commandLineOf(argc, argv));
        if (given.help || !given.problem.isEmpty() || !given.screenshotPath.isEmpty())
            useOffscreenPlatformWithoutDisplay(argc, argv);
    }
    EntryApplication application(argc, argv, {Qt::AA_EnableHighDpiScaling, Qt::AA_UseHighDpiPixmaps},
                                 "GlimraQuickLook: the running application cannot show windows");
    if (!application.usable())
        return 1;
    // Remembered because the application may have existed before this call; each return below puts
    // it back. It is off meanwhile, since hiding the preview must not end a resident agent.
    const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    installGlimraRenderers();
    installTranslators();
    applyConfiguredAppearance();

    // Parsed again from Qt's list, from which the QApplication constructor has removed the
    // arguments it handles itself.
    const quicklook::QuickLookOptions options = quicklook::parseQuickLookOptions(QCoreApplication::arguments());
    if (options.help || !options.problem.isEmpty()) {
        // Help wins over a problem in the same command line: the usage goes to standard output
        // with code 0, a problem to standard error with code 2.
        if (options.help)
            std::fputs(quicklook::quickLookUsage().toLocal8Bit().constData(), stdout);
        else
            std::fprintf(stderr, "%s\n", options.problem.toLocal8Bit().constData());
        QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
        application.release();
        return options.help ? 0 : 2;
    }
    // A stop by signal ends the loop, so the agent's files go with it; what
    // killed programs left in the runtime folder goes at the start.
    platform::quitEventLoopOnTerminationSignals();
    platform::removeDeadEndpoints();
    int result = 0;
    {
        // The inner block destroys the bus service, the agent and this reference to the desktop
        // before the application is released, as windows and timers need it.
        const std::shared_ptr<quicklook::Desktop> desktop = quicklook::createX11Desktop();
        // The self-test's Space is an injected key, so a self-test turns on their acceptance even
        // without the option.
        quicklook::QuickLookAgent agent(options.allowInjectedKeys || !options.selfTestFile.isEmpty(), desktop);
        if (agent.isPrimary()) {
            // Made after the agent and so destroyed before it, because the service keeps a plain
            // pointer to the agent and reaches its window through it.
            quicklook::PreviewerBusService bus(&agent);
            result = quicklook::runPrimaryAgent(agent, *desktop, options);
        } else {
            // The runtime folder is looked into only when the lock could not be had at all. In
            // both cases result stays 0.
            const QString problem = agent.anotherAgentRuns() ? QString() : platform::runtimeFolderProblem();
            for (const QString& line : quicklook::notPrimaryReport(agent.anotherAgentRuns(), options, problem))
                std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        }
    }

    QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    application.release();
    return result;
}

} // namespace glimra_viewer
