#include "office/pptx_text_document.h"

#include "core/log.h"
#include "office/office_renderer.h"
#include "office/pptx_theme.h"
#include "office/text_document_resources.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QTextEdit>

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

bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

} // namespace

QString pptxShapeTreeHtml(const ZipPackage& package, const pugi::xml_node& slide,
                          const ooxml::Relationships& slideRelationships, int* imageCounter, PptxInlineImages* images,
                          const PlaceholderMap& layout, const PlaceholderMap& master)
{
    QString html;
    for (const pugi::xml_node& child : ooxml::descendant(slide, "spTree").children()) {
        if (hasName(child, "pic"))
            html += pptxPictureHtml(package, slideRelationships, child, imageCounter, images);
        else if (hasName(child, "graphicFrame"))
            html += pptxTableHtml(child);
        else if (hasName(child, "sp"))
            html += pptxShapeHtml(child, resolveInheritedPlaceholder(child, layout, master));
    }
    return html;
}

bool renderPptxTextDocument(const QString& path, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"renderPptxTextDocument", QStringLiteral("path=") + path);
    PptxDeck deck;
    if (!openPptxDeck(path, &deck, error, OfficeRenderer::tr("PPTX has no directly displayable slides")))
        return false;
    const ZipPackage& package = deck.package;
    const PptxThemeScope theme(readPptxThemeColors(package));

    QString body;
    PptxInlineImages images;
    int imageCounter = 0;
    int slideNumber = 0;
    for (const QString& part : deck.slides) {
        PptxSlideParts parts;
        if (!loadPptxSlideParts(package, part, &parts))
            continue;
        QString content = pptxShapeTreeHtml(package, parts.slide, parts.slideRelationships, &imageCounter, &images,
                                            parts.layoutPlaceholders, parts.masterPlaceholders);
        if (content.isEmpty())
            content = kBlankSlide.arg(OfficeRenderer::tr("Blank slide").toHtmlEscaped());
        ++slideNumber;
        body += kSlideSection.arg(slideNumber).arg(content);
    }
    if (body.isEmpty()) {
        if (error)
            *error = OfficeRenderer::tr("PPTX has no directly displayable content");
        return false;
    }
    QTextDocument* document = target->document();
    if (!document) {
        if (error)
            *error = OfficeRenderer::tr("Failed to initialize PPTX text preview");
        return false;
    }
    document->clear();
    document->setDefaultFont(QFont(kDocumentFamily, kDocumentPoints));
    addDocxImageResources(document, images);
    target->setHtml(kPage.arg(body));
    target->moveCursor(QTextCursor::Start);
    writeLog(kCategory, QStringLiteral("renderPptxTextDocument ready slides=%1 images=%2")
                            .arg(slideNumber)
                            .arg(images.size()));
    return true;
}
