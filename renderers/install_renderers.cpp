#include "renderers/install_renderers.h"

#include "core/light_renderers/code_renderer.h"
#include "core/light_renderers/csv_renderer.h"
#include "core/light_renderers/image_renderer.h"
#include "core/renderer_registry.h"
#include "docx_html/docx_html.h"
#include "markdown/markdown_renderer.h"
#include "office/docx_html_slots.h"
#include "views/pdf_renderer.h"

#include <memory>

void installGlimraRenderers()
{
    // Each renderer folder adds its line here as it lands.
    installRendererFactory(RendererStep::Markdown, [] { return std::make_unique<MarkdownRenderer>(); });
    installRendererFactory(RendererStep::Image, [] { return std::make_unique<ImageRenderer>(); });
    installRendererFactory(RendererStep::Pdf, [] { return std::make_unique<PdfRenderer>(); });
    installRendererFactory(RendererStep::Csv, [] { return std::make_unique<CsvRenderer>(); });
    installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    // The PDF renderer's Markdown output embeds its images through the Markdown renderer.
    PdfRenderer::installImageEmbedder(&MarkdownRenderer::embedLocalImages);
    // The Office renderer reaches the DOCX HTML builder above it through these.
    DocxHtmlSlots docxHtml;
    docxHtml.buildDocxHtml = &docx_html::buildDocxHtml;
    docxHtml.adaptDocxHtmlToPalette = &docx_html::adaptDocxHtmlToPalette;
    docxHtml.docxPageHtml = &docx_html::docxPageHtml;
    docxHtml.docxHtmlDocumentTemplate = [] { return docx_html::docxHtmlDocumentTemplate(); };
    docxHtml.isBlankHtml = &docx_html::isBlankHtml;
    installDocxHtmlSlots(docxHtml);
}
