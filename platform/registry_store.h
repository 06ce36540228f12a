#pragma once

// Hive files behind platform/registry: the in-memory key tree, its JSON form,
// a per-process cache of parsed files and the locked read-modify-write cycle.
// Only registry.cpp uses this header.

#include "platform/registry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace registry {
namespace store {

// Limits against damaged or hostile hive files, in one place. Names follow
// the Windows limits; the file size bounds parsing time and memory.
constexpr qint64 kMaxHiveFileBytes = 64 * 1024 * 1024;
constexpr int kMaxKeyNameLength = 255;      // UTF-16 units per key name
constexpr int kMaxValueNameLength = 16383;  // UTF-16 units per value name
constexpr int kMaxKeyDepth = 512;           // key names in one path

enum class HiveFile { User, Machine64, Machine32 };

struct Node {
    QString name;                  // case as first created; empty for the hive root
    std::vector<Value> values;     // in the order first set
    std::vector<Node> children;    // sorted by upper-case name
};

QString filePath(HiveFile file);
bool isMachine(HiveFile file);
// 0 when this process may write the hive, else 5 (read-only HKLM switch, or a
// hive file it may not write).
long checkWritable(HiveFile file);

// Splits "A\\B\\C" into names; one trailing backslash is allowed. Empty names,
// over-long names or paths give 87.
long splitPath(const QString& subKey, QStringList* names);
bool sameName(const QString& a, const QString& b);

const Node* findNode(const Node& root, const QStringList& path);
Node* findNode(Node& root, const QStringList& path);
// Creates missing keys along the path; returns the last one.
Node* ensureNode(Node& root, const QStringList& path);
// Removes the key at path from its parent; false when it does not exist.
bool removeNode(Node& root, const QStringList& path);
const Value* findValue(const Node& node, const QString& name);

// The hive as its file holds it now (an empty hive when there is no file).
// 0, 13 for a file that cannot be parsed, 5 when it cannot be read.
long readHive(HiveFile file, std::shared_ptr<const Node>* root);

// Takes the hive's lock, re-reads the file, lets change edit the tree and,
// when change returns 0 and sets *changed, writes the file atomically.
// Returns change's result or the error that stopped the cycle.
using Change = std::function<long(Node& root, bool* changed)>;
long modifyHive(HiveFile file, const Change& change);

// Serialised form, exposed for tests of the parser.
QByteArray serialize(const Node& root);
long parse(const QByteArray& bytes, Node* root, QString* error);

} // namespace store
} // namespace registry
} // namespace platform
