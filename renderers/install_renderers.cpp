// The composition root: the one file that knows every renderer folder. It
// hands the registry a factory per build step and fills every slot through
// which a lower folder calls a higher one, so that includes always point
// down. Every front end (viewer entry, host main, the tests' main where they
// need real renderers) calls installGlimraRenderers before the registry's
// first use.
//
// Services installed here, and why they cross folders:
// - pdf_services::imageEmbedder (declared in views/pdf_renderer.h): the PDF
//   renderer's Markdown output embeds the extracted pictures through the
//   Markdown renderer's embedLocalImages, which sits in markdown/, above
//   views/.
// - docx_html_services (declared in office/docx_html_slots.h): the Office
//   renderer's DOCX text-document preview and raster fallback call the DOCX
//   HTML builder in docx_html/, above office/.
// - spreadsheet_view_services::workbookReader (declared in
//   views/spreadsheet_workbook_reader.h): the sheet view's background loader
//   reads XLSX workbooks with the session of spreadsheet/, above views/.
// - xlsx_services::chartPainter (declared in spreadsheet/xlsx_drawings.h):
//   charts on worksheets are read and painted by the chart reader and
//   painter of layout/, above spreadsheet/.
// - document_import_services (declared in office/document_import_slots.h):
//   the Office renderer lays out RTF, ODT, EPUB and legacy Word documents,
//   and writes the DOCX text document from the model, through the importers
//   and the legacy reader, which sit above office/.
// A later service adds its line below in the same way: declare the slot in
// the lower folder that calls it (a ServiceSlot from core/service_slot.h),
// install its provider here, and name it in this list.

#include "renderers/install_renderers.h"

#include "core/renderer_registry.h"
#include "docmodel/docx_import.h"
#include "docx_html/docx_html.h"
#include "importers/document_html.h"
#include "importers/epub_import.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"
#include "layout/chart_painter.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_renderers.h"
#include "legacy_office/legacy_word_adapter.h"
#include "legacy_office/legacy_word_html.h"
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/image_renderer.h"
#include "markdown/markdown_renderer.h"
#include "markdown/office_markdown_renderer.h"
#include "office/document_import_slots.h"
#include "office/docx_html_slots.h"
#include "office/office_renderer.h"
#include "spreadsheet/xlsx_drawings.h"
#include "spreadsheet/xlsx_session.h"
#include "views/pdf_renderer.h"
#include "views/spreadsheet_workbook_reader.h"
#include "views/spreadsheet_xlsx_renderer.h"

#include <memory>

namespace {

// Legacy Word for the Office renderer's pages: the parsed kind, and the
// adapted model of a Word document.
bool readLegacyWordDocument(const QString& path, docmodel::Document* document, int* legacyKind, QString* error)
{
    LegacyOfficeDocument parsed;
    if (!LegacyOfficeParser::parseFile(path, &parsed, error))
        return false;
    *legacyKind = parsed.kind;
    if (parsed.kind == LegacyKindWord)
        *document = adaptLegacyDocument(parsed);
    return true;
}

} // namespace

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

    // Services of lower folders, as listed at the top of this file.
    pdf_services::imageEmbedder().install(&MarkdownRenderer::embedLocalImages);
    docx_html_services::buildDocxHtml().install(&docx_html::buildDocxHtml);
    docx_html_services::adaptDocxHtmlToPalette().install(&docx_html::adaptDocxHtmlToPalette);
    docx_html_services::docxPageHtml().install(&docx_html::docxPageHtml);
    docx_html_services::docxHtmlDocumentTemplate().install([] { return docx_html::docxHtmlDocumentTemplate(); });
    docx_html_services::isBlankHtml().install(&docx_html::isBlankHtml);
    spreadsheet_view_services::workbookReader().install(
        []() -> std::unique_ptr<SpreadsheetWorkbookReader> { return std::make_unique<xlsx_parse::Session>(); });
    document_import_services::importer(0).install(&docmodel::buildRtfPreviewModel);
    document_import_services::importer(1).install(&docmodel::buildOdtPreviewModel);
    document_import_services::importer(2).install(&docmodel::buildEpubPreviewModel);
    document_import_services::legacyWordReader().install(&readLegacyWordDocument);
    document_import_services::documentToHtml().install(&docmodel::documentToHtml);
    xlsx_services::chartPainter().install(&chart::paintChartPart);
}
