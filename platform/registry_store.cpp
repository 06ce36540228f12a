/*
 * Keeps each hive as a tree of nodes in memory and as one JSON file on disk. A read opens the
 * file, compares its identity with the cached one, parses only on a mismatch and hands out a
 * shared tree that must not be modified. modifyHive takes an exclusive lock, loads the current
 * tree, lets the caller's change edit a copy, then serializes it, renames the new file into place
 * and refreshes the cache before the lock goes. Children must stay sorted by case-insensitive
 * name, because lookup, insertion and removal use binary search, while values keep the order in
 * which they were added.
 */
#include "platform/registry_store.h"

#include "platform/file.h"
#include "platform/file_identity.h"
#include "platform/log_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace registry {
namespace store {
namespace {

const char kFormatName[] = "glimra-registry";
// parse refuses any other number, and a missing version too, since that reads as 0.
constexpr int kFormatVersion = 1;

// The one ordering for key and value names: sorting, searching and equality all go through it, so
// "Software" and "SOFTWARE" are the same key everywhere.
int compareNames(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Gives the first child not less than name, which may be a different key or end(), so callers must
// still check for equality. The result only makes sense while children are sorted by compareNames.
std::vector<Node>::const_iterator lowerBound(const std::vector<Node>& children, const QString& name)
{
    return std::lower_bound(children.begin(), children.end(), name,
                            [](const Node& node, const QString& key) { return compareNames(node.name, key) < 0; });
}

// Permission problems and a read-only file system become 5; anything else, such as a full disk,
// becomes 29.
long errnoToCode(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kAccessDenied;
    default:
        return kWriteFault;
    }
}

// Every write renames a new file into place, so a cached parse stays good
// while the file's identity is unchanged.
struct CacheEntry {
    bool valid = false;
    FileIdentity identity;
    // Failures are cached as well, so a broken file is not parsed again until its identity
    // changes.
    long status = kSuccess;
    // Null unless status is kSuccess. Readers may still hold this tree after the entry moves on,
    // so it is replaced and never edited in place.
    std::shared_ptr<const Node> root;
};

struct HiveCache {
    // Guards the entries only; reading and parsing a file happen outside it, so a slow parse does
    // not block the other hives.
    std::mutex mutex;
    // One slot per HiveFile, indexed by its numeric value.
    CacheEntry entries[3];
};

HiveCache& hiveCache()
{
    static HiveCache cache;
    return cache;
}

const std::shared_ptr<const Node>& emptyHive()
{
    static const std::shared_ptr<const Node> empty = std::make_shared<const Node>();
    return empty;
}

// Owns one descriptor and closes it on every way out of a scope. A negative value from a failed
// open is allowed and is not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Succeeds only with exactly size bytes: short reads are continued, and an end of file before that
// counts as failure.
bool readAll(int fd, qint64 size, QByteArray* bytes)
{
    bytes->resize(static_cast<int>(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes->data() + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Reads the hive file as it is now, through the cache. Callers that write
// hold the hive's lock, so what they get is also what they may replace.
long loadCurrent(HiveFile file, std::shared_ptr<const Node>* out)
{
    *out = emptyHive();
    const QString path = filePath(file);
    // Without a registry root, reads see an empty hive, whereas checkWritable refuses writes.
    if (path.isEmpty())
        return kSuccess;
    const QByteArray native = QFile::encodeName(path);
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    FileIdentity identity;
    if (fd.get() < 0) {
        if (errno == EACCES || errno == EPERM)
            return kAccessDenied;
        // ENOENT alone falls through, with the default identity standing for a missing file, so
        // absence is cached like any other state.
        if (errno != ENOENT)
            return kInvalidData;
    } else {
        struct stat st {};
        // Asking the open descriptor rather than the path ties the identity to the very file read
        // below, even if a writer renames a new one into place meanwhile.
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return kInvalidData;
        identity = FileIdentity::of(st);
    }

    HiveCache& cache = hiveCache();
    CacheEntry& entry = cache.entries[static_cast<int>(file)];
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (entry.valid && entry.identity == identity) {
            if (entry.status == kSuccess)
                *out = entry.root;
            return entry.status;
        }
    }

    long status = kSuccess;
    QString error;
    auto root = std::make_shared<Node>();
    // A missing file skips this block and ends as a successfully loaded empty tree.
    if (identity.exists) {
        QByteArray bytes;
        // Checked before readAll, which allocates the whole size at once.
        if (identity.size > kMaxHiveFileBytes)
            error = QStringLiteral("file too large");
        else if (!readAll(fd.get(), identity.size, &bytes))
            error = QStringLiteral("read failed");
        else
            parse(bytes, root.get(), &error);
        // The error text decides the outcome, not parse's return code, so every failing path in
        // parse has to set it.
        if (!error.isEmpty())
            status = kInvalidData;
    }

    bool firstReport = false;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        // Evaluated under the mutex and before the entry is overwritten. When two threads parse
        // the same broken file at once, the second finds the first one's entry and stays quiet.
        firstReport = status != kSuccess && !(entry.valid && entry.identity == identity);
        entry.valid = true;
        entry.identity = identity;
        entry.status = status;
        entry.root = status == kSuccess ? std::shared_ptr<const Node>(root) : nullptr;
    }
    if (firstReport)
        logMessage(QStringLiteral("Registry.readHive path=%1 status=%2 error=%3").arg(path).arg(status).arg(error));
    if (status == kSuccess)
        *out = root;
    return status;
}

// Spares the next read a parse of what was just written. Call it with the hive's lock held, so
// that the file found by stat is the one this tree came from. The tree must not be changed
// afterwards, since readers will share it.
void storeInCache(HiveFile file, const QString& path, std::shared_ptr<const Node> root)
{
    struct stat st {};
    HiveCache& cache = hiveCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    CacheEntry& entry = cache.entries[static_cast<int>(file)];
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // The new identity is unknown, so the entry is dropped and the next read goes to the file.
        entry.valid = false;
        return;
    }
    entry.valid = true;
    entry.identity = FileIdentity::of(st);
    entry.status = kSuccess;
    entry.root = std::move(root);
}

// The registry folder must be ours and private before hive files go into it.
bool ensurePrivateFolder(const QString& folder)
{
    return !folder.isEmpty() && makePrivateFolder(folder);
}

// Writes a temporary file in the same folder and renames it over the target, so others see either
// the old content or the complete new one.
long writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    static std::atomic<unsigned> counter {0};
    // The process id separates processes and the counter separates calls within one: process
    // 4321's third write uses the suffix ".tmp.4321.3".
    const QString temp = path + QStringLiteral(".tmp.%1.%2").arg(::getpid()).arg(++counter);
    const QByteArray nativeTemp = QFile::encodeName(temp);
    long result = kSuccess;
    {
        FileDescriptor fd(::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        // Returns without unlinking, because with O_EXCL an existing file of that name was not
        // created by this call.
        if (fd.get() < 0)
            return errnoToCode(errno);
        // The umask can strip bits from the mode given to open, so it is set again here. The data
        // is synced before the rename; otherwise a crash could leave the final name pointing at
        // incomplete content.
        if (::fchmod(fd.get(), 0600) != 0 || !writeFully(fd.get(), bytes.constData(), bytes.size())
            || ::fsync(fd.get()) != 0)
            result = errnoToCode(errno);
    }
    if (result == kSuccess && ::rename(nativeTemp.constData(), QFile::encodeName(path).constData()) != 0)
        result = errnoToCode(errno);
    if (result != kSuccess) {
        ::unlink(nativeTemp.constData());
        return result;
    }
    // Make the rename itself durable.
    FileDescriptor folder(::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Failure here is ignored because the new file is already in place under its final name.
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return kSuccess;
}

// Writes a parent before its children, as full paths: "Software", then "Software\Glimra". Keys
// without values are listed too, or they would vanish on the next load; only a root without values
// is left out.
void serializeNode(const Node& node, const QString& path, QJsonArray* keys)
{
    if (!path.isEmpty() || !node.values.empty()) {
        QJsonArray values;
        for (const Value& value : node.values) {
            values.append(QJsonObject {
                {QStringLiteral("name"), value.name},
                {QStringLiteral("type"), static_cast<double>(value.type)},
                {QStringLiteral("data"), QString::fromLatin1(value.data.toBase64())},
            });
        }
        keys->append(QJsonObject {{QStringLiteral("path"), path}, {QStringLiteral("values"), values}});
    }
    for (const Node& child : node.children)
        serializeNode(child, path.isEmpty() ? child.name : path + QLatin1Char('\\') + child.name, keys);
}

struct ParsedKey {
    QStringList path;
    std::vector<Value> values;
};

bool parseValue(const QJsonValue& json, Value* value)
{
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue type = object.value(QStringLiteral("type"));
    const QJsonValue data = object.value(QStringLiteral("data"));
    if (!name.isString() || !type.isDouble() || !data.isString())
        return false;
    const double typeNumber = type.toDouble();
    // The range test comes first because casting an out-of-range double to an integer is
    // undefined. The round trip then rejects fractions: 1.5 becomes 1, which differs.
    if (typeNumber < 0 || typeNumber > 0xFFFFFFFFu || typeNumber != static_cast<double>(static_cast<std::uint32_t>(typeNumber)))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    value->name = name.toString();
    value->type = static_cast<std::uint32_t>(typeNumber);
    value->data = *decoded;
    return value->name.size() <= kMaxValueNameLength;
}

// Compares name by name, not as joined strings, so a key's whole subtree stays together. As text,
// "A B" sorts between "A" and "A\C", because a space precedes a backslash; here the order is "A",
// "A\C", "A B". The sweep in parse depends on this, as it would otherwise create "A" twice.
bool lessPath(const QStringList& a, const QStringList& b)
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const int c = compareNames(a.at(i), b.at(i));
        if (c != 0)
            return c < 0;
    }
    return a.size() < b.size();
}

// Counts the leading names two paths share, ignoring case: "Software\A\B" and "software\a\C" give
// 2.
int commonPrefix(const QStringList& a, const QStringList& b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && sameName(a.at(i), b.at(i)))
        ++i;
    return i;
}

} // namespace

QString filePath(HiveFile file)
{
    const QString root = registryRoot();
    if (root.isEmpty())
        return QString();
    switch (file) {
    case HiveFile::User:
        return root + QStringLiteral("/HKEY_CURRENT_USER.json");
    case HiveFile::Machine64:
        return root + QStringLiteral("/HKEY_LOCAL_MACHINE.json");
    case HiveFile::Machine32:
        return root + QStringLiteral("/HKEY_LOCAL_MACHINE-32.json");
    }
    return QString();
}

bool isMachine(HiveFile file)
{
    return file != HiveFile::User;
}

// The hive is replaced by a rename, which needs rights on the folder only, so the file's own write
// permission has to be tested explicitly. A file that does not exist yet passes, since the write
// will create it.
long checkWritable(HiveFile file)
{
    if (isMachine(file) && qgetenv("GLIMRA_REGISTRY_HKLM_READONLY") == "1")
        return kAccessDenied;
    const QString path = filePath(file);
    if (path.isEmpty())
        return kAccessDenied;
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != ENOENT)
        return kAccessDenied;
    return kSuccess;
}

// An empty subKey yields an empty list, meaning the hive root. On failure names is left empty as
// well, so callers must look at the return code.
long splitPath(const QString& subKey, QStringList* names)
{
    names->clear();
    if (subKey.isEmpty())
        return kSuccess;
    QStringList parts = subKey.split(QLatin1Char('\\'));
    // One trailing backslash is tolerated: "A\B\" gives A and B. A lone "\" still leaves one empty
    // name, which is refused below, as are doubled backslashes.
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() > kMaxKeyDepth)
        return kInvalidParameter;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > kMaxKeyNameLength)
            return kInvalidParameter;
    }
    *names = parts;
    return kSuccess;
}

bool sameName(const QString& a, const QString& b)
{
    return compareNames(a, b) == 0;
}

// An empty path gives the root itself. The pointer refers into the tree and may dangle once a
// children vector above it is changed.
const Node* findNode(const Node& root, const QStringList& path)
{
    const Node* node = &root;
    for (const QString& name : path) {
        const auto it = lowerBound(node->children, name);
        if (it == node->children.end() || !sameName(it->name, name))
            return nullptr;
        node = &*it;
    }
    return node;
}

Node* findNode(Node& root, const QStringList& path)
{
    return const_cast<Node*>(findNode(static_cast<const Node&>(root), path));
}

// Creates whatever is missing along the path; keys already there keep their stored spelling. An
// insertion can move sibling nodes, so pointers obtained earlier may no longer be valid.
Node* ensureNode(Node& root, const QStringList& path)
{
    Node* node = &root;
    for (const QString& name : path) {
        // The search returns a const iterator, so its offset is used to get a mutable one at the
        // same place, which is also the sorted insertion point.
        auto it = node->children.begin() + (lowerBound(node->children, name) - node->children.cbegin());
        if (it == node->children.end() || !sameName(it->name, name)) {
            Node child;
            child.name = name;
            it = node->children.insert(it, std::move(child));
        }
        node = &*it;
    }
    return node;
}

// Removes the key with everything below it and does not check for subkeys. The root cannot be
// removed.
bool removeNode(Node& root, const QStringList& path)
{
    if (path.isEmpty())
        return false;
    Node* parent = findNode(root, path.mid(0, path.size() - 1));
    if (!parent)
        return false;
    const auto it = lowerBound(parent->children, path.last());
    if (it == parent->children.end() || !sameName(it->name, path.last()))
        return false;
    parent->children.erase(it);
    return true;
}

// A linear scan, because values are kept in insertion order. An empty name finds the default
// value.
const Value* findValue(const Node& node, const QString& name)
{
    for (const Value& value : node.values) {
        if (sameName(value.name, name))
            return &value;
    }
    return nullptr;
}

// Takes no hive lock: writers rename complete files into place, so an open gets one whole version.
long readHive(HiveFile file, std::shared_ptr<const Node>* root)
{
    return loadCurrent(file, root);
}

// The change edits a copy and must set its flag for anything to be written. If it returns an
// error, its edits are discarded.
long modifyHive(HiveFile file, const Change& change)
{
    const long writable = checkWritable(file);
    if (writable != kSuccess)
        return writable;
    const QString path = filePath(file);
    if (!ensurePrivateFolder(registryRoot()))
        return kAccessDenied;

    // The lock sits on a separate file because each write replaces the hive file; waiters on the
    // hive itself could end up locking different files. Each call opens its own descriptor, so
    // flock also excludes other threads of this process.
    FileDescriptor lock(::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                               O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.get() < 0)
        return errnoToCode(errno);
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return errnoToCode(errno);
    }

    std::shared_ptr<const Node> current;
    // Loaded only once the lock is held, so no other writer's update is lost. An unparsable hive
    // returns here and is therefore never overwritten.
    const long loaded = loadCurrent(file, &current);
    if (loaded != kSuccess)
        return loaded;
    // A full copy, since the loaded tree is shared with the cache and with readers.
    auto root = std::make_shared<Node>(*current);
    bool changed = false;
    const long result = change(*root, &changed);
    if (result != kSuccess || !changed)
        return result;

    const QByteArray bytes = serialize(*root);
    // The same limit as on reading; a larger file would be rejected by the next load.
    if (bytes.size() > kMaxHiveFileBytes)
        return kWriteFault;
    const long written = writeFileAtomically(path, bytes);
    if (written != kSuccess) {
        logMessage(QStringLiteral("Registry.writeHive path=%1 status=%2").arg(path).arg(written));
        return written;
    }
    storeInCache(file, path, std::move(root));
    return kSuccess;
    // The lock is released when its descriptor closes.
}

QByteArray serialize(const Node& root)
{
    QJsonArray keys;
    serializeNode(root, QString(), &keys);
    const QJsonObject document {
        {QStringLiteral("format"), QLatin1String(kFormatName)},
        {QStringLiteral("version"), kFormatVersion},
        {QStringLiteral("keys"), keys},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Rebuilds the tree from the flat key list. On failure root may be partly filled, and the caller
// has to discard it.
long parse(const QByteArray& bytes, Node* root, QString* error)
{
    *root = Node();
    QJsonParseError jsonError {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &jsonError);
    if (jsonError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("not a JSON object: %1").arg(jsonError.errorString());
        return kInvalidData;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName)
        || object.value(QStringLiteral("version")).toInt() != kFormatVersion
        || !object.value(QStringLiteral("keys")).isArray()) {
        *error = QStringLiteral("unknown format");
        return kInvalidData;
    }

    // Keys are sorted first and the tree is built in one sweep, so the cost
    // stays n log n whatever order the file lists them in.
    const QJsonArray keys = object.value(QStringLiteral("keys")).toArray();
    std::vector<ParsedKey> parsed;
    parsed.reserve(static_cast<size_t>(keys.size()));
    for (const QJsonValue& entry : keys) {
        const QJsonObject key = entry.toObject();
        const QJsonValue path = key.value(QStringLiteral("path"));
        const QJsonValue values = key.value(QStringLiteral("values"));
        ParsedKey item;
        // A non-object entry turned into an empty object above, so all checks can sit here.
        // splitPath accepts a trailing backslash, but stored paths must not have one.
        if (!entry.isObject() || !path.isString() || !values.isArray()
            || splitPath(path.toString(), &item.path) != kSuccess || path.toString().endsWith(QLatin1Char('\\'))) {
            *error = QStringLiteral("bad key entry");
            return kInvalidData;
        }
        for (const QJsonValue& json : values.toArray()) {
            Value value;
            if (!parseValue(json, &value)) {
                *error = QStringLiteral("bad value in key %1").arg(path.toString());
                return kInvalidData;
            }
            item.values.push_back(std::move(value));
        }
        parsed.push_back(std::move(item));
    }
    // Stable, so if a key is listed twice its values are joined in file order.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ParsedKey& a, const ParsedKey& b) { return lessPath(a.path, b.path); });

    // Pointers on the stack stay valid: a node only gains children while it
    // is the top, and its parent's vector grows only after it was popped.
    std::vector<Node*> stack {root};
    QStringList current;
    std::vector<QSet<QString>> valueNames(1);
    for (ParsedKey& item : parsed) {
        // After "Software\A\B", the path "Software\C" keeps 1 name: the stack shrinks from 4 nodes
        // to 2, then C is added. A repeated path keeps all its names, so it reuses the same node
        // and its set of value names.
        const int keep = commonPrefix(current, item.path);
        stack.resize(static_cast<size_t>(keep) + 1);
        valueNames.resize(static_cast<size_t>(keep) + 1);
        current = current.mid(0, keep);
        // Also creates parents that have no entry of their own. Appending is enough to keep
        // children sorted, because the paths arrive in order.
        for (int i = keep; i < item.path.size(); ++i) {
            Node child;
            child.name = item.path.at(i);
            stack.back()->children.push_back(std::move(child));
            stack.push_back(&stack.back()->children.back());
            valueNames.emplace_back();
            current.append(item.path.at(i));
        }
        Node* node = stack.back();
        for (Value& value : item.values) {
            // A set of folded names finds duplicates without rescanning the values, also across
            // repeated entries for one key.
            const QString folded = value.name.toCaseFolded();
            if (valueNames.back().contains(folded)) {
                *error = QStringLiteral("duplicate value %1 in key %2").arg(value.name, item.path.join(QLatin1Char('\\')));
                return kInvalidData;
            }
            valueNames.back().insert(folded);
            node->values.push_back(std::move(value));
        }
    }
    return kSuccess;
}

} // namespace store
} // namespace registry
} // namespace platform
