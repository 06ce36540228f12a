#include "office/office_page_refresh.h"

#include "core/background_work.h"
#include "core/log.h"
#include "core/open_document.h"
#include "layout/layout_cache.h"
#include "office/docx_pages.h"
#include "office/docx_raster_pages.h"
#include "office/laid_pages.h"
#include "office/office_backends.h"
#include "office/office_file_type.h"
#include "office/office_render_request.h"
#include "office/office_texts.h"
#include "office/page_job.h"
#include "office/pptx_slides.h"

#include <QFileInfo>

#include <exception>
#include <functional>
#include <mutex>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

using Token = RenderToken;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString rangeDetail(int firstPage, int lastPage, int width, const QString& path)
{
    return QStringLiteral("range=%1-%2 width=%3 path=%4").arg(firstPage).arg(lastPage).arg(width).arg(path);
}

// What one refresh paints and where its pages go.
struct Refresh {
    // The request the pages on show were rendered with; its path absolute.
    RenderRequest request;
    int firstPage = 0;
    int lastPage = 0;
    int width = 0;
    PageTarget target;
    Token token;
    OfficePageOptions options;

    const QString& path() const { return request.path; }
    PageDelivery delivery() const { return PageDelivery(target, token); }
};

struct DocumentRefresh : Refresh {
    // The open document's backend, which keeps the laid document.
    std::shared_ptr<LaidDocumentBackend> backend;
    // An open document made for this refresh alone: nothing else holds it.
    std::shared_ptr<OpenDocument> ownDocument;

    bool isDocx() const { return request.format == DocumentFormat::Docx; }
};

// Pages in production order; those of the range replace their slots and
// production stops after the last one.
PageImageCallback refreshImages(const Refresh& refresh, int* counter)
{
    return [delivery = refresh.delivery(), first = refresh.firstPage, last = refresh.lastPage, counter](QImage image) {
        ++*counter;
        if (delivery.stale())
            return false;
        if (*counter < first)
            return true;
        if (*counter <= last)
            delivery.page(*counter, std::move(image));
        return *counter < last;
    };
}

PageTextCallback refreshText(const Refresh& refresh)
{
    return [delivery = refresh.delivery(), first = refresh.firstPage, last = refresh.lastPage,
            width = refresh.width](int page, std::vector<PageTextChar> chars, std::vector<PageLink> links) {
        if (page >= first && page <= last)
            delivery.text(page, std::move(chars), std::move(links), PageDelivery::TextUpdate::Replace, width);
    };
}

// The layout is gone or belongs to other content: the file is rendered again.
void postReload(const DocumentRefresh& refresh)
{
    // `held` keeps a refresh's own open document until the reload has run.
    refresh.target.post([request = refresh.request, token = refresh.token,
                         held = refresh.ownDocument](PageReceiver& view) {
        if (isCancelled(token))
            return;
        // Gone only once its file was left, which sets the token too.
        const std::shared_ptr<OpenDocument> document = request.document.lock();
        if (!document)
            return;
        QString error;
        if (!document->renderPages(view, &error)) {
            writeLog(kCategory, QStringLiteral("Document cache invalidated reload failed ") + error);
            view.finishRender(error, view.beginRender());
        }
    });
}

// A producer's job for the refresh: its range at its width under its token,
// its pages into `onPage` in production order.
OfficePageJob jobOf(const Refresh& refresh, PageImageCallback onPage)
{
    OfficePageJob job = officePageJob(refresh.request, refresh.width, refresh.options);
    job.firstPage = refresh.firstPage;
    job.lastPage = refresh.lastPage;
    job.onPage = std::move(onPage);
    job.cancel = refresh.token;
    return job;
}

OfficePageJob documentJobOf(const DocumentRefresh& refresh, PageImageCallback onPage)
{
    OfficePageJob job = jobOf(refresh, std::move(onPage));
    job.onText = refreshText(refresh);
    job.document = refresh.backend;
    return job;
}

// The pages of a DOCX whose model path fails, from the builder's output.
bool refreshRasterPages(const DocumentRefresh& refresh, QString* error)
{
    int counter = -1;
    return renderDocxRasterPages(jobOf(refresh, refreshImages(refresh, &counter)), error);
}

// The refresh under the render lock; false when the producer failed.
bool refreshDocumentLocked(const DocumentRefresh& refresh, QString* error)
{
    if (refresh.isDocx() && !refresh.options.docxViaModel) {
        int counter = -1;
        return renderDocxPages(documentJobOf(refresh, refreshImages(refresh, &counter)), error);
    }
    bool cacheHit = false;
    const std::shared_ptr<const docmodel::LaidDocument> laid = refresh.backend->load(error, refresh.token, &cacheHit);
    if (isCancelled(refresh.token))
        return true;
    if (!laid) {
        // A DOCX shown from the builder's output refreshes through it: a full
        // render would reset the zoom and fail the same way again.
        if (refresh.isDocx()) {
            error->clear();
            return refreshRasterPages(refresh, error);
        }
        postReload(refresh);
        return true;
    }
    // A layout made just now (the fonts changed) may break pages elsewhere:
    // painting part of it would mix two layouts in one view.
    if (!cacheHit) {
        postReload(refresh);
        return true;
    }
    int counter = refresh.firstPage - 1;
    const int painted = renderLaidPages(*laid, laid->layout, documentJobOf(refresh, refreshImages(refresh, &counter)));
    const bool ok = painted > 0;
    writeLog(kCategory, QStringLiteral("%1 page refresh rendered range=%2-%3 width=%4 cacheHit=%5 ok=%6")
                            .arg(refresh.isDocx() ? QStringLiteral("DOCX") : QStringLiteral("Imported document"))
                            .arg(refresh.firstPage)
                            .arg(refresh.lastPage)
                            .arg(refresh.width)
                            .arg(cacheHit ? 1 : 0)
                            .arg(ok ? 1 : 0));
    return ok;
}

// A refresh worker's frame: the Office render lock taken by `take` (false:
// superseded, leave silently), the work done under it with its exceptions
// turned into messages, a failure logged.
void runRefreshWorker(const std::function<bool(std::unique_lock<std::mutex>&)>& take,
                      const std::function<bool(QString*)>& work, const QString& unknownError,
                      const QString& failureLog)
{
    QString error;
    bool ok = false;
    std::unique_lock<std::mutex> lock(officeRenderMutex(), std::defer_lock);
    try {
        if (!take(lock))
            return;
        ok = work(&error);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        ok = false;
    } catch (...) {
        error = unknownError;
        ok = false;
    }
    if (lock.owns_lock())
        lock.unlock();
    if (!ok && !error.isEmpty())
        writeLog(kCategory, failureLog + error);
}

void runDocumentRefresh(const DocumentRefresh& refresh)
{
    runRefreshWorker(
        // Waits by polling, leaving as soon as the refresh is superseded.
        [&](std::unique_lock<std::mutex>& lock) {
            return docmodel::lockWithCancel(lock, refresh.token) && !isCancelled(refresh.token);
        },
        [&](QString* error) { return refreshDocumentLocked(refresh, error); },
        OfficeTexts::tr("Unknown document partial refresh error"), QStringLiteral("Document page refresh failed "));
}

void runPptxRefresh(const Refresh& refresh)
{
    const PptxPageCallback deliver = [delivery = refresh.delivery()](PptxRenderedPage page) {
        if (delivery.stale())
            return false;
        delivery.pageWithText(page.pageIndex, page.pageIndex, std::move(page.image), std::move(page.chars), true);
        return true;
    };
    runRefreshWorker(
        // Blocks for the lock, as slides refresh behind any render.
        [&](std::unique_lock<std::mutex>& lock) {
            lock.lock();
            return !isCancelled(refresh.token);
        },
        [&](QString* error) {
            OfficePageJob job = jobOf(refresh, nullptr);
            job.onSlide = deliver;
            return renderPptxSlides(job, error);
        },
        OfficeTexts::tr("Unknown PPTX partial refresh error"), QStringLiteral("PPTX page refresh failed "));
}

Refresh refreshOf(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width)
{
    Refresh refresh;
    refresh.request = request;
    refresh.request.path = QFileInfo(request.path).absoluteFilePath();
    refresh.firstPage = firstPage;
    refresh.lastPage = lastPage;
    refresh.width = width;
    refresh.target = pageTargetOf(target);
    refresh.token = target.beginPageRefresh();
    refresh.options = officePageOptions(request.switches);
    return refresh;
}

} // namespace

bool refreshDocumentPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                          QString* error, std::shared_ptr<OpenDocument> ownDocument)
{
    const QString& path = request.path;
    TraceSpan span(kCategory, L"OfficeRenderer.refreshDocumentPages", rangeDetail(firstPage, lastPage, width, path));
    if (!isRegularFile(path) || !isLaidOutDocument(request.format))
        return fail(error, OfficeTexts::tr("Unable to open Office document: %1").arg(QFileInfo(path).fileName()));
    if (firstPage < 0 || lastPage < firstPage || width < 1)
        return fail(error, OfficeTexts::tr("Invalid page range for document partial refresh"));

    DocumentRefresh refresh;
    static_cast<Refresh&>(refresh) = refreshOf(request, target, firstPage, lastPage, width);
    refresh.ownDocument = std::move(ownDocument);
    // The open document's laid document; a request without one lays out again.
    refresh.backend = laidDocumentBackendFor(request);
    return startBackgroundWork(refresh.token, [refresh] { runDocumentRefresh(refresh); }, error);
}

bool refreshPptxPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                      QString* error)
{
    const QString& path = request.path;
    TraceSpan span(kCategory, L"OfficeRenderer.refreshPptxPages", rangeDetail(firstPage, lastPage, width, path));
    if (!isRegularFile(path) || request.format != DocumentFormat::Pptx)
        return fail(error, OfficeTexts::tr("PPTX partial refresh supports only PPTX content"));
    if (firstPage < 0 || lastPage < firstPage || width < 1)
        return fail(error, OfficeTexts::tr("Invalid page range for PPTX partial refresh"));
    const Refresh refresh = refreshOf(request, target, firstPage, lastPage, width);
    return startBackgroundWork(refresh.token, [refresh] { runPptxRefresh(refresh); }, error);
}
