#pragma once

// A file-backed stand-in for the Windows registry, shaped like the Win32 calls
// so callers keep the algorithms they were written for. Keys are
// case-insensitive and case-preserving; values keep their type, raw bytes and
// order. Each hive (and HKLM view) is one JSON file under the registry root
// ($GLIMRA_REGISTRY_ROOT, default $XDG_CONFIG_HOME/Glimra/registry), read and
// written under an flock and replaced atomically, so processes share it safely.
// Every call returns a Win32 error code.
//
// Views and aliases:
// - HKCU has one view; the view argument is ignored for it.
// - HKLM has a 64-bit view (View::Default and Wow64_64) and a 32-bit view
//   (Wow64_32), stored in separate files. "Software\WOW6432Node\..." and
//   "Software\Classes\WOW6432Node\..." in either view name the 32-bit view's
//   "Software\..." and "Software\Classes\...". (The alias works on paths; the
//   64-bit "Software" key does not list "WOW6432Node" among its subkeys.)
// - HKCR is HKCU\Software\Classes merged over HKLM\Software\Classes (the
//   32-bit view reads HKCU\Software\Classes\WOW6432Node and the HKLM 32-bit
//   view). Reads: a value is taken from HKCU when its key there has it, else
//   from HKLM; values enumerate as the union, HKCU's first, subkeys as the
//   sorted union. Writes:
//   to the HKCU key when it exists there, else to the HKLM key when only that
//   exists, else a new key is created in HKCU. Deletions (keys, trees, values)
//   remove the HKCU copy when there is one, else the HKLM one.
//
// Errors worth knowing:
// - A hive file that cannot be parsed makes every call on that hive return 13
//   (ERROR_INVALID_DATA) and is never replaced by a write; it is logged once
//   through platform::logMessage.
// - HKLM is read-only when GLIMRA_REGISTRY_HKLM_READONLY=1 is set, as for an
//   unelevated Windows user: opening for write, creating, setting and deleting
//   there give 5 (ERROR_ACCESS_DENIED). A hive file or folder the process may
//   not write gives 5 as well.
// - A handle whose key was deleted (by any process) gives 1018; a closed or
//   never-opened handle gives 6.
// - deleteKey on a key with subkeys gives 5, as RegDeleteKey does.
// - Subkeys enumerate in case-insensitive name order (as Windows lists them),
//   values in the order they were first set.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace registry {

// Win32 error codes the callers test for.
constexpr long kSuccess = 0;            // ERROR_SUCCESS
constexpr long kFileNotFound = 2;       // ERROR_FILE_NOT_FOUND
constexpr long kAccessDenied = 5;       // ERROR_ACCESS_DENIED
constexpr long kInvalidHandle = 6;      // ERROR_INVALID_HANDLE
constexpr long kInvalidData = 13;       // ERROR_INVALID_DATA (a hive file that cannot be parsed)
constexpr long kWriteFault = 29;        // ERROR_WRITE_FAULT (the hive file could not be written)
constexpr long kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER
constexpr long kMoreData = 234;         // ERROR_MORE_DATA
constexpr long kNoMoreItems = 259;      // ERROR_NO_MORE_ITEMS
constexpr long kKeyDeleted = 1018;      // ERROR_KEY_DELETED

// Value types (Windows numbers).
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;
constexpr std::uint32_t REG_MULTI_SZ = 7;
constexpr std::uint32_t REG_QWORD = 11;

enum class Hive { CurrentUser, LocalMachine, ClassesRoot };

// Which HKLM view a call sees (KEY_WOW64_64KEY / KEY_WOW64_32KEY). HKCU has one view.
enum class View { Default, Wow64_64, Wow64_32 };

// Access wanted when opening (KEY_READ / KEY_WRITE semantics): writes through a
// Read handle and queries or enumeration through a Write handle give 5.
// createKey hands out ReadWrite handles.
enum class Access { Read, Write, ReadWrite };

struct Value {
    QString name;          // empty = the key's default value
    std::uint32_t type = REG_NONE;
    QByteArray data;       // raw bytes as Windows stores them (UTF-16LE strings with terminators)
};

struct KeyInfo {
    std::uint32_t subKeyCount = 0;
    std::uint32_t valueCount = 0;
    std::uint32_t maxSubKeyNameLength = 0;   // in UTF-16 units, without terminator
    std::uint32_t maxValueNameLength = 0;
    std::uint32_t maxValueDataBytes = 0;
};

// An open key. Every call reads the hive file as it is now (parsed once per
// file version), so a handle sees what other processes wrote; every write goes
// straight to the file.
class Key {
public:
    Key();
    ~Key();
    Key(Key&&) noexcept;
    Key& operator=(Key&&) noexcept;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    bool isOpen() const;
    void close();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// RegOpenKeyEx / RegCreateKeyEx.
long openKey(Hive hive, const QString& subKey, Access access, Key* key, View view = View::Default);
long createKey(Hive hive, const QString& subKey, Key* key, View view = View::Default);

// RegQueryInfoKey, RegEnumValue, RegEnumKeyEx.
long queryInfo(const Key& key, KeyInfo* info);
long enumValue(const Key& key, std::uint32_t index, Value* value);
long enumSubKey(const Key& key, std::uint32_t index, QString* name);

// RegQueryValueEx / RegSetValueEx / RegDeleteValue on an open key.
long queryValue(const Key& key, const QString& valueName, Value* value);
// The same with the caller's buffer size: data larger than bufferBytes gives
// 234 (ERROR_MORE_DATA) with the type and name filled, the data left empty and
// the needed size in *neededBytes.
long queryValue(const Key& key, const QString& valueName, Value* value, std::uint32_t bufferBytes,
                std::uint32_t* neededBytes = nullptr);
long setValue(const Key& key, const QString& valueName, std::uint32_t type, const QByteArray& data);
long deleteValue(const Key& key, const QString& valueName);

// RegDeleteKey (fails with 5 when the key has subkeys) and RegDeleteTree. The
// hive root itself (an empty subKey) cannot be deleted (87).
long deleteKey(Hive hive, const QString& subKey, View view = View::Default);
long deleteTree(Hive hive, const QString& subKey, View view = View::Default);

// Convenience over the calls above (RegGetValue / RegSetKeyValue shapes).
long getValue(Hive hive, const QString& subKey, const QString& valueName, Value* value, View view = View::Default);
long setKeyValue(Hive hive, const QString& subKey, const QString& valueName, std::uint32_t type,
                 const QByteArray& data, View view = View::Default);

// Encoders and decoders for the raw value bytes.
QByteArray encodeString(const QString& text);                 // UTF-16LE plus terminator
QByteArray encodeMultiString(const QStringList& strings);     // each non-empty one terminated, plus a final terminator
QByteArray encodeDword(std::uint32_t value);
QByteArray encodeQword(std::uint64_t value);
QString decodeString(const QByteArray& data);                 // up to the first NUL
QStringList decodeMultiString(const QByteArray& data);        // strings up to the first empty one
bool decodeDword(const QByteArray& data, std::uint32_t* value);  // exactly 4 bytes
bool decodeQword(const QByteArray& data, std::uint64_t* value);  // exactly 8 bytes

// SHChangeNotify(SHCNE_ASSOCCHANGED) stand-in: nothing here watches
// associations, so the change is only logged (and counted, for tests).
void notifyAssociationChanged();
// How often this process called notifyAssociationChanged.
std::uint64_t associationChangeNotifications();

// Folder that holds the hive files, and the file of one hive and view (empty
// for HKCR, which has no file of its own).
QString registryRoot();
QString hiveFilePath(Hive hive, View view = View::Default);
// The hive files that exist but cannot be read or parsed now (every call on
// their hive fails with 13 or 5), for messages that tell the user which file
// to repair or move aside.
QStringList unreadableHiveFiles();

} // namespace registry
} // namespace platform
