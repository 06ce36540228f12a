/*
 * Shows a deck as one long HTML page in a text edit, with a section per slide. For each slide that
 * loads, the shape tree is turned into HTML child by child, and the picture counter, the picture
 * map and the height budget are carried from slide to slide. Each part is measured before it is
 * added; the first that exceeds the budget sets it to -1, which ends that slide and then the deck.
 * The widget is touched only after the whole page has been built.
 */
#include "office/pptx_text_document.h"

#include "core/html_safety.h"
#include "core/log.h"
#include "office/office_texts.h"
#include "office/pptx_text.h"
#include "office/pptx_theme.h"
#include "office/text_document_resources.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

const QString kBlankSlide = QStringLiteral("<p style=\"color:#8c959f;margin:0;\">%1</p>");
const QString kSlideSection = QStringLiteral(
    "<section style=\"background:#ffffff;color:#1f2328;border:1px solid #d0d7de;padding:16pt;margin:0 0 14pt 0;\">"
    "<div style=\"font-size:9pt;color:#6e7781;margin:0 0 8pt 0;\">Slide %1</div>%2</section>");
const QString kPage = QStringLiteral(
    "<html><head><style>html,body{background:#ffffff;}body{font-family:'Helvetica Neue','Arial','PingFang "
    "SC',sans-serif;color:#1f2328;margin:0;}img{max-width:100%;height:auto;}</style></head><body>%1</body></html>");
const QString kDocumentFamily = QStringLiteral("Helvetica Neue");
constexpr int kDocumentPoints = 11;

// How tall the text document may grow. The rich-text engine keeps lengths
// in 26.6 fixed point, and a document much taller than 2^25 pixels no longer
// finishes its layout: a deck of few but huge letters or a very thin picture
// would stall the thread. The content is measured generously before it is
// added (every character a full em wide, lines as narrow as a small pane,
// pictures at their widest), and what would pass the limit is left out.
namespace text_document_limits {
constexpr double kMaxHeightPx = 8.0 * 1024 * 1024; // a quarter of the engine's range
constexpr double kNarrowestTextPx = 200;           // text width in a small preview pane
constexpr double kNarrowestCellPx = 40;
constexpr double kLineFactor = 1.5;                // line height per em
constexpr double kBlockGapPx = 24;                 // margins and padding around a block
constexpr double kCellPixels = 16;                 // table text at the document's own size
constexpr double kWidestPicturePx = 720;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
} // namespace text_document_limits

bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

double textHeight(const QString& text, double pixels, double width)
{
    using namespace text_document_limits;
    // For 100 characters of 16 px in a width of 200 this gives 8 lines plus 1, so 9 lines of 24 px
    // or 216 px. Empty text still counts as one line.
    const double lines = std::ceil(text.size() * pixels / width) + text.count(QLatin1Char('\n')) + 1;
    return lines * pixels * kLineFactor;
}

double shapeHeight(const pugi::xml_node& shape, const pugi::xml_node& inherited)
{
    using namespace text_document_limits;
    double height = kBlockGapPx;
    for (const pugi::xml_node& p : ooxml::descendant(shape, "txBody").children()) {
        if (!hasName(p, "p"))
            continue;
        const QString text = pptxParagraphText(p).trimmed();
        // The paragraph font is in points: 18 pt counts as 24 px. Blank paragraphs add nothing,
        // and a shape without text keeps just the one block gap.
        if (!text.isEmpty())
            height += textHeight(text, pptxParagraphFont(p, inherited).pointSizeF() * kPixelsPerPoint,
                                 kNarrowestTextPx) + kBlockGapPx;
    }
    return height;
}

double tableHeight(const pugi::xml_node& graphicFrame)
{
    using namespace text_document_limits;
    double height = kBlockGapPx;
    for (const pugi::xml_node& row : ooxml::descendant(graphicFrame, "tbl").children()) {
        if (!hasName(row, "tr"))
            continue;
        double tallest = 0;
        for (const pugi::xml_node& cell : row.children()) {
            // A row is as tall as its tallest cell, and each cell is measured at the narrow cell
            // width whatever its real column or span.
            if (hasName(cell, "tc"))
                tallest = std::max(tallest, textHeight(pptxCellText(cell), kCellPixels, kNarrowestCellPx));
        }
        height += tallest + kBlockGapPx;
    }
    return height;
}

double pictureHeight(const PptxInlineImages& images, int imageCounter)
{
    using namespace text_document_limits;
    const auto found = images.find(pptxInlineImageName(imageCounter));
    // A picture missing from the map counts as a bare gap, and so does one without width, which
    // would otherwise be a division by zero below.
    if (found == images.end() || found->second.width() < 1)
        return kBlockGapPx;
    // A picture of 400 by 300 is counted at 720 by 540, plus the gap, so 564 px.
    return kWidestPicturePx * found->second.height() / found->second.width() + kBlockGapPx;
}

} // namespace

QString pptxShapeTreeHtml(const ZipArchive& package, const pugi::xml_node& slide,
                          const ooxml::Relationships& slideRelationships, int* imageCounter, PptxInlineImages* images,
                          const PlaceholderMap& layout, const PlaceholderMap& master, double* heightLeft)
{
    QString html;
    // Only direct children of the tree are visited, in document order. Those that are not a
    // picture, a graphic frame or a shape add nothing.
    for (const pugi::xml_node& child : ooxml::descendant(slide, "spTree").children()) {
        QString part;
        double height = 0;
        if (hasName(child, "pic")) {
            part = pptxPictureHtml(package, slideRelationships, child, imageCounter, images);
            // The counter is read right after the call as the number of this picture, so the
            // lookup has to happen before another picture is converted. The same holds for the
            // removal below.
            if (!part.isEmpty())
                height = pictureHeight(*images, *imageCounter);
        } else if (hasName(child, "graphicFrame")) {
            part = pptxTableHtml(child);
            if (!part.isEmpty() && heightLeft)
                height = tableHeight(child);
        } else if (hasName(child, "sp")) {
            // The HTML and the measurement get the same placeholder, so an inherited font size
            // counts towards the height as well.
            const pugi::xml_node inherited = resolveInheritedPlaceholder(child, layout, master);
            part = pptxShapeHtml(child, inherited);
            if (!part.isEmpty() && heightLeft)
                height = shapeHeight(child, inherited);
        }
        // A null budget means no limit; tables and shapes are then not measured at all.
        if (heightLeft && !part.isEmpty()) {
            if (height > *heightLeft) {
                // The picture's HTML is left out, so its image must not stay in the map that is
                // handed to the document.
                if (hasName(child, "pic"))
                    images->erase(pptxInlineImageName(*imageCounter));
                *heightLeft = -1;
                break;
            }
            *heightLeft -= height;
        }
        html += part;
    }
    return html;
}

bool renderPptxTextDocument(const QString& path, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"renderPptxTextDocument", QStringLiteral("path=") + path);
    PptxDeck deck;
    if (!openPptxDeck(path, &deck, error, OfficeTexts::tr("PPTX has no directly displayable slides")))
        return false;
    const ZipArchive& package = deck.package;
    const PptxThemeScope theme(readPptxThemeColors(package));

    QString body;
    PptxInlineImages images;
    int imageCounter = 0;
    int slideNumber = 0;
    // One budget for the whole deck, since all slides end up in the same document.
    double heightLeft = text_document_limits::kMaxHeightPx;
    PptxPartCache cache;
    for (const QString& part : deck.slides) {
        PptxSlideParts parts;
        // A slide that fails to load is passed over without using up a number, so the headings
        // count the slides shown.
        if (!loadPptxSlideParts(package, part, &parts, &cache))
            continue;
        QString content = pptxShapeTreeHtml(package, parts.slide, parts.slideRelationships, &imageCounter, &images,
                                            parts.layoutPlaceholders, parts.masterPlaceholders, &heightLeft);
        // Checked before the test for empty content: if the first part of a slide is already too
        // tall, the reader gets the notice about the length and not "Blank slide".
        const bool full = heightLeft < 0;
        if (full) {
            content += kBlankSlide.arg(
                html::escape(OfficeTexts::tr("The rest of the presentation is too long to show as a text document.")));
        } else if (content.isEmpty()) {
            content = kBlankSlide.arg(html::escape(OfficeTexts::tr("Blank slide")));
        }
        ++slideNumber;
        // The number goes in first and the content last, so a percent sign followed by a digit in
        // the slide's text is not taken for a placeholder.
        body += kSlideSection.arg(slideNumber).arg(content);
        if (full)
            break;
    }
    // Blank slides also add a section, so this is reached only when not a single slide could be
    // loaded. The widget still shows its earlier document.
    if (body.isEmpty()) {
        if (error)
            *error = OfficeTexts::tr("PPTX has no directly displayable content");
        return false;
    }
    QTextDocument* document = target->document();
    if (!document) {
        if (error)
            *error = OfficeTexts::tr("Failed to initialize PPTX text preview");
        return false;
    }
    document->clear();
    document->setDefaultFont(QFont(kDocumentFamily, kDocumentPoints));
    // The pictures have to be in place after the clearing and before setHtml, because the page
    // refers to them by name.
    addDocxImageResources(document, images);
    target->setHtml(kPage.arg(body));
    target->moveCursor(QTextCursor::Start);
    writeLog(kCategory, QStringLiteral("renderPptxTextDocument ready slides=%1 images=%2")
                            .arg(slideNumber)
                            .arg(images.size()));
    return true;
}
