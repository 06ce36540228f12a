/*
 * Gives an entry its QApplication, made here or borrowed from the caller, and ends an own one in a
 * fixed order. The two free functions need only argc and argv, so they can run before the
 * constructor, which is when the platform choice still counts.
 */
#include "viewer/entry_application.h"

#include "core/application_guard.h"
#include "core/background_work.h"

#include <cstring>

void useOffscreenPlatformWithoutDisplay(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // Starts at 1 to pass over the program name.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QStringList commandLineOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

EntryApplication::EntryApplication(int argc, char** argv, std::initializer_list<Qt::ApplicationAttribute> attributes,
                                   const char* refusal)
    : argc_(argc)
{
    if (!QCoreApplication::instance()) {
        for (const Qt::ApplicationAttribute attribute : attributes)
            QCoreApplication::setAttribute(attribute, true);
        owned_ = std::make_unique<QApplication>(argc_, argv);
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCritical("%s", refusal);
        usable_ = false;
    }
}

EntryApplication::~EntryApplication()
{
    release();
}

void EntryApplication::release()
{
    // Nothing is owned when the application was borrowed or refused, or was already released, so
    // the destructor may follow an explicit release().
    if (!owned_)
        return;
    // Workers use the application and its fonts: they end first.
    stopBackgroundWork();
    ApplicationTeardown teardown;
    owned_.reset();
}
