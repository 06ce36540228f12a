/*
 * Turns a command line into one of several jobs and returns its exit code. runSettingsProgram()
 * handles the two component jobs first, on a plain QCoreApplication; the rest get a QApplication
 * and then one branch: a refused command line, the usage, the viewer, a registry job or the
 * settings window. firstFileArgument() and settingsCommandLineProblem() share the list of options
 * that take a value, so a new one has to be entered there. The arguments are examined twice, since
 * the display platform has to be chosen before the QApplication exists.
 */
#include "settings/settings_entry.h"

#include "core/appearance.h"
#include "core/application_guard.h"
#include "core/background_work.h"
#include "core/log.h"
#include "core/translations.h"
#include "settings/program_location.h"
#include "settings/settings_appearance.h"
#include "settings/settings_hooks.h"
#include "settings/settings_window.h"
#include "viewer/entry_application.h"
#include "viewer/viewer_entry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

constexpr int kScreenshotDelayMs = 200;

const QString kInstallJob = QStringLiteral("--install-preview-component");
const QString kUninstallJob = QStringLiteral("--uninstall-preview-component");
// Each of these takes the next argument as its value, so both scans step over two arguments at
// once.
const QStringList kValueOptions = {QStringLiteral("--page"), QStringLiteral("--screenshot"),
                                   QStringLiteral("--screenshot-theme")};
const QStringList kFlags = {QStringLiteral("--viewer"), QStringLiteral("--help"), QStringLiteral("-h"),
                            QStringLiteral("--register-all-formats"), QStringLiteral("--repair-store-registration")};

const char kUsage[] =
    "usage: GlimraSettings [--page N] [--screenshot <png> [--screenshot-theme light|dark]]\n"
    "       GlimraSettings <file> [viewer options]\n"
    "       GlimraSettings --viewer [--file <file-or-folder>] [viewer options] (--viewer --help lists them)\n"
    "       GlimraSettings --install-preview-component | --uninstall-preview-component\n"
    "       GlimraSettings --register-all-formats | --repair-store-registration\n"
    "Without arguments the settings window opens; --page 1 opens its second page, --screenshot saves\n"
    "a picture of it and quits. Unknown options and malformed values end the run with 2.\n";

// The unsigned cast and the width of 8 print E_FAIL as 0x80004005 and S_OK as 0x00000000.
void logJobResult(const char* job, HRESULT result)
{
    writeLog(L"GlimraSettings",
             QStringLiteral("SettingsProgram.%1 hresult=0x%2")
                 .arg(QLatin1String(job))
                 .arg(static_cast<std::uint32_t>(result), 8, 16, QLatin1Char('0')));
}

int notAvailable(const QString& job)
{
    std::fprintf(stderr, "GlimraSettings: %s is not available in this build\n", job.toLocal8Bit().constData());
    return 1;
}

// The value after the first occurrence of option, when there is one.
bool optionValue(const QStringList& arguments, const QString& option, QString* value)
{
    // The result is also false, with value untouched, when the option is the last argument.
    const int at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return false;
    *value = arguments.at(at + 1);
    return true;
}

// The job needs no window, so no QApplication, font or palette is set up. A hook that is not set
// ends it with 1 before anything is installed or removed.
int runComponentJob(const QString& job, int argc, char** argv)
{
    const SettingsProgramHooks& hooks = settingsProgramHooks();
    // Qt keeps a reference to this count, so it has to outlive the application object.
    int applicationArgc = argc;
    QCoreApplication application(applicationArgc, argv);
    HRESULT result = S_OK;
    if (job == kInstallJob) {
        if (!hooks.installPreviewComponent)
            return notAvailable(job);
        result = hooks.installPreviewComponent(previewHandlerDllPath());
        logJobResult("installPreviewComponent", result);
    } else {
        if (!hooks.uninstallPreviewComponent)
            return notAvailable(job);
        result = hooks.uninstallPreviewComponent();
        logJobResult("uninstallPreviewComponent", result);
    }
    return exitCodeForHresult(result);
}

int runSettingsWindow(const QStringList& arguments)
{
    SettingsWindow window;
    QString page;
    // The row counts from 0, so --page 1 is the second page. A number outside the list is ignored
    // and the window opens as it would without the option.
    if (optionValue(arguments, QStringLiteral("--page"), &page)) {
        bool ok = false;
        const int row = page.toInt(&ok, 10);
        // Found by object name: if the list were renamed, --page would stop working without a
        // message.
        auto* navigation = window.findChild<QListWidget*>(QStringLiteral("settingsNav"));
        if (ok && navigation && row >= 0 && row < navigation->count())
            navigation->setCurrentRow(row);
    }
    window.show();
    QString screenshot;
    int screenshotResult = 0;
    if (optionValue(arguments, QStringLiteral("--screenshot"), &screenshot)) {
        // The timer fires only inside exec() below. screenshotResult can be captured by reference
        // because it outlives that event loop.
        QTimer::singleShot(kScreenshotDelayMs, &window, [&window, screenshot, &screenshotResult] {
            const QPixmap picture = window.grab(window.rect());
            if (!picture.save(screenshot)) {
                // As the viewer's own screenshot: a picture that was not written is a failure.
                std::fprintf(stderr, "GlimraSettings: could not save the screenshot to %s\n",
                             QDir::toNativeSeparators(screenshot).toLocal8Bit().constData());
                screenshotResult = 2;
            }
            QCoreApplication::quit();
        });
    }
    const int result = QApplication::exec();
    return screenshotResult != 0 ? screenshotResult : result;
}

} // namespace

QString firstFileArgument(const QStringList& arguments)
{
    // Index 0 is the program. For "--page 1 a.png" the 1 is skipped with its option and the path
    // of a.png is returned.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (kValueOptions.contains(argument)) {
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        QString candidate = argument;
        // Only a "file:" URL is local; a path such as C:/a.png parses with the scheme c and is
        // used as it stands.
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.isLocalFile())
            candidate = url.toLocalFile();
        const QFileInfo info(candidate);
        if (!info.isDir())
            return info.absoluteFilePath();
    }
    return QString();
}

QString settingsCommandLineProblem(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (kValueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                const char* form = argument == QLatin1String("--page")       ? ": expected a number"
                    : argument == QLatin1String("--screenshot-theme") ? ": expected light or dark"
                                                                      : ": expected a path";
                return argument + QLatin1String(form);
            }
            bool ok = true;
            // Only the form is checked here: "1x" is refused, while "-1" passes and is dropped
            // later by the range check in runSettingsWindow().
            if (argument == QLatin1String("--page"))
                arguments.at(i + 1).toInt(&ok, 10);
            if (!ok)
                return QStringLiteral("--page: expected a number");
            ++i;
            continue;
        }
        // The size counts the program path, so 2 means the job alone.
        if (argument == kInstallJob || argument == kUninstallJob) {
            // A job runs alone: anything beside it would be silently dropped.
            if (arguments.size() != 2)
                return argument + QStringLiteral(": takes no other arguments");
            continue;
        }
        // A word without a dash is no fault here. A file would have started the viewer, so when
        // runSettingsProgram() asks, such a word is a folder, and the settings window opens.
        if (argument.startsWith(QLatin1Char('-')) && !kFlags.contains(argument))
            return QStringLiteral("unknown option ") + argument;
    }
    return QString();
}

int runSettingsProgram(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Glimra"));
    QCoreApplication::setApplicationVersion(applicationVersionString());

    // Exactly the program and one job. With another option beside it the job does not run, and
    // unless the line calls for the viewer, settingsCommandLineProblem() refuses it further down.
    const QString candidate = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (candidate == kInstallJob || candidate == kUninstallJob)
        return runComponentJob(candidate, argc, argv);

    // The registry jobs, the window's picture, the usage, a refusal and the
    // viewer's reports and pictures need no display.
    const QStringList given = commandLineOf(argc, argv);
    const bool viewer = given.contains(QLatin1String("--viewer")) || !firstFileArgument(given).isEmpty();
    if (viewer ? glimra_viewer::viewerNeedsNoDisplay(given)
               : given.contains(QLatin1String("--register-all-formats"))
                   || given.contains(QLatin1String("--repair-store-registration"))
                   || given.contains(QLatin1String("--screenshot")) || given.contains(QLatin1String("--help"))
                   || given.contains(QLatin1String("-h")) || !settingsCommandLineProblem(given).isEmpty())
        useOffscreenPlatformWithoutDisplay(argc, argv);

    // High-DPI scaling has to be switched on before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    int applicationArgc = argc;
    auto application = std::make_unique<QApplication>(applicationArgc, argv);
    installTranslators();
    installFontSubstitutions();
    // No window has been made yet and no style agent is passed; with null, System falls back on
    // the per-user theme value.
    QApplication::setPalette(settingsPalette(startThemeMode(), nullptr));
    QApplication::setFont(settingsFont(fontPointSize()));

    const QStringList arguments = QCoreApplication::arguments();
    const SettingsProgramHooks& hooks = settingsProgramHooks();
    int exitCode = 0;
    const bool runsViewer = arguments.contains(QLatin1String("--viewer")) || !firstFileArgument(arguments).isEmpty();
    // The viewer has options of its own that would be unknown here, so its lines are not checked.
    const QString problem = runsViewer ? QString() : settingsCommandLineProblem(arguments);
    // The order of the branches decides mixed lines: "--help --bogus" ends with 2 and no usage,
    // and "--viewer --help" reaches the viewer.
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        exitCode = 2;
    } else if (!runsViewer && (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))) {
        std::fputs(kUsage, stdout);
    } else if (runsViewer) {
        // The viewer runs on this application and the very same arguments.
        exitCode = glimra_viewer::runGlimraViewer(argc, argv);
    } else if (arguments.contains(QLatin1String("--register-all-formats"))) {
        if (!hooks.registerAllFormats) {
            exitCode = notAvailable(QStringLiteral("--register-all-formats"));
        } else {
            const HRESULT result = hooks.registerAllFormats(previewHandlerDllPath().toStdWString());
            logJobResult("registerAllFormats", result);
            // FAILED() is true for negative values only, so S_FALSE still gives 0.
            exitCode = FAILED(result) ? 1 : 0;
        }
    } else if (arguments.contains(QLatin1String("--repair-store-registration"))) {
        if (!hooks.repairStoreRegistration) {
            exitCode = notAvailable(QStringLiteral("--repair-store-registration"));
        } else {
            // This hook gets the path with native separators, unlike registerAllFormats above.
            const HRESULT result =
                hooks.repairStoreRegistration(QDir::toNativeSeparators(previewHandlerDllPath()).toStdWString(), true);
            logJobResult("repairStoreRegistration", result);
            exitCode = FAILED(result) ? 1 : 0;
        }
    } else {
        exitCode = runSettingsWindow(arguments);
    }

    // Workers end before the application and its fonts go, and none may
    // post to the application while it dies.
    stopBackgroundWork();
    // Locals are destroyed in reverse order, so at the return teardown would go before the
    // application. The explicit reset() makes the application die while teardown still exists.
    ApplicationTeardown teardown;
    application.reset();
    return exitCode;
}
