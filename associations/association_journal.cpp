/*
 * Turns the association journal into compact JSON and back, and reads and replaces the file that
 * holds it. Loading passes through a bounded read, a version check and one strict parse per map;
 * saving serialises first, so an oversized journal is refused before the disk is touched. Nothing
 * here takes the lock, it only names the lock file: whoever loads, changes and saves must hold the
 * lock across all three steps. A failed load can leave the target journal partly filled, so its
 * content counts only after a success code.
 */
#include "associations/association_journal.h"

#include "associations/handler_registration.h"
#include "platform/file.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace limits = association_journal_limits;

namespace {

constexpr HRESULT kInvalidData = static_cast<HRESULT>(0x8007000Du);
constexpr HRESULT kNotWritable = static_cast<HRESULT>(0x8007001Du);
constexpr int kFormatVersion = 1;
constexpr double kMaxType = 4294967295.0;

// A rename is durable only once its folder is synced.
void syncFolder(const QString& folder)
{
    // A folder that cannot be opened is passed over: the rename has already happened, so the save
    // still reports success.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// At most limit + 1 bytes, whatever the file's size claims: a file that
// grows while it is read cannot make the reader take more.
bool readBounded(const QString& path, qint64 limit, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes->clear();
    // The extra byte lets the caller tell a full file from an oversized one: with a limit of
    // 4194304, getting 4194305 bytes means too large.
    const qint64 wanted = limit + 1;
    while (bytes->size() < wanted) {
        const QByteArray chunk = file.read(std::min<qint64>(wanted - bytes->size(), 1 << 20));
        // An empty chunk means either the end of the file or a read error; the error state checked
        // after the loop tells them apart.
        if (chunk.isEmpty())
            break;
        bytes->append(chunk);
    }
    return file.error() == QFileDevice::NoError;
}

// Base64 carries arbitrary bytes, NULs and odd lengths included, through text, and a double holds
// each 32-bit type exactly.
QJsonObject valueToJson(const ShellexValue& value)
{
    QJsonObject object;
    object.insert(QStringLiteral("data"), QString::fromLatin1(value.data.toBase64()));
    object.insert(QStringLiteral("keyExists"), value.keyExists);
    object.insert(QStringLiteral("present"), value.present);
    object.insert(QStringLiteral("type"), static_cast<double>(value.type));
    return object;
}

} // namespace

bool ShellexValue::isProductClsid() const
{
    if (!present || type != platform::registry::REG_SZ || data.size() % 2 != 0)
        return false;
    // Takes the bytes as UTF-16 units: 78 bytes give 39 units, a braced class id of 38 characters
    // and its NUL.
    QString text(reinterpret_cast<const QChar*>(data.constData()), data.size() / 2);
    while (!text.isEmpty() && text.back() == QChar(0))
        text.chop(1);
    return text.compare(handler_registration::productClsid(), Qt::CaseInsensitive) == 0;
}

bool isValidExtension(const QString& extension)
{
    if (extension.size() < limits::kMinExtensionChars || extension.size() > limits::kMaxExtensionChars
        || extension.at(0) != QLatin1Char('.'))
        return false;
    static const QString forbidden = QStringLiteral(".<>:\"/\\|?*");
    // Starting after the leading dot makes a second dot invalid: ".gz" passes, ".tar.gz" does not.
    // Refusing the backslash also keeps an extension to a single level of the registry path built
    // from it.
    for (int i = 1; i < extension.size(); ++i) {
        const QChar c = extension.at(i);
        if (c.isSpace() || c.unicode() < 32 || forbidden.contains(c))
            return false;
    }
    return true;
}

QString associationJournalPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("preview-associations.json"));
}

QString associationJournalLockPath()
{
    return associationJournalPath() + QStringLiteral(".lock");
}

// Adds to the map without clearing it, and entries read before a bad one stay in it. A missing
// member is no object and fails; an empty object is a valid empty map.
bool originalValuesFromJson(const QJsonValue& value, ShellexValueMap* map)
{
    if (!value.isObject())
        return false;
    const QJsonObject members = value.toObject();
    for (auto it = members.begin(); it != members.end(); ++it) {
        // A member that is no object turns into an empty one here, and its undefined fields then
        // fail the type checks.
        const QJsonObject entry = it.value().toObject();
        const QJsonValue keyExists = entry.value(QLatin1String("keyExists"));
        const QJsonValue present = entry.value(QLatin1String("present"));
        const QJsonValue type = entry.value(QLatin1String("type"));
        const QJsonValue data = entry.value(QLatin1String("data"));
        if (!isValidExtension(it.key()) || !keyExists.isBool() || !present.isBool() || !type.isDouble()
            || !data.isString())
            return false;
        const double typeNumber = type.toDouble();
        // Keeps the cast below defined, since converting a double outside the target's range is
        // undefined behaviour.
        if (!(typeNumber >= 0.0 && typeNumber <= kMaxType))
            return false;
        const QByteArray text = data.toString().toLatin1();
        // A text that would decode to more than the value limit is refused
        // before it is decoded.
        if (text.size() > (limits::kMaxValueBytes / 3 + 1) * 4)
            return false;
        const QByteArray decoded = QByteArray::fromBase64(text);
        // Decoding skips characters outside the base64 alphabet instead of failing, so only text
        // that encodes back to itself is accepted.
        if (decoded.size() > limits::kMaxValueBytes || decoded.toBase64() != text
            || data.toString() != QString::fromLatin1(text))
            return false;
        ShellexValue shellex;
        shellex.keyExists = keyExists.toBool();
        shellex.present = present.toBool();
        shellex.type = static_cast<std::uint32_t>(typeNumber);
        shellex.data = decoded;
        map->insert(it.key(), shellex);
    }
    return true;
}

QJsonObject shellexValuesToJson(const ShellexValueMap& map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), valueToJson(it.value()));
    return object;
}

HRESULT parseAssociationJournal(const QByteArray& bytes, AssociationJournal* journal)
{
    if (bytes.size() > limits::kMaxFileBytes)
        return kInvalidData;
    // Text that is no JSON object counts as an empty object (and so fails the version).
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != kFormatVersion)
        return kInvalidData;
    if (!originalValuesFromJson(root.value(QLatin1String("originals")), &journal->originals)
        || !originalValuesFromJson(root.value(QLatin1String("undo")), &journal->undo)
        || !originalValuesFromJson(root.value(QLatin1String("pending")), &journal->pending))
        return kInvalidData;
    // Unlike the three maps this member is optional: if absent it reads as empty, and an empty id
    // never continues a batch.
    journal->undoBatch = root.value(QLatin1String("undoBatch")).toString();
    return S_OK;
}

QByteArray serializeAssociationJournal(const AssociationJournal& journal)
{
    // QJsonObject keeps its members sorted by name, which is the order the
    // format asks for: originals, pending, undo, undoBatch, version.
    QJsonObject root;
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("originals"), shellexValuesToJson(journal.originals));
    root.insert(QStringLiteral("undo"), shellexValuesToJson(journal.undo));
    root.insert(QStringLiteral("pending"), shellexValuesToJson(journal.pending));
    root.insert(QStringLiteral("undoBatch"), journal.undoBatch);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

HRESULT loadAssociationJournal(AssociationJournal* journal)
{
    const QString path = associationJournalPath();
    // A dangling symbolic link does not "exist"; the second test sends it on to the read, which
    // fails, instead of treating it as no journal.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return S_OK;
    QByteArray bytes;
    if (!readBounded(path, limits::kMaxFileBytes, &bytes) || bytes.size() > limits::kMaxFileBytes)
        return kInvalidData;
    return parseAssociationJournal(bytes, journal);
}

HRESULT saveAssociationJournal(const AssociationJournal& journal)
{
    const QByteArray bytes = serializeAssociationJournal(journal);
    // The same limit as the reader's, so a journal is never saved at a size that the next load
    // would refuse.
    if (bytes.size() > limits::kMaxFileBytes)
        return kNotWritable;
    const QString path = associationJournalPath();
    QSaveFile file(path);
    // The journal holds the user's registry values: private like the hive files.
    if (!platform::openOwnerOnly(&file))
        return kNotWritable;
    // A short write counts as a failure; without a commit the temporary file is dropped and the
    // old journal stays.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return kNotWritable;
    }
    if (!file.commit())
        return kNotWritable;
    syncFolder(QFileInfo(path).absolutePath());
    return S_OK;
}
