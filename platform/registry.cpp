/*
 * Answers registry calls from tree-shaped hive files kept by the store: a user one and two machine
 * ones, 64-bit and 32-bit. A hive, view and subkey are first resolved to Locations, and an open
 * Key holds just these and its access, no data. Queries read the hives afresh into a Snapshot,
 * while changes run as callbacks inside store::modifyHive, which look the node up again because it
 * may have gone since. ClassesRoot overlays the user's Software\Classes on the machine's: names
 * from the user side win, and a change goes to one side. The value codecs at the end work on raw
 * bytes and touch no hive.
 */
#include "platform/registry.h"

#include "platform/log_sink.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <atomic>

namespace platform {
namespace registry {

using store::HiveFile;
using store::Node;

namespace {

// A key's place: the hive file and the names that lead to it from that file's root. An empty path
// is the root itself.
struct Location {
    HiveFile file = HiveFile::User;
    QStringList path;
};

} // namespace

// What an open handle remembers. It holds no node pointers, so a key deleted after opening is
// noticed at the next call instead of leaving a dangling reference.
struct Key::Impl {
    Hive hive = Hive::CurrentUser;
    Access access = Access::Read;
    Location primary;    // the key; for HKCR its HKCU side
    Location secondary;  // HKCR only: the HKLM side

    bool merged() const { return hive == Hive::ClassesRoot; }
};

namespace {

const QString& softwareName()
{
    static const QString name = QStringLiteral("Software");
    return name;
}

const QString& classesName()
{
    static const QString name = QStringLiteral("Classes");
    return name;
}

const QString& wowNodeName()
{
    static const QString name = QStringLiteral("WOW6432Node");
    return name;
}

// Picks the machine hive and strips the WOW6432Node name, since the 32-bit branch is a file of its
// own here. With the 64-bit view, Software\WOW6432Node\X becomes Software\X in Machine32, and
// Software\Classes\WOW6432Node\X becomes Software\Classes\X in Machine32. The name is recognised
// in those two positions only; elsewhere it is an ordinary key.
Location machineLocation(View view, QStringList path)
{
    HiveFile file = view == View::Wow64_32 ? HiveFile::Machine32 : HiveFile::Machine64;
    if (path.size() >= 2 && store::sameName(path.at(0), softwareName())) {
        if (store::sameName(path.at(1), wowNodeName())) {
            path.removeAt(1);
            file = HiveFile::Machine32;
        } else if (path.size() >= 3 && store::sameName(path.at(1), classesName())
                   && store::sameName(path.at(2), wowNodeName())) {
            path.removeAt(2);
            file = HiveFile::Machine32;
        }
    }
    return Location {file, path};
}

// Fills in the locations without reading a hive, so success says nothing about whether the key
// exists. The access field is left for the caller to set.
long resolve(Hive hive, View view, const QString& subKey, Key::Impl* impl)
{
    QStringList path;
    const long split = store::splitPath(subKey, &path);
    if (split != kSuccess)
        return split;
    impl->hive = hive;
    switch (hive) {
    case Hive::CurrentUser:
        impl->primary = Location {HiveFile::User, path};
        break;
    case Hive::LocalMachine:
        impl->primary = machineLocation(view, path);
        break;
    case Hive::ClassesRoot: {
        QStringList user {softwareName(), classesName()};
        // The user hive is one file for both views, so its 32-bit classes sit under a WOW6432Node
        // key, whereas the machine side switches files. For subkey X the 32-bit view gives
        // Software\Classes\WOW6432Node\X in User and Software\Classes\X in Machine32.
        if (view == View::Wow64_32)
            user.append(wowNodeName());
        impl->primary = Location {HiveFile::User, user + path};
        impl->secondary = machineLocation(view, QStringList {softwareName(), classesName()} + path);
        break;
    }
    }
    return kSuccess;
}

// The key's nodes as the hive files hold them now.
struct Snapshot {
    // The roots keep the trees alive that the raw pointers below point into, so nodes and values
    // taken from a snapshot must not outlive it.
    std::shared_ptr<const Node> primaryRoot;
    std::shared_ptr<const Node> secondaryRoot;
    const Node* primary = nullptr;
    const Node* secondary = nullptr;

    bool exists() const { return primary || secondary; }
};

// A missing key is not an error here: its pointer stays null and the caller decides which code
// that deserves. A hive that fails to read ends the call, even if the other side of a merged key
// was found.
long readKey(const Key::Impl& impl, Snapshot* snapshot)
{
    long result = store::readHive(impl.primary.file, &snapshot->primaryRoot);
    if (result != kSuccess)
        return result;
    snapshot->primary = store::findNode(*snapshot->primaryRoot, impl.primary.path);
    if (impl.merged()) {
        result = store::readHive(impl.secondary.file, &snapshot->secondaryRoot);
        if (result != kSuccess)
            return result;
        snapshot->secondary = store::findNode(*snapshot->secondaryRoot, impl.secondary.path);
    }
    return kSuccess;
}

// Tested by exclusion, so that ReadWrite passes both this check and canWrite.
bool canRead(Access access)
{
    return access != Access::Write;
}

bool canWrite(Access access)
{
    return access != Access::Read;
}

// Guards the later uses of key.impl, so it has to come before them. A closed handle is reported as
// invalid before access is considered.
long checkHandle(const Key& key, bool wantRead, bool wantWrite)
{
    if (!key.impl)
        return kInvalidHandle;
    if ((wantRead && !canRead(key.impl->access)) || (wantWrite && !canWrite(key.impl->access)))
        return kAccessDenied;
    return kSuccess;
}

// The copy of the key that exists, its HKCU side first for HKCR; `missing`
// when there is none.
long existingCopy(const Key::Impl& impl, long missing, Location* copy)
{
    Snapshot snapshot;
    const long result = readKey(impl, &snapshot);
    if (result != kSuccess)
        return result;
    if (!snapshot.exists())
        return missing;
    *copy = snapshot.primary ? impl.primary : impl.secondary;
    return kSuccess;
}

// Where a write through an open key lands (see the header on HKCR).
long writeTarget(const Key::Impl& impl, Location* target)
{
    // Returned without looking whether the key still exists; the callback in setValue finds that
    // out and answers kKeyDeleted.
    if (!impl.merged()) {
        *target = impl.primary;
        return kSuccess;
    }
    // A merged key that exists only on the machine side is written there; once a user copy exists,
    // writes go to that one.
    return existingCopy(impl, kKeyDeleted, target);
}

// Lists the user side first and then those machine values whose names it lacks. With A and B in
// primary and B and C in secondary the result is A, B, C, with B taken from primary. The pointers
// are into the snapshot.
std::vector<const Value*> visibleValues(const Snapshot& snapshot)
{
    std::vector<const Value*> values;
    if (snapshot.primary) {
        for (const Value& value : snapshot.primary->values)
            values.push_back(&value);
    }
    if (snapshot.secondary) {
        for (const Value& value : snapshot.secondary->values) {
            if (!snapshot.primary || !store::findValue(*snapshot.primary, value.name))
                values.push_back(&value);
        }
    }
    return values;
}

// Merges child names by the same rule as visibleValues, but returns copies.
std::vector<QString> visibleSubKeys(const Snapshot& snapshot)
{
    std::vector<QString> names;
    if (snapshot.primary) {
        for (const Node& child : snapshot.primary->children)
            names.push_back(child.name);
    }
    if (snapshot.secondary) {
        // Machine names are compared with the first `own` entries, the user side's, and not with
        // those appended in this loop. The end iterator is computed anew each time because
        // push_back may reallocate the vector.
        const size_t own = names.size();
        for (const Node& child : snapshot.secondary->children) {
            const auto end = names.begin() + static_cast<std::ptrdiff_t>(own);
            if (std::none_of(names.begin(), end, [&](const QString& name) { return store::sameName(name, child.name); }))
                names.push_back(child.name);
        }
        // Two lists were joined, so they are brought into one order for enumeration by index. A
        // key without a machine side keeps the stored order.
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    }
    return names;
}

// Reads a handle's key; a key that vanished gives 1018.
long readOpenKey(const Key& key, Snapshot* snapshot)
{
    // Dereferences impl unchecked: callers must have passed checkHandle first.
    const long result = readKey(*key.impl, snapshot);
    if (result != kSuccess)
        return result;
    return snapshot->exists() ? kSuccess : kKeyDeleted;
}

// readOpenKey for a query or an enumeration, which need a handle open for reading.
long readForQuery(const Key& key, Snapshot* snapshot)
{
    const long result = checkHandle(key, true, false);
    return result == kSuccess ? readOpenKey(key, snapshot) : result;
}

// Adds the key along its path if it is missing. An existing key succeeds too and leaves `changed`
// as it was.
long createAt(const Location& location)
{
    return store::modifyHive(location.file, [&](Node& root, bool* changed) {
        if (!store::findNode(root, location.path)) {
            store::ensureNode(root, location.path);
            *changed = true;
        }
        return kSuccess;
    });
}

// Which copy a deletion by path removes: the key itself, or for HKCR the HKCU
// copy when there is one. 2 when the key does not exist anywhere.
long deletionTarget(Hive hive, const QString& subKey, View view, Location* target)
{
    // An empty subkey would name the hive itself, which a deletion by path must not remove.
    if (subKey.isEmpty())
        return kInvalidParameter;
    Key::Impl impl;
    long result = resolve(hive, view, subKey, &impl);
    if (result != kSuccess)
        return result;
    // Catches a subkey that is not empty as text but has no parts left after splitting.
    if (impl.primary.path.isEmpty())
        return kInvalidParameter;
    return existingCopy(impl, kFileNotFound, target);
}

} // namespace

// Defined here rather than inline because Key::Impl is complete only in this file, and destroying
// or moving impl needs the full type.
Key::Key() = default;
Key::~Key() = default;
Key::Key(Key&&) noexcept = default;
Key& Key::operator=(Key&&) noexcept = default;

bool Key::isOpen() const
{
    return impl != nullptr;
}

void Key::close()
{
    // Nothing has to be written back: changes went through the store when they were made. Closing
    // a closed key does nothing.
    impl.reset();
}

// Opens an existing key. Whatever the handle held is closed first, and impl is handed over only at
// the end, so a failure leaves the handle closed.
long openKey(Hive hive, const QString& subKey, Access access, Key* key, View view)
{
    if (!key)
        return kInvalidParameter;
    key->close();
    auto impl = std::make_unique<Key::Impl>();
    long result = resolve(hive, view, subKey, impl.get());
    if (result != kSuccess)
        return result;
    impl->access = access;
    Location copy;
    result = existingCopy(*impl, kFileNotFound, &copy);
    if (result != kSuccess)
        return result;
    // Reports a hive that cannot be written at opening time rather than at the first write. The
    // copy tested is the one that exists now; writeTarget chooses again for each write.
    if (canWrite(access)) {
        result = store::checkWritable(copy.file);
        if (result != kSuccess)
            return result;
    }
    key->impl = std::move(impl);
    return kSuccess;
}

// Opens the key for reading and writing, creating it if needed. As with openKey, a failure after
// the null check leaves the handle closed.
long createKey(Hive hive, const QString& subKey, Key* key, View view)
{
    if (!key)
        return kInvalidParameter;
    key->close();
    auto impl = std::make_unique<Key::Impl>();
    long result = resolve(hive, view, subKey, impl.get());
    if (result != kSuccess)
        return result;
    impl->access = Access::ReadWrite;
    // A classes key found on either side is opened as it is, so a machine key gets no user copy
    // just by being created again. Only one missing from both is added, on the user side.
    if (impl->merged()) {
        Location copy;
        result = existingCopy(*impl, kFileNotFound, &copy);
        if (result == kSuccess)
            result = store::checkWritable(copy.file);
        else if (result == kFileNotFound)
            result = createAt(impl->primary);
    } else {
        // Also for an existing key: creating asks for write access.
        result = createAt(impl->primary);
    }
    if (result != kSuccess)
        return result;
    key->impl = std::move(impl);
    return kSuccess;
}

// Counts the merged view, the same one the enumeration functions index. Name lengths are in UTF-16
// units without a terminator and data sizes are in bytes; with nothing to measure the maxima stay
// as KeyInfo sets them.
long queryInfo(const Key& key, KeyInfo* info)
{
    if (!info)
        return kInvalidParameter;
    Snapshot snapshot;
    const long result = readForQuery(key, &snapshot);
    if (result != kSuccess)
        return result;
    *info = KeyInfo();
    const std::vector<QString> subKeys = visibleSubKeys(snapshot);
    const std::vector<const Value*> values = visibleValues(snapshot);
    info->subKeyCount = static_cast<std::uint32_t>(subKeys.size());
    info->valueCount = static_cast<std::uint32_t>(values.size());
    for (const QString& name : subKeys)
        info->maxSubKeyNameLength = std::max(info->maxSubKeyNameLength, static_cast<std::uint32_t>(name.size()));
    for (const Value* value : values) {
        info->maxValueNameLength = std::max(info->maxValueNameLength, static_cast<std::uint32_t>(value->name.size()));
        info->maxValueDataBytes = std::max(info->maxValueDataBytes, static_cast<std::uint32_t>(value->data.size()));
    }
    return kSuccess;
}

// The index is a position in the view as it is at this call, as the key is read anew each time.
// Deleting value 0 moves value 1 to index 0, so a loop that deletes while counting up skips
// entries.
long enumValue(const Key& key, std::uint32_t index, Value* value)
{
    if (!value)
        return kInvalidParameter;
    Snapshot snapshot;
    const long result = readForQuery(key, &snapshot);
    if (result != kSuccess)
        return result;
    const std::vector<const Value*> values = visibleValues(snapshot);
    if (index >= values.size())
        return kNoMoreItems;
    *value = *values[index];
    return kSuccess;
}

// Indexes follow the current view here too: in a merged key a new child is sorted in and can shift
// the ones after it.
long enumSubKey(const Key& key, std::uint32_t index, QString* name)
{
    if (!name)
        return kInvalidParameter;
    Snapshot snapshot;
    const long result = readForQuery(key, &snapshot);
    if (result != kSuccess)
        return result;
    const std::vector<QString> names = visibleSubKeys(snapshot);
    if (index >= names.size())
        return kNoMoreItems;
    *name = names[index];
    return kSuccess;
}

long queryValue(const Key& key, const QString& valueName, Value* value)
{
    if (!value)
        return kInvalidParameter;
    Snapshot snapshot;
    const long result = readForQuery(key, &snapshot);
    if (result != kSuccess)
        return result;
    // The fallback works per value, not per key: a user copy that lacks the value does not hide
    // the machine's. On failure *value is left untouched.
    const Value* found = snapshot.primary ? store::findValue(*snapshot.primary, valueName) : nullptr;
    if (!found && snapshot.secondary)
        found = store::findValue(*snapshot.secondary, valueName);
    if (!found)
        return kFileNotFound;
    *value = *found;
    return kSuccess;
}

// Mimics a call with a caller-sized buffer. For 10 bytes of data and a buffer of 8, *neededBytes
// becomes 10, the data is cleared and kMoreData is returned, while name and type stay filled in.
// An exact fit succeeds. If the lookup itself fails, *neededBytes is not written.
long queryValue(const Key& key, const QString& valueName, Value* value, std::uint32_t bufferBytes,
                std::uint32_t* neededBytes)
{
    if (!value)
        return kInvalidParameter;
    const long result = queryValue(key, valueName, value);
    if (result != kSuccess)
        return result;
    const auto size = static_cast<std::uint32_t>(value->data.size());
    if (neededBytes)
        *neededBytes = size;
    if (size > bufferBytes) {
        value->data.clear();
        return kMoreData;
    }
    return kSuccess;
}

long setValue(const Key& key, const QString& valueName, std::uint32_t type, const QByteArray& data)
{
    long result = checkHandle(key, false, true);
    if (result != kSuccess)
        return result;
    // Measured in UTF-16 units and checked before a hive is read or changed.
    if (valueName.size() > store::kMaxValueNameLength)
        return kInvalidParameter;
    Location target;
    result = writeTarget(*key.impl, &target);
    if (result != kSuccess)
        return result;
    return store::modifyHive(target.file, [&](Node& root, bool* changed) {
        // Searched again inside the modification, since the key may have been deleted after
        // writeTarget looked.
        Node* node = store::findNode(root, target.path);
        if (!node)
            return kKeyDeleted;
        for (Value& value : node->values) {
            // An existing value keeps its place and the spelling of its name; only type and data
            // are replaced. Writing the same type and data again reports no change.
            if (store::sameName(value.name, valueName)) {
                *changed = value.type != type || value.data != data;
                value.type = type;
                value.data = data;
                return kSuccess;
            }
        }
        node->values.push_back(Value {valueName, type, data});
        *changed = true;
        return kSuccess;
    });
}

long deleteValue(const Key& key, const QString& valueName)
{
    long result = checkHandle(key, false, true);
    if (result != kSuccess)
        return result;
    Location target = key.impl->primary;
    // The side is chosen by where the value is, not where the key is as in setValue. A value found
    // only on the machine side is therefore deleted there even if the key has a user copy. When
    // both sides have it, the user's goes and the machine's becomes visible.
    if (key.impl->merged()) {
        Snapshot snapshot;
        result = readOpenKey(key, &snapshot);
        if (result != kSuccess)
            return result;
        const bool inUser = snapshot.primary && store::findValue(*snapshot.primary, valueName);
        const bool inMachine = snapshot.secondary && store::findValue(*snapshot.secondary, valueName);
        if (!inUser && !inMachine)
            return kFileNotFound;
        target = inUser ? key.impl->primary : key.impl->secondary;
    }
    return store::modifyHive(target.file, [&](Node& root, bool* changed) {
        Node* node = store::findNode(root, target.path);
        if (!node)
            return kKeyDeleted;
        const auto it = std::find_if(node->values.begin(), node->values.end(),
                                     [&](const Value& value) { return store::sameName(value.name, valueName); });
        if (it == node->values.end())
            return kFileNotFound;
        node->values.erase(it);
        *changed = true;
        return kSuccess;
    });
}

// Removes a key without children from one side. For ClassesRoot the key may still be found
// afterwards, through its machine copy.
long deleteKey(Hive hive, const QString& subKey, View view)
{
    Location target;
    const long result = deletionTarget(hive, subKey, view, &target);
    if (result != kSuccess)
        return result;
    return store::modifyHive(target.file, [&](Node& root, bool* changed) {
        const Node* node = store::findNode(root, target.path);
        if (!node)
            return kFileNotFound;
        // Only children in the chosen copy count, so subkeys on the machine side do not keep a
        // user copy from being deleted.
        if (!node->children.empty())
            return kAccessDenied;
        *changed = store::removeNode(root, target.path);
        return kSuccess;
    });
}

// Like deleteKey but takes the subkeys along. It too works on one side: if a classes key exists on
// both, the first call removes the user tree and a second one the machine tree.
long deleteTree(Hive hive, const QString& subKey, View view)
{
    Location target;
    const long result = deletionTarget(hive, subKey, view, &target);
    if (result != kSuccess)
        return result;
    return store::modifyHive(target.file, [&](Node& root, bool* changed) {
        if (!store::removeNode(root, target.path))
            return kFileNotFound;
        *changed = true;
        return kSuccess;
    });
}

// Returns kFileNotFound for a missing key as well as for a missing value, so callers cannot tell
// the two apart by the code.
long getValue(Hive hive, const QString& subKey, const QString& valueName, Value* value, View view)
{
    if (!value)
        return kInvalidParameter;
    Key key;
    const long result = openKey(hive, subKey, Access::Read, &key, view);
    if (result != kSuccess)
        return result;
    return queryValue(key, valueName, value);
}

// Creating and setting are two separate modifications. If the second fails, for example because
// the value name is too long, the newly created key remains.
long setKeyValue(Hive hive, const QString& subKey, const QString& valueName, std::uint32_t type,
                 const QByteArray& data, View view)
{
    Key key;
    const long result = createKey(hive, subKey, &key, view);
    if (result != kSuccess)
        return result;
    return setValue(key, valueName, type, data);
}

// Writes UTF-16 with the low byte first whatever the host's byte order, then a two-byte
// terminator. "A" becomes 41 00 00 00, which is the (1 + 1) * 2 bytes reserved.
QByteArray encodeString(const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

// Each string brings its own terminator and one more ends the list: "a" and "b" give 61 00 00 00
// 62 00 00 00 00 00. An empty list is just the two closing bytes.
QByteArray encodeMultiString(const QStringList& strings)
{
    QByteArray bytes;
    for (const QString& text : strings) {
        // An empty string would end the list early for every reader.
        if (!text.isEmpty())
            bytes.append(encodeString(text));
    }
    bytes.append(2, '\0');
    return bytes;
}

// Low byte first on any host: 1 is stored as 01 00 00 00.
QByteArray encodeDword(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray encodeQword(std::uint64_t value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

namespace {

// UTF-16LE units of the data; an odd last byte is dropped.
QString unitsOf(const QByteArray& data)
{
    // The division drops the odd byte, so 5 bytes give 2 units. The loop sets each unit, which the
    // uninitialised string depends on.
    QString text(data.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(data.constData() + 2 * i));
    return text;
}

} // namespace

// Stops at the first NUL and ignores what follows; data without a terminator is taken whole.
QString decodeString(const QByteArray& data)
{
    const QString text = unitsOf(data);
    const int end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

// An empty string marks the end. For the units a, 0, b, 0, 0 the scan takes "a" from 0 to 1 and
// "b" from 2 to 3, then finds a NUL right at 4 and stops. If the closing NULs are missing, the
// last string is still returned.
QStringList decodeMultiString(const QByteArray& data)
{
    QStringList strings;
    const QString text = unitsOf(data);
    int start = 0;
    while (start < text.size()) {
        int end = text.indexOf(QChar(0), start);
        if (end < 0)
            end = text.size();
        if (end == start)
            break;
        strings.append(text.mid(start, end - start));
        start = end + 1;
    }
    return strings;
}

// Demands exactly four bytes, neither padding nor cutting; on false *value is unchanged.
bool decodeDword(const QByteArray& data, std::uint32_t* value)
{
    if (!value || data.size() != 4)
        return false;
    *value = qFromLittleEndian<quint32>(data.constData());
    return true;
}

// The same rule with exactly eight bytes, so a 4-byte number is refused rather than widened.
bool decodeQword(const QByteArray& data, std::uint64_t* value)
{
    if (!value || data.size() != 8)
        return false;
    *value = qFromLittleEndian<quint64>(data.constData());
    return true;
}

namespace {
// A function-local static is initialised once on first use, even with several threads, and the
// atomic lets them count without a lock.
std::atomic<std::uint64_t>& associationNotifications()
{
    static std::atomic<std::uint64_t> count {0};
    return count;
}
} // namespace

std::uint64_t associationChangeNotifications()
{
    return associationNotifications().load();
}

// Sends nothing to other programs: it raises the counter that associationChangeNotifications reads
// and writes a log line.
void notifyAssociationChanged()
{
    ++associationNotifications();
    logMessage(QStringLiteral("Registry.notifyAssociationChanged event=SHCNE_ASSOCCHANGED flags=SHCNF_FLUSH"));
}

// Finds the hive folder from the environment at each call, first match wins. A relative
// GLIMRA_REGISTRY_ROOT or XDG_CONFIG_HOME is ignored, as its meaning would depend on the working
// directory. With only HOME=/home/u set the result is /home/u/.config/Glimra/registry; without
// HOME it is empty, and callers have to expect that.
QString registryRoot()
{
    const QByteArray root = qgetenv("GLIMRA_REGISTRY_ROOT");
    if (!root.isEmpty() && root.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(root));
    QString config;
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && xdg.startsWith('/')) {
        config = QFile::decodeName(xdg);
    } else {
        const QByteArray home = qgetenv("HOME");
        if (home.isEmpty())
            return QString();
        config = QFile::decodeName(home) + QStringLiteral("/.config");
    }
    return QDir::cleanPath(config + QStringLiteral("/Glimra/registry"));
}

// The view matters for LocalMachine alone. ClassesRoot is a merge of two files and has no single
// path, so it gives an empty string.
QString hiveFilePath(Hive hive, View view)
{
    switch (hive) {
    case Hive::CurrentUser:
        return store::filePath(HiveFile::User);
    case Hive::LocalMachine:
        return store::filePath(view == View::Wow64_32 ? HiveFile::Machine32 : HiveFile::Machine64);
    case Hive::ClassesRoot:
        break;
    }
    return QString();
}

QStringList unreadableHiveFiles()
{
    QStringList files;
    for (HiveFile file : {HiveFile::User, HiveFile::Machine64, HiveFile::Machine32}) {
        std::shared_ptr<const store::Node> root;
        const long status = store::readHive(file, &root);
        // Only damaged or forbidden files are listed; a read that ends with another status is
        // passed over.
        if (status == kInvalidData || status == kAccessDenied)
            files.append(store::filePath(file));
    }
    return files;
}

} // namespace registry
} // namespace platform
