#pragma once

#include "core/ooxml.h"
#include "core/zip_archive.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <map>
#include <memory>

// How a slide placeholder finds the layout or master placeholder whose
// position and text defaults it inherits.

// Placeholder key ("type#idx", type "obj" when absent) to the placeholder
// shape of a layout or master. The nodes point into a parsed document that
// must outlive the map.
using PlaceholderMap = std::map<QString, pugi::xml_node>;

// The placeholder shapes (sp) directly in the first spTree; a later shape
// with the same key replaces the earlier one.
PlaceholderMap pptxPlaceholderMap(const pugi::xml_node& document);

// "type#idx" of the shape's first ph; empty for a shape that is no placeholder.
QString pptxPlaceholderKey(const pugi::xml_node& shape);
// The bare idx of the shape's first ph; empty when there is none.
QString pptxPlaceholderIndex(const pugi::xml_node& shape);
// The shape's first xfrm has both an off and an ext child.
bool hasShapeTransform(const pugi::xml_node& shape);

// The layout or master placeholder the shape inherits from, positioned
// candidates first (exact key, same idx, same type), then unpositioned ones
// in the same order; null when none.
pugi::xml_node resolveInheritedPlaceholder(const pugi::xml_node& shape, const PlaceholderMap& layout,
                                           const PlaceholderMap& master);

// Where a slide placeholder's position and text defaults come from on the
// slide painter: the layout placeholder with its idx, else of its type, and
// the master placeholder of that one's kind (title, body, or date, footer,
// slide number and header each their own), or of the shape's own kind when
// the layout has none. Null nodes where nothing matches.
struct PptxPlaceholderSources {
    pugi::xml_node layout;
    pugi::xml_node master;
    QString kind; // "title", "body", the type of the others; empty: no placeholder
};
PptxPlaceholderSources pptxPlaceholderSources(const pugi::xml_node& shape, const PlaceholderMap& layout,
                                              const PlaceholderMap& master);

// A parsed layout, master or theme part with its relationships and
// placeholder shapes, shared by every slide that names it.
struct PptxSharedPart {
    pugi::xml_document document;
    ooxml::Relationships relationships;
    PlaceholderMap placeholders;
};

// The parts of one deck parsed so far, by name. Slides share layouts,
// masters and themes: each is parsed once per deck (a layout of 32 MB that
// 80 slides named was parsed again for every one, 0.55 s and more memory
// each time). Used on one thread at a time.
class PptxPartCache {
public:
    // The part, or null when it is missing, empty or no XML.
    std::shared_ptr<const PptxSharedPart> part(const ZipArchive& package, const QString& name);
    // A part past the part limits was left out (the slide's own included).
    void noteLeftOut();
    // The limit text once a part was left out, else empty.
    const QStringList& warnings() const { return warnings_; }

private:
    std::map<QString, std::shared_ptr<const PptxSharedPart>> parts_;
    QStringList warnings_;
};

// One slide part with its layout and master as both PPTX producers read them.
// The shared parts own the layout and master nodes and their placeholders.
struct PptxSlideParts {
    pugi::xml_document slide;
    pugi::xml_node layout; // the layout's document; null without one
    pugi::xml_node master;
    ooxml::Relationships slideRelationships;
    ooxml::Relationships layoutRelationships;
    ooxml::Relationships masterRelationships;
    PlaceholderMap layoutPlaceholders;
    PlaceholderMap masterPlaceholders;
    std::shared_ptr<const PptxSharedPart> layoutPart;
    std::shared_ptr<const PptxSharedPart> masterPart;
    bool hasLayout = false;
    bool hasMaster = false;
};

// Parses one part; false when it is missing, empty, past the part limits
// (then *pastLimits is set, when given) or no XML.
bool parsePptxPart(const ZipArchive& package, const QString& part, pugi::xml_document& document,
                   bool* pastLimits = nullptr);

// The slide, then its first layout and that layout's master with their
// relationships and placeholders, from `cache` (may be null: parsed for this
// slide alone). False when the slide itself does not parse; a missing layout
// or master only leaves its flag false.
bool loadPptxSlideParts(const ZipArchive& package, const QString& slidePart, PptxSlideParts* parts,
                        PptxPartCache* cache = nullptr);
