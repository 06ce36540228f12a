/*
 * Keeps the module-wide state behind accessor functions. The library's path is recorded once at
 * load and later read by moduleFilePath, from which siblingOfModule builds neighbouring names.
 * Object and lock counts are atomics, while the path strings share a mutex.
 */
#include "handler/handler_module.h"

#include "platform/key_events.h"
#include "platform/x11_window.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

#include <dlfcn.h>

namespace handler_module {
namespace {

std::atomic<long>& objects()
{
    static std::atomic<long> count {0};
    return count;
}

std::atomic<long>& locks()
{
    static std::atomic<long> count {0};
    return count;
}

struct ModuleName {
    QMutex mutex;
    QString recorded;
    QString override;
};

// Built on first use, so recordModuleName can call it at load time whatever the order of static
// initialisation.
ModuleName& moduleName()
{
    static ModuleName name;
    return name;
}

std::function<bool(int)>& scriptedKeys()
{
    static std::function<bool(int)> keys;
    return keys;
}

// Runs when the library is loaded, as the process-attach notification does
// elsewhere: the name an address inside the library was loaded from.
__attribute__((constructor)) void recordModuleName()
{
    Dl_info info {};
    // When the lookup fails or gives an empty name, recorded stays empty, which callers see as an
    // unknown path.
    if (::dladdr(reinterpret_cast<void*>(&recordModuleName), &info) != 0 && info.dli_fname && *info.dli_fname) {
        ModuleName& name = moduleName();
        QMutexLocker lock(&name.mutex);
        name.recorded = QFile::decodeName(info.dli_fname);
    }
}

} // namespace

void objectCreated()
{
    ++objects();
}

void objectDestroyed()
{
    --objects();
}

long objectCount()
{
    return objects().load();
}

void lockServer(bool lock)
{
    if (lock)
        ++locks();
    else
        --locks();
}

long lockCount()
{
    return locks().load();
}

QString moduleFilePath()
{
    ModuleName& name = moduleName();
    QMutexLocker lock(&name.mutex);
    // The string is copied while the lock is held, so a later override cannot change what the
    // caller got.
    return name.override.isEmpty() ? name.recorded : name.override;
}

QString siblingOfModule(const QString& fileName)
{
    const QString module = moduleFilePath();
    if (module.isEmpty())
        return QString();
    // The last separator of either style wins. For "/opt/app/libx.so" it is at 8, and left(9)
    // keeps "/opt/app/" with its slash.
    const int separator = std::max(module.lastIndexOf(QLatin1Char('/')), module.lastIndexOf(QLatin1Char('\\')));
    return separator < 0 ? fileName : module.left(separator + 1) + fileName;
}

Timings& timings()
{
    static Timings value;
    return value;
}

bool isKeyDown(int virtualKey)
{
    // A script answers for every key and the display is not queried; without one, keys other than
    // Shift and Control read as up.
    if (scriptedKeys())
        return scriptedKeys()(virtualKey);
    const platform::x11::PointerState pointer = platform::x11::queryPointer();
    if (virtualKey == platform::vk::kShift)
        return pointer.shift;
    if (virtualKey == platform::vk::kControl)
        return pointer.ctrl;
    return false;
}

void setModuleFilePathForTesting(const QString& path)
{
    ModuleName& name = moduleName();
    QMutexLocker lock(&name.mutex);
    name.override = path;
}

void setKeyStateForTesting(std::function<bool(int)> keyDown)
{
    scriptedKeys() = std::move(keyDown);
}

} // namespace handler_module
