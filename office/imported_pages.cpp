#include "office/imported_pages.h"

#include "docmodel/document.h"
#include "office/document_import_slots.h"
#include "office/early_first_page.h"
#include "office/laid_pages.h"
#include "office/office_dump.h"
#include "office/office_file_type.h"
#include "office/office_renderer.h"

#include <QCoreApplication>

namespace {

// LegacyOfficeKind of a Word 97-2003 document.
constexpr int kLegacyWordKind = 1;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool isLegacyKind(int kind)
{
    return kind != ImportedRtf && kind != ImportedOdt && kind != ImportedEpub;
}

QString dumpLabelOf(int kind)
{
    switch (kind) {
    case ImportedRtf:
        return QStringLiteral("rtf-native");
    case ImportedOdt:
        return QStringLiteral("odt-native");
    case ImportedEpub:
        return QStringLiteral("epub-native");
    default:
        return QStringLiteral("doc-native");
    }
}

} // namespace

bool importedKindAvailable(int kind)
{
    return document_import_services::documentImporters().isInstalled();
}

docmodel::DocxLayoutCache::PathBuilder importBuilder(int kind)
{
    return [kind](const QString& path, docmodel::Document* document, QString* error) {
        const auto importers = document_import_services::documentImporters().provider();
        if (!importers)
            return fail(error, OfficeRenderer::tr("This document type is not available in this build."));
        if (!isLegacyKind(kind))
            return importers->importDocument(kind, path, document, error);
        docmodel::Document adapted;
        int legacyKind = 0;
        if (!importers->readLegacyWordDocument(path, &adapted, &legacyKind, error))
            return false;
        if (legacyKind != kLegacyWordKind)
            return fail(error, OfficeRenderer::tr("The selected file is not a supported legacy Word document."));
        *document = std::move(adapted);
        if (document->mainStory.empty())
            return fail(error, OfficeRenderer::tr("The document produced no content."));
        return true;
    };
}

std::shared_ptr<const docmodel::LaidDocument>
loadImportedLayout(const QString& path, int kind, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                   QString* error, const std::shared_ptr<std::atomic<bool>>& cancel, bool* cacheHit,
                   const docmodel::DocxLayoutCache::PageFinished& pageFinished)
{
    const std::shared_ptr<docmodel::DocxLayoutCache> used =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    return used->load(path, QStringLiteral("imported:%1").arg(kind), importBuilder(kind), error, cancel, cacheHit,
                      pageFinished);
}

bool renderImportedPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                         const OfficePageOptions& options, QString* error, const PageTextCallback& onText, int kind,
                         const std::shared_ptr<docmodel::DocxLayoutCache>& cache, const RenderToken& cancel)
{
    // Appended pages cannot be replaced: page 1 goes early only when final.
    EarlyFirstPage early(onPage, onText, cancel, widthPx);
    const std::shared_ptr<docmodel::DocxLayoutCache> used =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    const std::shared_ptr<const docmodel::LaidDocument> laid =
        used->load(path, QStringLiteral("imported:%1").arg(kind), early.builder(importBuilder(kind)), error, cancel,
                   nullptr, early.pageFinished());
    if (!laid || isCancelled(cancel))
        return false;
    int painted = early.shown() ? 1 : 0;
    if (!early.refused()) {
        painted += renderLaidPages(*laid, laid->layout, widthPx, onPage, options, onText, painted, -1, cancel,
                                   nullptr);
    }
    if (painted < 1) {
        if (error)
            *error = OfficeRenderer::tr("The document produced no pages.");
        return false;
    }
    return true;
}

bool renderLegacyDocPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                          const OfficePageOptions& options, QString* error, const PageTextCallback& onText,
                          const std::shared_ptr<docmodel::DocxLayoutCache>& cache, const RenderToken& cancel)
{
    return renderImportedPages(path, widthPx, onPage, options, error, onText, ImportedLegacyDoc, cache, cancel);
}

bool renderImported(const RenderRequest& request, PageReceiver& target, QString* error, int kind)
{
    const int width = target.preferredRenderWidth();
    const OfficePageOptions options = officePageOptions(request.switches, dumpLabelOf(kind));
    return showDumpedPages(target, options.dump, error, [&](const PageImageCallback& collect) {
        const std::shared_ptr<const docmodel::LaidDocument> laid =
            loadImportedLayout(request.path, kind, nullptr, error, nullptr, nullptr);
        if (!laid)
            return false;
        if (renderLaidPages(*laid, laid->layout, width, collect, options, PageTextCallback(), 0, -1, nullptr, nullptr)
            < 1) {
            if (error)
                *error = OfficeRenderer::tr("The document produced no pages.");
            return false;
        }
        return true;
    });
}

bool renderLegacyDoc(const RenderRequest& request, PageReceiver& target, QString* error)
{
    return renderImported(request, target, error, ImportedLegacyDoc);
}
