#include "office/imported_pages.h"

#include "docmodel/document.h"
#include "importers/epub_import.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_adapter.h"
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

// The job's layout cache, or one for this call alone.
std::shared_ptr<docmodel::DocxLayoutCache> layoutCacheOf(const OfficePageJob& job)
{
    return job.layoutCache ? job.layoutCache : std::make_shared<docmodel::DocxLayoutCache>();
}

bool importDocument(DocumentFormat format, const FormatDetection& detection, const QString& path,
                    docmodel::Document* document, QString* error, const RenderToken& cancel)
{
    switch (format) {
    case DocumentFormat::Rtf:
        return docmodel::buildRtfPreviewModel(path, document, error);
    case DocumentFormat::Odt:
        return docmodel::buildOdtPreviewModel(path, document, error);
    case DocumentFormat::Epub:
        return docmodel::buildEpubPreviewModel(path, document, error, cancel);
    case DocumentFormat::Doc: {
        LegacyOfficeDocument parsed;
        if (!LegacyOfficeParser::parseFile(path, detection, &parsed, error))
            return false;
        *document = adaptLegacyDocument(parsed);
        addLegacyPageNotices(*document);
        return true;
    }
    default:
        return fail(error, QStringLiteral("no importer for %1 documents").arg(documentFormatName(format)));
    }
}

} // namespace

docmodel::DocxLayoutCache::PathBuilder importBuilder(const OfficePageJob& job)
{
    return [format = job.format, detection = job.detection, cancel = job.cancel](
               const QString& path, docmodel::Document* document, QString* error) {
        if (!importDocument(format, detection, path, document, error, cancel))
            return false;
        if (format == DocumentFormat::Doc && document->mainStory.empty())
            return fail(error, OfficeTexts::tr("The document produced no content."));
        return true;
    };
}

std::shared_ptr<const docmodel::LaidDocument> loadImportedLayout(const OfficePageJob& job, QString* error,
                                                                 bool* cacheHit)
{
    return layoutCacheOf(job)->load(job.path, layoutKindOf(job.format), importBuilder(job), error, job.cancel,
                                    cacheHit, {}, paintedPagesEnough(job));
}

bool renderImportedPages(const OfficePageJob& job, QString* error)
{
    // Appended pages cannot be replaced: page 1 goes early only when final.
    OfficePageJob appended = job;
    appended.render = nullptr;
    EarlyFirstPage early(appended, EarlyFirstPage::Target::Callbacks);
    const std::shared_ptr<const docmodel::LaidDocument> laid =
        layoutCacheOf(job)->load(job.path, layoutKindOf(job.format), early.builder(importBuilder(job)), error,
                                 job.cancel, nullptr, early.pageFinished());
    if (!laid || isCancelled(job.cancel))
        return false;
    int painted = early.shown() ? 1 : 0;
    if (!early.refused()) {
        appended.firstPage = painted;
        painted += renderLaidPages(*laid, laid->layout, appended);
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
    const QString label = documentFormatName(request.format) + QStringLiteral("-native");
    return showDumpedPages(request, target, label, error, [error](const OfficePageJob& job) {
        const std::shared_ptr<const docmodel::LaidDocument> laid = loadImportedLayout(job, error, nullptr);
        if (!laid)
            return false;
        if (renderLaidPages(*laid, laid->layout, job) < 1) {
            if (error)
                *error = OfficeTexts::tr("The document produced no pages.");
            return false;
        }
        return true;
    });
}
