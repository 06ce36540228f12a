#include "host/host_entry.h"

#include "core/appearance.h"
#include "core/background_work.h"
#include "core/log.h"
#include "core/settings_store.h"
#include "core/translations.h"
#include "host/host_windows.h"

#include <QApplication>
#include <QWidget>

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
    TraceSpan total(L"GlimraHost", L"main.total");
    hostLog(QStringLiteral("process start"));
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    hostLog(QStringLiteral("before QApplication"));
    QApplication app(argc, argv);
    installTranslators();
    hostLog(QStringLiteral("after QApplication"));
    QObject::connect(&app, &QApplication::focusChanged, &logQtFocusChange);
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
    const int result = options.singlePreview() ? runSinglePreviewMode(options) : runServerMode(options);
    // The previews are gone; their workers end before the application does.
    stopBackgroundWork();
    return result;
}
