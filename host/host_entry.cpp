/*
 * Starts the process: chooses a platform plugin, creates the QApplication, then hands the parsed
 * command line to single-preview or server mode, whose result becomes the exit code. The arguments
 * are parsed twice, first only to learn whether the run will end at once with the usage or a
 * refusal, then for use after Qt has taken its own options out of them. Both modes run within the
 * lifetime of the application object.
 */
#include "host/host_entry.h"

#include "core/appearance.h"
#include "core/background_work.h"
#include "core/log.h"
#include "core/settings_store.h"
#include "core/translations.h"
#include "host/host_windows.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

QString className(QWidget* widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("null");
}

void logQtFocusChange(QWidget* old, QWidget* now)
{
    hostLog(QStringLiteral("Qt focusChanged old=") + className(old) + QStringLiteral(" new=") + className(now));
}

} // namespace

int runGlimraHost(int argc, char** argv)
{
    // The usage and a refusal need no display: without one they run offscreen.
    {
        QStringList given;
        for (int i = 0; i < argc; ++i)
            given.append(QString::fromLocal8Bit(argv[i]));
        const HostOptions early = parseHostOptions(given, QByteArray(), 0);
        // This has to happen before QApplication is constructed, because Qt reads the variable
        // when it loads its platform plugin. A platform already named in the environment is left
        // alone.
        if ((early.help || !early.problem.isEmpty()) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
            && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TraceSpan total(L"GlimraHost", L"main.total");
    hostLog(QStringLiteral("process start"));
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    hostLog(QStringLiteral("before QApplication"));
    QApplication app(argc, argv);
    installTranslators();
    hostLog(QStringLiteral("after QApplication"));
    QObject::connect(&app, &QApplication::focusChanged, &logQtFocusChange);
    // The loop outlives its windows: a server whose last preview closed can still be asked for
    // another, so ending takes an explicit quit.
    QApplication::setQuitOnLastWindowClosed(false);
    {
        TraceSpan span(L"GlimraHost", L"applyConfiguredAppearance");
        applyConfiguredAppearance();
    }
    HostOptions options;
    {
        TraceSpan span(L"GlimraHost", L"parseOptions");
        options = parseHostOptions(QCoreApplication::arguments(), qgetenv("GLIMRA_MARKDOWN_MODE"),
                                   int(markdownMode()));
    }
    // Help wins over a fault: "--help --bogus" prints the usage and ends with 0.
    if (options.help) {
        std::fputs(hostUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!options.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", options.problem.toLocal8Bit().constData());
        return 2;
    }
    // A stop by signal ends the loop, so the server's files go with it.
    platform::quitEventLoopOnTerminationSignals();
    const int result = options.singlePreview() ? runSinglePreviewMode(options) : runServerMode(options);
    // The previews are gone; their workers end before the application does.
    stopBackgroundWork();
    return result;
}
