/*
 * Turns a drawing element, in DrawingML or the older VML form, into DrawingObject records appended
 * to the document. parseDrawingObject is the entry: it reads size and anchor into a base object,
 * tries a group, text box, rule, diagram, shape, chart and picture in that order, and returns the
 * index of the first object made, or -1. The helpers share the StoryContext, which supplies
 * package, relationships and theme and leads to the document that receives objects, charts and
 * warnings. Text box content goes back through walkStory, with a depth count in the context to
 * bound the nesting.
 */
#include "docmodel/docx_story.h"

#include "core/bounded_image.h"
#include "core/convert_error.h"
#include "core/ooxml.h"
#include "docmodel/chart_reader.h"
#include "docmodel/docx_limits.h"
#include "docmodel/docx_xml.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace docmodel {
namespace {

// The picture of a drawing; one too large to decode is said once with the
// limit text, as its place on the page stays empty.
bool loadPicture(StoryContext& context, const QString& target, DrawingObject& object)
{
    if (!context.package->loadImage(target, object))
        return false;
    // The check does not change the result: an oversized picture still returns true and its object
    // is added, and so is one that loaded without bytes.
    if (!object.imageBytes.isEmpty() && !bounded_image::withinPixelLimit(object.imageBytes))
        warnOnce(*context.document, ConvertError::contentLimitWarning());
    return true;
}

// Text that does not parse counts as 0. The Latin-1 copy is a temporary that lives to the end of
// the full expression, long enough for parseInt64 to read it.
std::int64_t int64Text(const pugi::xml_node& node)
{
    std::int64_t value = 0;
    return parseInt64(elementText(node).toLatin1().constData(), &value) ? value : 0;
}

// The fallback replaces the result whenever parsing fails, so a value left behind by a failed
// parse is not used.
std::int64_t int64Attr(const pugi::xml_node& node, const char* name, std::int64_t fallback = 0)
{
    std::int64_t value = 0;
    return parseInt64(docxAttrRaw(node, name), &value) ? value : fallback;
}

// R(x) in EMU, then twips; in double so that hostile EMU and scales saturate.
int scaledEmuToTwips(double emu)
{
    // Rounding to whole EMU comes before the division by 635, the EMU in a twip. 1269.6 becomes
    // 1270 and so 2 twips; dividing and truncating directly would give 1.
    const double rounded = std::round(emu);
    // NaN has no place in a range to clamp to, so it is settled first.
    if (std::isnan(rounded))
        return 0;
    return clampToInt(std::trunc(rounded / 635.0));
}

// "width:144pt" style sizes: R(points x 20).
void readPointSize(const QString& style, const char* property, int* twips)
{
    // One per thread: documents may be built on several threads at once.
    thread_local const QRegularExpression width(QStringLiteral("width:([0-9.]+)pt"));
    thread_local const QRegularExpression height(QStringLiteral("height:([0-9.]+)pt"));
    // A property name other than "width" selects the height pattern. Both patterns demand pt right
    // after the number, so sizes in other units do not match.
    const QRegularExpressionMatch match = (std::strcmp(property, "width") == 0 ? width : height).match(style);
    // Without a match *twips keeps what the caller had there, such as a size from the extent.
    // "width:144pt" gives 2880.
    if (match.hasMatch())
        *twips = roundToInt(match.captured(1).toDouble() * 20.0);
}

// VML's false: "f", "false" or "0" (ASCII case ignored).
bool isVmlFalse(const char* value)
{
    // An empty value is not false, so a shape without the attribute is not treated as unfilled or
    // unstroked.
    const QByteArray text = QByteArray(value).trimmed().toLower();
    return text == "f" || text == "false" || text == "0";
}

// A VML colour name; checked first, since an unknown name makes QColor log a warning.
QColor namedColor(const QString& name)
{
    return !name.isEmpty() && QColor::isValidColor(name) ? QColor(name) : QColor();
}

// Callers test for an empty string alone, so a missing id and one that leads to no target take the
// same path.
QString usableTarget(const StoryContext& context, const QString& id)
{
    return id.isEmpty() ? QString() : internalTarget(context.relationships, id);
}

// Hands back an index rather than a pointer, because the vector may move its elements when it
// grows.
int appendObject(StoryContext& context, DrawingObject&& object)
{
    context.document->objects.push_back(std::move(object));
    return int(context.document->objects.size()) - 1;
}

// Text boxes nest through runs; past the depth limit their content is kept as plain text.
void walkTextBox(const pugi::xml_node& content, StoryContext& context, std::vector<Block>* story)
{
    if (context.textBoxDepth >= docx_limits::kMaxTextBoxDepth) {
        // The deeper content becomes one paragraph in the story, so its text survives while its
        // structure is lost.
        story->push_back(makeParagraphBlock(plainTextParagraph(*context.document, ooxml::collectText(content))));
        warnOnce(*context.document,
                 QCoreApplication::translate("DocxBuilder",
                                             "Text boxes nest deeper than %1 levels; deeper content was kept as text.")
                     .arg(docx_limits::kMaxTextBoxDepth));
        return;
    }
    // The count lives in the context so that it survives the trip through walkStory. Lowering it
    // again afterwards lets text boxes side by side start from the same depth.
    ++context.textBoxDepth;
    walkStory(content, context, story, nullptr, nullptr);
    --context.textBoxDepth;
}

void readAnchor(const pugi::xml_node& anchor, DrawingObject& object)
{
    // Serves both axes through pointers to their fields. Without a position element the object
    // keeps its defaults. relativeFrom replaces the default only when it is present, while offset
    // and alignment are overwritten in either case.
    auto position = [](const pugi::xml_node& node, int* offset, QString* relative, QString* align) {
        if (!node)
            return;
        *offset = emuToTwips(int64Text(docxChild(node, "posOffset")));
        const QString from = docxAttr(node, "relativeFrom");
        if (!from.isEmpty())
            *relative = from;
        *align = elementText(docxChild(node, "align"));
    };
    position(docxChild(anchor, "positionH"), &object.offsetXTwips, &object.relativeFromH, &object.alignH);
    position(docxChild(anchor, "positionV"), &object.offsetYTwips, &object.relativeFromV, &object.alignV);
    object.distTopTwips = emuToTwips(int64Attr(anchor, "distT"));
    object.distBottomTwips = emuToTwips(int64Attr(anchor, "distB"));
    object.distLeftTwips = emuToTwips(int64Attr(anchor, "distL"));
    object.distRightTwips = emuToTwips(int64Attr(anchor, "distR"));
    // The first match wins, and when none of the four is there object.wrap keeps its default.
    if (docxChild(anchor, "wrapSquare"))
        object.wrap = DrawingObject::kWrapSquare;
    else if (docxChild(anchor, "wrapTight"))
        object.wrap = DrawingObject::kWrapTight;
    else if (docxChild(anchor, "wrapThrough"))
        object.wrap = DrawingObject::kWrapThrough;
    else if (docxChild(anchor, "wrapTopAndBottom"))
        object.wrap = DrawingObject::kWrapTopAndBottom;
}

// Maps children from the group's own coordinates: (x - child offset) * scale + group offset, then
// plus the anchor offset. If 1270000 EMU of group width show a child space of 2540000, the scale
// is 0.5; a child at x 1270000 with both offsets 0 lands at 635000 EMU, or 1000 twips, and an
// anchor offset of 720 makes it 1720.
int readGroup(const pugi::xml_node& group, const DrawingObject& base, StoryContext& context,
              std::vector<int>* moreObjects)
{
    const pugi::xml_node xfrm = docxChild(docxChild(group, "grpSpPr"), "xfrm");
    const pugi::xml_node off = docxChild(xfrm, "off");
    const pugi::xml_node ext = docxChild(xfrm, "ext");
    const pugi::xml_node chOff = docxChild(xfrm, "chOff");
    const pugi::xml_node chExt = docxChild(xfrm, "chExt");
    const double offX = double(int64Attr(off, "x"));
    const double offY = double(int64Attr(off, "y"));
    // Without its own extent the group takes the size of the drawing, turned back from twips into
    // EMU so that the scale divides like units.
    const double extX = ext ? double(int64Attr(ext, "cx")) : double(base.widthTwips) * 635.0;
    const double extY = ext ? double(int64Attr(ext, "cy")) : double(base.heightTwips) * 635.0;
    const double childOffX = double(int64Attr(chOff, "x"));
    const double childOffY = double(int64Attr(chOff, "y"));
    const double childExtX = double(int64Attr(chExt, "cx"));
    const double childExtY = double(int64Attr(chExt, "cy"));
    // A child extent of 0 would divide by zero and a negative one would mirror the group, so both
    // fall back to a scale of 1.
    const double scaleX = childExtX >= 1 ? extX / childExtX : 1.0;
    const double scaleY = childExtY >= 1 ? extY / childExtY : 1.0;

    int first = -1;
    for (pugi::xml_node shape = group.first_child(); shape; shape = shape.next_sibling()) {
        // Looks at direct children only; elements other than wsp, such as a group inside this one,
        // yield no object here.
        if (shape.type() != pugi::node_element || !hasLocalName(shape, "wsp"))
            continue;
        const pugi::xml_node spPr = docxChild(shape, "spPr");
        const pugi::xml_node shapeXfrm = docxChild(spPr, "xfrm");
        const pugi::xml_node shapeOff = docxChild(shapeXfrm, "off");
        const pugi::xml_node shapeExt = docxChild(shapeXfrm, "ext");
        // Copying the base gives the child the wrap, distances and reference frame of the anchor;
        // position and size are replaced next.
        DrawingObject object = base;
        // The sum is formed in 64 bits, as adding two ints near the limit would overflow before
        // clampToInt could act.
        object.offsetXTwips = clampToInt(
            std::int64_t(scaledEmuToTwips((double(int64Attr(shapeOff, "x")) - childOffX) * scaleX + offX))
            + base.offsetXTwips);
        object.offsetYTwips = clampToInt(
            std::int64_t(scaledEmuToTwips((double(int64Attr(shapeOff, "y")) - childOffY) * scaleY + offY))
            + base.offsetYTwips);
        object.widthTwips = scaledEmuToTwips(double(int64Attr(shapeExt, "cx")) * scaleX);
        object.heightTwips = scaledEmuToTwips(double(int64Attr(shapeExt, "cy")) * scaleY);
        const ShapeStyle style = readShapeStyle(spPr, *context.theme);

        bool made = false;
        // A shape may hold text, a picture and an outline at once but becomes one object, so text
        // is tried first, then the picture, then the bare outline.
        if (const pugi::xml_node content = firstDescendant(shape, "txbxContent")) {
            object.kind = DrawingObject::kTextBox;
            object.placement = DrawingObject::kFloating;
            object.shape = style;
            object.drawShape = !style.preset.isEmpty();
            walkTextBox(content, context, &object.textStory);
            made = true;
        } else if (const QString target = usableTarget(context, docxAttr(firstDescendant(shape, "blip"), "embed"));
                   !target.isEmpty() && loadPicture(context, target, object)) {
            object.kind = DrawingObject::kImage;
            made = true;
        } else if (!style.preset.isEmpty()) {
            // Also reached when the shape names a picture that could not be loaded; its outline
            // then stands in.
            object.kind = DrawingObject::kShape;
            object.shape = style;
            object.drawShape = true;
            made = true;
        }
        if (!made)
            continue;
        // Nothing is appended for a child that fits no kind. The first index becomes the return
        // value and later ones go to moreObjects, if the caller passed it.
        const int index = appendObject(context, std::move(object));
        if (first < 0)
            first = index;
        else if (moreObjects)
            moreObjects->push_back(index);
    }
    // Still -1 when no child gave an object, which lets parseDrawingObject go on to the other
    // kinds.
    return first;
}

// Does not lay the diagram out: its texts become bulleted paragraphs in a single text box, in the
// order in which the points stand in the data part.
int readDiagram(const pugi::xml_node& relIds, const DrawingObject& base, StoryContext& context)
{
    const QString target = usableTarget(context, docxAttr(relIds, "dm"));
    // Owns the tree that root and the nodes below point into, so it has to outlive the loop over
    // them.
    pugi::xml_document xml;
    if (target.isEmpty() || !parseXmlBytes(context.package->readPart(target), &xml))
        return -1;
    struct Point {
        QString modelId;
        QString text;
    };
    std::vector<Point> points;
    std::map<QString, QString> parents;
    const pugi::xml_node root = xml.document_element();
    // Walks the whole subtree and not just the children of root, so points and links are found at
    // whatever level they stand.
    for (pugi::xml_node node = root.first_child(); node; node = nextInSubtree(node, root)) {
        if (node.type() != pugi::node_element)
            continue;
        if (hasLocalName(node, "pt")) {
            if (std::strcmp(docxAttrRaw(node, "type"), "bg") == 0)
                continue;
            const pugi::xml_node body = docxChild(node, "t");
            QString text;
            // The outer t is the text body and the inner ones hold the characters. They are joined
            // without a separator, so a point with several paragraphs gives one line.
            for (pugi::xml_node item = body.first_child(); item; item = nextInSubtree(item, body)) {
                if (item.type() == pugi::node_element && hasLocalName(item, "t"))
                    text += elementText(item);
            }
            text = text.trimmed();
            // A blank point gets no paragraph, but links through it stay in parents and still
            // count towards the depth of points below it.
            if (!text.isEmpty())
                points.push_back({docxAttr(node, "modelId"), text});
        } else if (hasLocalName(node, "cxn") && std::strcmp(docxAttrRaw(node, "type"), "parOf") == 0) {
            parents[docxAttr(node, "modelIdEnd")] = docxAttr(node, "modelIdBegin");
        }
    }
    if (points.empty())
        return -1;
    DrawingObject object = base;
    // Interned once before the loop, since the paragraphs share the same default properties.
    const int chp = context.document->internCharProps(CharProps());
    for (const Point& point : points) {
        int depth = 0;
        // Climbs from parent to parent until no link is found; the cap also ends the climb when
        // links form a circle. Two links up give depth 2 and so an indent of 720 twips.
        for (QString id = point.modelId; depth < docx_limits::kMaxDiagramDepth; ++depth) {
            const auto parent = parents.find(id);
            if (parent == parents.end())
                break;
            id = parent->second;
        }
        Paragraph paragraph;
        paragraph.text = point.text;
        paragraph.spans.emplace_back(0, point.text.size(), chp);
        paragraph.paraProps.labelText = QString(QChar(0x2022));
        paragraph.paraProps.indentLeftTwips = depth * 360;
        object.textStory.push_back(makeParagraphBlock(std::move(paragraph)));
    }
    // Becomes a floating box even if the drawing stood in line, as the other DrawingML text boxes
    // do.
    object.kind = DrawingObject::kTextBox;
    object.placement = DrawingObject::kFloating;
    return appendObject(context, std::move(object));
}

// Each failure returns before the document is touched, so an unreadable chart leaves no stray
// model or object behind.
int readChart(const pugi::xml_node& chartElement, DrawingObject&& object, StoryContext& context)
{
    const QString target = usableTarget(context, docxAttr(chartElement, "id"));
    if (target.isEmpty())
        return -1;
    const QByteArray bytes = context.package->readPart(target);
    if (bytes.isEmpty())
        return -1;
    chart::Model model;
    if (!chart::parseChart(bytes, &model))
        return -1;
    object.kind = DrawingObject::kChart;
    // Taken before the push, while the size still equals the index the new model is about to get.
    object.chartIndex = int(context.document->charts.size());
    context.document->charts.push_back(std::move(model));
    return appendObject(context, std::move(object));
}

} // namespace

// Splits "position:absolute; width:144pt" into two trimmed pairs. Names keep their case, and a
// later duplicate replaces an earlier one.
std::map<QString, QString> parseVmlStyle(const QString& style)
{
    std::map<QString, QString> properties;
    for (const QString& part : style.split(QLatin1Char(';'))) {
        // Searching from 1 demands at least one character for the name. The value runs to the end
        // of the part, so it may contain further colons.
        const int colon = part.indexOf(QLatin1Char(':'), 1);
        if (colon < 1)
            continue;
        properties[part.left(colon).trimmed()] = part.mid(colon + 1).trimmed();
    }
    return properties;
}

// Understands points alone: "72pt" gives 1440 and "-9pt" gives -180, while "1in", a bare number or
// a missing key gives the fallback.
int vmlStyleTwips(const std::map<QString, QString>& style, const QString& key, int fallback)
{
    const auto found = style.find(key);
    if (found == style.end() || !found->second.endsWith(QLatin1String("pt")))
        return fallback;
    bool ok = false;
    const double points = found->second.chopped(2).toDouble(&ok);
    return ok ? roundToInt(points * 20.0) : fallback;
}

// Settles only what the style has left open, so a fill or line already read from DrawingML wins. A
// false "filled" beats a fillcolor, and with neither usable both flags stay false. Fill and line
// are decided separately and may come from different sources.
void readVmlFillAndStroke(const pugi::xml_node& vmlShape, ShapeStyle* style)
{
    if (!style->hasFill && !style->noFill) {
        if (isVmlFalse(docxAttrRaw(vmlShape, "filled"))) {
            style->noFill = true;
        } else if (const QColor fill = namedColor(docxAttr(vmlShape, "fillcolor")); fill.isValid()) {
            style->fillColor = fill;
            style->hasFill = true;
        }
    }
    if (!style->hasLine && !style->noLine) {
        if (isVmlFalse(docxAttrRaw(vmlShape, "stroked"))) {
            style->noLine = true;
        } else if (const QColor stroke = namedColor(docxAttr(vmlShape, "strokecolor")); stroke.isValid()) {
            style->lineColor = stroke;
            style->hasLine = true;
        }
    }
}

// Skips shapetype, which holds a template rather than a shape to draw. With nothing else in the
// pict the returned node is empty and tests as false.
pugi::xml_node vmlFallbackShape(const pugi::xml_node& alternateContent)
{
    const pugi::xml_node pict = firstDescendant(docxChild(alternateContent, "Fallback"), "pict");
    for (pugi::xml_node item = pict.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element && !hasLocalName(item, "shapetype"))
            return item;
    }
    return pugi::xml_node();
}

ShapeStyle readShapeStyle(const pugi::xml_node& shapeProperties, const DocxTheme& theme)
{
    ShapeStyle style;
    // The default style has an empty preset, which callers read as no outline to draw.
    if (!shapeProperties)
        return style;
    if (const pugi::xml_node geometry = docxChild(shapeProperties, "prstGeom")) {
        style.preset = docxAttr(geometry, "prst");
        const pugi::xml_node guides = docxChild(geometry, "avLst");
        for (pugi::xml_node guide = guides.first_child(); guide; guide = guide.next_sibling()) {
            if (guide.type() != pugi::node_element || !hasLocalName(guide, "gd"))
                continue;
            // Takes constant guides only, in file order and without their names: "val 16667" gives
            // 0.16667.
            const char* formula = docxAttrRaw(guide, "fmla");
            if (std::strncmp(formula, "val ", 4) == 0)
                style.adjust.push_back(QString::fromUtf8(formula + 4).toDouble() / 100000.0);
        }
    }
    if (docxChild(shapeProperties, "noFill")) {
        style.noFill = true;
    } else {
        // With no valid colour both flags stay false, which means undecided rather than unfilled,
        // and readVmlFillAndStroke can still settle it.
        const QColor fill = docxSolidFillColor(shapeProperties, theme);
        if (fill.isValid()) {
            style.fillColor = fill;
            style.hasFill = true;
        }
    }
    if (const pugi::xml_node line = docxChild(shapeProperties, "ln")) {
        if (docxChild(line, "noFill")) {
            style.noLine = true;
        } else {
            const QColor color = docxSolidFillColor(line, theme);
            if (color.isValid()) {
                style.lineColor = color;
                style.hasLine = true;
            }
        }
        bool ok = false;
        const double width = QString::fromUtf8(docxAttrRaw(line, "w")).toDouble(&ok);
        if (ok && width > 0 && std::isfinite(width))
            style.lineWidthPt = width / 12700.0;
    }
    return style;
}

// The order of the tests matters, because one drawing can hold the marks of several kinds and the
// first that fits takes it.
int parseDrawingObject(const pugi::xml_node& drawing, StoryContext& context, std::vector<int>* moreObjects)
{
    const pugi::xml_node anchor = firstDescendant(drawing, "anchor");
    const pugi::xml_node inlined = firstDescendant(drawing, "inline");
    DrawingObject object;
    object.placement = anchor ? DrawingObject::kFloating : DrawingObject::kInline;
    if (const pugi::xml_node extent = docxChild(anchor ? anchor : inlined, "extent")) {
        object.widthTwips = emuToTwips(int64Attr(extent, "cx"));
        object.heightTwips = emuToTwips(int64Attr(extent, "cy"));
    }
    if (anchor)
        readAnchor(anchor, object);
    const bool vml = hasLocalName(drawing, "pict");

    // Has to come before the text box test, which searches all descendants: it would take the
    // first text in the group and lose the other shapes.
    if (const pugi::xml_node group = firstDescendant(drawing, "wgp")) {
        const int first = readGroup(group, object, context, moreObjects);
        if (first >= 0)
            return first;
    }

    if (const pugi::xml_node content = firstDescendant(drawing, "txbxContent")) {
        object.kind = DrawingObject::kTextBox;
        object.placement = DrawingObject::kFloating;
        if (vml) {
            // txbxContent sits in a textbox element inside the shape, so the shape with the style
            // attribute is two levels up.
            const std::map<QString, QString> style =
                parseVmlStyle(docxAttr(content.parent().parent(), "style"));
            object.widthTwips = vmlStyleTwips(style, QStringLiteral("width"), object.widthTwips);
            object.heightTwips = vmlStyleTwips(style, QStringLiteral("height"), object.heightTwips);
            // margin-left wins over left, and 0 applies when neither is given in points.
            object.offsetXTwips = vmlStyleTwips(style, QStringLiteral("margin-left"),
                                                vmlStyleTwips(style, QStringLiteral("left"), 0));
            object.offsetYTwips = vmlStyleTwips(style, QStringLiteral("margin-top"),
                                                vmlStyleTwips(style, QStringLiteral("top"), 0));
            auto value = [&](const char* key) {
                const auto found = style.find(QLatin1String(key));
                return found == style.end() ? QString() : found->second;
            };
            // Only an absolutely placed shape floats; any other sits in its line.
            if (value("position").compare(QLatin1String("absolute"), Qt::CaseInsensitive) != 0)
                object.placement = DrawingObject::kInline;
            object.alignH = value("mso-position-horizontal");
            object.alignV = value("mso-position-vertical");
            if (const QString relative = value("mso-position-horizontal-relative"); !relative.isEmpty())
                object.relativeFromH = relative;
            if (const QString relative = value("mso-position-vertical-relative"); !relative.isEmpty())
                object.relativeFromV = relative;
        }
        object.shape = readShapeStyle(firstDescendant(drawing, "spPr"), *context.theme);
        object.drawShape = !object.shape.preset.isEmpty();
        // Adds colours only. drawShape was set from the DrawingML preset above and is not switched
        // on by them.
        if (vml)
            readVmlFillAndStroke(content.parent().parent(), &object.shape);
        // Must come before appendObject, which moves the object away. Drawings inside the text are
        // stored during this walk, ahead of the box.
        walkTextBox(content, context, &object.textStory);
        return appendObject(context, std::move(object));
    }

    pugi::xml_node rule = firstDescendant(drawing, "rect");
    if (!rule)
        rule = firstDescendant(drawing, "shape");
    // Checked before the rect test further down, which would take the same element for an ordinary
    // rectangle.
    if (rule && std::strcmp(docxAttrRaw(rule, "hr"), "t") == 0) {
        object.kind = DrawingObject::kHorizontalRule;
        object.placement = DrawingObject::kInline;
        const QString style = docxAttr(rule, "style");
        readPointSize(style, "width", &object.widthTwips);
        readPointSize(style, "height", &object.heightTwips);
        object.ruleColor = namedColor(docxAttr(rule, "fillcolor"));
        return appendObject(context, std::move(object));
    }

    if (const pugi::xml_node relIds = firstDescendant(drawing, "relIds")) {
        // An unreadable diagram does not end the search; the shape and picture tests below still
        // get their turn.
        const int index = readDiagram(relIds, object, context);
        if (index >= 0)
            return index;
    }

    // A picture has an spPr of its own, often with a rect preset, and would pass for a plain
    // shape. The empty style lets it reach the picture code below.
    const ShapeStyle style = firstDescendant(drawing, "pic") ? ShapeStyle()
                                                              : readShapeStyle(firstDescendant(drawing, "spPr"),
                                                                               *context.theme);
    if (!style.preset.isEmpty()) {
        object.kind = DrawingObject::kShape;
        object.shape = style;
        object.drawShape = true;
        return appendObject(context, std::move(object));
    }

    // Keeps preset in step with the element being looked for, so that the name fits the one found.
    // The generic VML shape is not tried, as it may be the holder of a picture.
    pugi::xml_node vmlShape = firstDescendant(drawing, "oval");
    const char* preset = "ellipse";
    if (!vmlShape) {
        vmlShape = firstDescendant(drawing, "roundrect");
        preset = "roundRect";
    }
    if (!vmlShape) {
        vmlShape = firstDescendant(drawing, "rect");
        preset = "rect";
    }
    if (vmlShape) {
        ShapeStyle vmlStyle;
        vmlStyle.preset = QLatin1String(preset);
        readVmlFillAndStroke(vmlShape, &vmlStyle);
        const QString sizes = docxAttr(vmlShape, "style");
        readPointSize(sizes, "width", &object.widthTwips);
        readPointSize(sizes, "height", &object.heightTwips);
        object.kind = DrawingObject::kShape;
        object.shape = vmlStyle;
        object.drawShape = true;
        return appendObject(context, std::move(object));
    }

    // Ends the search either way: a chart that cannot be read gives -1, and no picture is looked
    // for.
    if (const pugi::xml_node chartElement = firstDescendant(drawing, "chart"))
        return readChart(chartElement, std::move(object), context);

    // DrawingML names the picture in the embed attribute of blip, VML in the id of imagedata; the
    // first is preferred.
    QString id = docxAttr(firstDescendant(drawing, "blip"), "embed");
    if (id.isEmpty())
        id = docxAttr(firstDescendant(drawing, "imagedata"), "id");
    const QString target = usableTarget(context, id);
    if (target.isEmpty() || !loadPicture(context, target, object))
        return -1;
    object.kind = DrawingObject::kImage;
    // A VML picture has no extent, so its size has to come from the style of its shape. A width
    // already known is left alone, and the height with it.
    if (object.widthTwips < 1 && vml) {
        const QString sizes = docxAttr(firstDescendant(drawing, "shape"), "style");
        readPointSize(sizes, "width", &object.widthTwips);
        readPointSize(sizes, "height", &object.heightTwips);
    }
    return appendObject(context, std::move(object));
}

} // namespace docmodel
