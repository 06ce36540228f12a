// The composition root: the one file that knows every renderer folder. It
// hands the registry a factory per build step and the open documents a
// backend factory per format family. Every front end (viewer
// entry, host main, the tests' main where they need real renderers) calls
// installGlimraRenderers before the registry's first use.
//
// No folder reaches a higher one through here: the folders are ordered so
// that each calls the ones it needs with plain downward includes (the order
// in tests/layering/check_includes.cmake). Where two folders merely share a
// piece, the piece moves below both; where a test needs a stand-in, the code
// takes it as a parameter or the test makes a file that reaches the path.

#include "renderers/install_renderers.h"

#include "core/renderer_registry.h"
#include "legacy_office/legacy_backend.h"
#include "legacy_office/legacy_renderers.h"
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/image_renderer.h"
#include "markdown/markdown_renderer.h"
#include "markdown/office_markdown_renderer.h"
#include "office/office_backends.h"
#include "office/office_renderer.h"
#include "views/pdf_backend.h"
#include "views/pdf_renderer.h"
#include "views/spreadsheet_xlsx_renderer.h"
#include "views/xlsx_backend.h"

#include <memory>

void installGlimraRenderers()
{
    // Each renderer folder adds its line here as it lands.
    installRendererFactory(RendererStep::Markdown, [] { return std::make_unique<MarkdownRenderer>(); });
    installRendererFactory(RendererStep::Image, [] { return std::make_unique<ImageRenderer>(); });
    installRendererFactory(RendererStep::Pdf, [] { return std::make_unique<PdfRenderer>(); });
    installRendererFactory(RendererStep::OfficeMarkdown, [] { return std::make_unique<OfficeMarkdownRenderer>(); });
    installRendererFactory(RendererStep::Office, [] { return std::make_unique<OfficeRenderer>(); });
    installRendererFactory(RendererStep::LegacyWord, [] { return std::make_unique<LegacyWordRenderer>(); });
    installRendererFactory(RendererStep::LegacyPowerPoint, [] { return std::make_unique<LegacyPowerPointRenderer>(); });
    installRendererFactory(RendererStep::LegacySpreadsheet, [] { return std::make_unique<LegacySpreadsheetRenderer>(); });
    installRendererFactory(RendererStep::Xlsx, [] { return std::make_unique<XlsxRenderer>(); });
    installRendererFactory(RendererStep::Csv, [] { return std::make_unique<CsvRenderer>(); });
    installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    // The backends that read each shown file once for its open document.
    installOfficeBackends();
    installLegacyBackend();
    installXlsxBackend();
    installPdfBackend();
}
