#include "office/office_renderer.h"

#include "core/log.h"
#include "layout/layout_cache.h"
#include "office/docx_pages.h"
#include "office/docx_text_document.h"
#include "office/imported_pages.h"
#include "office/office_dump.h"
#include "office/office_file_type.h"
#include "office/office_page_refresh.h"
#include "office/office_render_worker.h"
#include "office/pptx_slides.h"
#include "office/pptx_text_document.h"
#include "office/xlsx_grid_pages.h"
#include "views/pdf_preview_widget.h"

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

bool isSupportedType(const QString& type)
{
    return isPptxType(type) || isDocxType(type) || isXlsxType(type) || isImportedType(type)
        || (isLegacyDocType(type) && docViaModelEnabled());
}

// Documents whose importer this build lacks.
bool isPendingType(const QString& type)
{
    if (isImportedType(type))
        return !importedKindAvailable(importedKind(type));
    return isLegacyDocType(type) && docViaModelEnabled() && !importedKindAvailable(ImportedLegacyDoc);
}

bool usesLayoutCache(const QString& type)
{
    return isDocxType(type) || isImportedType(type) || isLegacyDocType(type);
}

OfficeProducer producerFor(const QString& type, const std::shared_ptr<docmodel::DocxLayoutCache>& cache)
{
    if (isPptxType(type)) {
        return [](OfficeRenderRequest& request, QString* error) {
            return renderPptxSlides(request.path, request.width, request.pptxCallback(), QString(), error, &request, 0,
                                    -1);
        };
    }
    if (isDocxType(type)) {
        return [cache](OfficeRenderRequest& request, QString* error) {
            return renderDocxPages(request.path, request.width, request.pageCallback(), QString(), error,
                                   request.textCallback(), cache, request.token, &request);
        };
    }
    if (isXlsxType(type)) {
        return [](OfficeRenderRequest& request, QString* error) {
            return renderXlsx(request.path, request.width, request.pageCallback(), QString(), error,
                              request.textCallback(), 0, kXlsxLastPage);
        };
    }
    if (isImportedType(type) || isLegacyDocType(type)) {
        const int kind = isImportedType(type) ? importedKind(type) : int(ImportedLegacyDoc);
        return [cache, kind](OfficeRenderRequest& request, QString* error) {
            return renderImportedPages(request.path, request.width, request.pageCallback(), QString(), error,
                                       request.textCallback(), kind, cache, request.token);
        };
    }
    return OfficeProducer();
}

} // namespace

QString OfficeRenderer::name() const
{
    static const QString text = QStringLiteral("Zozovo Zivuro");
    return text;
}

bool OfficeRenderer::renderFile(const QString& path, PdfPreviewWidget& target, QString* error)
{
    writeLog(kCategory, QStringLiteral("OfficeRenderer.renderFile begin"));
    TraceSpan span(kCategory, L"OfficeRenderer.renderFile", QStringLiteral("path=") + path);
    target.setAllowUpscale(true);
    target.setSmoothTransform(true);

    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString type = officeFileType(path);
    const QString absPath = info.absoluteFilePath();
    if (!isLegacyDocType(type) && isOleCompoundFile(absPath))
        return fail(error, legacyContentMessage(absPath, type));
    if (isPendingType(type))
        return fail(error, tr("Pages of .%1 files are not available in this build.").arg(type));

    if (officeDumpEnabled()) {
        if (isPptxType(type))
            return renderPptx(absPath, target, error);
        if (isDocxType(type))
            return renderDocx(absPath, target, error);
        if (isXlsxType(type))
            return renderXlsx(absPath, target, error);
        if (isImportedType(type))
            return renderImported(absPath, target, error, importedKind(type));
        if (isLegacyDocType(type) && docViaModelEnabled())
            return renderLegacyDoc(absPath, target, error);
    }
    if (!isSupportedType(type)) {
        return fail(error, tr("Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB "
                              "and legacy .doc. Legacy .xls/.ppt no longer use COM automation."));
    }

    OfficeRenderRequest request = beginOfficeRender(target, absPath, type);
    // A later page refresh of the view reuses the layouts this render builds.
    std::shared_ptr<docmodel::DocxLayoutCache> cache;
    if (usesLayoutCache(type))
        cache = std::make_shared<docmodel::DocxLayoutCache>();
    target.layoutCache = cache;
    startOfficeRenderWorker(std::move(request), producerFor(type, cache));
    return true;
}

bool OfficeRenderer::renderFileAsTextDocument(const QString& path, QTextEdit* target, QString* error)
{
    TraceSpan span(kCategory, L"OfficeRenderer.renderFileAsTextDocument", QStringLiteral("path=") + path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(error, tr("Unable to open Office document: %1").arg(info.fileName()));
    const QString type = officeFileType(path);
    const QString absPath = info.absoluteFilePath();
    if (isOleCompoundFile(absPath))
        return fail(error, legacyContentMessage(absPath, type));
    if (isPptxType(type))
        return renderPptxTextDocument(absPath, target, error);
    if (isDocxType(type))
        return renderDocxTextDocument(absPath, target, error);
    return fail(error, tr("QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM"));
}

bool OfficeRenderer::refreshDocumentPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage,
                                          int width, QString* error)
{
    return ::refreshDocumentPages(path, view, firstPage, lastPage, width, error);
}

bool OfficeRenderer::refreshPptxPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage,
                                      int width, QString* error)
{
    return ::refreshPptxPages(path, view, firstPage, lastPage, width, error);
}
