/*
 * Writes the word-processing model as one HTML page, in a fixed order: head, a section with
 * heading, summary and warnings, the main story block by block, the floating text boxes, then the
 * end. Paragraph and character properties are first copied into plain field structures, which the
 * shared CSS writers turn into declarations. Table cells call back into paragraph and table
 * writing, with a depth count passed along. For a parsed legacy document the adapter builds the
 * model first, and the finished page goes through a table-flattening step last.
 */
#include "legacy_office/legacy_word_html.h"

#include "core/html_nesting.h"
#include "legacy_office/legacy_html.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_adapter.h"

#include <algorithm>

namespace {

// Must be the same character the adapter writes for an object, since text boxes are recognised by
// it.
const QChar kObjectReplacement(0xFFFC);

// Tables inside cells are written recursively; deeper nesting than this
// writes nothing, so a hostile model cannot exhaust the stack.
constexpr int kMaxTableDepth = 32;

// The adapter gives a text-only span the index -1. That and an index past the end both give null,
// so callers can pass a span's index unchecked.
const docmodel::DrawingObject* objectAt(const docmodel::Document& document, int index)
{
    return index >= 0 && std::size_t(index) < document.objects.size() ? &document.objects[std::size_t(index)] : nullptr;
}

// Gives plain text only: character formatting is not carried over, and blocks other than
// paragraphs are passed over. The adapter stores a single paragraph in each box.
QString storyText(const docmodel::DrawingObject& object)
{
    QString text;
    for (const docmodel::Block& block : object.textStory)
        if (block.type == docmodel::Block::kParagraph)
            text += block.paragraph.text;
    return text;
}

// The text box a paragraph anchors (its only character and span), or null.
const docmodel::DrawingObject* anchoredTextBox(const docmodel::Document& document, const docmodel::Paragraph& p)
{
    if (p.text.size() != 1 || p.text.at(0) != kObjectReplacement || p.spans.size() != 1)
        return nullptr;
    // A paragraph holding just a picture has the same single character and span, so only the
    // object's kind tells the two apart.
    const docmodel::DrawingObject* object = objectAt(document, p.spans.front().object);
    return object && object->kind == docmodel::DrawingObject::kTextBox ? object : nullptr;
}

QString cellCss(const docmodel::TableCell& cell)
{
    QString css;
    const std::pair<const char*, const docmodel::Border*> sides[] = {{"top", &cell.borders.top},
                                                                     {"left", &cell.borders.left},
                                                                     {"bottom", &cell.borders.bottom},
                                                                     {"right", &cell.borders.right}};
    // A side without a border says so, or the page's style sheet would draw its own.
    for (const auto& side : sides)
        css += legacyBorderDeclaration(side.first,
                                       side.second->style == docmodel::Border::kNone ? 0 : side.second->widthEighths);
    if (cell.shading.isValid())
        css += QStringLiteral("background-color:%1;").arg(cell.shading.name());
    return css;
}

// Rows a restart cell spans: itself and the directly following rows whose
// cell at the same position continues it.
int rowSpanAt(const docmodel::Table& table, std::size_t row, std::size_t position)
{
    // The position is an index into each row's cell list. A restart in row 0 continued in rows 1
    // and 2, with an ordinary cell in row 3, gives 3; a row too short to have the position also
    // ends the count.
    int span = 1;
    for (std::size_t next = row + 1; next < table.rows.size(); ++next) {
        const std::vector<docmodel::TableCell>& cells = table.rows[next].cells;
        if (position >= cells.size() || cells[position].vMerge != docmodel::TableCell::kMergeContinue)
            break;
        ++span;
    }
    return span;
}

// Declared ahead because cells and tables write each other.
QString tableHtml(const docmodel::Document& document, const docmodel::Table& table, int depth);

QString cellContent(const docmodel::Document& document, const docmodel::TableCell& cell, int depth)
{
    QString html;
    for (const docmodel::Block& block : cell.blocks) {
        if (block.type == docmodel::Block::kParagraph)
            html += legacyWordParagraphHtml(document, block.paragraph);
        else if (block.type == docmodel::Block::kTable)
            html += tableHtml(document, block.table, depth + 1);
    }
    return html;
}

QString tableHtml(const docmodel::Document& document, const docmodel::Table& table, int depth)
{
    // The outermost table has depth 0, so 33 levels are written and the next one gives an empty
    // string.
    if (depth > kMaxTableDepth)
        return QString();
    QString html = legacyTableOpenHtml(table.grid);
    // Per cell position: continuation rows that a rowspan above still covers.
    std::vector<int> covered;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const docmodel::TableRow& row = table.rows[i];
        html += QStringLiteral("<tr%1>").arg(legacyRowAttribute(row.heightTwips));
        // The list grows to the widest row met so far, and new positions start as not covered.
        if (covered.size() < row.cells.size())
            covered.resize(row.cells.size(), 0);
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            const docmodel::TableCell& cell = row.cells[k];
            // HTML has no cell element where a rowspan from above reaches, so the cell is left out
            // and the count taken down. A restart spanning three rows sets the count to 2, and the
            // next two rows each drop one. A continuation with no restart above it finds 0 and is
            // written as an ordinary cell, so its content still shows.
            if (cell.vMerge == docmodel::TableCell::kMergeContinue && covered[k] > 0) {
                --covered[k];
                continue;
            }
            covered[k] = 0;
            QString attributes;
            if (cell.gridSpan > 1)
                attributes += QStringLiteral(" colspan=\"%1\"").arg(cell.gridSpan);
            if (cell.vMerge == docmodel::TableCell::kMergeRestart) {
                // A restart that no row continues has a span of 1 and gets no attribute, and its
                // count becomes 0.
                const int span = rowSpanAt(table, i, k);
                if (span > 1)
                    attributes += QStringLiteral(" rowspan=\"%1\"").arg(span);
                covered[k] = span - 1;
            }
            if (cell.verticalAlign == docmodel::TableCell::kCenter)
                attributes += QStringLiteral(" valign=\"middle\"");
            else if (cell.verticalAlign == docmodel::TableCell::kBottom)
                attributes += QStringLiteral(" valign=\"bottom\"");
            const QString css = cellCss(cell);
            if (!css.isEmpty())
                attributes += QStringLiteral(" style=\"%1\"").arg(css);
            html += legacyCellHtml(attributes, cellContent(document, cell, depth));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// Translates the model's alignment back into the legacy constants the shared CSS writer takes;
// left has no case because it is the field's default.
QString legacyWordParagraphCss(const docmodel::ParaProps& props)
{
    LegacyParagraphCssFields f;
    switch (props.alignment) {
    case docmodel::ParaProps::kCenter: f.alignment = LegacyAlignCenter; break;
    case docmodel::ParaProps::kRight: f.alignment = LegacyAlignRight; break;
    case docmodel::ParaProps::kJustify: f.alignment = LegacyAlignJustify; break;
    default: break;
    }
    f.leftIndentTwips = props.indentLeftTwips;
    f.rightIndentTwips = props.indentRightTwips;
    f.firstLineIndentTwips = props.indentFirstLineTwips;
    f.spacingBeforeTwips = props.spacingBeforeTwips;
    f.spacingAfterTwips = props.spacingAfterTwips;
    // Only the at-least rule becomes a line height. A value under the automatic or exact rule
    // leaves the field at its default.
    if (props.lineRule == docmodel::ParaProps::kLineAtLeast && props.lineValue > 0)
        f.lineHeightTwips = props.lineValue;
    f.keepTogether = props.keepLines || props.keepNext;
    return legacyParagraphCss(f);
}

// The style carries one font, the ASCII one, and the kinds of underline are reduced to on or off.
// Colours are passed as names only when valid; otherwise their fields keep the defaults.
QString legacyWordCharacterCss(const docmodel::CharProps& chp)
{
    LegacyCharacterCssFields f;
    f.font = chp.fontAscii;
    f.sizeHalfPoints = chp.sizeHalfPoints;
    f.bold = chp.bold;
    f.italic = chp.italic;
    f.underline = chp.underline != docmodel::CharProps::kUnderlineNone;
    f.strike = chp.strike;
    f.smallCaps = chp.smallCaps;
    f.allCaps = chp.allCaps;
    if (chp.color.isValid())
        f.color = chp.color.name();
    if (chp.highlight.isValid())
        f.background = chp.highlight.name();
    f.positionHalfPoints = chp.positionHalfPoints;
    f.scalePercent = chp.scalePercent;
    return legacyCharacterCss(f);
}

// Joins the paragraph's pieces without a paragraph element around them, so body text, headings and
// table cells can all use it.
QString legacyWordParagraphHtml(const docmodel::Document& document, const docmodel::Paragraph& paragraph)
{
    QString html;
    for (const docmodel::RunSlice& slice : docmodel::paragraphRuns(document, paragraph)) {
        if (slice.chp && slice.chp->hidden)
            continue;
        QString piece;
        // A slice with an object writes only a picture that has bytes. A text box gives no piece
        // here, since the page builder places its text.
        if (const docmodel::DrawingObject* object = objectAt(document, slice.object)) {
            if (object->kind == docmodel::DrawingObject::kImage && !object->imageBytes.isEmpty())
                piece = legacyImageHtml(object->imageBytes);
        } else if (!slice.text.isEmpty()) {
            const QString escaped = legacyEscapeHtml(slice.text.toString());
            piece = slice.chp ? legacySpanHtml(legacyWordCharacterCss(*slice.chp), escaped) : escaped;
        }
        html += legacyLinkHtml(slice.href, piece);
    }
    if (!html.isEmpty())
        return html;
    QString text = paragraph.text;
    // Object marks are taken out so that a picture that could not be written leaves no stray
    // character.
    text.remove(kObjectReplacement);
    return legacyEscapeHtml(text);
}

QString legacyWordTableHtml(const docmodel::Document& document, const docmodel::Table& table)
{
    return tableHtml(document, table, 0);
}

QString buildLegacyWordHtml(const docmodel::Document& document, const QString& heading, const QString& summary)
{
    QString html = legacyPageHead();
    html += legacyMetaSection(heading, summary, document.warnings);
    for (const docmodel::Block& block : document.mainStory) {
        switch (block.type) {
        case docmodel::Block::kParagraph: {
            const docmodel::Paragraph& paragraph = block.paragraph;
            if (const docmodel::DrawingObject* box = anchoredTextBox(document, paragraph)) {
                // The adapter's boxes are all floating, so width alone decides where they go:
                // without one the text is written here in the flow, otherwise the pass over the
                // objects below writes it. Either way the box appears once, and its anchor
                // paragraph adds nothing.
                if (box->widthTwips <= 0)
                    html += legacyTextBoxHtml(storyText(*box));
                break;
            }
            // Such a paragraph is dropped whole, before an empty element could be written for it.
            if (isLegacyFieldRemainder(paragraph.text))
                break;
            const QString css = legacyWordParagraphCss(paragraph.paraProps);
            const QString inner = legacyWordParagraphHtml(document, paragraph);
            html += paragraph.paraProps.styleName == QLatin1String("Heading") ? legacyHeadingHtml(css, inner)
                                                                               : legacyParagraphHtml(css, inner);
            break;
        }
        case docmodel::Block::kTable:
            html += legacyWordTableHtml(document, block.table);
            break;
        case docmodel::Block::kPageBreak:
            html += legacyPageBreakHtml();
            break;
        default:
            break;
        }
    }
    std::vector<LegacyFloatingBox> boxes;
    for (const docmodel::DrawingObject& object : document.objects)
        if (object.kind == docmodel::DrawingObject::kTextBox && object.placement == docmodel::DrawingObject::kFloating
            && object.widthTwips > 0)
            boxes.push_back({object.offsetXTwips, object.offsetYTwips, object.widthTwips, object.heightTwips,
                             storyText(object)});
    html += legacyFloatingBoxesHtml(std::move(boxes));
    return html + legacyPageEnd();
}

// Runs the whole path from record to page, with the title as heading and the kind's display name
// as summary. The page notices are not inserted, because the warnings are already passed to the
// section at the top.
QString legacyWordPageHtml(const LegacyOfficeDocument& document)
{
    return html::flattenDeepTables(buildLegacyWordHtml(adaptLegacyDocument(document), document.title,
                                                       LegacyOfficeParser::kindDisplayName(document.kind)));
}
