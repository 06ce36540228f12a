/*
 * Turns an in-memory Document into indented JSON text through a chain of small converters that
 * each build one QJsonObject, QJsonArray or name from one kind of record. documentToJson drives
 * the chain and collects the results in one root object. Stories go through blocksToJson, which
 * recurses through table cells, and drawing objects come back to it for their own text. Values
 * equal to the defaults tested here are left out, so a missing key carries meaning, and parents
 * drop many sub-objects that come back empty.
 */
#include "docmodel/document_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace docmodel {
namespace {

// An invalid colour stands for no colour and leaves the key out. HexRgb writes #rrggbb without
// alpha, so half-transparent red still becomes "#ff0000".
void insertColor(QJsonObject& object, const char* key, const QColor& color)
{
    if (color.isValid())
        object.insert(QLatin1String(key), color.name(QColor::HexRgb));
}

// Codes outside 1 to 7 become "none". charPropsToJson skips the key for 0, so "none" in the output
// marks a code this table does not know, such as 9.
QString underlineName(int value)
{
    switch (value) {
    case 1: return QStringLiteral("single");
    case 2: return QStringLiteral("double");
    case 3: return QStringLiteral("thick");
    case 4: return QStringLiteral("dotted");
    case 5: return QStringLiteral("dashed");
    case 6: return QStringLiteral("wave");
    case 7: return QStringLiteral("word");
    default: return QStringLiteral("none");
    }
}

// The numbering is not that of underlineName: here 2 is thick and 3 is double, while underlines
// have them the other way round, so the two tables cannot be merged.
QString borderStyleName(int value)
{
    switch (value) {
    case 1: return QStringLiteral("single");
    case 2: return QStringLiteral("thick");
    case 3: return QStringLiteral("double");
    case 4: return QStringLiteral("dotted");
    case 5: return QStringLiteral("dashed");
    case 6: return QStringLiteral("wave");
    default: return QStringLiteral("none");
    }
}

// The tests below spell out the defaults they leave out and must stay in step with those of
// CharProps; otherwise a reader would take a missing key for the wrong value.
QJsonObject charPropsToJson(const CharProps& chp)
{
    QJsonObject object;
    auto text = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            object.insert(QLatin1String(key), value);
    };
    // Writes true and leaves false out, so an absent flag reads as false.
    auto flag = [&](const char* key, bool value) {
        if (value)
            object.insert(QLatin1String(key), true);
    };
    text("fontAscii", chp.fontAscii);
    text("fontEastAsia", chp.fontEastAsia);
    text("fontHint", chp.fontHint);
    text("fontHAnsi", chp.fontHAnsi);
    text("fontCs", chp.fontCs);
    // Zero and negative sizes count as not set. The unit is the half point, so 21 means 10.5 pt.
    if (chp.sizeHalfPoints > 0)
        object.insert(QStringLiteral("sizeHalfPoints"), chp.sizeHalfPoints);
    flag("bold", chp.bold);
    flag("italic", chp.italic);
    flag("strike", chp.strike);
    flag("smallCaps", chp.smallCaps);
    flag("allCaps", chp.allCaps);
    flag("hidden", chp.hidden);
    if (chp.underline != 0)
        object.insert(QStringLiteral("underline"), underlineName(chp.underline));
    insertColor(object, "color", chp.color);
    insertColor(object, "highlight", chp.highlight);
    // A nonzero code other than 1 or 2 is still written, as "baseline".
    if (chp.vertAlign != 0)
        object.insert(QStringLiteral("vertAlign"), chp.vertAlign == 1   ? QStringLiteral("superscript")
                                                   : chp.vertAlign == 2 ? QStringLiteral("subscript")
                                                                        : QStringLiteral("baseline"));
    // Tested against zero rather than for being positive, so that negative offsets are kept; the
    // same goes for the character spacing.
    if (chp.positionHalfPoints != 0)
        object.insert(QStringLiteral("positionHalfPoints"), chp.positionHalfPoints);
    if (chp.charSpacingTwips != 0)
        object.insert(QStringLiteral("charSpacingTwips"), chp.charSpacingTwips);
    // The neutral value is 100, not 0, so a scale of 0 would be written.
    if (chp.scalePercent != 100)
        object.insert(QStringLiteral("scalePercent"), chp.scalePercent);
    return object;
}

// Style 0 means no border, whatever the width and colour say, and gives an empty object. Another
// style is written at once, so the result is empty exactly when there is no border; insertBorder
// relies on that.
QJsonObject borderToJson(const Border& border)
{
    QJsonObject object;
    if (border.style == 0)
        return object;
    object.insert(QStringLiteral("style"), borderStyleName(border.style));
    if (border.widthEighths > 0)
        object.insert(QStringLiteral("widthEighths"), border.widthEighths);
    insertColor(object, "color", border.color);
    if (border.spacePoints > 0)
        object.insert(QStringLiteral("spacePoints"), border.spacePoints);
    return object;
}

// Leaves out a side without a border, so a parent that would hold nothing but such sides stays
// empty and can be dropped by its caller in turn.
void insertBorder(QJsonObject& object, const char* key, const Border& border)
{
    const QJsonObject side = borderToJson(border);
    if (!side.isEmpty())
        object.insert(QLatin1String(key), side);
}

// Also used for tables in blockToJson, which adds the two inside borders to the returned object.
QJsonObject paragraphBordersToJson(const ParagraphBorders& borders)
{
    QJsonObject object;
    insertBorder(object, "top", borders.top);
    insertBorder(object, "left", borders.left);
    insertBorder(object, "bottom", borders.bottom);
    insertBorder(object, "right", borders.right);
    insertBorder(object, "between", borders.between);
    return object;
}

QJsonObject tabToJson(const TabStop& tab)
{
    // The position in the array is the stored code, so entries must not be reordered.
    static const char* const alignments[] = {"left", "center", "right", "decimal", "bar"};
    static const char* const leaders[] = {"none", "dot", "dash", "underscore", "heavy", "middleDot"};
    QJsonObject object;
    // Written even when 0, since a tab stop says nothing without its position.
    object.insert(QStringLiteral("positionTwips"), tab.positionTwips);
    // The range check guards the array index: 3 gives "decimal", while 7 or -1 gives "left"
    // instead of reading outside the table.
    if (tab.alignment != 0)
        object.insert(QStringLiteral("alignment"),
                      QLatin1String(tab.alignment > 0 && tab.alignment < 5 ? alignments[tab.alignment] : "left"));
    // The bound is 6 here, matching the six leaders; a name added to the table needs the bound
    // raised as well.
    if (tab.leader != 0)
        object.insert(QStringLiteral("leader"),
                      QLatin1String(tab.leader > 0 && tab.leader < 6 ? leaders[tab.leader] : "none"));
    return object;
}

// A paragraph at its defaults gives an empty object, which lets blockToJson omit paraProps without
// comparing records.
QJsonObject paraPropsToJson(const ParaProps& props)
{
    static const char* const alignments[] = {"left", "center", "right", "justify", "distribute"};
    QJsonObject object;
    // The caller passes the condition because the value that means not set differs by field: 0 for
    // indents, a negative number for the spacing in lines and the outline level.
    auto number = [&](const char* key, int value, bool when) {
        if (when)
            object.insert(QLatin1String(key), value);
    };
    auto flag = [&](const char* key, bool value) {
        if (value)
            object.insert(QLatin1String(key), true);
    };
    if (props.alignment != 0)
        object.insert(QStringLiteral("alignment"),
                      QLatin1String(props.alignment > 0 && props.alignment < 5 ? alignments[props.alignment] : "left"));
    flag("bidi", props.bidi);
    number("indentLeftTwips", props.indentLeftTwips, props.indentLeftTwips != 0);
    number("indentRightTwips", props.indentRightTwips, props.indentRightTwips != 0);
    number("indentFirstLineTwips", props.indentFirstLineTwips, props.indentFirstLineTwips != 0);
    number("spacingBeforeTwips", props.spacingBeforeTwips, props.spacingBeforeTwips != 0);
    number("spacingAfterTwips", props.spacingAfterTwips, props.spacingAfterTwips != 0);
    // Zero is a real setting here and is written; a negative value means that no spacing in lines
    // is given.
    number("spacingBeforeLines", props.spacingBeforeLines, props.spacingBeforeLines >= 0);
    number("spacingAfterLines", props.spacingAfterLines, props.spacingAfterLines >= 0);
    flag("spacingBeforeAuto", props.spacingBeforeAuto);
    flag("spacingAfterAuto", props.spacingAfterAuto);
    // Rule and value go out as a pair, since the value cannot be read without the rule. Rule 0
    // with value 360 gives "auto" and 360, while rule 0 with 240 leaves both out.
    if (props.lineRule != 0 || props.lineValue != 240) {
        object.insert(QStringLiteral("lineRule"), props.lineRule == 1   ? QStringLiteral("exact")
                                                  : props.lineRule == 2 ? QStringLiteral("atLeast")
                                                                        : QStringLiteral("auto"));
        object.insert(QStringLiteral("lineValue"), props.lineValue);
    }
    // On by default, so false is the value that has to be written; widowControl below works the
    // same way.
    if (!props.snapToGrid)
        object.insert(QStringLiteral("snapToGrid"), false);
    flag("keepNext", props.keepNext);
    flag("contextualSpacing", props.contextualSpacing);
    flag("keepLines", props.keepLines);
    flag("pageBreakBefore", props.pageBreakBefore);
    if (!props.widowControl)
        object.insert(QStringLiteral("widowControl"), false);
    if (!props.tabs.empty()) {
        QJsonArray tabs;
        for (const TabStop& tab : props.tabs)
            tabs.append(tabToJson(tab));
        object.insert(QStringLiteral("tabs"), tabs);
    }
    const QJsonObject borders = paragraphBordersToJson(props.borders);
    if (!borders.isEmpty())
        object.insert(QStringLiteral("borders"), borders);
    insertColor(object, "shading", props.shading);
    if (!props.labelText.isEmpty())
        object.insert(QStringLiteral("labelText"), props.labelText);
    // Level 0 is a real outline level, so the test leaves out negatives alone.
    number("outlineLevel", props.outlineLevel, props.outlineLevel >= 0);
    if (!props.styleName.isEmpty())
        object.insert(QStringLiteral("styleName"), props.styleName);
    return object;
}

QJsonObject sectionToJson(const Section& section)
{
    QJsonObject object;
    auto number = [&](const char* key, int value, bool when) {
        if (when)
            object.insert(QLatin1String(key), value);
    };
    // Code 0 is the default and is left out. Codes other than 1, 2 and 3 end as "nextColumn", so a
    // new break type needs its own branch here.
    if (section.breakType != 0)
        object.insert(QStringLiteral("breakType"), section.breakType == 1   ? QStringLiteral("continuous")
                                                   : section.breakType == 2 ? QStringLiteral("evenPage")
                                                   : section.breakType == 3 ? QStringLiteral("oddPage")
                                                                            : QStringLiteral("nextColumn"));
    // Page sizes must be positive to be written, while the margins below are tested against zero,
    // so that negative margins survive.
    number("pageWidthTwips", section.pageWidthTwips, section.pageWidthTwips > 0);
    number("pageHeightTwips", section.pageHeightTwips, section.pageHeightTwips > 0);
    number("marginTopTwips", section.marginTopTwips, section.marginTopTwips != 0);
    number("marginRightTwips", section.marginRightTwips, section.marginRightTwips != 0);
    number("marginBottomTwips", section.marginBottomTwips, section.marginBottomTwips != 0);
    number("marginLeftTwips", section.marginLeftTwips, section.marginLeftTwips != 0);
    number("headerMarginTwips", section.headerMarginTwips, section.headerMarginTwips != 0);
    number("footerMarginTwips", section.footerMarginTwips, section.footerMarginTwips != 0);
    number("gutterTwips", section.gutterTwips, section.gutterTwips != 0);
    number("columnCount", section.columnCount, section.columnCount > 1);
    // Depends on the column count, not on the spacing: a single column has no gap to describe, and
    // with two or more even a spacing of 0 is written.
    number("columnSpacingTwips", section.columnSpacingTwips, section.columnCount > 1);
    number("lineGridPitchTwips", section.lineGridPitchTwips, section.lineGridPitchTwips > 0);
    if (section.titlePage)
        object.insert(QStringLiteral("titlePage"), true);
    // An empty map leaves its key out, so a reader must take a missing headerRefs or footerRefs as
    // no references.
    auto refs = [&](const char* key, const std::map<QString, QString>& map) {
        if (map.empty())
            return;
        QJsonObject refsObject;
        for (const auto& entry : map)
            refsObject.insert(entry.first, entry.second);
        object.insert(QLatin1String(key), refsObject);
    };
    refs("headerRefs", section.headerRefs);
    refs("footerRefs", section.footerRefs);
    return object;
}

// Declared ahead because the calls form a ring: blocksToJson calls blockToJson, which calls
// tableCellToJson for a table, which calls blocksToJson for the content of the cell.
QJsonArray blocksToJson(const std::vector<Block>& blocks);

QJsonObject spanToJson(const Span& span)
{
    QJsonObject object;
    object.insert(QStringLiteral("start"), span.start);
    object.insert(QStringLiteral("length"), span.length);
    // Written even when 0, because 0 is a usable entry number in the chpPool array of the root
    // object.
    object.insert(QStringLiteral("chp"), span.chp);
    // Index 0 is a real drawing object, so not set is a negative number.
    if (span.object >= 0)
        object.insert(QStringLiteral("object"), span.object);
    if (!span.href.isEmpty())
        object.insert(QStringLiteral("href"), span.href);
    // Code 1 is the page number; another nonzero code is written as "numPages".
    if (span.field != 0)
        object.insert(QStringLiteral("field"), span.field == 1 ? QStringLiteral("page") : QStringLiteral("numPages"));
    // Note numbers start at 1. The endnote flag is nested here, so it appears only beside a note
    // number.
    if (span.note > 0) {
        object.insert(QStringLiteral("note"), span.note);
        if (span.endnote)
            object.insert(QStringLiteral("endnote"), true);
    }
    return object;
}

QJsonObject tableCellToJson(const TableCell& cell)
{
    QJsonObject object;
    if (cell.gridSpan > 1)
        object.insert(QStringLiteral("gridSpan"), cell.gridSpan);
    // An unknown merge code is left out rather than given a fallback name, so a stray 3 reads as
    // an unmerged cell. The vertical alignment below is handled alike.
    if (cell.vMerge == 1 || cell.vMerge == 2)
        object.insert(QStringLiteral("vMerge"), cell.vMerge == 1 ? QStringLiteral("restart") : QStringLiteral("continue"));
    if (cell.verticalAlign == 1 || cell.verticalAlign == 2)
        object.insert(QStringLiteral("verticalAlign"),
                      cell.verticalAlign == 1 ? QStringLiteral("center") : QStringLiteral("bottom"));
    insertColor(object, "shading", cell.shading);
    QJsonObject borders;
    insertBorder(borders, "top", cell.borders.top);
    insertBorder(borders, "left", cell.borders.left);
    insertBorder(borders, "bottom", cell.borders.bottom);
    insertBorder(borders, "right", cell.borders.right);
    insertBorder(borders, "insideHorizontal", cell.borders.insideHorizontal);
    insertBorder(borders, "insideVertical", cell.borders.insideVertical);
    if (!borders.isEmpty())
        object.insert(QStringLiteral("borders"), borders);
    // The defaults are 0 at top and bottom and 108 twips (0.075 inch) at the sides. One differing
    // side writes all four: a cell with left 0 gives top 0, left 0, bottom 0, right 108.
    if (cell.marginTopTwips != 0 || cell.marginLeftTwips != 108 || cell.marginBottomTwips != 0
        || cell.marginRightTwips != 108) {
        QJsonObject margins;
        margins.insert(QStringLiteral("top"), cell.marginTopTwips);
        margins.insert(QStringLiteral("left"), cell.marginLeftTwips);
        margins.insert(QStringLiteral("bottom"), cell.marginBottomTwips);
        margins.insert(QStringLiteral("right"), cell.marginRightTwips);
        object.insert(QStringLiteral("margins"), margins);
    }
    // Written even for a cell without blocks. A table inside the cell leads back to this function,
    // as deep as the tables nest.
    object.insert(QStringLiteral("blocks"), blocksToJson(cell.blocks));
    return object;
}

// The type decides which part of the block is read. What is neither a table nor a page break is
// written as a paragraph.
QJsonObject blockToJson(const Block& block)
{
    QJsonObject object;
    if (block.sectionIndex != 0)
        object.insert(QStringLiteral("sectionIndex"), block.sectionIndex);
    if (block.type == Block::kTable) {
        const Table& table = block.table;
        object.insert(QStringLiteral("type"), QStringLiteral("Table"));
        QJsonArray grid;
        for (int width : table.grid)
            grid.append(width);
        object.insert(QStringLiteral("grid"), grid);
        // Not const, as the inside borders must join the same object before it is tested for being
        // empty.
        QJsonObject borders = paragraphBordersToJson(table.borders);
        insertBorder(borders, "insideHorizontal", table.insideHorizontal);
        insertBorder(borders, "insideVertical", table.insideVertical);
        if (!borders.isEmpty())
            object.insert(QStringLiteral("borders"), borders);
        insertColor(object, "shading", table.shading);
        QJsonArray rows;
        for (const TableRow& row : table.rows) {
            QJsonObject rowObject;
            // The rule says how to apply the height, so a row without a positive height writes
            // neither, even if a rule is set.
            if (row.heightTwips > 0) {
                rowObject.insert(QStringLiteral("heightTwips"), row.heightTwips);
                rowObject.insert(QStringLiteral("heightRule"), row.heightRule == 2   ? QStringLiteral("exact")
                                                               : row.heightRule == 1 ? QStringLiteral("atLeast")
                                                                                     : QStringLiteral("auto"));
            }
            if (row.header)
                rowObject.insert(QStringLiteral("header"), true);
            if (row.cantSplit)
                rowObject.insert(QStringLiteral("cantSplit"), true);
            QJsonArray cells;
            for (const TableCell& cell : row.cells)
                cells.append(tableCellToJson(cell));
            rowObject.insert(QStringLiteral("cells"), cells);
            rows.append(rowObject);
        }
        object.insert(QStringLiteral("rows"), rows);
    } else if (block.type == Block::kPageBreak) {
        object.insert(QStringLiteral("type"), QStringLiteral("PageBreak"));
    } else {
        const Paragraph& paragraph = block.paragraph;
        object.insert(QStringLiteral("type"), QStringLiteral("Paragraph"));
        // Written even when empty, because the start and length of the spans count into this text,
        // in the UTF-16 units of QString and not in bytes of the JSON.
        object.insert(QStringLiteral("text"), paragraph.text);
        if (!paragraph.spans.empty()) {
            QJsonArray spans;
            for (const Span& span : paragraph.spans)
                spans.append(spanToJson(span));
            object.insert(QStringLiteral("spans"), spans);
        }
        const QJsonObject props = paraPropsToJson(paragraph.paraProps);
        if (!props.isEmpty())
            object.insert(QStringLiteral("paraProps"), props);
        // Written in full rather than as a pool number, because paraMarkChp holds the properties
        // themselves.
        if (paragraph.paraMarkChp != CharProps())
            object.insert(QStringLiteral("paraMarkChp"), charPropsToJson(paragraph.paraMarkChp));
    }
    return object;
}

QJsonArray blocksToJson(const std::vector<Block>& blocks)
{
    QJsonArray array;
    for (const Block& block : blocks)
        array.append(blockToJson(block));
    return array;
}

// Judges by signature bytes, not by a file name. Formats without a test here, and data cut off
// before the signature ends, give "unknown".
QString imageFormatName(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpeg");
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8)))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF8"))
        return QStringLiteral("gif");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    if (bytes.startsWith("\xD7\xCD\xC6\x9A"))
        return QStringLiteral("wmf");
    // An EMF carries its signature at offset 40, inside the header, so 44 bytes are needed before
    // it can be compared.
    if (bytes.size() >= 44 && bytes.mid(40, 4) == " EMF")
        return QStringLiteral("emf");
    return QStringLiteral("unknown");
}

// Describes a drawing without its bulky data: picture bytes shrink to a count and a format name,
// and a drawn shape to the name of its preset.
QJsonObject drawingObjectToJson(const DrawingObject& object)
{
    static const char* const kinds[] = {"image", "textBox", "horizontalRule", "chart", "shape"};
    static const char* const wraps[] = {"none", "square", "tight", "through", "topAndBottom"};
    QJsonObject json;
    // Kind and placement are written even at their defaults. Kind 0 and codes outside the table
    // both give "image".
    json.insert(QStringLiteral("kind"), QLatin1String(object.kind > 0 && object.kind < 5 ? kinds[object.kind] : "image"));
    json.insert(QStringLiteral("placement"), object.placement == 1 ? QStringLiteral("floating") : QStringLiteral("inline"));
    // An image without bytes is still listed as an image, just without these two keys.
    if (object.kind == DrawingObject::kImage && !object.imageBytes.isEmpty()) {
        json.insert(QStringLiteral("byteCount"), object.imageBytes.size());
        json.insert(QStringLiteral("format"), imageFormatName(object.imageBytes));
    }
    if (object.kind == DrawingObject::kChart && object.chartIndex >= 0)
        json.insert(QStringLiteral("chartIndex"), object.chartIndex);
    if (object.drawShape)
        json.insert(QStringLiteral("shape"), object.shape.preset);
    if (object.widthTwips > 0)
        json.insert(QStringLiteral("widthTwips"), object.widthTwips);
    if (object.heightTwips > 0)
        json.insert(QStringLiteral("heightTwips"), object.heightTwips);
    if (object.wrap != 0)
        json.insert(QStringLiteral("wrap"), QLatin1String(object.wrap > 0 && object.wrap < 5 ? wraps[object.wrap] : "none"));
    if (!object.textStory.empty())
        json.insert(QStringLiteral("textStory"), blocksToJson(object.textStory));
    if (object.anchorBlockIndex >= 0)
        json.insert(QStringLiteral("anchorBlockIndex"), object.anchorBlockIndex);
    if (!object.anchorStoryKey.isEmpty())
        json.insert(QStringLiteral("anchorStoryKey"), object.anchorStoryKey);
    // Compared with the default and not with empty: "page" is written, "column" is not, and an
    // empty string would be written as it is.
    if (object.relativeFromH != QLatin1String("column"))
        json.insert(QStringLiteral("relativeFromH"), object.relativeFromH);
    if (object.relativeFromV != QLatin1String("paragraph"))
        json.insert(QStringLiteral("relativeFromV"), object.relativeFromV);
    if (!object.alignH.isEmpty())
        json.insert(QStringLiteral("alignH"), object.alignH);
    if (!object.alignV.isEmpty())
        json.insert(QStringLiteral("alignV"), object.alignV);
    if (object.rotation60000ths != 0)
        json.insert(QStringLiteral("rotation60000ths"), object.rotation60000ths);
    // Opacity counts in ten-thousandths, so 10000 is fully opaque and 5000 is half.
    if (object.opacityPermyriad != 10000)
        json.insert(QStringLiteral("opacityPermyriad"), object.opacityPermyriad);
    return json;
}

// An empty map gives an empty object, so the headers and footers keys are present in the root
// either way.
QJsonObject storiesToJson(const std::map<QString, std::vector<Block>>& stories)
{
    QJsonObject object;
    for (const auto& entry : stories)
        object.insert(entry.first, blocksToJson(entry.second));
    return object;
}

} // namespace

QByteArray documentToJson(const Document& document)
{
    QJsonObject root;
    root.insert(QStringLiteral("schemaVersion"), 1);
    if (document.noExtraLineSpacing)
        root.insert(QStringLiteral("noExtraLineSpacing"), true);
    QJsonArray sections;
    for (const Section& section : document.sections)
        sections.append(sectionToJson(section));
    root.insert(QStringLiteral("sections"), sections);
    QJsonArray pool;
    // Default entries stay in the array as empty objects, because spans refer to the pool by
    // position and dropping one would shift those after it. The objects array is kept complete for
    // the same reason.
    for (const CharProps& chp : document.chpPool)
        pool.append(charPropsToJson(chp));
    root.insert(QStringLiteral("chpPool"), pool);
    root.insert(QStringLiteral("mainStory"), blocksToJson(document.mainStory));
    root.insert(QStringLiteral("headers"), storiesToJson(document.headers));
    root.insert(QStringLiteral("footers"), storiesToJson(document.footers));
    QJsonArray objects;
    for (const DrawingObject& object : document.objects)
        objects.append(drawingObjectToJson(object));
    root.insert(QStringLiteral("objects"), objects);
    root.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(document.warnings));
    // QJsonObject keeps its keys sorted, so the order of the inserts above does not show in the
    // text, and equal documents give equal output.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace docmodel
