// Temporary in-memory stand-in for the few registry calls the appearance
// helpers use, until the registry module lands. Delete on merge.
#include "platform/registry.h"

#include <QMap>
#include <QtEndian>

namespace platform {
namespace registry {
namespace {

QMap<QString, Value>& store()
{
    // Created on first use and kept for the process, so values written by one call are seen by
    // later ones.
    static QMap<QString, Value> values;
    return values;
}

QString keyOf(Hive hive, const QString& subKey, const QString& name)
{
    // Subkey and name are lowercased so that lookups ignore case. Hive number 1 with
    // "Software\App" and "Theme" gives "1\software\app|theme".
    return QString::number(int(hive)) + QLatin1Char('\\') + subKey.toLower() + QLatin1Char('|') + name.toLower();
}

} // namespace

long getValue(Hive hive, const QString& subKey, const QString& valueName, Value* value, View)
{
    const auto it = store().constFind(keyOf(hive, subKey, valueName));
    // A missing value leaves *value untouched.
    if (it == store().constEnd())
        return kFileNotFound;
    *value = it.value();
    return kSuccess;
}

long setKeyValue(Hive hive, const QString& subKey, const QString& valueName, std::uint32_t type,
                 const QByteArray& data, View)
{
    // An existing value under the same key is replaced; the stored Value keeps the caller's
    // spelling of the name.
    store().insert(keyOf(hive, subKey, valueName), Value {valueName, type, data});
    return kSuccess;
}

long deleteTree(Hive hive, const QString& subKey, View)
{
    const QString prefix = QString::number(int(hive)) + QLatin1Char('\\') + subKey.toLower();
    // erase returns the following entry, so the iterator is advanced by hand only for entries that
    // stay. Succeeds even when nothing matched.
    for (auto it = store().begin(); it != store().end();)
        it = it.key().startsWith(prefix) ? store().erase(it) : std::next(it);
    return kSuccess;
}

QByteArray encodeDword(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    // Least significant byte first: 1 becomes 01 00 00 00.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray encodeString(const QString& text)
{
    // Two bytes for each UTF-16 unit plus a two-byte terminator, so "ab" takes 6 bytes.
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

bool decodeDword(const QByteArray& data, std::uint32_t* value)
{
    // Any other length is refused before the read, and *value keeps what it had.
    if (data.size() != 4)
        return false;
    *value = qFromLittleEndian<std::uint32_t>(data.constData());
    return true;
}

} // namespace registry
} // namespace platform
