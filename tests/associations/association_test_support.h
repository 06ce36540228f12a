#pragma once

#include "associations/association_store.h"
#include "associations/handler_registration.h"
#include "platform/registry.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QString>

// Prepared registries and handler folders for the association tests.
namespace association_test {

namespace reg = platform::registry;

inline QString productClsid()
{
    return handler_registration::productClsid();
}

inline void setString(reg::Hive hive, const QString& key, const QString& name, const QString& text,
                      reg::View view = reg::View::Default)
{
    reg::setKeyValue(hive, key, name, reg::REG_SZ, reg::encodeString(text), view);
}

// The per-user shellex selection of an extension.
inline void selectPreviewer(const QString& extension, const QString& clsid)
{
    setString(reg::Hive::CurrentUser, handler_registration::extensionKey(extension), QString(), clsid);
}

// A machine-wide ProgID whose own shellex names a previewer, as another program's installer writes it.
inline void machineProgIdPreviewer(const QString& extension, const QString& progId, const QString& clsid)
{
    setString(reg::Hive::LocalMachine, QStringLiteral("Software\\Classes\\") + extension, QString(), progId);
    setString(reg::Hive::LocalMachine,
              QStringLiteral("Software\\Classes\\") + progId + QStringLiteral("\\shellex\\") + handler_registration::shellexGuid(),
              QString(), clsid);
}

inline ShellexValue currentValue(const QString& extension)
{
    ShellexValue value;
    readShellexValue(extension, &value);
    return value;
}

inline QString valueText(const ShellexValue& value)
{
    return value.present ? reg::decodeString(value.data) : QString();
}

// A folder holding a stand-in handler library and host program.
struct HandlerFolder {
    QString folder;
    QString dll;
    QString host;
};

inline HandlerFolder makeHandlerFolder(bool withHost = true)
{
    HandlerFolder result;
    result.folder = glimra_test::makeTempDir(QStringLiteral("handler"));
    result.dll = glimra_test::writeFile(result.folder + QStringLiteral("/libGlimraHandler.so"), "stub");
    if (withHost)
        result.host = glimra_test::writeFile(result.folder + QStringLiteral("/GlimraHost"), "stub");
    return result;
}

// Registered as the installer leaves it.
inline HandlerFolder installedHandler()
{
    HandlerFolder folder = makeHandlerFolder();
    installPreviewComponent(folder.dll);
    return folder;
}

// The registry most association tests start from: the handler installed,
// ".md" Glimra's, ".pdf" another previewer's (listed by name machine-wide),
// ".cpp" holding a value that names no class.
inline QString otherPreviewer()
{
    return QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
}

inline HandlerFolder preparedRegistry()
{
    HandlerFolder handler = installedHandler();
    setString(reg::Hive::LocalMachine, QString::fromWCharArray(handler_registration::kPreviewHandlersKey), otherPreviewer(),
              QStringLiteral("Other Viewer"));
    selectPreviewer(QStringLiteral(".md"), productClsid());
    selectPreviewer(QStringLiteral(".pdf"), otherPreviewer());
    selectPreviewer(QStringLiteral(".cpp"), QStringLiteral("not a class id"));
    return handler;
}

inline AssociationState stateOf(const QVector<AssociationState>& states, const QString& extension)
{
    for (const AssociationState& state : states) {
        if (state.extension == extension)
            return state;
    }
    return AssociationState();
}

} // namespace association_test
