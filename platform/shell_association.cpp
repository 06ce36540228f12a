/*
 * Answers shell association lookups from the HKEY_CLASSES_ROOT hive of the registry. Both queries
 * go through classesRootString, where a key's default value counts just when it is non-empty text;
 * a missing key, another value type and an empty string are all treated as no answer. Output
 * strings are cleared before the lookup, so a failure leaves no stale text.
 */
#include "platform/shell_association.h"

#include "platform/registry.h"

namespace platform {
namespace shell {
namespace {

constexpr HRESULT kNoAssociation = static_cast<HRESULT>(0x80070483u);
constexpr HRESULT kClassNotRegistered = static_cast<HRESULT>(0x80040154u);

// The default value of an HKCR key as text, when it is a non-empty string.
bool classesRootString(const QString& subKey, QString* text)
{
    registry::Value value;
    if (registry::getValue(registry::Hive::ClassesRoot, subKey, QString(), &value) != registry::kSuccess)
        return false;
    if (value.type != registry::REG_SZ && value.type != registry::REG_EXPAND_SZ)
        return false;
    *text = registry::decodeString(value.data);
    return !text->isEmpty();
}

} // namespace

HRESULT queryShellExtension(const QString& extension, const QString& handlerId, QString* text, int bufferChars)
{
    if (!text)
        return E_POINTER;
    text->clear();
    if (extension.isEmpty() || handlerId.isEmpty())
        return E_INVALIDARG;
    const QString shellex = QStringLiteral("\\shellex\\") + handlerId;
    QString found;
    QString progId;
    // With .txt naming txtfile, txtfile\shellex plus the handler is tried first; a failure in
    // either step falls back to .txt\shellex plus the handler.
    if (!(classesRootString(extension, &progId) && classesRootString(progId + shellex, &found))
        && !classesRootString(extension + shellex, &found))
        return kNoAssociation;
    // One place is reserved for the terminator: a 64-character buffer takes 63.
    if (found.size() > bufferChars - 1)
        return E_POINTER;
    *text = found;
    return S_OK;
}

HRESULT inprocServerPath(const QString& clsid, QString* library)
{
    if (!library)
        return E_POINTER;
    library->clear();
    if (clsid.isEmpty() || !classesRootString(QStringLiteral("CLSID\\") + clsid + QStringLiteral("\\InprocServer32"), library))
        return kClassNotRegistered;
    return S_OK;
}

QString loadIndirectString(const QString& source)
{
    Q_UNUSED(source);
    return QString();
}

} // namespace shell
} // namespace platform
