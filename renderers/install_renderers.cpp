// The composition root: the one file that knows every renderer folder. It
// hands the registry a factory per build step and fills every slot through
// which a lower folder calls a higher one, so that includes always point
// down. Every front end (viewer entry, host main, the tests' main where they
// need real renderers) calls installGlimraRenderers before the registry's
// first use.
//
// Services installed here, and why they cross folders (in each case the
// higher folder does not include the lower one, so no loop hides in a slot):
// - spreadsheet_view_services::workbookReader (declared in
//   views/spreadsheet_workbook_reader.h): the sheet view's background loader
//   reads XLSX workbooks with the session of spreadsheet/, above views/,
//   through the reader interface in core/workbook_reader.h. Stays because
//   the view's tests drive its failure and cancel paths with stand-in
//   readers (tests/views/spreadsheet_loading_test.cpp).
// - xlsx_services::chartPainter (declared in spreadsheet/xlsx_drawings.h):
//   charts on worksheets are painted by the chart painter of layout/, above
//   spreadsheet/. Stays because the workbook reader's tests and fuzz target
//   run without the painter or with a stand-in.
// - docx_html_services::docxHtmlBuilder (declared in
//   office/docx_html_slots.h): the Office renderer's DOCX text-document
//   preview and raster fallback call the DOCX HTML builder in docx_html/,
//   above office/. What the two share (the result record, CSS and colour
//   helpers) lives in docmodel/docx_html_shared.h, below both. Stays
//   because the raster fallback's tests install stand-in builders
//   (tests/office/docx_html_fakes.h).
// - document_import_services::documentImporters (declared in
//   office/document_import_slots.h): the Office renderer lays out RTF, ODT,
//   EPUB and legacy Word documents (the importer is chosen by the format the
//   dispatch found), and writes the DOCX text document from the model,
//   through importers/ and legacy_office/, above office/. Stays because
//   legacy_office/ includes views/ (its renderers fill the sheet and page
//   views), so office/ would depend on the views again, and the page
//   producers' tests run on stand-in importers.
// A later service adds its line below in the same way: declare the slot in
// the lower folder that calls it (a ServiceSlot from core/service_slot.h,
// one interface for a group of functions), install its provider here, and
// name it in this list. Where two folders merely share a piece, move the
// piece below both instead.

#include "renderers/install_renderers.h"

#include "core/renderer_registry.h"
#include "docx_html/docx_html.h"
#include "importers/document_html.h"
#include "importers/epub_import.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"
#include "layout/chart_painter.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_renderers.h"
#include "legacy_office/legacy_word_adapter.h"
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

class DocxHtmlBuilder : public docx_html_services::DocxHtmlBuilder {
public:
    bool buildDocxHtml(const ZipPackage& package, DocxHtmlResult* result, QString* error) const override
    {
        return docx_html::buildDocxHtml(package, result, error);
    }
    QString adaptDocxHtmlToPalette(const QString& html) const override
    {
        return docx_html::adaptDocxHtmlToPalette(html);
    }
    QString docxPageHtml(const QString& block) const override { return docx_html::docxPageHtml(block); }
    QString docxHtmlDocumentTemplate() const override { return docx_html::docxHtmlDocumentTemplate(); }
    bool isBlankHtml(const QString& html) const override { return docx_html::isBlankHtml(html); }
};

class DocumentImporters : public document_import_services::DocumentImporters {
public:
    bool importDocument(DocumentFormat format, const QString& path, docmodel::Document* document,
                        QString* error) const override
    {
        switch (format) {
        case DocumentFormat::Rtf:
            return docmodel::buildRtfPreviewModel(path, document, error);
        case DocumentFormat::Odt:
            return docmodel::buildOdtPreviewModel(path, document, error);
        case DocumentFormat::Epub:
            return docmodel::buildEpubPreviewModel(path, document, error);
        case DocumentFormat::Doc: {
            FormatDetection detection;
            detection.format = format;
            LegacyOfficeDocument parsed;
            if (!LegacyOfficeParser::parseFile(path, detection, &parsed, error))
                return false;
            *document = adaptLegacyDocument(parsed);
            addLegacyPageNotices(*document);
            return true;
        }
        default:
            if (error)
                *error = QStringLiteral("no importer for %1 documents").arg(documentFormatName(format));
            return false;
        }
    }

    QString documentToHtml(const docmodel::Document& document) const override
    {
        return docmodel::documentToHtml(document);
    }
};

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
    spreadsheet_view_services::workbookReader().install(
        []() -> std::unique_ptr<SpreadsheetWorkbookReader> { return std::make_unique<xlsx_parse::Session>(); });
    xlsx_services::chartPainter().install(&chart::paintChartPart);
    docx_html_services::docxHtmlBuilder().install(std::make_shared<const DocxHtmlBuilder>());
    document_import_services::documentImporters().install(std::make_shared<const DocumentImporters>());
}
