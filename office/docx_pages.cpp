/*
 * Produces a DOCX job's pages from a laid-out document model and turns to the raster path when the
 * model path is off, gives no layout or paints no page. The job passes through a load, which may
 * show page 1 early, then an unlock of the render lock, then painting. Cancellation is tested
 * after the load and again after painting, before either result is judged.
 */
#include "office/docx_pages.h"

#include "core/log.h"
#include "core/page_scheduler.h"
#include "layout/layout_cache.h"
#include "office/docx_raster_pages.h"
#include "office/early_first_page.h"
#include "office/laid_pages.h"
#include "office/office_backends.h"
#include "office/office_dump.h"
#include "office/office_texts.h"

#include <QElapsedTimer>

#include <limits>
#include <optional>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// The builder lambda captures early by reference, so early has to live as long as the backend can
// call it; renderDocxPages keeps it on its stack across the load.
std::shared_ptr<const docmodel::LaidDocument> loadLaidDocx(LaidDocumentBackend& backend, const OfficePageJob& job,
                                                           EarlyFirstPage& early, QString* error, bool* cacheHit)
{
    return backend.load(
        error, job.cancel, cacheHit, early.pageFinished(),
        [&early](docmodel::DocxLayoutCache::Builder builder) { return early.builder(builder); },
        paintedPagesEnough(job));
}

void logModelFailure(const QString& reason)
{
    writeLog(kCategory, QStringLiteral("renderDocx model path failed, fallback to legacy raster error=") + reason);
}

} // namespace

bool renderDocxPages(const OfficePageJob& job, QString* error)
{
    writeLog(kCategory, QStringLiteral("renderDocx start"));
    if (!job.options.docxViaModel)
        return renderDocxRasterPages(job, error);
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<LaidDocumentBackend> backend = laidDocumentOf(job, DocumentFormat::Docx);
    OfficeRenderRequest* request = job.render;
    EarlyFirstPage early(job, EarlyFirstPage::Target::RenderSlot);
    QString modelError;
    bool cacheHit = false;
    const std::shared_ptr<const docmodel::LaidDocument> laid =
        loadLaidDocx(*backend, job, early, &modelError, &cacheHit);
    // Tested before the null check: a cancelled load may also come back without a layout, and must
    // not be logged as a model failure or start the raster path.
    if (isCancelled(job.cancel))
        return false;
    if (!laid) {
        logModelFailure(modelError);
        // Page 1 may already have been shown from the model, so the copied job differs only in its
        // callback, which lets early put the raster page in that page's place.
        OfficePageJob fallback = job;
        fallback.onPage = early.replacingShownPage(job.onPage);
        return renderDocxRasterPages(fallback, error);
    }
    const int pageCount = int(laid->layout.pages.size());
    writeLog(kCategory, QStringLiteral("renderDocx layout ready pages=%1 cacheHit=%2").arg(pageCount).arg(cacheHit ? 1 : 0));
    // After a cache hit this call spent no time building or laying out, so the log shows 0 rather
    // than the times stored with the layout.
    const qint64 buildMs = cacheHit ? 0 : laid->buildMs;
    const qint64 layoutMs = cacheHit ? 0 : laid->layoutMs;
    // Painting needs no exclusive access: the next Office render may start its import.
    if (request && pageCount >= 1 && request->renderLock && request->renderLock->owns_lock())
        request->renderLock->unlock();
    if (request)
        request->firstPageShown = early.shownPageIsFinal(*laid);

    timer.restart();
    const int painted = renderLaidPages(*laid, laid->layout, job);
    if (isCancelled(job.cancel))
        return false;
    // The lock is taken back only if it is not held now, since the unlock above is skipped for a
    // layout without pages.
    if (painted < 1) {
        // The raster path runs under the render lock again.
        if (request && request->renderLock && !request->renderLock->owns_lock())
            request->renderLock->lock();
        logModelFailure(QStringLiteral("no pages"));
        return renderDocxRasterPages(job, error);
    }
    writeLog(kCategory, QStringLiteral("renderDocx via layout engine pages=%1 buildMs=%2 layoutMs=%3 cacheHit=%4 paintMs=%5")
                            .arg(painted).arg(buildMs).arg(layoutMs).arg(cacheHit ? 1 : 0).arg(timer.elapsed()));
    return true;
}

bool renderDocx(const RenderRequest& request, PageReceiver& target, QString* error)
{
    return showDumpedPages(request, target, QStringLiteral("docx-native"), error,
                           [error](const OfficePageJob& job) { return renderDocxPages(job, error); });
}
