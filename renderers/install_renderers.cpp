#include "renderers/install_renderers.h"

#include "core/renderer_registry.h"
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/image_renderer.h"
#include "markdown/markdown_renderer.h"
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
}
