#include "office/office_renderer.h"

#include "core/log.h"
#include "layout/layout_cache.h"
#include "office/docx_pages.h"
#include "office/office_dump.h"
#include "office/office_file_type.h"
#include "office/office_render_worker.h"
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

// Kinds this build routes here but cannot show as pages yet.
bool isPendingType(const QString& type)
{
    return isPptxType(type) || isImportedType(type) || (isLegacyDocType(type) && docViaModelEnabled());
}

OfficeProducer producerFor(const QString& type, const std::shared_ptr<docmodel::DocxLayoutCache>& cache)
{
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
        if (isDocxType(type))
            return renderDocx(absPath, target, error);
        if (isXlsxType(type))
            return renderXlsx(absPath, target, error);
    }
    if (!isSupportedType(type)) {
        return fail(error, tr("Native Office preview currently supports only PPTX/PPTM/DOCX/DOCM/XLSX/XLSM/RTF/ODT/EPUB "
                              "and legacy .doc. Legacy .xls/.ppt no longer use COM automation."));
    }

    OfficeRenderRequest request = beginOfficeRender(target, absPath, type);
    // A later page refresh of the view reuses the layouts this render builds.
    std::shared_ptr<docmodel::DocxLayoutCache> cache;
    if (isDocxType(type))
        cache = std::make_shared<docmodel::DocxLayoutCache>();
    target.layoutCache = cache;
    startOfficeRenderWorker(std::move(request), producerFor(type, cache));
    return true;
}
