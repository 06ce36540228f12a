#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <pugixml.hpp>

#include <map>
#include <vector>

class ZipArchive;

// Shared helpers for the readers of Office Open XML packages: parsing parts,
// finding elements and attributes by local name whatever prefix a producer
// used, and resolving the relationships that link parts.
namespace ooxml {

// One relationship of a part. `target` is a normalised part name, or the text
// as written for an external relationship.
struct Relationship {
    QString target;
    QString type;
    bool external = false;
};

// Relationships of a part by Id, in Id order.
using Relationships = QMap<QString, Relationship>;

bool parseXml(const QByteArray& bytes, pugi::xml_document& document, QString* error = nullptr);

// The bytes after the first ':' of a UTF-8 name (w:t -> t, a:b:c -> b:c);
// "" for null.
const char* localPart(const char* name);
// Text after the first ':' (w:t -> t, a:b:c -> b:c); null counts as empty.
QString localName(const char* name);
bool hasLocalName(const pugi::xml_node& node, const char* name);
QString attribute(const pugi::xml_node& node, const QString& name);
pugi::xml_node child(const pugi::xml_node& node, const char* name);
// First element below the node (not the node itself) in document order.
pugi::xml_node descendant(const pugi::xml_node& node, const char* name);
// Texts of every "t" element in the subtree, the node included, in document order.
QString collectText(const pugi::xml_node& node);
// The text of a Word run's "t" or "sym" element, the codes of a symbol font
// (the run's own rFonts, a symbol's font) read as the characters it draws.
QString wordRunText(const pugi::xml_node& item);
// True when a tracked change removed a WordprocessingML paragraph's mark
// (pPr/rPr/del or moveFrom): its list label goes with it in every output.
bool paragraphMarkDeleted(const pugi::xml_node& paragraphProperties);

// Separators to '/', no leading '/', "." and ".." applied; false when the path
// is empty, climbs above the root or has a segment with ':'.
bool normalizePartPath(QString path, QString* out = nullptr);
QString partDirectory(const QString& partName);
QString relationshipsPartPath(const QString& partName);
// The part name a target denotes from a source part, or empty.
QString resolveRelationshipTarget(const QString& sourcePart, QString target);
// Separators to '/', empty and "." segments dropped, ".." removing the
// segment before it and dropped at the root; never fails.
QString clampedPartPath(const QString& path);

// One Relationship element of a relationships part as written: the target
// unresolved, external when TargetMode is "External" (ASCII case ignored).
struct RelationshipEntry {
    QString id;
    QString type;
    QString target;
    bool external = false;
};
// The Relationship elements of the root, in document order; none when the
// bytes are empty or no XML. Every reader of relationships starts here.
std::vector<RelationshipEntry> parseRelationshipEntries(const QByteArray& bytes);

// How an internal target becomes a part name. Strict: through
// resolveRelationshipTarget, the entry skipped when that fails. Lenient, as
// the DOCX model and the spreadsheet reader take them: a target written with
// a leading '/' (a backslash does not count) from the package root, others
// from the source part's folder, through clampedPartPath.
enum class TargetRule { Strict, Lenient };
// Entries without Id or Target are skipped; a later Id replaces an earlier.
Relationships parseRelationships(const QByteArray& bytes, const QString& sourcePart,
                                 TargetRule rule = TargetRule::Strict);
// The relationships part of `partName` read from the package, Strict.
Relationships readRelationships(const ZipArchive& package, const QString& partName);
// The workbook's sheet targets by Id with its own simple rule: a leading '/'
// is dropped, any other target not starting with "xl/" gets it in front;
// nothing else is normalised and type and mode are not looked at.
std::map<QString, QString> workbookSheetTargets(const QByteArray& bytes);
QString relationshipId(const pugi::xml_node& node);
// Target of the first internal relationship, in Id order, whose type ends with the suffix.
QString relationshipTargetByType(const Relationships& relationships, const QString& typeSuffix);

} // namespace ooxml
