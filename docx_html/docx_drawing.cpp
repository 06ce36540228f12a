// Pictures, floating objects and the watermark.
#include "docx_html/docx_html_internal.h"
#include "docx_html/xml_walk.h"

#include "core/bounded_image.h"

#include <algorithm>
#include <cmath>

namespace docx_html {
namespace {

// Turns the drawings of a DOCX part into HTML image tags, positioned object records and a
// watermark tag. Picture requests meet in decodeDocxPicture, which caches by part in
// DocxConversionState and charges one byte budget. docxPictureHtml goes from relationship id to
// part, works out the shown size in points, stores the image in the result under a numbered source
// and writes a tag naming that source. collectAnchoredObjects writes no tags and records pictures
// and texts with twip positions instead. Objects that cannot be resolved or decoded are left out
// without an error.
constexpr double kEmuPerPoint = 12700.0;
// A twip is a twentieth of a point, so 12700 / 20 = 635.
constexpr double kEmuPerTwip = 635.0;

QString embedId(const pugi::xml_node& blip)
{
    QString id = attr(blip, "embed");
    if (id.isEmpty())
        id = attr(blip, "id");
    return id;
}

pugi::xml_node selfOrDescendant(const pugi::xml_node& node, const char* name)
{
    return isNamed(node, name) ? node : ooxml::descendant(node, name);
}

int pixelsFor(double points)
{
    // Written as a negated test so that NaN, like zero or a negative size, counts as unknown and
    // gets the largest side. A known 100 pt gives 400 pixels.
    if (!(points > 0))
        return kMaxPictureSide;
    return int(std::clamp(std::ceil(points * kPicturePixelsPerPoint), 1.0, double(kMaxPictureSide)));
}

// The largest size a picture shown at `shownPt` is kept at.
QSize keptSize(const QSizeF& shownPt)
{
    return QSize(pixelsFor(shownPt.width()), pixelsFor(shownPt.height()));
}

// Predicts the size a picture takes inside the box without enlarging small ones. A very flat
// picture would round to nothing: 10000x1 in 400x400 scales to 400x0, which is raised to 400x1.
QSize fitted(const QSize& size, const QSize& box)
{
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool isWatermarkShape(const pugi::xml_node& node)
{
    return isNamed(node, "shape")
        && attr(node, "id").contains(QLatin1String("watermark"), Qt::CaseInsensitive);
}

bool isAbsolutelyPlaced(const pugi::xml_node& shape)
{
    // The text is matched as a whole, ignoring case but with no space after the colon.
    return attr(shape, "style").contains(QLatin1String("position:absolute"),
                                                                     Qt::CaseInsensitive);
}

QString number(double value)
{
    // Fixed notation with a decimal point whatever the locale, as CSS needs; infinity and NaN
    // become 0.00.
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', 2);
}

// Narrows the finished tag by editing its text, so the searched width must be formatted exactly as
// docxImageTag formats it, through number(). A 400 pt shape has "width:400.00pt" replaced by
// "width:288.00pt".
QString watermarkPicture(const ZipArchive& package, const pugi::xml_node& shape, const Relationships& relationships,
                         DocxHtmlResult* result, DocxConversionState* state)
{
    QString html = docxPictureHtml(package, shape, relationships, result, state);
    const double width =
        cssLengthToPoints(cssDeclarationValue(attr(shape, "style"), QStringLiteral("width")));
    if (width > 0) {
        html.replace(QLatin1String("width:") + number(width) + QLatin1String("pt"),
                     QLatin1String("width:") + number(width * 0.72) + QLatin1String("pt"));
    }
    return html;
}

} // namespace

QImage decodeDocxPicture(const ZipArchive& package, const QString& part, const QSizeF& shownPt,
                         DocxConversionState* state)
{
    if (!state || part.isEmpty())
        return QImage();
    // The key is the part alone, so the size passed on first use decides the resolution that later
    // uses get.
    const auto cached = state->decodedParts.find(part);
    if (cached != state->decodedParts.end())
        return cached->second;
    // The null entry goes in before any work, so every early return below also records the failure
    // and the part is not tried again. The reference writes straight into the map.
    QImage& image = state->decodedParts[part];

    const QByteArray bytes = package.readPart(part);
    if (bytes.isEmpty())
        return image;
    const QSize box = keptSize(shownPt);
    const QSize declared = bounded_image::declaredSize(bytes);
    const qint64 left = kMaxDecodedBytes - state->decodedBytes;
    // Estimates four bytes per pixel at the kept size, to turn a picture away before paying for
    // its decoding: 1000x1000 counts as 4,000,000 bytes. An unreadable declared size passes here
    // and is caught by the later checks.
    if (declared.isValid() && bounded_image::pixelCount(fitted(declared, box)) * 4 > left)
        return image;
    QImage decoded = bounded_image::decode(bytes, box);
    if (decoded.isNull())
        return image;
    if (decoded.width() > box.width() || decoded.height() > box.height())
        decoded = decoded.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The real byte count can differ from the estimate, for instance with a deeper pixel format,
    // so the budget is tested again before it is charged.
    if (decoded.sizeInBytes() > left)
        return image;
    state->decodedBytes += decoded.sizeInBytes();
    image = decoded;
    return image;
}

QString docxPictureHtml(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                        DocxHtmlResult* result, DocxConversionState* state)
{
    // The limit counts pictures already stored in the result, so once it is reached further ones
    // yield no HTML and are not decoded.
    if (!result || !state || state->imageCounter >= kMaxEmbeddedPictures)
        return QString();
    // The DrawingML blip is tried first, then the VML imagedata element.
    QString id = embedId(ooxml::descendant(node, "blip"));
    if (id.isEmpty())
        id = attr(ooxml::descendant(node, "imagedata"), "id");
    if (id.isEmpty())
        return QString();
    const auto relationship = relationships.constFind(id);
    // An external target does not name a part of this package, so there is nothing to read.
    if (relationship == relationships.cend() || relationship->external)
        return QString();

    // The size it is shown at: the VML style, else the DrawingML extent.
    const QString style = attr(selfOrDescendant(node, "shape"), "style");
    double width = cssLengthToPoints(cssDeclarationValue(style, QStringLiteral("width")));
    double height = cssLengthToPoints(cssDeclarationValue(style, QStringLiteral("height")));
    const bool vmlSize = width > 0;
    // The extent is used only when the style gives no usable width, and then it replaces the
    // style's height as well. A cx of 914400 EMU becomes 72 pt.
    if (!vmlSize) {
        const pugi::xml_node extent = ooxml::descendant(node, "extent");
        const double cx = attr(extent, "cx").toInt();
        const double cy = attr(extent, "cy").toInt();
        width = cx > 0 ? cx / kEmuPerPoint : 0;
        height = cx > 0 && cy > 0 ? cy / kEmuPerPoint : 0;
    }

    // The size is passed before it is cut to the column below; a height still unknown here leaves
    // that side of the pixel box at its maximum.
    const QImage image = decodeDocxPicture(package, relationship->target, QSizeF(width, height), state);
    if (image.isNull())
        return QString();
    // Counted only after a successful decode, so failures use up neither a number nor the limit.
    // The first source is "docx-image:1".
    const QString source = QStringLiteral("docx-image:%1").arg(++state->imageCounter);
    result->images[source] = image;

    QString floatCss;
    QString align;
    docxPlacementCss(docxDrawingPlacement(node), &floatCss, &align);

    // With only a width known, the height follows the decoded picture's proportions: 800x600
    // pixels at 200 pt wide gives 150 pt.
    if (width > 0 && !(height > 0))
        height = image.height() * width / std::max(image.width(), 1);
    // A height without a width is dropped, which makes docxImageTag fall back to max-width.
    if (width <= 0)
        width = height = 0;
    const double column = result->contentWidthPt;
    if (width > 0 && column > 0 && width > column) {
        // The height must be scaled while width still holds the old value. A 600x300 pt picture in
        // a 450 pt column becomes 450x225.
        if (height > 0)
            height = height * column / width;
        width = column;
    }
    return docxImageTag(source, width, height, floatCss, align);
}

QString docxImageTag(const QString& source, double widthPt, double heightPt, const QString& floatCss,
                     const QString& align)
{
    QString style;
    QString attributes;
    // Known sizes are written both as CSS and as attributes; with no width, the tag is only held
    // to the width available.
    if (widthPt > 0 && heightPt > 0) {
        style = QStringLiteral("width:%1pt;height:%2pt;").arg(number(widthPt), number(heightPt));
        attributes = QStringLiteral(" width=\"%1\" height=\"%2\"").arg(number(widthPt), number(heightPt));
    } else if (widthPt > 0) {
        style = QStringLiteral("width:%1pt;").arg(number(widthPt));
        attributes = QStringLiteral(" width=\"%1\"").arg(number(widthPt));
    } else {
        style = QStringLiteral("max-width:100%;");
    }
    style += floatCss;
    if (!align.isEmpty())
        attributes += QLatin1String(" align=\"") + escapeHtmlAttribute(align) + QLatin1Char('"');
    return QLatin1String("<img src=\"") + escapeHtmlAttribute(source) + QLatin1Char('"') + attributes
        + QLatin1String(" style=\"") + escapeHtmlAttribute(style) + QLatin1String("\">");
}

DocxPlacement docxDrawingPlacement(const pugi::xml_node& node)
{
    const pugi::xml_node anchor = selfOrDescendant(node, "anchor");
    if (anchor) {
        // These two wrap kinds put no text beside the object, so it becomes a block whatever its
        // position says.
        if (ooxml::child(anchor, "wrapNone") || ooxml::child(anchor, "wrapTopAndBottom"))
            return Block;
        pugi::xml_node wrap = ooxml::child(anchor, "wrapSquare");
        if (!wrap)
            wrap = ooxml::child(anchor, "wrapTight");
        if (!wrap)
            wrap = ooxml::child(anchor, "wrapThrough");
        // wrapText names the side the text runs on, so the picture floats to the opposite one.
        // Other values, or no wrap element, leave the choice to the position.
        const QString wrapText = attr(wrap, "wrapText").toLower();
        if (wrapText == QLatin1String("left"))
            return FloatRight;
        if (wrapText == QLatin1String("right"))
            return FloatLeft;
        const pugi::xml_node positionH = ooxml::child(anchor, "positionH");
        const QString alignment = childText(positionH, "align").toLower();
        if (alignment == QLatin1String("right") || alignment == QLatin1String("outside"))
            return FloatRight;
        if (alignment == QLatin1String("center"))
            return Block;
        bool ok = false;
        const qint64 offset = childText(positionH, "posOffset").toLongLong(&ok);
        // Without a readable offset the object floats left. The threshold of 2000000 EMU is about
        // 157 pt.
        return ok && offset > 2000000 ? FloatRight : FloatLeft;
    }
    const QString style = attr(selfOrDescendant(node, "shape"), "style");
    // From here the node is treated as VML, where a shape without absolute positioning stays in
    // the line of text.
    if (!style.contains(QLatin1String("position:absolute"), Qt::CaseInsensitive))
        return Inline;
    const QString horizontal = cssDeclarationValue(style, QStringLiteral("mso-position-horizontal")).toLower();
    if (horizontal == QLatin1String("right") || horizontal == QLatin1String("outside"))
        return FloatRight;
    if (horizontal == QLatin1String("center"))
        return Block;
    return cssLengthToPoints(cssDeclarationValue(style, QStringLiteral("left"))) > 180 ? FloatRight : FloatLeft;
}

// Both outputs are overwritten in each case, and align is cleared where no side applies, so
// callers may reuse their strings. If either pointer is null, neither is written.
void docxPlacementCss(DocxPlacement placement, QString* floatCss, QString* align)
{
    if (!floatCss || !align)
        return;
    switch (placement) {
    case FloatLeft:
        *floatCss = QStringLiteral("float:left;margin:0 8pt 6pt 0;vertical-align:top;");
        *align = QStringLiteral("left");
        break;
    case FloatRight:
        *floatCss = QStringLiteral("float:right;margin:0 0 6pt 8pt;vertical-align:top;");
        *align = QStringLiteral("right");
        break;
    case Block:
        *floatCss = QStringLiteral("display:block;margin:6pt 0;");
        align->clear();
        break;
    default:
        *floatCss = QStringLiteral("vertical-align:middle;");
        align->clear();
        break;
    }
}

// Understands pt, in, cm and mm; a bare number is taken as points. "2.54cm" gives 72, while "50%"
// or "10px" fails to parse and gives 0, which callers treat as not given.
double cssLengthToPoints(QString length)
{
    const QString s = length.trimmed().toLower();
    double factor = 1.0;
    QString digits = s;
    if (s.endsWith(QLatin1String("pt"))) {
        digits = s.chopped(2);
    } else if (s.endsWith(QLatin1String("in"))) {
        digits = s.chopped(2);
        factor = 72.0;
    } else if (s.endsWith(QLatin1String("cm"))) {
        digits = s.chopped(2);
        factor = 72.0 / 2.54;
    } else if (s.endsWith(QLatin1String("mm"))) {
        digits = s.chopped(2);
        factor = 72.0 / 25.4;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok) * factor;
    return ok && std::isfinite(value) ? value : 0.0;
}

QString childText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(ooxml::child(node, name).text().get()).trimmed();
}

bool hasFloatingObject(const pugi::xml_node& node)
{
    return findInSubtree(node, [](const pugi::xml_node& item) {
        if (isNamed(item, "anchor"))
            return true;
        return (isNamed(item, "shape") || isNamed(item, "rect") || isNamed(item, "oval")) && isAbsolutelyPlaced(item);
    });
}

// 914400 EMU gives 1440 twips. Negative offsets are kept, and a missing or unreadable one counts
// as 0.
double anchorOffsetTwips(const pugi::xml_node& anchor, const char* name)
{
    const pugi::xml_node offset = ooxml::child(ooxml::child(anchor, name), "posOffset");
    bool ok = false;
    const qint64 emu = QString::fromUtf8(offset.text().get()).trimmed().toLongLong(&ok);
    return ok ? emu / kEmuPerTwip : 0.0;
}

void collectAnchoredObjects(const ZipArchive& package, const pugi::xml_node& node,
                            const Relationships& relationships, DocxHtmlResult* result,
                            DocxConversionState* state)
{
    if (!result)
        return;
    auto record = [&](const pugi::xml_node& anchor) {
        const pugi::xml_node extent = ooxml::child(anchor, "extent");
        const double width = attr(extent, "cx").toInt() / kEmuPerTwip;
        const double height = attr(extent, "cy").toInt() / kEmuPerTwip;
        const double x = anchorOffsetTwips(anchor, "positionH");
        const double y = anchorOffsetTwips(anchor, "positionV");
        const pugi::xml_node blip = ooxml::descendant(anchor, "blip");
        if (blip) {
            const auto relationship = relationships.constFind(embedId(blip));
            // Without a positive size or an internal target the picture is skipped.
            if (!extent || !(width > 0 && height > 0) || relationship == relationships.cend()
                || relationship->external)
                return;
            // Twips divided by 20 are the points that decodeDocxPicture expects. These images
            // share its cache and byte budget but do not raise imageCounter.
            const QImage image = decodeDocxPicture(package, relationship->target,
                                                   QSizeF(width / 20.0, height / 20.0), state);
            if (!image.isNull())
                result->anchoredImages.push_back({image, x, y, width, height});
            // An anchor holding a blip ends here even if decoding failed, so it is never recorded
            // as text.
            return;
        }
        const QString text = docxNodeText(anchor).simplified();
        if (!text.isEmpty() && extent)
            result->anchoredTexts.push_back({text, x, y, width, height});
    };

    // A walk that knows how many anchors enclose the current node: anchors
    // nested deeper than the limit are left out, so each object's text is
    // read a bounded number of times.
    int anchorDepth = 0;
    pugi::xml_node item = node;
    while (item) {
        // Tested before the depth is raised for this anchor, so anchors enclosed by 0 to 63 others
        // are recorded.
        if (isNamed(item, "anchor") && anchorDepth < kMaxNesting)
            record(item);
        if (pugi::xml_node first = item.first_child()) {
            if (isNamed(item, "anchor"))
                ++anchorDepth;
            item = first;
            continue;
        }
        // Climbs until an ancestor has a next sibling, lowering the depth for each anchor it
        // leaves. Reaching the start node clears the item and ends the walk, so the start node's
        // own siblings are never visited.
        while (item && item != node) {
            if (pugi::xml_node sibling = item.next_sibling()) {
                item = sibling;
                break;
            }
            item = item.parent();
            if (item == node)
                item = pugi::xml_node();
            else if (isNamed(item, "anchor"))
                --anchorDepth;
        }
        // Holds only when the start node has no children, since the climb above is then skipped.
        if (item == node)
            break;
    }
}

void collectIdsByName(const pugi::xml_node& node, const char* name, std::vector<QString>* ids)
{
    if (!ids)
        return;
    findInSubtree(node, [&](const pugi::xml_node& item) {
        if (isNamed(item, name)) {
            const QString id = attr(item, "id");
            if (!id.isEmpty())
                ids->push_back(id);
        }
        // Returning false even after a match keeps the search going, so ids are collected from the
        // whole subtree, duplicates included.
        return false;
    });
}

bool containsWatermarkShape(const pugi::xml_node& node)
{
    return findInSubtree(node, isWatermarkShape);
}

QString docxWatermarkHtml(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                          DocxHtmlResult* result, DocxConversionState* state)
{
    // Document order below the node; a watermark shape whose picture does not
    // resolve ends the search among its siblings, which goes on after their
    // parent.
    pugi::xml_node item = node.first_child();
    while (item) {
        if (!isWatermarkShape(item)) {
            item = nextInSubtree(item, node);
            continue;
        }
        // The first watermark that yields HTML wins. It passes through docxPictureHtml, so it
        // takes a picture number and counts towards the picture limit.
        const QString html = watermarkPicture(package, item, relationships, result, state);
        if (!html.isEmpty())
            return html;
        const pugi::xml_node parent = item.parent();
        item = parent == node ? pugi::xml_node() : nextAfterSubtree(parent, node);
    }
    return QString();
}

} // namespace docx_html
