/*
 * Maps a parsed Word record onto the word-processing model. Blocks are taken in source order and
 * appended to the main story, while run formatting is interned in the document's pool and pictures
 * are appended to its objects; spans refer to both by index. The steps therefore share one
 * document, and its objects are only ever appended to here, since an index already handed out must
 * stay good. Table cells use the same paragraph step as body text. The page notices are a separate
 * call on a finished document, which the adaptation itself does not make.
 */
#include "legacy_office/legacy_word_adapter.h"

#include "core/bounded_image.h"
#include "core/color_value.h"
#include "docmodel/page_notices.h"
#include "legacy_office/legacy_html.h"
#include "legacy_office/legacy_office_parser.h"

#include <algorithm>
#include <limits>

namespace {

// Stands in the text for a picture or text box, so that an object takes exactly one character and
// spans can go on counting characters.
const QChar kObjectReplacement(0xFFFC);

const QString& nonWordWarning()
{
    static const QString text = QStringLiteral("adaptLegacyDocument: 非 Word 文档不进入统一模型");
    return text;
}

QColor colorOrNone(const QString& name)
{
    return color_value::fromHashHex(name);
}

int alignmentOf(LegacyAlignment alignment)
{
    switch (alignment) {
    case LegacyAlignCenter: return docmodel::ParaProps::kCenter;
    case LegacyAlignRight: return docmodel::ParaProps::kRight;
    case LegacyAlignJustify: return docmodel::ParaProps::kJustify;
    default: return docmodel::ParaProps::kLeft;
    }
}

docmodel::CharProps charPropsOf(const LegacyCharacterStyle& style)
{
    docmodel::CharProps chp;
    if (!style.font.isEmpty()) {
        chp.fontAscii = style.font;
        chp.fontHAnsi = style.font;
    }
    // East Asian text falls back to the main font when it has none of its own, while the
    // complex-script font is passed on even when empty.
    chp.fontEastAsia = style.eastAsiaFont.isEmpty() ? style.font : style.eastAsiaFont;
    chp.fontCs = style.complexFont;
    chp.sizeHalfPoints = style.sizeHalfPoints;
    chp.positionHalfPoints = style.positionHalfPoints;
    chp.bold = style.bold;
    chp.italic = style.italic;
    chp.strike = style.strike;
    chp.hidden = style.hidden;
    chp.smallCaps = style.smallCaps;
    chp.allCaps = style.allCaps;
    chp.underline = style.underline ? docmodel::CharProps::kUnderlineSingle : docmodel::CharProps::kUnderlineNone;
    chp.color = colorOrNone(legacyTextColor(style.colorIndex));
    chp.highlight = colorOrNone(legacyHighlightColor(style.highlightIndex));
    // A scale of zero or less counts as not given and becomes full width.
    chp.scalePercent = style.characterScale > 0 ? style.characterScale : 100;
    return chp;
}

// A length between two bounds, 0 when not positive, within int.
int extent(int from, int to)
{
    // Subtracting in 64 bits matters for far-apart bounds: from -2000000000 to 2000000000 is
    // 4000000000, which is clamped to the int maximum instead of wrapping. Reversed bounds give 0.
    const std::int64_t length = std::int64_t(to) - from;
    return int(std::clamp<std::int64_t>(length, 0, std::numeric_limits<int>::max()));
}

docmodel::DrawingObject pictureObject(const LegacyRun& run)
{
    docmodel::DrawingObject object;
    object.kind = docmodel::DrawingObject::kImage;
    object.placement = docmodel::DrawingObject::kInline;
    object.imageBytes = run.image;
    // The recorded size counts only when both sides are positive; if one is missing, both come
    // from the picture's header, which keeps its proportions.
    if (run.imageWidthTwips > 0 && run.imageHeightTwips > 0) {
        object.widthTwips = run.imageWidthTwips;
        object.heightTwips = run.imageHeightTwips;
    } else {
        // 96 dots per inch; the size is read from the header, never decoded.
        const QSize pixels = bounded_image::declaredSize(run.image);
        // An inch is 1440 twips, so a pixel is 1440 / 96 = 15 and a width of 200 pixels becomes
        // 3000. Without a valid size the object keeps its default extents.
        if (pixels.isValid()) {
            object.widthTwips = int(std::min<std::int64_t>(std::int64_t(pixels.width()) * 15, std::numeric_limits<int>::max()));
            object.heightTwips = int(std::min<std::int64_t>(std::int64_t(pixels.height()) * 15, std::numeric_limits<int>::max()));
        }
    }
    return object;
}

// A notice above the text: a lightly filled paragraph with an amber bar at
// its left, as the text view marks its warnings.
docmodel::Border borderOf(int eighths)
{
    docmodel::Border border;
    if (eighths > 0) {
        border.style = docmodel::Border::kSingle;
        border.widthEighths = eighths;
    }
    return border;
}

// A cell a vertical merge continues from the row above: kept, so that the
// page can count the rows the merge spans and the cells after it keep their
// places.
bool isVerticalContinuation(const LegacyTableCellStyle& style)
{
    // A cell that is also merged sideways does not count: the cell to its left already covers it,
    // so it can be dropped like other hidden cells.
    return style.verticalMerged && !style.verticalMergeRestart && !style.merged;
}

} // namespace

// Gives text without spans one span over its whole length with default properties. Empty text and
// text that already has spans are left alone, so a second call adds nothing.
void ensureDefaultSpan(docmodel::Document& document, docmodel::Paragraph& paragraph)
{
    if (paragraph.text.isEmpty() || !paragraph.spans.empty())
        return;
    paragraph.spans.emplace_back(0, paragraph.text.size(), document.internCharProps(docmodel::CharProps()));
}

docmodel::Paragraph adaptLegacyParagraph(docmodel::Document& document, const LegacyOfficeBlock& block)
{
    docmodel::Paragraph paragraph;
    const LegacyParagraphStyle& style = block.paragraphStyle;
    docmodel::ParaProps& props = paragraph.paraProps;
    props.alignment = alignmentOf(style.alignment);
    props.indentLeftTwips = style.leftIndentTwips;
    props.indentRightTwips = style.rightIndentTwips;
    props.indentFirstLineTwips = style.firstLineIndentTwips;
    props.spacingBeforeTwips = style.spacingBeforeTwips;
    props.spacingAfterTwips = style.spacingAfterTwips;
    // The rule and its value are set together or not at all; without a positive spacing both keep
    // the model's defaults.
    if (style.lineSpacingTwips > 0) {
        props.lineRule = style.lineSpacingRule == LegacyLineMultiple ? docmodel::ParaProps::kLineAuto
            : style.lineSpacingRule == LegacyLineExact             ? docmodel::ParaProps::kLineExact
                                                                    : docmodel::ParaProps::kLineAtLeast;
        props.lineValue = style.lineSpacingTwips;
    }
    props.keepLines = style.keepLines;
    props.keepNext = style.keepNext;
    props.pageBreakBefore = style.pageBreakBefore;

    for (const LegacyRun& run : block.runs) {
        const int chp = document.internCharProps(charPropsOf(run.style));
        if (!run.text.isEmpty()) {
            // The span must be made before the text is appended, because its start is the length
            // so far: runs of 2 and 3 characters start at 0 and 2.
            paragraph.spans.emplace_back(paragraph.text.size(), run.text.size(), chp, -1, run.href);
            paragraph.text += run.text;
        }
        // A run may hold both text and a picture. The picture then follows the text with the same
        // character properties, and its span carries the index of the object just pushed.
        if (!run.image.isEmpty()) {
            document.objects.push_back(pictureObject(run));
            paragraph.spans.emplace_back(paragraph.text.size(), 1, chp, int(document.objects.size()) - 1);
            paragraph.text += kObjectReplacement;
        }
    }
    // A block whose runs gave nothing still shows its own text. It has no spans at this point; the
    // ensureDefaultSpan call below supplies one.
    if (paragraph.text.isEmpty())
        paragraph.text = block.text;
    // The last run stands for the paragraph mark: an empty paragraph is as
    // high as its mark's font.
    if (!block.runs.empty())
        paragraph.paraMarkChp = charPropsOf(block.runs.back().style);
    ensureDefaultSpan(document, paragraph);
    return paragraph;
}

// Builds a cell that holds at least one block: even an empty text gives an empty paragraph. A null
// style leaves spans, merge, alignment, borders and shading at the model's defaults.
docmodel::TableCell adaptLegacyTableCell(docmodel::Document& document, const QString& text,
                                         const LegacyTableCellStyle* style,
                                         const std::vector<LegacyOfficeBlock>* paragraphs)
{
    docmodel::TableCell cell;
    if (style) {
        cell.gridSpan = style->colSpan >= 2 ? style->colSpan : 1;
        // The restart flag is tested first, so a cell with both flags begins a merge instead of
        // continuing one.
        cell.vMerge = style->verticalMergeRestart ? docmodel::TableCell::kMergeRestart
            : style->verticalMerged                ? docmodel::TableCell::kMergeContinue
                                                   : docmodel::TableCell::kNoMerge;
        cell.verticalAlign = style->verticalAlign == 1 ? docmodel::TableCell::kCenter
            : style->verticalAlign == 2                ? docmodel::TableCell::kBottom
                                                       : docmodel::TableCell::kTop;
        cell.borders.top = borderOf(style->borderTopEighths);
        cell.borders.left = borderOf(style->borderLeftEighths);
        cell.borders.bottom = borderOf(style->borderBottomEighths);
        cell.borders.right = borderOf(style->borderRightEighths);
        // Only a # followed by six characters is taken as a colour; other values leave the cell
        // without shading.
        if (style->shade.startsWith(QLatin1Char('#')) && style->shade.size() == 7)
            cell.shading = QColor(style->shade);
    }
    if (paragraphs && !paragraphs->empty()) {
        for (const LegacyOfficeBlock& block : *paragraphs)
            cell.blocks.push_back(docmodel::makeParagraphBlock(adaptLegacyParagraph(document, block)));
        return cell;
    }
    docmodel::Paragraph paragraph;
    paragraph.text = text;
    ensureDefaultSpan(document, paragraph);
    cell.blocks.push_back(docmodel::makeParagraphBlock(std::move(paragraph)));
    return cell;
}

// The row texts decide how many rows and cells there are. Heights, styles and cell paragraphs are
// parallel lists that may be shorter, so each lookup is checked against its own length and a
// missing entry becomes null or is passed over.
docmodel::Table adaptLegacyTable(docmodel::Document& document, const LegacyOfficeBlock& block)
{
    docmodel::Table table;
    table.grid = block.columnWidths;
    for (std::size_t i = 0; i < block.tableRows.size(); ++i) {
        docmodel::TableRow row;
        if (i < block.rowHeightTwips.size() && block.rowHeightTwips[i] > 0) {
            row.heightTwips = block.rowHeightTwips[i];
            row.heightRule = docmodel::TableRow::kHeightAtLeast;
        }
        const std::vector<LegacyTableCellStyle>* styles =
            i < block.tableCellStyles.size() ? &block.tableCellStyles[i] : nullptr;
        const std::vector<QString>& texts = block.tableRows[i];
        const auto* cellParagraphs = i < block.tableCellParagraphs.size() ? &block.tableCellParagraphs[i] : nullptr;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const LegacyTableCellStyle* style = styles && j < styles->size() ? &(*styles)[j] : nullptr;
            // A hidden cell is normally covered by the span of a neighbour, and writing it would
            // push the rest of the row to the right. In a row of A with colSpan 2, a hidden cell
            // and B, the result is A and B.
            if (style && style->hidden && !isVerticalContinuation(*style))
                continue;
            const std::vector<LegacyOfficeBlock>* paragraphs =
                cellParagraphs && j < cellParagraphs->size() ? &(*cellParagraphs)[j] : nullptr;
            row.cells.push_back(adaptLegacyTableCell(document, texts[j], style, paragraphs));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Puts only the Word 6 notice on the pages; other warnings stay in the document's list. The notice
// is found by comparing text, so the parser must add the very string it returns here.
void addLegacyPageNotices(docmodel::Document& document)
{
    const QString word6 = LegacyOfficeParser::word6PlainTextWarning();
    if (document.warnings.contains(word6))
        docmodel::insertPageNotices(document, {word6});
}

docmodel::Document adaptLegacyDocument(const LegacyOfficeDocument& source)
{
    docmodel::Document document;
    document.warnings = source.warnings;
    // Other kinds return before a section is added, so their model has warnings but no section and
    // no blocks.
    if (source.kind != LegacyKindWord) {
        document.warnings.append(nonWordWarning());
        return document;
    }
    document.sections.push_back(docmodel::Section()); // Letter, one-inch margins

    for (const LegacyOfficeBlock& block : source.blocks) {
        switch (block.type) {
        case LegacyBlockHeading: {
            docmodel::Paragraph paragraph = adaptLegacyParagraph(document, block);
            // The HTML writer compares this name to choose the heading form, so both places must
            // spell it alike.
            paragraph.paraProps.styleName = QStringLiteral("Heading");
            document.mainStory.push_back(docmodel::makeParagraphBlock(std::move(paragraph)));
            break;
        }
        case LegacyBlockParagraph:
        case LegacyBlockSlideTitle:
        case LegacyBlockSlideText:
            document.mainStory.push_back(docmodel::makeParagraphBlock(adaptLegacyParagraph(document, block)));
            break;
        case LegacyBlockPageBreak:
            document.mainStory.push_back(docmodel::makePageBreakBlock());
            break;
        case LegacyBlockTable:
            document.mainStory.push_back(docmodel::makeTableBlock(adaptLegacyTable(document, block)));
            break;
        case LegacyBlockTextBox: {
            docmodel::DrawingObject box;
            box.kind = docmodel::DrawingObject::kTextBox;
            box.placement = docmodel::DrawingObject::kFloating;
            box.offsetXTwips = block.leftTwips;
            box.offsetYTwips = block.topTwips;
            box.relativeFromH = QStringLiteral("page");
            box.relativeFromV = QStringLiteral("page");
            if (block.hasBounds) {
                box.widthTwips = extent(block.leftTwips, block.rightTwips);
                box.heightTwips = extent(block.topTwips, block.bottomTwips);
            }
            // Taken before the anchor paragraph is pushed, so the story's present size is the
            // index the anchor will get: with three blocks so far, 3.
            box.anchorBlockIndex = int(document.mainStory.size());
            box.textStory.push_back(docmodel::makeParagraphBlock(adaptLegacyParagraph(document, block)));
            // The box is pushed only after its own paragraph is adapted, because pictures inside
            // it go into the same list. With an empty list and one such picture, the picture takes
            // index 0 and the box 1, and the anchor's span must name the last.
            document.objects.push_back(std::move(box));
            docmodel::Paragraph anchor;
            anchor.text = QString(kObjectReplacement);
            anchor.spans.emplace_back(0, 1, document.internCharProps(docmodel::CharProps()),
                                      int(document.objects.size()) - 1);
            document.mainStory.push_back(docmodel::makeParagraphBlock(std::move(anchor)));
            break;
        }
        default:
            break;
        }
    }
    return document;
}
