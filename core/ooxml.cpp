/*
 * Reads XML parts of a package and turns the relationships between them into part names. Element
 * lookups compare local names and pass null nodes through, so calls such as child(child(run,
 * "rPr"), "rFonts") need no checks in between. Relationship bytes go through
 * parseRelationshipEntries first; parseRelationships then resolves each target by its rule, while
 * workbookSheetTargets applies a simpler one. Nodes are handles into their pugi::xml_document,
 * which must outlive them.
 */
#include "core/ooxml.h"

#include "core/zip_archive.h"
#include "platform/symbol_font.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace ooxml {
namespace {

// pugixml's defaults plus whitespace-only character data, so runs of spaces survive.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// Next node in document order within the subtree of `root`, without recursion,
// so deeply nested hostile XML cannot exhaust the stack.
pugi::xml_node nextInSubtree(const pugi::xml_node& current, const pugi::xml_node& root)
{
    // Children come first, then the next sibling of the nearest ancestor that has one. In a(b(c),
    // d) with root a, c climbs to b and yields d; d climbs to a and ends the walk.
    if (pugi::xml_node first = current.first_child())
        return first;
    // Stopping at root before looking at its siblings keeps the walk inside the subtree, even when
    // root itself has no children.
    for (pugi::xml_node node = current; node && node != root; node = node.parent()) {
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return pugi::xml_node();
}

} // namespace

bool parseXml(const QByteArray& bytes, pugi::xml_document& document, QString* error)
{
    // load_buffer copies the bytes, so they need not outlive the document. After a failure the
    // document can hold a partly parsed tree, so callers must go by the return value.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.constData(), std::size_t(bytes.size()), kParseOptions, pugi::encoding_auto);
    if (result)
        return true;
    if (error) {
        *error = QCoreApplication::translate("OfficeRenderer", "XML parse failed: %1")
                     .arg(QString::fromUtf8(result.description()));
    }
    return false;
}

const char* localPart(const char* name)
{
    if (!name)
        return "";
    // The result points into name itself and is valid only as long as that string is.
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

QString localName(const char* name)
{
    return QString::fromUtf8(localPart(name));
}

// Text nodes have an empty name, so they never match an element name.
bool hasLocalName(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(localPart(node.name()), name) == 0;
}

// The first attribute with a matching local name wins, whatever its prefix; when none matches the
// result is a null string.
QString attribute(const pugi::xml_node& node, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    for (const pugi::xml_attribute& attr : node.attributes()) {
        if (wanted == localPart(attr.name()))
            return QString::fromUtf8(attr.value());
    }
    return QString();
}

// Looks at direct children only; descendant searches deeper.
pugi::xml_node child(const pugi::xml_node& node, const char* name)
{
    for (const pugi::xml_node& item : node.children()) {
        if (hasLocalName(item, name))
            return item;
    }
    return pugi::xml_node();
}

pugi::xml_node descendant(const pugi::xml_node& node, const char* name)
{
    if (!node)
        return pugi::xml_node();
    for (pugi::xml_node item = node.first_child(); item; item = nextInSubtree(item, node)) {
        if (hasLocalName(item, name))
            return item;
    }
    return pugi::xml_node();
}

QString collectText(const pugi::xml_node& node)
{
    QString text;
    if (!node)
        return text;
    // Pieces are joined without separators, so paragraph breaks are lost unless the caller
    // collects each paragraph separately.
    for (pugi::xml_node item = node; item; item = nextInSubtree(item, node)) {
        if (hasLocalName(item, "t"))
            text += QString::fromUtf8(item.text().get());
    }
    return text;
}

QString wordRunText(const pugi::xml_node& item)
{
    const pugi::xml_node run = item.parent();
    // Fonts count only when the direct parent is a run; otherwise fonts is a null node and both
    // attribute lookups below give an empty name.
    const pugi::xml_node fonts = hasLocalName(run, "r") ? child(child(run, "rPr"), "rFonts") : pugi::xml_node();
    symbol_font::Font font = symbol_font::fontNamed(attribute(fonts, QStringLiteral("ascii")));
    // hAnsi is consulted only when ascii names no symbol font, so ascii wins if both do.
    if (font == symbol_font::Font::None)
        font = symbol_font::fontNamed(attribute(fonts, QStringLiteral("hAnsi")));
    if (hasLocalName(item, "t"))
        return symbol_font::mapText(font, QString::fromUtf8(item.text().get()));
    if (!hasLocalName(item, "sym"))
        return QString();
    bool ok = false;
    // The code is hexadecimal: "F0B7" becomes 61623. Zero is dropped, and anything above 0xFFFF
    // would be cut off by the conversion to a single char16_t below.
    const uint code = attribute(item, QStringLiteral("char")).toUInt(&ok, 16);
    if (!ok || code == 0 || code > 0xFFFF)
        return QString();
    // A symbol's own font takes precedence; if it is not a recognised symbol font, the run's is
    // used.
    const symbol_font::Font own = symbol_font::fontNamed(attribute(item, QStringLiteral("font")));
    return symbol_font::mapText(own == symbol_font::Font::None ? font : own, QString(QChar(char16_t(code))));
}

// Expects the pPr element itself, not the paragraph; a null node gives false.
bool paragraphMarkDeleted(const pugi::xml_node& paragraphProperties)
{
    const pugi::xml_node mark = child(paragraphProperties, "rPr");
    return child(mark, "del") || child(mark, "moveFrom");
}

// "word/../xl/./a.xml" becomes "xl/a.xml", while "a/../../b" fails at the second ".." because
// nothing is left to remove. On failure out is left untouched.
bool normalizePartPath(QString path, QString* out)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList taken;
    for (const QString& segment : segments) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (taken.isEmpty())
                return false;
            taken.removeLast();
            continue;
        }
        // Checked as segments arrive, so a segment with ':' is refused even if a later ".." would
        // have removed it.
        if (segment.contains(QLatin1Char(':')))
            return false;
        taken.append(segment);
    }
    if (taken.isEmpty())
        return false;
    if (out)
        *out = taken.join(QLatin1Char('/'));
    return true;
}

// The folder has no trailing slash, and a part at the root gives an empty string.
QString partDirectory(const QString& partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash);
}

// "word/document.xml" gives "word/_rels/document.xml.rels". An empty part name gives
// "_rels/.rels", the relationships of the package itself.
QString relationshipsPartPath(const QString& partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : partName.left(slash);
    const QString file = slash < 0 ? partName : partName.mid(slash + 1);
    if (folder.isEmpty())
        return QStringLiteral("_rels/%1.rels").arg(file);
    return QStringLiteral("%1/_rels/%2.rels").arg(folder, file);
}

QString resolveRelationshipTarget(const QString& sourcePart, QString target)
{
    // Must precede the startsWith test, so that a leading backslash also means the package root.
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString folder = partDirectory(sourcePart);
    // From "ppt/slides/slide1.xml", "../media/a.png" is first joined to
    // "ppt/slides/../media/a.png" and then normalised to "ppt/media/a.png".
    if (!target.startsWith(QLatin1Char('/')) && !folder.isEmpty())
        target = folder + QLatin1Char('/') + target;
    QString resolved;
    if (!normalizePartPath(target, &resolved))
        return QString();
    return resolved;
}

// Unlike normalizePartPath it keeps segments with ':' and turns "../../a.xml" into "a.xml"; the
// result is empty when no segment remains.
QString clampedPartPath(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList taken;
    for (const QString& segment : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!taken.isEmpty())
                taken.removeLast();
            continue;
        }
        taken.append(segment);
    }
    return taken.join(QLatin1Char('/'));
}

std::vector<RelationshipEntry> parseRelationshipEntries(const QByteArray& bytes)
{
    std::vector<RelationshipEntry> entries;
    pugi::xml_document document;
    if (bytes.isEmpty() || !parseXml(bytes, document))
        return entries;
    for (const pugi::xml_node& item : document.document_element().children()) {
        // The root's children can include nodes that are not elements, such as whitespace text
        // kept by the parse options.
        if (item.type() != pugi::node_element || !hasLocalName(item, "Relationship"))
            continue;
        RelationshipEntry entry;
        // These attributes are looked up by exact, unprefixed name; a missing one becomes an empty
        // string, which callers must handle.
        entry.id = QString::fromUtf8(item.attribute("Id").value());
        entry.type = QString::fromUtf8(item.attribute("Type").value());
        entry.target = QString::fromUtf8(item.attribute("Target").value());
        entry.external = QString::fromUtf8(item.attribute("TargetMode").value())
                             .compare(QLatin1String("External"), Qt::CaseInsensitive)
            == 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

Relationships parseRelationships(const QByteArray& bytes, const QString& sourcePart, TargetRule rule)
{
    Relationships relationships;
    const QString folder = partDirectory(sourcePart);
    for (const RelationshipEntry& entry : parseRelationshipEntries(bytes)) {
        if (entry.id.isEmpty() || entry.target.isEmpty())
            continue;
        Relationship relationship;
        relationship.type = entry.type;
        relationship.external = entry.external;
        // An external target is not a part name, so it is kept unchanged under both rules.
        if (entry.external)
            relationship.target = entry.target;
        else if (rule == TargetRule::Strict)
            relationship.target = resolveRelationshipTarget(sourcePart, entry.target);
        else if (entry.target.startsWith(QLatin1Char('/')) || folder.isEmpty())
            relationship.target = clampedPartPath(entry.target);
        else
            relationship.target = clampedPartPath(folder + QLatin1Char('/') + entry.target);
        // Skipping before the insert means an unresolvable entry does not replace an earlier one
        // with the same Id. Lenient entries can stay in the map with an empty target.
        if (rule == TargetRule::Strict && relationship.target.isEmpty())
            continue;
        relationships.insert(entry.id, relationship);
    }
    return relationships;
}

// Bytes that are empty or do not parse give an empty map, with no error reported.
Relationships readRelationships(const ZipArchive& package, const QString& partName)
{
    return parseRelationships(package.readPart(relationshipsPartPath(partName)), partName, TargetRule::Strict);
}

std::map<QString, QString> workbookSheetTargets(const QByteArray& bytes)
{
    std::map<QString, QString> targets;
    for (const RelationshipEntry& entry : parseRelationshipEntries(bytes)) {
        QString target = entry.target;
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both end up as
        // "xl/worksheets/sheet1.xml". Only one leading slash is removed, and an empty target
        // becomes "xl/".
        if (target.startsWith(QLatin1Char('/')))
            target.remove(0, 1);
        else if (!target.startsWith(QLatin1String("xl/")))
            target.prepend(QLatin1String("xl/"));
        // A repeated Id keeps the last target, and entries without an Id share the empty key.
        targets[entry.id] = target;
    }
    return targets;
}

// An element may carry both a plain id and a prefixed one: with id="256" and r:id="rId3" the
// result is "rId3" in either order. If no value starts with "rId", the last one is returned, or a
// null string if there is none.
QString relationshipId(const pugi::xml_node& node)
{
    QString last;
    for (const pugi::xml_attribute& attr : node.attributes()) {
        if (std::strcmp(localPart(attr.name()), "id") != 0)
            continue;
        last = QString::fromUtf8(attr.value());
        if (last.startsWith(QLatin1String("rId")))
            return last;
    }
    return last;
}

QString relationshipTargetByType(const Relationships& relationships, const QString& typeSuffix)
{
    // Id order is string order, so "rId10" is tried before "rId2". The suffix comparison is
    // case-sensitive, and an empty suffix matches any internal relationship.
    for (auto it = relationships.cbegin(); it != relationships.cend(); ++it) {
        if (!it->external && it->type.endsWith(typeSuffix))
            return it->target;
    }
    return QString();
}

} // namespace ooxml
