/*
 * Turns a document model into one HTML string. documentToHtml() writes the header, the main story
 * and the footer through HtmlWriter, whose methods call each other: blocks() hands out paragraphs
 * and tables, a paragraph is made of runs, and a table cell or a text box leads back to blocks().
 * Two values travel down this recursion: storyMode, which turns heading and title looks off
 * outside the main story, and nesting, which bounds the depth. The small functions before the
 * class turn properties into CSS text, and an empty result means there is nothing to write.
 */
#include "importers/document_html.h"

#include "core/bounded_image.h"
#include "core/html_nesting.h"
#include "core/html_safety.h"
#include "importers/import_limits.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace docmodel {
namespace {

// A point is 20 twips, so 720 gives "36.0pt". Negative values keep their sign, as a hanging first
// line needs. QString::number() ignores the locale, so the decimal separator is a point, as CSS
// requires.
QString twipsToPt(int twips)
{
    return QString::number(twips / 20.0, 'f', 1) + QLatin1String("pt");
}

QString colorText(const QColor& color)
{
    return color.name(); // "#rrggbb", lower case
}

// Document text in element content: line feeds and tabs keep their effect.
constexpr int kTextEscapes = html::LineBreaks | html::Tabs;

// Builds the declarations for one run, joined by semicolons with none at the end. East Asian text
// prefers its own font and falls back to the Latin one; other text does the reverse.
QString charCss(const CharProps& chp, bool eastAsian)
{
    QStringList parts;
    const QString& font = eastAsian && !chp.fontEastAsia.isEmpty() ? chp.fontEastAsia
        : !chp.fontAscii.isEmpty()                                   ? chp.fontAscii
                                                                     : chp.fontEastAsia;
    const QString fontName = html::safeCssFontName(font);
    if (!fontName.isEmpty())
        parts << QLatin1String("font-family:'") + fontName + QLatin1Char('\'');
    // Sizes are in half points: 21 gives "10.5pt". Zero or less means no size is set, and the run
    // inherits one.
    if (chp.sizeHalfPoints > 0)
        parts << QLatin1String("font-size:") + QString::number(chp.sizeHalfPoints / 2.0, 'f', 1) + QLatin1String("pt");
    if (chp.bold)
        parts << QStringLiteral("font-weight:700");
    if (chp.italic)
        parts << QStringLiteral("font-style:italic");
    // Both lines share one declaration, because a second text-decoration would replace the first:
    // underlined and struck text gives "underline line-through".
    if (chp.underline != CharProps::kUnderlineNone || chp.strike)
        parts << QLatin1String("text-decoration:")
                + (chp.underline != CharProps::kUnderlineNone ? QLatin1String("underline") : QLatin1String(""))
                + (chp.strike ? QLatin1String(" line-through") : QLatin1String(""));
    // Small capitals win when both flags are set.
    if (chp.smallCaps)
        parts << QStringLiteral("font-variant:small-caps");
    else if (chp.allCaps)
        parts << QStringLiteral("text-transform:uppercase");
    if (chp.color.isValid())
        parts << QLatin1String("color:") + colorText(chp.color);
    if (chp.highlight.isValid())
        parts << QLatin1String("background-color:") + colorText(chp.highlight);
    return parts.join(QLatin1Char(';'));
}

// Builds the paragraph's own declarations. The caller puts them after its defaults, so whatever is
// written here overrides those, and whatever is left out keeps them.
QString paragraphCss(const ParaProps& props)
{
    QStringList parts;
    // A right-to-left paragraph's alignment and indents name its start and
    // end sides: the right and the left.
    if (props.alignment == ParaProps::kCenter)
        parts << QStringLiteral("text-align:center");
    else if (props.alignment == ParaProps::kRight)
        parts << (props.bidi ? QStringLiteral("text-align:left") : QStringLiteral("text-align:right"));
    else if (props.alignment == ParaProps::kJustify || props.alignment == ParaProps::kDistribute)
        parts << QStringLiteral("text-align:justify");
    else if (props.bidi)
        parts << QStringLiteral("text-align:right");
    // The left indent is really the start indent, so in a right-to-left paragraph it becomes the
    // right margin, and the right indent becomes the left one.
    const std::pair<const char*, int> lengths[] = {
        {props.bidi ? "margin-right:" : "margin-left:", props.indentLeftTwips},
        {props.bidi ? "margin-left:" : "margin-right:", props.indentRightTwips},
        {"text-indent:", props.indentFirstLineTwips}, {"margin-top:", props.spacingBeforeTwips},
        {"margin-bottom:", props.spacingAfterTwips}};
    for (const auto& length : lengths) {
        // A zero is not written, so the default margins that paragraph() sets stay in force.
        if (length.second != 0)
            parts << QLatin1String(length.first) + twipsToPt(length.second);
    }
    // Automatic spacing counts 240 as a single line: 360 / 2.4 gives 150%, and 120 would give 50%
    // but is raised to 80%. Exactly 240 writes nothing and leaves the page's own line height.
    // Exact and at-least spacing are twips, and both become a fixed length: 300 gives 15.0pt.
    if (props.lineRule == ParaProps::kLineAuto && props.lineValue > 0 && props.lineValue != 240)
        parts << QLatin1String("line-height:") + QString::number(std::max(80.0, props.lineValue / 2.4), 'f', 0)
                + QLatin1Char('%');
    else if ((props.lineRule == ParaProps::kLineExact || props.lineRule == ParaProps::kLineAtLeast)
             && props.lineValue > 0)
        parts << QLatin1String("line-height:") + twipsToPt(props.lineValue);
    if (props.shading.isValid())
        parts << QLatin1String("background-color:") + colorText(props.shading);
    return parts.join(QLatin1Char(';'));
}

// One side's border, closed with a semicolon so that table() can join the sides directly. No
// border gives an empty string, and a style without a word of its own here becomes solid.
QString borderCss(const Border& border, const char* side)
{
    if (border.style == Border::kNone)
        return QString();
    const char* word = border.style == Border::kDouble ? "double"
        : border.style == Border::kDotted               ? "dotted"
        : border.style == Border::kDashed               ? "dashed"
                                                        : "solid";
    // Widths are in eighths of a point: 12 gives 1.50pt, while 0 or 2 is raised to 0.50pt so that
    // the line stays visible.
    QString css = QLatin1String("border-") + QLatin1String(side) + QLatin1Char(':')
        + QString::number(std::max(0.5, border.widthEighths / 8.0), 'f', 2) + QLatin1String("pt ")
        + QLatin1String(word);
    if (border.color.isValid())
        css += QLatin1Char(' ') + colorText(border.color);
    return css + QLatin1Char(';');
}

// A picture the view may decode: its declared size within the decoder's limit.
QString imageHtml(const DrawingObject& object)
{
    // The size is read from the picture's bytes, not from the dimensions stored in the document.
    // An unreadable size or too many pixels gives an empty string, and runs() then leaves the
    // picture out.
    const QSize size = bounded_image::declaredSize(object.imageBytes);
    if (!size.isValid() || bounded_image::pixelCount(size) > bounded_image::kMaxPixels)
        return QString();
    const QByteArray& bytes = object.imageBytes;
    // The type is told from the first bytes; whatever is neither JPEG nor BMP is labelled PNG.
    const char* mime = bytes.startsWith("\xFF\xD8\xFF") ? "image/jpeg" : bytes.startsWith("BM") ? "image/bmp"
                                                                                              : "image/png";
    QString attributes;
    // Twips become points and then pixels at 96 an inch: 1440 twips are 72 points, and 72 * 1.333
    // rounds to 96. A dimension of zero or less is not written, which leaves it to the view.
    if (object.widthTwips > 0)
        attributes += QStringLiteral(" width=\"%1\"").arg(std::lround(object.widthTwips / 20.0 * 1.333));
    if (object.heightTwips > 0)
        attributes += QStringLiteral(" height=\"%1\"").arg(std::lround(object.heightTwips / 20.0 * 1.333));
    return QLatin1String("<img src=\"data:") + QLatin1String(mime) + QLatin1String(";base64,")
        + QString::fromLatin1(bytes.toBase64()) + QLatin1Char('"') + attributes + QLatin1String(" alt=\"\">");
}

// Keeps only a reference to the document, so the document must outlive the writer. Output is
// appended to the string the caller passes in.
class HtmlWriter {
public:
    explicit HtmlWriter(const Document& document) : document_(document) {}

    // storyMode is false only for the main story; headers, footers, table cells and text boxes
    // pass true. nesting starts at 0 and grows by one for each cell or text box entered.
    void blocks(QString& out, const std::vector<Block>& blocks, bool storyMode, int nesting);

private:
    void paragraph(QString& out, const Paragraph& paragraph, bool storyMode, int nesting);
    QString runs(const Paragraph& paragraph, int nesting);
    void table(QString& out, const Table& table, int nesting);

    const Document& document_;
};

// Writes the blocks in order. A page break becomes a dashed rule, as the page has no sheets, and a
// block of another type writes nothing.
void HtmlWriter::blocks(QString& out, const std::vector<Block>& blocks, bool storyMode, int nesting)
{
    for (const Block& block : blocks) {
        if (block.type == Block::kParagraph)
            paragraph(out, block.paragraph, storyMode, nesting);
        else if (block.type == Block::kTable)
            table(out, block.table, nesting);
        else if (block.type == Block::kPageBreak)
            out += QLatin1String("<hr style=\"border:0;border-top:1px dashed #a8adb5;\">");
    }
}

void HtmlWriter::paragraph(QString& out, const Paragraph& paragraph, bool storyMode, int nesting)
{
    const ParaProps& props = paragraph.paraProps;
    const QString content = runs(paragraph, nesting);
    QString css = paragraphCss(props);
    QString label;
    if (!props.labelText.isEmpty()) {
        label = html::escape(props.labelText, kTextEscapes) + QLatin1String("&nbsp;&nbsp;");
        const QLatin1String startMargin(props.bidi ? "margin-right" : "margin-left");
        // A labelled paragraph without a start margin gets a hanging indent: the text starts at
        // 24pt and the label 18pt before it. It is appended last, so it also replaces a
        // text-indent written earlier. The start side is the right one in right-to-left text.
        if (!css.contains(startMargin))
            css += QLatin1Char(';') + startMargin + QLatin1String(":24pt;text-indent:-18pt");
    }
    // An empty paragraph gets a non-breaking space, and no label, so that it still takes up a
    // line.
    const QString inner = content.isEmpty() ? QStringLiteral("&nbsp;") : label + content;
    const QLatin1String direction(props.bidi ? " dir=\"rtl\"" : "");
    static const char* const headingSizes[] = {"16pt", "13pt", "12pt", "12pt", "11pt", "11pt"};
    // Outline levels count from 0: level 0 becomes h1 at 16pt and level 5 becomes h6 at 11pt. The
    // range test also guards the index into headingSizes; other levels go on as plain paragraphs.
    if (!storyMode && props.outlineLevel >= 0 && props.outlineLevel <= 5) {
        const QString level = QString::number(props.outlineLevel + 1);
        out += QLatin1String("<h") + level + direction + QLatin1String(" style=\"font-size:")
            + QLatin1String(headingSizes[props.outlineLevel])
            + QLatin1String(";font-weight:700;margin-top:10pt;margin-bottom:6pt;") + css + QLatin1String("\">")
            + inner + QLatin1String("</h") + level + QLatin1Char('>');
        return;
    }
    // The prefix precedes the paragraph's own css, so a spacing of 200 twips before the paragraph
    // replaces the 3pt top margin with 10.0pt. The title look is for the main story only, while
    // the notes heading look applies in each story.
    const char* prefix = "margin:3pt 0;";
    if (!storyMode && props.styleName == QLatin1String("Title"))
        prefix = "font-size:26pt;margin:12pt 0 6pt;";
    else if (props.styleName == QLatin1String("NotesHeading"))
        prefix = "font-size:11pt;font-weight:700;margin-top:14pt;";
    out += QLatin1String("<p") + direction + QLatin1String(" style=\"") + QLatin1String(prefix) + css + QLatin1String("\">") + inner
        + QLatin1String("</p>");
}

// Renders the paragraph slice by slice. Each slice yields a fragment, which is styled, then raised
// or lowered, then wrapped in its link, so the link is the outermost element.
QString HtmlWriter::runs(const Paragraph& paragraph, int nesting)
{
    QString out;
    bool appended = false;
    for (const RunSlice& slice : paragraphRuns(document_, paragraph)) {
        if (slice.chp && slice.chp->hidden)
            continue;
        QString fragment;
        // An index outside the object list is not followed; the slice is then handled as text.
        const bool isObject = slice.object >= 0 && std::size_t(slice.object) < document_.objects.size();
        if (!isObject) {
            if (slice.text.isEmpty())
                continue;
            fragment = html::escape(slice.text, kTextEscapes);
            if (slice.chp) {
                // One character above U+2E7F is enough to give the whole slice the East Asian
                // font. The test is on UTF-16 units, so surrogate pairs count as well.
                const bool eastAsian = std::any_of(slice.text.begin(), slice.text.end(),
                                                   [](QChar c) { return c.unicode() > 0x2E7F; });
                const QString css = charCss(*slice.chp, eastAsian);
                // The css is escaped once more as a whole, because it contains a font name from
                // the document and goes into a quoted attribute.
                if (!css.isEmpty())
                    fragment = QLatin1String("<span style=\"") + html::escape(css) + QLatin1String("\">") + fragment
                        + QLatin1String("</span>");
                if (slice.chp->vertAlign == CharProps::kSuperscript)
                    fragment = QLatin1String("<sup>") + fragment + QLatin1String("</sup>");
                else if (slice.chp->vertAlign == CharProps::kSubscript)
                    fragment = QLatin1String("<sub>") + fragment + QLatin1String("</sub>");
            }
        } else {
            const DrawingObject& object = document_.objects[std::size_t(slice.object)];
            if (object.kind == DrawingObject::kImage && !object.imageBytes.isEmpty()) {
                fragment = imageHtml(object);
            } else if (object.kind == DrawingObject::kTextBox && nesting < import_limits::kMaxHtmlNesting) {
                // The box's story is written into the fragment, one level deeper. At the nesting
                // limit the fragment stays empty and the box is left out, which ends the recursion
                // for boxes placed inside each other.
                fragment = QStringLiteral("<span style=\"border:1px solid #8f96a0;padding:2px 6px;\">");
                blocks(fragment, object.textStory, true, nesting + 1);
                fragment += QLatin1String("</span>");
            }
        }
        // A picture or box that gave nothing is dropped before the link is added, so no empty link
        // is written.
        if (fragment.isEmpty())
            continue;
        if (!slice.href.isEmpty() && html::isSafeLink(slice.href))
            fragment = QLatin1String("<a href=\"") + html::escape(slice.href) + QLatin1String("\">") + fragment
                + QLatin1String("</a>");
        out += fragment;
        appended = true;
    }
    if (!appended) {
        QString text = paragraph.text;
        // U+FFFC marks an object's place in the text and would otherwise show as a stray symbol.
        text.remove(QChar(0xFFFC));
        return html::escape(text, kTextEscapes);
    }
    return out;
}

void HtmlWriter::table(QString& out, const Table& table, int nesting)
{
    // At the limit the table is left out with all its content; this bounds tables nested in cells.
    if (nesting >= import_limits::kMaxHtmlNesting)
        return;
    out += QLatin1String("<table border=\"0\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                         "style=\"border-collapse:collapse;margin:6pt 0;\">");
    if (!table.grid.empty()) {
        // The sum is 64-bit so that many large widths cannot overflow it. A width below 2 counts
        // as 1 both here and in the loop below, which keeps the sum above zero and the shares
        // consistent: 3000 and 1000 give 75.0% and 25.0%.
        std::int64_t sum = 0;
        for (int width : table.grid)
            sum += width < 2 ? 1 : width;
        out += QLatin1String("<colgroup>");
        for (int width : table.grid) {
            const double w = width < 2 ? 1.0 : double(width);
            out += QLatin1String("<col width=\"") + QString::number(w * 100.0 / double(sum), 'f', 1)
                + QLatin1String("%\">");
        }
        out += QLatin1String("</colgroup>");
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out += QLatin1String("<tr>");
        const std::vector<TableCell>& cells = table.rows[r].cells;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const TableCell& cell = cells[j];
            // This cell is covered by the rowspan of the cell that starts the merge above; writing
            // it would push the rest of the row sideways.
            if (cell.vMerge == TableCell::kMergeContinue)
                continue;
            QString attributes;
            if (cell.gridSpan > 1)
                attributes += QStringLiteral(" colspan=\"%1\"").arg(cell.gridSpan);
            if (cell.vMerge == TableCell::kMergeRestart) {
                // Counts the rows that continue this merge: a start in row 1 followed by
                // continuing cells in rows 2 and 3 gives 3. The loop ends at the last row, at a
                // row too short to have this cell, or at a cell that does not continue.
                std::size_t span = 1;
                while (r + span < table.rows.size() && j < table.rows[r + span].cells.size()
                       && table.rows[r + span].cells[j].vMerge == TableCell::kMergeContinue)
                    ++span;
                if (span >= 2)
                    attributes += QStringLiteral(" rowspan=\"%1\"").arg(span);
            }
            if (cell.verticalAlign == TableCell::kCenter)
                attributes += QLatin1String(" valign=\"middle\"");
            else if (cell.verticalAlign == TableCell::kBottom)
                attributes += QLatin1String(" valign=\"bottom\"");
            QString style = borderCss(cell.borders.top, "top") + borderCss(cell.borders.left, "left")
                + borderCss(cell.borders.bottom, "bottom") + borderCss(cell.borders.right, "right");
            // A cell with no border on any side still gets a thin grey one, so the table's
            // structure stays readable.
            if (style.isEmpty())
                style = QStringLiteral("border:0.75pt solid #7c838d;");
            if (cell.shading.isValid())
                style += QLatin1String("background-color:") + colorText(cell.shading) + QLatin1Char(';');
            attributes += QLatin1String(" style=\"") + style + QLatin1Char('"');
            out += QLatin1String("<td") + attributes + QLatin1Char('>');
            // Cells are written in story mode, so a heading inside a table looks like an ordinary
            // paragraph.
            blocks(out, cell.blocks, true, nesting + 1);
            out += QLatin1String("</td>");
        }
        out += QLatin1String("</tr>");
    }
    out += QLatin1String("</table>");
}

// The story a section's references name: the "default" one, else the only one.
const std::vector<Block>* storyFor(const std::map<QString, std::vector<Block>>& stories,
                                   const std::map<QString, QString>& refs)
{
    const auto reference = refs.find(QStringLiteral("default"));
    if (reference != refs.end()) {
        // A "default" reference that names no stored story falls through to the rule below. The
        // returned pointer leads into the map and holds only while the document is unchanged.
        const auto story = stories.find(reference->second);
        if (story != stories.end())
            return &story->second;
    }
    // With several stories and no usable reference there is no way to choose, so none is shown.
    return stories.size() == 1 ? &stories.begin()->second : nullptr;
}

} // namespace

QString documentToHtml(const Document& document)
{
    static const QString head = QStringLiteral(
        "<html><head><style>body{font-family:'Times New Roman','Segoe UI','Microsoft YaHei',serif;margin:0;"
        "padding:18px;line-height:1.4;}a{color:#0645ad;}.docx-story-head{border-bottom:1px solid #c7cbd1;"
        "padding-bottom:6pt;margin-bottom:12pt;color:#444;}.docx-story-foot{border-top:1px solid #c7cbd1;"
        "padding-top:6pt;margin-top:12pt;color:#444;}</style></head><body>");
    HtmlWriter writer(document);
    QString out = head;
    // Only the first section's references are consulted, since the result is one continuous page;
    // a document without sections gets neither header nor footer.
    const std::vector<Block>* header =
        document.sections.empty() ? nullptr : storyFor(document.headers, document.sections.front().headerRefs);
    if (header) {
        out += QLatin1String("<div class=\"docx-story-head\">");
        writer.blocks(out, *header, true, 0);
        out += QLatin1String("</div>");
    }
    writer.blocks(out, document.mainStory, false, 0);
    const std::vector<Block>* footer =
        document.sections.empty() ? nullptr : storyFor(document.footers, document.sections.front().footerRefs);
    if (footer) {
        out += QLatin1String("<div class=\"docx-story-foot\">");
        writer.blocks(out, *footer, true, 0);
        out += QLatin1String("</div>");
    }
    out += QLatin1String("</body></html>");
    // Runs last, over the finished page, so that tables in the header and footer are covered too.
    return html::flattenDeepTables(out);
}

} // namespace docmodel
