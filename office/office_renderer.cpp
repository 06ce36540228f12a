#include "office/office_renderer.h"

#include "core/log.h"
#include "layout/layout_cache.h"
#include "office/docx_pages.h"
#include "office/docx_text_document.h"
#include "office/imported_pages.h"
#include "office/office_file_type.h"
#include "office/office_layout_caches.h"
#include "office/office_page_refresh.h"
#include "office/office_render_worker.h"
#include "office/pptx_slides.h"
#include "office/pptx_text_document.h"
#include "office/xlsx_grid_pages.h"

#include <QFileInfo>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// The page range the worker's XLSX producer paints.
constexpr int kXlsxLastPage = 119;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Which producer makes the pages of a format.
enum class Pages { None, Pptx, Docx, Xlsx, Imported, LegacyDoc };

Pages pagesOf(const RenderRequest& request)
{
    switch (request.format) {
    case DocumentFormat::Pptx:
        return Pages::Pptx;
    case DocumentFormat::Docx:
        return Pages::Docx;
    case DocumentFormat::Xlsx:
        return Pages::Xlsx;
    case DocumentFormat::Rtf:
    case DocumentFormat::Odt:
    case DocumentFormat::Epub:
        return Pages::Imported;
    case DocumentFormat::Doc:
        return request.switches.docViaModel ? Pages::LegacyDoc : Pages::None;
    default:
        return Pages::None;
    }
}

// Documents whose importer this build lacks.
bool isPending(Pages pages, DocumentFormat format)
{
    return (pages == Pages::Imported || pages == Pages::LegacyDoc) && !importedKindAvailable(importedKindOf(format));
}

bool usesLayoutCache(Pages pages)
{
    return pages == Pages::Docx || pages == Pages::Imported || pages == Pages::LegacyDoc;
}

// The synchronous entries of the dump.
bool renderDumped(Pages pages, const RenderRequest& request, PageReceiver& target, QString* error)
{
    switch (pages) {
    case Pages::Pptx:
        return renderPptx(request, target, error);
    case Pages::Docx:
        return renderDocx(request, target, error);
    case Pages::Xlsx:
        return renderXlsx(request, target, error);
    case Pages::Imported:
        return renderImported(request, target, error, importedKindOf(request.format));
    case Pages::LegacyDoc:
        return renderLegacyDoc(request, target, error);
    case Pages::None:
        break;
    }
    return false;
}

// The worker's producers write no page files: a dump renders synchronously.
OfficePageOptions workerOptions(const OfficeRenderRequest& request)
{
    OfficePageOptions options = request.options;
    options.dumpLabel.clear();
    return options;
}

OfficeProducer producerFor(Pages pages, const std::shared_ptr<docmodel::DocxLayoutCache>& cache)
{
    switch (pages) {
    case Pages::Pptx:
        return [](OfficeRenderRequest& request, QString* error) {
            return renderPptxSlides(request.path, request.width, request.pptxCallback(), workerOptions(request),
                                    error, &request, 0, -1);
        };
    case Pages::Docx:
        return [cache](OfficeRenderRequest& request, QString* error) {
            return renderDocxPages(request.path, request.width, request.pageCallback(), workerOptions(request), error,
                                   request.textCallback(), cache, request.token, &request);
        };
    case Pages::Xlsx:
        return [](OfficeRenderRequest& request, QString* error) {
            return renderXlsx(request.path, request.width, request.pageCallback(), workerOptions(request), error,
                              request.textCallback(), 0, kXlsxLastPage);
        };
    case Pages::Imported:
    case Pages::LegacyDoc:
        return [cache](OfficeRenderRequest& request, QString* error) {
            return renderImportedPages(request.path, request.width, request.pageCallback(), workerOptions(request),
                                       error,
                                       request.textCallback(), importedKindOf(request.format), cache, request.token);
        };
    case Pages::None:
        break;
    }
    return OfficeProducer();
}

} // namespace

QString OfficeRenderer::name() const
{
    static const QString text = QStringLiteral("Zozovo Zivuro");
    return text;
}

bool OfficeRenderer::renderFile(const RenderRequest& request, PageReceiver& target, QString* error)
{
    writeLog(kCategory, QStringLiteral("OfficeRenderer.renderFile begin"));
    TraceSpan span(kCategory, L"OfficeRenderer.renderFile", QStringLiteral("path=") + request.path);
    target.setAllowUpscale(true);
    target.setSmoothTransform(true);

    const QFileInfo info(request.path);
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString type = officeTypeName(request.format, request.path);
    RenderRequest file = request;
    file.path = info.absoluteFilePath();
    // Compound content is the renderer's own only behind a Word 97-2003 suffix.
    if (request.detection.compoundFile && !hasLegacyWordSuffix(file.path))
        return fail(error, legacyContentMessage(file.path, type));
    const Pages pages = pagesOf(request);
    if (isPending(pages, request.format))
        return fail(error, tr("Pages of .%1 files are not available in this build.").arg(type));

    if (request.switches.dump.enabled() && pages != Pages::None)
        return renderDumped(pages, file, target, error);
    if (pages == Pages::None) {
        return fail(error, tr("Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB "
                              "and legacy .doc. Legacy .xls/.ppt no longer use COM automation."));
    }

    OfficeRenderRequest render = beginOfficeRender(target, file, type);
    // A later page refresh of the receiver reuses the layouts this render builds.
    std::shared_ptr<docmodel::DocxLayoutCache> cache;
    if (usesLayoutCache(pages))
        cache = office_layout_caches::startRender(target, render.token);
    else
        office_layout_caches::forget(target);
    return startOfficeRenderWorker(std::move(render), producerFor(pages, cache), error);
}

bool OfficeRenderer::renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"OfficeRenderer.renderFileAsTextDocument", QStringLiteral("path=") + request.path);
    const QFileInfo info(request.path);
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString absPath = info.absoluteFilePath();
    if (request.detection.compoundFile)
        return fail(error, legacyContentMessage(absPath, officeTypeName(request.format, request.path)));
    if (request.format == DocumentFormat::Pptx)
        return renderPptxTextDocument(absPath, target, error);
    if (request.format == DocumentFormat::Docx)
        return renderDocxTextDocument(absPath, request.switches.docxViaModel, target, error);
    return fail(error, tr("QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM"));
}

bool OfficeRenderer::refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage,
                                          int lastPage, int width, QString* error)
{
    return ::refreshDocumentPages(request, view, firstPage, lastPage, width, error);
}

bool OfficeRenderer::refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                      int width, QString* error)
{
    return ::refreshPptxPages(request, view, firstPage, lastPage, width, error);
}
