#include "renderers/install_renderers.h"

#include "core/renderer_registry.h"
#include "views/pdf_renderer.h"

#include <memory>

void installGlimraRenderers()
{
    // Each renderer folder adds its line here as it lands, for example
    // installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    installRendererFactory(RendererStep::Pdf, [] { return std::make_unique<PdfRenderer>(); });
}
