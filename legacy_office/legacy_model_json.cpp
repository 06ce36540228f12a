/*
 * Turns the legacy document record into a tree of Qt JSON values. legacyDocumentToJson walks
 * blocks, sheets and slide images, and legacyBlockToJson calls itself for the paragraphs inside
 * table cells. The smaller writers return an empty object when everything they look at is at its
 * default, and their callers use that to drop the key. No state is kept between calls, and
 * QJsonObject sorts its keys, so the order of the insert calls does not affect the result.
 */
#include "legacy_office/legacy_model_json.h"

#include "legacy_office/legacy_office_parser.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// The value is an ordinary argument, so it is built even when the condition is false; expressions
// passed here must be valid in both cases.
void insertIf(QJsonObject& object, bool condition, const char* key, const QJsonValue& value)
{
    if (condition)
        object.insert(QLatin1String(key), value);
}

// Keeps length and order, so an index in the array still names the same column or row as in the
// vector.
QJsonArray intArray(const std::vector<int>& values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Empty bytes give a count of 0 and the format "unknown", which makes the call harmless when
// insertIf then drops the result.
QJsonObject imageObject(const QByteArray& bytes)
{
    QJsonObject image;
    image.insert(QStringLiteral("byteCount"), bytes.size());
    image.insert(QStringLiteral("format"), embeddedImageFormat(bytes));
    return image;
}

QJsonObject runToJson(const LegacyRun& run)
{
    QJsonObject object;
    insertIf(object, !run.href.isEmpty(), "href", run.href);
    insertIf(object, !run.image.isEmpty(), "image", imageObject(run.image));
    const QJsonObject style = legacyRunStyleToJson(run.style);
    insertIf(object, !style.isEmpty(), "style", style);
    // Written even when empty, so a run that only holds a picture still has a text key.
    object.insert(QStringLiteral("text"), run.text);
    return object;
}

QJsonObject cellStyleToJson(const LegacyTableCellStyle& style)
{
    QJsonObject object;
    // Borders are tested against 0 and not for being non-zero: 0 says that there is no border and
    // is written, while -1 says nothing was set and is left out.
    insertIf(object, style.borderBottomEighths >= 0, "borderBottomEighths", style.borderBottomEighths);
    insertIf(object, style.borderLeftEighths >= 0, "borderLeftEighths", style.borderLeftEighths);
    insertIf(object, style.borderRightEighths >= 0, "borderRightEighths", style.borderRightEighths);
    insertIf(object, style.borderTopEighths >= 0, "borderTopEighths", style.borderTopEighths);
    insertIf(object, style.colSpan > 1, "colSpan", style.colSpan);
    insertIf(object, style.hidden, "hidden", true);
    insertIf(object, style.rowSpan > 1, "rowSpan", style.rowSpan);
    insertIf(object, !style.shade.isEmpty(), "shade", style.shade);
    // 0 is top and leaves the key out, 2 gives "bottom", and 1 or a larger value gives "middle".
    insertIf(object, style.verticalAlign > 0, "verticalAlign",
             style.verticalAlign == 2 ? QStringLiteral("bottom") : QStringLiteral("middle"));
    return object;
}

// Unlike the block and style writers, this one writes its keys unconditionally, so an uncropped,
// opaque picture still shows crops of 0 and an opacity of 1.
QJsonObject slideImageToJson(const LegacySlideImage& image)
{
    QJsonObject object;
    object.insert(QStringLiteral("bottom"), image.bottom);
    object.insert(QStringLiteral("byteCount"), image.image.size());
    object.insert(QStringLiteral("cropBottom"), image.cropBottom);
    object.insert(QStringLiteral("cropLeft"), image.cropLeft);
    object.insert(QStringLiteral("cropRight"), image.cropRight);
    object.insert(QStringLiteral("cropTop"), image.cropTop);
    object.insert(QStringLiteral("fillMode"),
                  image.fillMode == LegacyFillTile ? QStringLiteral("tile") : QStringLiteral("stretch"));
    object.insert(QStringLiteral("format"), embeddedImageFormat(image.image));
    object.insert(QStringLiteral("left"), image.left);
    object.insert(QStringLiteral("opacity"), image.opacity);
    object.insert(QStringLiteral("pageIndex"), image.pageIndex);
    object.insert(QStringLiteral("right"), image.right);
    object.insert(QStringLiteral("rotationDegrees"), image.rotationDegrees);
    object.insert(QStringLiteral("top"), image.top);
    return object;
}

// Counts picture runs, not distinct pictures, and descends into table cells. A table without runs
// of its own whose two cells each hold a paragraph with one picture gives 0 + 1 + 1 = 2.
int pictureCount(const LegacyOfficeBlock& block)
{
    int count = int(std::count_if(block.runs.begin(), block.runs.end(),
                                  [](const LegacyRun& run) { return !run.image.isEmpty(); }));
    for (const auto& row : block.tableCellParagraphs)
        for (const std::vector<LegacyOfficeBlock>& cell : row)
            for (const LegacyOfficeBlock& paragraph : cell)
                count += pictureCount(paragraph);
    return count;
}

} // namespace

QString legacyBlockKindName(int kind)
{
    // Indexed by LegacyOfficeBlockType, so the order must follow the enum: 3 gives "Table". Values
    // outside the list, such as -1 or 7, give "Unknown" instead of reading past the array.
    static const char* const names[] = {"Heading", "Paragraph", "PageBreak", "Table", "TextBox", "SlideTitle",
                                        "SlideText"};
    return kind >= 0 && kind < int(std::size(names)) ? QLatin1String(names[kind]) : QStringLiteral("Unknown");
}

QString embeddedImageFormat(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        return QStringLiteral("jpeg");
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return QStringLiteral("png");
    // The shared start of GIF87a and GIF89a.
    if (bytes.startsWith("GIF8"))
        return QStringLiteral("gif");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    // Matches only metafiles that begin with the placeable header; a bare WMF falls through to
    // "unknown".
    if (bytes.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)))
        return QStringLiteral("wmf");
    // An EMF has its signature inside the header, at bytes 40 to 43, so at least 44 bytes are
    // needed to recognise one.
    if (bytes.size() >= 44 && bytes.mid(40, 4) == " EMF")
        return QStringLiteral("emf");
    return QStringLiteral("unknown");
}

QJsonObject legacyParagraphStyleToJson(const LegacyParagraphStyle& s)
{
    static const char* const alignments[] = {"", "left", "center", "right", "justify"};
    QJsonObject object;
    // The range check guards the array index, as the value is computed even for alignment 0. 2
    // gives "center", 0 leaves the key out, and a value outside the enum, such as 5, is written as
    // "default".
    insertIf(object, s.alignment != 0, "alignment",
             s.alignment >= 1 && s.alignment <= 4 ? QLatin1String(alignments[s.alignment]) : QLatin1String("default"));
    // Compared with 0 for inequality, so a negative, hanging indent is kept.
    insertIf(object, s.firstLineIndentTwips != 0, "firstLineIndentTwips", s.firstLineIndentTwips);
    insertIf(object, s.keepLines, "keepLines", true);
    insertIf(object, s.keepNext, "keepNext", true);
    insertIf(object, s.leftIndentTwips != 0, "leftIndentTwips", s.leftIndentTwips);
    insertIf(object, s.lineSpacingTwips != 0, "lineSpacingTwips", s.lineSpacingTwips);
    // A spacing without a rule key means "at least". So 360 with "multiple" is 360/240 = 1.5
    // lines, while 360 alone is a minimum of 360 twips, or 18 points.
    insertIf(object, s.lineSpacingTwips != 0 && s.lineSpacingRule != LegacyLineAtLeast, "lineSpacingRule",
             s.lineSpacingRule == LegacyLineMultiple ? QStringLiteral("multiple") : QStringLiteral("exact"));
    insertIf(object, s.pageBreakBefore, "pageBreakBefore", true);
    insertIf(object, s.rightIndentTwips != 0, "rightIndentTwips", s.rightIndentTwips);
    insertIf(object, s.spacingAfterTwips != 0, "spacingAfterTwips", s.spacingAfterTwips);
    insertIf(object, s.spacingBeforeTwips != 0, "spacingBeforeTwips", s.spacingBeforeTwips);
    return object;
}

QJsonObject legacyRunStyleToJson(const LegacyCharacterStyle& s)
{
    QJsonObject object;
    insertIf(object, s.allCaps, "allCaps", true);
    insertIf(object, s.bold, "bold", true);
    // The defaults differ by field: scale is normal at 100, and the colour and highlight indexes
    // are unset at -1, so index 0 is a real value and is written.
    insertIf(object, s.characterScale != 100, "characterScale", s.characterScale);
    insertIf(object, s.colorIndex >= 0, "colorIndex", s.colorIndex);
    insertIf(object, !s.font.isEmpty(), "font", s.font);
    insertIf(object, !s.eastAsiaFont.isEmpty(), "eastAsiaFont", s.eastAsiaFont);
    insertIf(object, !s.complexFont.isEmpty(), "complexFont", s.complexFont);
    insertIf(object, s.hidden, "hidden", true);
    insertIf(object, s.highlightIndex >= 0, "highlightIndex", s.highlightIndex);
    insertIf(object, s.italic, "italic", true);
    insertIf(object, s.positionHalfPoints != 0, "positionHalfPoints", s.positionHalfPoints);
    insertIf(object, s.sizeHalfPoints > 0, "sizeHalfPoints", s.sizeHalfPoints);
    insertIf(object, s.smallCaps, "smallCaps", true);
    insertIf(object, s.strike, "strike", true);
    insertIf(object, s.underline, "underline", true);
    return object;
}

QJsonObject legacyBlockToJson(const LegacyOfficeBlock& block)
{
    QJsonObject object;
    // The four edges depend on hasBounds and not on their values, so they appear together or not
    // at all, and an edge at 0 is still written.
    insertIf(object, block.hasBounds, "bottomTwips", block.bottomTwips);
    if (!block.tableRows.empty()) {
        // Rows may differ in length, so the widest one counts: rows of 2, 3 and 1 cells give 3.
        std::size_t columns = 0;
        for (const std::vector<QString>& row : block.tableRows)
            columns = std::max(columns, row.size());
        object.insert(QStringLiteral("columnCount"), int(columns));
    }
    insertIf(object, !block.columnWidths.empty(), "columnWidths", intArray(block.columnWidths));
    insertIf(object, block.hasBounds, "leftTwips", block.leftTwips);
    insertIf(object, block.pageIndex >= 0, "pageIndex", block.pageIndex);
    const QJsonObject paragraph = legacyParagraphStyleToJson(block.paragraphStyle);
    insertIf(object, !paragraph.isEmpty(), "paragraphStyle", paragraph);
    insertIf(object, block.hasBounds, "rightTwips", block.rightTwips);
    insertIf(object, !block.tableRows.empty(), "rowCount", int(block.tableRows.size()));
    // One positive height is enough to write the whole list, zeros included, so that entries stay
    // matched to their rows: 0, 300, 0 is written in full, while 0, 0 is left out.
    const bool anyHeight = std::any_of(block.rowHeightTwips.begin(), block.rowHeightTwips.end(),
                                       [](int height) { return height > 0; });
    insertIf(object, anyHeight, "rowHeightTwips", intArray(block.rowHeightTwips));
    if (!block.runs.empty()) {
        QJsonArray runs;
        for (const LegacyRun& run : block.runs)
            runs.append(runToJson(run));
        object.insert(QStringLiteral("runs"), runs);
    }
    QJsonArray styleRows;
    bool anyStyle = false;
    for (const std::vector<LegacyTableCellStyle>& row : block.tableCellStyles) {
        QJsonArray cells;
        for (const LegacyTableCellStyle& style : row) {
            const QJsonObject cell = cellStyleToJson(style);
            anyStyle = anyStyle || !cell.isEmpty();
            // A plain cell adds an empty object, because dropping it would shift the cells after
            // it to the wrong column. The grid as a whole is dropped only if no cell has anything
            // to show.
            cells.append(cell);
        }
        styleRows.append(cells);
    }
    insertIf(object, anyStyle, "tableCellStyles", styleRows);
    if (!block.tableCellParagraphs.empty()) {
        QJsonArray rows;
        for (const auto& row : block.tableCellParagraphs) {
            QJsonArray cells;
            for (const std::vector<LegacyOfficeBlock>& cell : row) {
                QJsonArray paragraphs;
                // Cell paragraphs are full blocks, so the recursion also covers a table nested in
                // a cell; its depth is that of the model.
                for (const LegacyOfficeBlock& paragraph : cell)
                    paragraphs.append(legacyBlockToJson(paragraph));
                cells.append(paragraphs);
            }
            rows.append(cells);
        }
        object.insert(QStringLiteral("tableCellParagraphs"), rows);
    }
    if (!block.tableRows.empty()) {
        QJsonArray rows;
        for (const std::vector<QString>& row : block.tableRows) {
            QJsonArray cells;
            for (const QString& text : row)
                cells.append(text);
            rows.append(cells);
        }
        object.insert(QStringLiteral("tableRows"), rows);
    }
    // Text and type are unconditional: a default block comes out as just an empty text and the
    // type "Paragraph".
    object.insert(QStringLiteral("text"), block.text);
    insertIf(object, block.hasBounds, "topTwips", block.topTwips);
    object.insert(QStringLiteral("type"), legacyBlockKindName(block.type));
    return object;
}

QJsonObject legacySheetToJson(const LegacyOfficeSheet& sheet)
{
    QJsonObject object;
    QJsonArray cells;
    // Cells are a flat list in the model's order, each carrying its own row and column, so gaps in
    // the grid take no entries.
    for (const LegacySheetCell& cell : sheet.cells) {
        QJsonObject entry;
        entry.insert(QStringLiteral("c"), cell.column);
        entry.insert(QStringLiteral("r"), cell.row);
        entry.insert(QStringLiteral("t"), cell.text);
        cells.append(entry);
    }
    object.insert(QStringLiteral("cells"), cells);
    // Stays -1, as does maxRow, when the sheet's value was never set.
    object.insert(QStringLiteral("maxColumn"), sheet.maxColumn);
    object.insert(QStringLiteral("maxRow"), sheet.maxRow);
    QJsonArray merges;
    for (const LegacyMergedRange& merge : sheet.merges)
        merges.append(QJsonArray {merge.firstRow, merge.firstColumn, merge.lastRow, merge.lastColumn});
    object.insert(QStringLiteral("merges"), merges);
    object.insert(QStringLiteral("name"), sheet.name);
    return object;
}

QJsonObject legacyDocumentToJson(const LegacyOfficeDocument& document)
{
    QJsonObject object;
    QJsonArray blocks;
    // Starts from the slide pictures and adds those in block runs, so the total covers both places
    // a picture can be stored.
    int imageCount = int(document.slideImages.size());
    for (const LegacyOfficeBlock& block : document.blocks) {
        blocks.append(legacyBlockToJson(block));
        imageCount += pictureCount(block);
    }
    object.insert(QStringLiteral("blocks"), blocks);
    insertIf(object, imageCount > 0, "imageCount", imageCount);
    // The name comes from tr(), so its wording can change with the loaded translation.
    object.insert(QStringLiteral("kind"), LegacyOfficeParser::kindDisplayName(document.kind));
    object.insert(QStringLiteral("schemaVersion"), 1);
    QJsonArray sheets;
    for (const LegacyOfficeSheet& sheet : document.sheets)
        sheets.append(legacySheetToJson(sheet));
    // Written as an empty array when there are no sheets, as are blocks, slideImages and warnings,
    // so a consumer can read these keys without testing for them.
    object.insert(QStringLiteral("sheets"), sheets);
    object.insert(QStringLiteral("slideHeight"), document.slideHeight);
    QJsonArray images;
    for (const LegacySlideImage& image : document.slideImages)
        images.append(slideImageToJson(image));
    object.insert(QStringLiteral("slideImages"), images);
    object.insert(QStringLiteral("slideWidth"), document.slideWidth);
    object.insert(QStringLiteral("title"), document.title);
    object.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(document.warnings));
    return object;
}
