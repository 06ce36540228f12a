/*
 * Gets the laid document from the job's backend and paints its pages in one of two ways. For the
 * view, page 1 may go out from inside the load, and renderLaidPages appends the rest. For a dump,
 * the layout comes first, possibly cut short at the page cap, and the pages are painted
 * afterwards.
 */
#include "office/imported_pages.h"

#include "office/early_first_page.h"
#include "office/laid_pages.h"
#include "office/office_backends.h"
#include "office/office_dump.h"
#include "office/office_texts.h"


std::shared_ptr<const docmodel::LaidDocument> loadImportedLayout(const OfficePageJob& job, QString* error,
                                                                 bool* cacheHit)
{
    // The two empty arguments leave out the page callback and the builder wrapper that
    // renderImportedPages passes: nothing goes early in a dump.
    return laidDocumentOf(job, job.format)->load(error, job.cancel, cacheHit, {}, {}, paintedPagesEnough(job));
}

bool renderImportedPages(const OfficePageJob& job, QString* error)
{
    // Appended pages cannot be replaced: page 1 goes early only when final.
    OfficePageJob appended = job;
    appended.render = nullptr;
    EarlyFirstPage early(appended, EarlyFirstPage::Target::Callbacks);
    const std::shared_ptr<const docmodel::LaidDocument> laid = laidDocumentOf(job, job.format)->load(
        error, job.cancel, nullptr, early.pageFinished(),
        [&early](docmodel::DocxLayoutCache::Builder builder) { return early.builder(builder); });
    if (!laid || isCancelled(job.cancel))
        return false;
    int painted = early.shown() ? 1 : 0;
    // A refused page 1 ends production, yet it counts as painted, so the function still returns
    // true.
    if (!early.refused()) {
        // Page indexes start at 0, so a first page of 1 skips the page already shown. In a
        // five-page document renderLaidPages then returns 4, and the sum is 5.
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
