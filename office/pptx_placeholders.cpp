/*
 * Links a slide's placeholder shapes to the layout and master shapes they inherit from, and loads
 * the parts this needs. Loading runs from the slide through its relationships to the layout, and
 * through the layout's relationships to the master, with layouts and masters taken from a cache.
 * Two lookups then work on the resulting maps: resolveInheritedPlaceholder picks one best shape
 * out of both, while pptxPlaceholderSources returns one from each level. The maps hold node
 * handles, so the shared parts must stay alive while they are used.
 */
#include "office/pptx_placeholders.h"

#include "core/convert_error.h"
#include "core/ooxml.h"
#include "office/pptx_theme.h"

#include <functional>

namespace {

using Match = std::function<bool(const QString& key, const pugi::xml_node& shape)>;

// The first entry of the layout, then of the master, that matches.
pugi::xml_node firstMatch(const PlaceholderMap& layout, const PlaceholderMap& master, const Match& match)
{
    // Within a map the entries come in string order of their keys, not in file order: of "body#10"
    // and "body#2" the first is tried first.
    for (const PlaceholderMap* map : {&layout, &master}) {
        for (const auto& entry : *map) {
            if (match(entry.first, entry.second))
                return entry.second;
        }
    }
    return pugi::xml_node();
}

QString placeholderType(const QString& key)
{
    // "body#3" gives "body"; a key without '#' would come back whole, since left(-1) returns the
    // entire string.
    return key.left(key.indexOf(QLatin1Char('#')));
}

// Folds the types into the kinds that are looked up on a master: ctrTitle joins title, and
// subTitle, obj, pic and others not named here become body.
QString placeholderKind(const QString& type)
{
    if (type == QLatin1String("title") || type == QLatin1String("ctrTitle"))
        return QStringLiteral("title");
    if (type == QLatin1String("dt") || type == QLatin1String("ftr") || type == QLatin1String("sldNum")
        || type == QLatin1String("hdr"))
        return type;
    return QStringLiteral("body");
}

pugi::xml_node firstOf(const PlaceholderMap& map, const std::function<bool(const QString& key)>& match)
{
    for (const auto& entry : map) {
        if (match(entry.first))
            return entry.second;
    }
    return pugi::xml_node();
}

} // namespace

PlaceholderMap pptxPlaceholderMap(const pugi::xml_node& document)
{
    PlaceholderMap map;
    const pugi::xml_node tree = ooxml::descendant(document, "spTree");
    for (const pugi::xml_node& child : tree.children()) {
        if (ooxml::localName(child.name()) != QLatin1String("sp"))
            continue;
        const QString key = pptxPlaceholderKey(child);
        if (!key.isEmpty())
            map[key] = child;
    }
    return map;
}

QString pptxPlaceholderKey(const pugi::xml_node& shape)
{
    const pugi::xml_node ph = ooxml::descendant(shape, "ph");
    if (!ph)
        return QString();
    QString type = ooxml::attribute(ph, QStringLiteral("type"));
    if (type.isEmpty())
        type = QStringLiteral("obj");
    // A ph with idx 1 and no type gives "obj#1", and a title without idx gives "title#", so the
    // key of a placeholder is not empty.
    return type + QLatin1Char('#') + ooxml::attribute(ph, QStringLiteral("idx"));
}

QString pptxPlaceholderIndex(const pugi::xml_node& shape)
{
    return ooxml::attribute(ooxml::descendant(shape, "ph"), QStringLiteral("idx"));
}

bool hasShapeTransform(const pugi::xml_node& shape)
{
    const pugi::xml_node xfrm = ooxml::descendant(shape, "xfrm");
    return ooxml::child(xfrm, "off") && ooxml::child(xfrm, "ext");
}

pugi::xml_node resolveInheritedPlaceholder(const pugi::xml_node& shape, const PlaceholderMap& layout,
                                           const PlaceholderMap& master)
{
    const QString key = pptxPlaceholderKey(shape);
    if (key.isEmpty())
        return pugi::xml_node();
    const QString index = pptxPlaceholderIndex(shape);
    const int hash = key.indexOf(QLatin1Char('#'));
    // The prefix keeps its '#', so the type has to match as a whole and not just as the start of a
    // longer one.
    const QString prefix = hash < 0 ? key : key.left(hash + 1);

    // Having a position outranks being on the layout. If the layout's "body#1" has no xfrm but the
    // master's "body#1" has one, the first pass returns the master's; the layout's is reached only
    // in the second pass, when no positioned candidate matched at all.
    for (const bool positioned : {true, false}) {
        const auto placed = [positioned](const pugi::xml_node& candidate) {
            return !positioned || hasShapeTransform(candidate);
        };
        const Match sameKey = [&](const QString& k, const pugi::xml_node& s) { return k == key && placed(s); };
        if (const pugi::xml_node found = firstMatch(layout, master, sameKey))
            return found;
        // Without this check a shape with no idx would match any candidate that has none either,
        // whatever its type.
        if (!index.isEmpty()) {
            const Match sameIndex = [&](const QString&, const pugi::xml_node& s) {
                return pptxPlaceholderIndex(s) == index && placed(s);
            };
            if (const pugi::xml_node found = firstMatch(layout, master, sameIndex))
                return found;
        }
        const Match sameType = [&](const QString& k, const pugi::xml_node& s) {
            return k.startsWith(prefix) && placed(s);
        };
        if (const pugi::xml_node found = firstMatch(layout, master, sameType))
            return found;
    }
    return pugi::xml_node();
}

PptxPlaceholderSources pptxPlaceholderSources(const pugi::xml_node& shape, const PlaceholderMap& layout,
                                              const PlaceholderMap& master)
{
    PptxPlaceholderSources sources;
    const QString key = pptxPlaceholderKey(shape);
    if (key.isEmpty())
        return sources;
    const QString type = placeholderType(key);
    const QString index = pptxPlaceholderIndex(shape);
    sources.kind = placeholderKind(type);
    // The idx alone decides here, so a slide's "obj#1" finds the layout's "body#1" although the
    // types differ.
    if (!index.isEmpty()) {
        for (const auto& entry : layout) {
            if (pptxPlaceholderIndex(entry.second) == index) {
                sources.layout = entry.second;
                break;
            }
        }
    }
    if (!sources.layout)
        sources.layout = firstOf(layout, [&](const QString& k) { return placeholderType(k) == type; });
    // Lets a ctrTitle on the slide use a layout's title, and the other way round.
    if (!sources.layout && sources.kind == QLatin1String("title"))
        sources.layout = firstOf(layout, [](const QString& k) { return placeholderKind(placeholderType(k)) == QLatin1String("title"); });
    // The layout's type is more telling than the slide's. For a slide's "obj#13" that met the
    // layout's "ftr#13", the master is searched for "ftr", while sources.kind stays "body" from
    // the shape itself.
    const QString masterKind =
        sources.layout ? placeholderKind(placeholderType(pptxPlaceholderKey(sources.layout))) : sources.kind;
    // The exact type goes first, so a master's body is preferred to its other shapes that merely
    // count as body.
    sources.master = firstOf(master, [&](const QString& k) { return placeholderType(k) == masterKind; });
    if (!sources.master)
        sources.master = firstOf(master, [&](const QString& k) { return placeholderKind(placeholderType(k)) == masterKind; });
    return sources;
}

bool parsePptxPart(const ZipArchive& package, const QString& part, pugi::xml_document& document, bool* pastLimits)
{
    if (part.isEmpty())
        return false;
    const QByteArray bytes = package.readPart(part);
    if (bytes.isEmpty())
        return false;
    // The limits are checked on the raw bytes, before a document tree is built from them.
    if (!pptxPartWithinLimits(bytes)) {
        if (pastLimits)
            *pastLimits = true;
        return false;
    }
    return ooxml::parseXml(bytes, document);
}

void PptxPartCache::noteLeftOut()
{
    // The text is added once, however many parts are left out.
    if (warnings_.isEmpty())
        warnings_.append(ConvertError::contentLimitWarning());
}

std::shared_ptr<const PptxSharedPart> PptxPartCache::part(const ZipArchive& package, const QString& name)
{
    const auto known = parts_.find(name);
    if (known != parts_.end())
        return known->second;
    // The placeholder handles point into the document beside them, so both live in one shared
    // object that is not moved once it is filled.
    std::shared_ptr<PptxSharedPart> made = std::make_shared<PptxSharedPart>();
    bool pastLimits = false;
    if (parsePptxPart(package, name, made->document, &pastLimits)) {
        made->relationships = ooxml::readRelationships(package, name);
        made->placeholders = pptxPlaceholderMap(made->document);
    } else {
        made.reset();
    }
    if (pastLimits)
        noteLeftOut();
    // Failures are stored as null as well, so a missing or broken part is not read again for the
    // next slide.
    parts_.emplace(name, made);
    return made;
}

bool loadPptxSlideParts(const ZipArchive& package, const QString& slidePart, PptxSlideParts* parts,
                        PptxPartCache* cache)
{
    // A local cache is enough here: the shared pointers stored in parts keep the layout and master
    // alive after it is gone.
    PptxPartCache own;
    if (!cache)
        cache = &own;
    bool pastLimits = false;
    if (!parsePptxPart(package, slidePart, parts->slide, &pastLimits)) {
        if (pastLimits)
            cache->noteLeftOut();
        return false;
    }
    parts->slideRelationships = ooxml::readRelationships(package, slidePart);
    const QString layoutPart =
        ooxml::relationshipTargetByType(parts->slideRelationships, QStringLiteral("/slideLayout"));
    parts->layoutPart = layoutPart.isEmpty() ? nullptr : cache->part(package, layoutPart);
    parts->hasLayout = bool(parts->layoutPart);
    // The master is named by the layout's relationships, so without a layout there is none to look
    // for.
    if (!parts->hasLayout)
        return true;
    // Assigning the document to a node copies just a handle; layoutPart has to be kept for as long
    // as it is used.
    parts->layout = parts->layoutPart->document;
    parts->layoutRelationships = parts->layoutPart->relationships;
    parts->layoutPlaceholders = parts->layoutPart->placeholders;
    const QString masterPart =
        ooxml::relationshipTargetByType(parts->layoutRelationships, QStringLiteral("/slideMaster"));
    parts->masterPart = masterPart.isEmpty() ? nullptr : cache->part(package, masterPart);
    parts->hasMaster = bool(parts->masterPart);
    if (parts->hasMaster) {
        parts->master = parts->masterPart->document;
        parts->masterRelationships = parts->masterPart->relationships;
        parts->masterPlaceholders = parts->masterPart->placeholders;
    }
    return true;
}
