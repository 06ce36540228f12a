#include "renderers/install_renderers.h"

#include "core/light_renderers/code_renderer.h"
#include "core/light_renderers/csv_renderer.h"
#include "core/light_renderers/image_renderer.h"
#include "core/renderer_registry.h"
#include "docmodel/document_json.h"
#include "docmodel/docx_import.h"
#include "markdown/markdown_renderer.h"
#include "viewer/dump_services.h"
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
    // --dump-docx-model: the DOCX import and the model's JSON.
    dump_services::installDocxModelDumper([](const QString& path, QByteArray* json, QString* error) {
        docmodel::Document document;
        if (!docmodel::buildDocxPreviewModelFromFile(path, &document, error))
            return false;
        *json = docmodel::documentToJson(document);
        return true;
    });
    // Chart parts in DOCX drawings: the page layout's chart reader joins here
    // (docmodel::installChartPartParser); until then a chart yields no object.
}
