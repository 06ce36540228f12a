#pragma once

#include "platform/com_types.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <cstdint>

// The file that keeps, per extension, the per-user preview handler values the
// association store replaced: what the last change replaced (originals), what
// undoing the current batch writes back (undo), and what a batch in progress
// recorded before it wrote (pending), so that an interrupted batch is rolled
// back by the next run. UTF-8 JSON at
// <AppLocalDataLocation>/preview-associations.json, serialised by the lock
// file beside it.

// One per-user value of "Software\Classes\<ext>\shellex\{8895…}".
struct ShellexValue {
    bool keyExists = false;
    bool present = false;
    std::uint32_t type = 0;
    QByteArray data;  // raw bytes as stored

    // Present, REG_SZ, an even byte count, and its text (trailing NULs
    // removed) is the product class id in any case.
    bool isProductClsid() const;
    bool operator==(const ShellexValue& other) const
    {
        return keyExists == other.keyExists && present == other.present && type == other.type && data == other.data;
    }
    bool operator!=(const ShellexValue& other) const { return !(*this == other); }
};

using ShellexValueMap = QMap<QString, ShellexValue>;  // ordered by UTF-16 code units

struct AssociationJournal {
    ShellexValueMap originals;
    ShellexValueMap undo;
    ShellexValueMap pending;
    QString undoBatch;  // 36-character lower-case UUID, or empty
};

// Limits of the reader and writer, in one place.
namespace association_journal_limits {
// The whole file, read or written.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// One value's data (the largest value the store reads from the registry).
constexpr int kMaxValueBytes = 65536;
// Extension names.
constexpr int kMinExtensionChars = 2;
constexpr int kMaxExtensionChars = 255;
} // namespace association_journal_limits

// Starts with ".", 2 to 255 characters, and no character after the first is
// white space, a control character or one of . < > : " / \ | ? *
bool isValidExtension(const QString& extension);

QString associationJournalPath();
// The lock file's path: the journal path followed by ".lock".
QString associationJournalLockPath();

// No file: S_OK and the journal unchanged. An unreadable, oversized, foreign
// or invalid file: 0x8007000D; such a file is never rewritten, renamed or
// deleted by anything here.
HRESULT loadAssociationJournal(AssociationJournal* journal);
// Atomic replace (temporary file, rename, folder synced); 0x8007001D when the
// journal is too large or cannot be written, the previous file then intact.
HRESULT saveAssociationJournal(const AssociationJournal& journal);

// The file format without the file: what load and save do with the bytes.
HRESULT parseAssociationJournal(const QByteArray& bytes, AssociationJournal* journal);
QByteArray serializeAssociationJournal(const AssociationJournal& journal);

bool originalValuesFromJson(const QJsonValue& value, ShellexValueMap* map);
QJsonObject shellexValuesToJson(const ShellexValueMap& map);
