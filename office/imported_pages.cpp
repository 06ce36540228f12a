#include "office/imported_pages.h"

#include "docmodel/document.h"
#include "office/document_import_slots.h"
#include "office/early_first_page.h"
#include "office/laid_pages.h"
#include "office/office_dump.h"
#include "office/office_texts.h"

#include <QCoreApplication>

namespace {

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QString layoutKindOf(DocumentFormat format)
{
    return QStringLiteral("imported:") + documentFormatName(format);
}

} // namespace

bool documentImportersAvailable()
{
    return document_import_services::documentImporters().isInstalled();
}

docmodel::DocxLayoutCache::PathBuilder importBuilder(DocumentFormat format)
{
    return [format](const QString& path, docmodel::Document* document, QString* error) {
        const auto importers = document_import_services::documentImporters().provider();
        if (!importers)
            return fail(error, OfficeTexts::tr("This document type is not available in this build."));
        if (!importers->importDocument(format, path, document, error))
            return false;
        if (format == DocumentFormat::Doc && document->mainStory.empty())
            return fail(error, OfficeTexts::tr("The document produced no content."));
        return true;
    };
}

std::shared_ptr<const docmodel::LaidDocument>
loadImportedLayout(const QString& path, DocumentFormat format, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                   QString* error, const std::shared_ptr<std::atomic<bool>>& cancel, bool* cacheHit,
                   const docmodel::DocxLayoutCache::PageFinished& pageFinished)
{
    const std::shared_ptr<docmodel::DocxLayoutCache> used =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    return used->load(path, layoutKindOf(format), importBuilder(format), error, cancel, cacheHit, pageFinished);
}

bool renderImportedPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                         const OfficePageOptions& options, QString* error, const PageTextCallback& onText,
                         DocumentFormat format, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                         const RenderToken& cancel)
{
    // Appended pages cannot be replaced: page 1 goes early only when final.
    EarlyFirstPage early(onPage, onText, cancel, widthPx);
    const std::shared_ptr<docmodel::DocxLayoutCache> used =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    const std::shared_ptr<const docmodel::LaidDocument> laid =
        used->load(path, layoutKindOf(format), early.builder(importBuilder(format)), error, cancel, nullptr,
                   early.pageFinished());
    if (!laid || isCancelled(cancel))
        return false;
    int painted = early.shown() ? 1 : 0;
    if (!early.refused()) {
        painted += renderLaidPages(*laid, laid->layout, widthPx, onPage, options, onText, painted, -1, cancel,
                                   nullptr);
    }
    if (painted < 1) {
        if (error)
            *error = OfficeTexts::tr("The document produced no pages.");
        return false;
    }
    return true;
}

bool renderImported(const RenderRequest& request, PageReceiver& target, QString* error)
{
    const int width = target.preferredRenderWidth();
    const OfficePageOptions options =
        officePageOptions(request.switches, documentFormatName(request.format) + QStringLiteral("-native"));
    return showDumpedPages(target, options.dump, error, [&](const PageImageCallback& collect) {
        const std::shared_ptr<const docmodel::LaidDocument> laid =
            loadImportedLayout(request.path, request.format, nullptr, error, nullptr, nullptr);
        if (!laid)
            return false;
        if (renderLaidPages(*laid, laid->layout, width, collect, options, PageTextCallback(), 0, -1, nullptr, nullptr)
            < 1) {
            if (error)
                *error = OfficeTexts::tr("The document produced no pages.");
            return false;
        }
        return true;
    });
}
