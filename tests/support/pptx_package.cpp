/*
 * Turns a Deck description into the entries of a PowerPoint package by joining XML strings, then
 * zips them. The shape helpers yield fragments that a caller joins into a slide's, layout's or
 * master's shapes, and build() wraps those in whole parts. Parts refer to each other through
 * relationship ids, so an id used in a shape must also stand in the relationships of the part that
 * holds it. Nothing is escaped or validated: text and attribute values must arrive as valid XML,
 * which also lets a caller build broken decks.
 */
#include "tests/support/pptx_package.h"

#include "tests/support/image_bytes.h"

#include <QBuffer>

namespace pptx_fixture {
namespace {

// The leading space lets this follow an element name directly, as in "<p:sld" + kNamespaces.
const QByteArray kNamespaces =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const QByteArray kRelationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray relationships(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        + items + "</Relationships>";
}

// The root name is used for both the opening and the closing tag. What is passed as after lands
// behind p:cSld but still inside the root, which is where a master's colour map and text styles
// belong.
QByteArray shapeTreePart(const char* root, const QByteArray& background, const QByteArray& shapes,
                         const QByteArray& after = {})
{
    return QByteArray("<?xml version=\"1.0\"?><p:") + root + kNamespaces + "><p:cSld>" + background
        + "<p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld>" + after + "</p:" + root + ">";
}

} // namespace

// The suffix completes the type address, so "slide" ends it in "/relationships/slide". The target
// is relative to the folder of the part that owns the relationship, hence "slides/slide1.xml" from
// the presentation but "../slideLayouts/slideLayout1.xml" from a slide.
QByteArray relationship(const QByteArray& id, const QByteArray& typeSuffix, const QByteArray& target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelationshipType + "/" + typeSuffix + "\" Target=\"" + target
        + "\"/>";
}

// One pass over the slides collects the presentation's id list and relationships while adding the
// slide parts, so the presentation part itself can only be written after that loop.
QByteArray build(const Deck& deck)
{
    // Content types as an Office producer writes them, so other programs open the deck too.
    const QByteArray ml = "application/vnd.openxmlformats-officedocument.presentationml.";
    QByteArray types = "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                       "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"" + ml + "presentation.main+xml\"/>"
                       "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" ContentType=\"" + ml + "slideLayout+xml\"/>"
                       "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" ContentType=\"" + ml + "slideMaster+xml\"/>";
    if (!deck.themeScheme.isEmpty())
        types += "<Override PartName=\"/ppt/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>";
    // Slides marked missing are declared here too. Part numbers start at 1, so index 0 becomes
    // slide1.xml.
    for (std::size_t i = 0; i < deck.slides.size(); ++i) {
        types += "<Override PartName=\"/ppt/slides/slide" + QByteArray::number(qulonglong(i + 1)) + ".xml\" ContentType=\"" + ml
            + "slide+xml\"/>";
    }
    QVector<zip_fixture::Entry> entries;
    entries.append(zip_fixture::Entry {"[Content_Types].xml",
                                       "<?xml version=\"1.0\"?><Types "
                                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                           + types + "</Types>"});
    entries.append(zip_fixture::Entry {"_rels/.rels", relationships(relationship("rId1", "officeDocument", "ppt/presentation.xml"))});
    QByteArray ids;
    QByteArray presentationRels;
    for (std::size_t i = 0; i < deck.slides.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        ids += "<p:sldId id=\"" + QByteArray::number(qulonglong(255 + i)) + "\" r:id=\"rIdS" + n + "\"/>";
        presentationRels += relationship("rIdS" + n, "slide", "slides/slide" + n + ".xml");
        const Slide& slide = deck.slides[i];
        // The id and relationship are already recorded above, so the presentation points at a
        // slide whose part and relationship part are both absent.
        if (slide.missing)
            continue;
        const QByteArray name = "ppt/slides/slide" + n + ".xml";
        // A raw part replaces the background and shapes only; the slide's relationships are still
        // written below.
        entries.append(zip_fixture::Entry {name, !slide.rawPart.isEmpty() ? slide.rawPart
                                                        : shapeTreePart("sld", slide.background, slide.shapes)});
        QByteArray rels = slide.relationships;
        // The ids rIdL here, rIdT and rIdTheme below and rIdM on the layout are taken, so
        // relationships supplied by the caller need other ids.
        if (slide.usesLayout)
            rels += relationship("rIdL", "slideLayout", "../slideLayouts/slideLayout1.xml");
        entries.append(zip_fixture::Entry {"ppt/slides/_rels/slide" + n + ".xml.rels", relationships(rels)});
    }
    QByteArray masterRels = deck.masterRelationships;
    // The theme part, the links to it and its content type above all depend on the same test, so
    // an empty scheme leaves no dangling reference, even when themeFormats is set.
    if (!deck.themeScheme.isEmpty()) {
        presentationRels += relationship("rIdT", "theme", "theme/theme1.xml");
        masterRels += relationship("rIdTheme", "theme", "../theme/theme1.xml");
        entries.append(zip_fixture::Entry {"ppt/theme/theme1.xml", themePart(deck.themeScheme, deck.themeFormats)});
    }
    entries.append(zip_fixture::Entry {"ppt/presentation.xml", "<?xml version=\"1.0\"?><p:presentation" + kNamespaces + "><p:sldIdLst>"
                                                + ids + "</p:sldIdLst>" + deck.slideSize + "</p:presentation>"});
    entries.append(zip_fixture::Entry {"ppt/_rels/presentation.xml.rels", relationships(presentationRels)});
    entries.append(zip_fixture::Entry {"ppt/slideLayouts/slideLayout1.xml", shapeTreePart("sldLayout", deck.layoutBackground, deck.layoutShapes)});
    entries.append(zip_fixture::Entry {"ppt/slideLayouts/_rels/slideLayout1.xml.rels",
                    relationships(relationship("rIdM", "slideMaster", "../slideMasters/slideMaster1.xml")
                                  + deck.layoutRelationships)});
    // The colour map has to come before the text styles, as the schema fixes the order of a
    // master's children. Each is left out when empty.
    QByteArray afterTree = deck.masterColorMap.isEmpty() ? QByteArray() : "<p:clrMap " + deck.masterColorMap + "/>";
    if (!deck.masterTextStyles.isEmpty())
        afterTree += "<p:txStyles>" + deck.masterTextStyles + "</p:txStyles>";
    entries.append(zip_fixture::Entry {"ppt/slideMasters/slideMaster1.xml",
                                       shapeTreePart("sldMaster", deck.masterBackground, deck.masterShapes, afterTree)});
    entries.append(zip_fixture::Entry {"ppt/slideMasters/_rels/slideMaster1.xml.rels", relationships(masterRels)});
    // Further parts go in unchanged and get no relationships or content type overrides of their
    // own. A caller links them through the relationship fields of the slide, layout or master.
    entries += deck.parts;
    return zip_fixture::build(entries);
}

QByteArray themePart(const QByteArray& scheme, const QByteArray& formats)
{
    return "<?xml version=\"1.0\"?><a:theme" + kNamespaces + "><a:themeElements><a:clrScheme name=\"t\">" + scheme
        + "</a:clrScheme><a:fmtScheme name=\"f\">" + formats + "</a:fmtScheme></a:themeElements></a:theme>";
}

// Builds a chain of layout, master and theme that all carry the number n. build() already uses
// number 1 for its own, so n should start at 2, and the result goes into Deck::parts. The layout
// has no shapes, so what a slide inherits through it comes from the master.
QVector<zip_fixture::Entry> furtherMaster(int n, const QByteArray& masterShapes, const QByteArray& themeScheme)
{
    const QByteArray number = QByteArray::number(n);
    return {
        {"ppt/slideLayouts/slideLayout" + number + ".xml", shapeTreePart("sldLayout", QByteArray(), QByteArray())},
        {"ppt/slideLayouts/_rels/slideLayout" + number + ".xml.rels",
         relationships(relationship("rIdM", "slideMaster", "../slideMasters/slideMaster" + number + ".xml"))},
        {"ppt/slideMasters/slideMaster" + number + ".xml", shapeTreePart("sldMaster", QByteArray(), masterShapes)},
        {"ppt/slideMasters/_rels/slideMaster" + number + ".xml.rels",
         relationships(relationship("rIdTheme", "theme", "../theme/theme" + number + ".xml"))},
        {"ppt/theme/theme" + number + ".xml", themePart(themeScheme)},
    };
}

QByteArray xfrm(qint64 x, qint64 y, qint64 cx, qint64 cy)
{
    return "<a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\"/><a:ext cx=\""
        + QByteArray::number(cx) + "\" cy=\"" + QByteArray::number(cy) + "\"/></a:xfrm>";
}

// The order inside is fixed by the schema: the transform comes before other shape properties, and
// the body properties come before the paragraphs. Pass an empty transform to leave the position to
// the placeholder.
QByteArray textShape(const QByteArray& paragraphs, const QByteArray& transform, const QByteArray& spPrExtra,
                     const QByteArray& placeholder, const QByteArray& bodyPr)
{
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"s\"/><p:cNvSpPr/><p:nvPr>" + placeholder
        + "</p:nvPr></p:nvSpPr><p:spPr>" + transform + spPrExtra + "</p:spPr><p:txBody>" + bodyPr + paragraphs
        + "</p:txBody></p:sp>";
}

// One paragraph with a single run. Both property arguments are whole elements, and each has to
// precede the content it applies to.
QByteArray paragraph(const QByteArray& text, const QByteArray& rPr, const QByteArray& pPr)
{
    return "<a:p>" + pPr + "<a:r>" + rPr + "<a:t>" + text + "</a:t></a:r></a:p>";
}

// The id must match an image relationship of the part that holds the picture. The empty fill
// rectangle stretches the image over the whole shape.
QByteArray picture(const QByteArray& relationshipId, const QByteArray& transform)
{
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"3\" name=\"p\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip "
           "r:embed=\""
        + relationshipId + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>" + transform
        + "<a:prstGeom prst=\"rect\"/></p:spPr></p:pic>";
}

QByteArray png(const QSize& size, const QColor& color)
{
    // This format has an alpha channel, so a translucent colour stays translucent in the PNG.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return glimra_test::imageBytes(image);
}

} // namespace pptx_fixture
