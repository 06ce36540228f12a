#include "settings/settings_entry.h"

#include "core/appearance.h"
#include "core/application_guard.h"
#include "core/translations.h"
#include "viewer/viewer_entry.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace {

bool isComponentJob(const QString& word)
{
    return word == QLatin1String("--install-preview-component") || word == QLatin1String("--uninstall-preview-component");
}

} // namespace

QString firstFileArgument(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--page") || argument == QLatin1String("--screenshot")
            || argument == QLatin1String("--screenshot-theme")) {
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        QString candidate = argument;
        const QUrl url(argument, QUrl::TolerantMode);
        if (url.isLocalFile())
            candidate = url.toLocalFile();
        const QFileInfo info(candidate);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QString();
}

int runSettingsProgram(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Glimra"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMRA_VERSION));

    const QString candidate = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (isComponentJob(candidate)) {
        qCritical("GlimraSettings: %s is not available in this build", candidate.toLocal8Bit().constData());
        return 1;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    int applicationArgc = argc;
    auto application = std::make_unique<QApplication>(applicationArgc, argv);
    installTranslators();
    installFontSubstitutions();

    const QStringList arguments = QCoreApplication::arguments();
    int exitCode = 1;
    if (arguments.contains(QLatin1String("--viewer")) || !firstFileArgument(arguments).isEmpty()) {
        // The viewer runs on this application and the very same arguments.
        exitCode = glimra_viewer::runGlimraViewer(argc, argv);
    } else {
        qCritical("GlimraSettings: the settings window is not available in this build");
    }

    // Workers posting results must not reach the application while it dies.
    ApplicationTeardown teardown;
    application.reset();
    return exitCode;
}
