#include "viewer/entry_application.h"

#include "core/application_guard.h"
#include "core/background_work.h"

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
    if (!owned_)
        return;
    // Workers use the application and its fonts: they end first.
    stopBackgroundWork();
    ApplicationTeardown teardown;
    owned_.reset();
}
