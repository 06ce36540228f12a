#pragma once

#include "core/application_guard.h"
#include "views/pdf_preview_widget.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// How the Office page producers hand over pages: callbacks called on the
// producer's thread, and the delivery state of one render that turns each
// page into a queued call on the page view.

// False: stop producing (render superseded, view gone, or enough pages).
using PageImageCallback = std::function<bool(QImage image)>;
// Boxes in page-image pixels of the image delivered for that page.
using PageTextCallback = std::function<void(int page, std::vector<PdfPreviewWidget::TextChar> chars,
                                            std::vector<PdfPreviewWidget::PageLink> links)>;

// One finished slide; pageIndex < 0 appends after the pages delivered so far.
struct PptxRenderedPage {
    QImage image;
    std::vector<PdfPreviewWidget::TextChar> chars;
    int pageIndex = -1;
};
using PptxPageCallback = std::function<bool(PptxRenderedPage page)>;

// The view of a render or refresh as workers hold it: the guarded pointer is
// read only inside calls posted to the GUI thread, so a view being destroyed
// is never touched from a worker.
using OfficeTargetHandle = std::shared_ptr<const QPointer<PdfPreviewWidget>>;

// Runs `action` on the GUI thread if the view still exists then.
template <typename Action>
void postToView(const OfficeTargetHandle& target, Action action)
{
    if (!target)
        return;
    postToApplication([target, action = std::move(action)]() mutable {
        if (PdfPreviewWidget* view = *target)
            action(*view);
    });
}

// Steady-clock nanoseconds, and the whole milliseconds since such a time.
std::int64_t steadyNowNs();
std::int64_t elapsedMs(std::int64_t startNs);

// The one Office render of the process at a time holds this lock.
std::mutex& officeRenderMutex();

// Page images posted to the view and not yet taken by it. A producer waits
// while the gate is full, so a fast producer cannot pile up rasters in the
// event queue faster than the view takes (and budgets) them.
class PageDeliveryGate : public std::enable_shared_from_this<PageDeliveryGate> {
public:
    static constexpr int kMaxPagesInFlight = 4;

    // A ticket that frees its place when the last copy dies (the posted call
    // ran or was dropped). Null when the token was set while waiting.
    std::shared_ptr<void> enter(const PdfPreviewWidget::RenderToken& token);
    int inFlight() const;

private:
    void leave();

    mutable std::mutex mutex_;
    std::condition_variable room_;
    int inFlight_ = 0;
};

// The delivery state of one OfficeRenderer::renderFile request, owned by its
// worker. Producers get a pointer that may be null (refresh and dump calls).
//
// Threads: the worker reads only the token (set by the GUI thread when a newer
// render begins or the view is destroyed); the guarded view pointer is read
// only inside the calls posted to the GUI thread, so a view being destroyed
// is never touched from the worker.
struct OfficeRenderRequest {
    // Made on the GUI thread; dereferenced there only.
    OfficeTargetHandle target;
    PdfPreviewWidget::RenderToken token;
    std::shared_ptr<std::atomic<int>> focusPage;
    // The worker's hold on officeRenderMutex while a producer runs; a
    // producer may release it once it no longer needs exclusive rendering.
    std::unique_lock<std::mutex>* renderLock = nullptr;
    QString dumpLabel;
    QString path;
    QString type;
    std::int64_t startNs = 0;
    int width = 0;
    int deliveredPages = 0;
    // Page 1 went to the view while the document was still being laid out.
    bool firstPageShown = false;
    std::shared_ptr<PageDeliveryGate> gate = std::make_shared<PageDeliveryGate>();

    // The render is still current: token present and not set.
    bool isCurrent() const;

    // index < 0 appends the page, otherwise it fills slot `index`. False when
    // the render is no longer current or the image is null.
    bool deliverPage(QImage image, int index);
    bool deliverPptxPage(PptxRenderedPage page);
    void deliverPageText(int page, std::vector<PdfPreviewWidget::TextChar> chars,
                         std::vector<PdfPreviewWidget::PageLink> links);
    // All page slots up front, in pixels at 96 dpi of the points given.
    void announcePageSizes(std::vector<QSize> sizes, double naturalWidthPt);
    // Ends the render with `error` as its notice (empty: success).
    void complete(const QString& error);

    PageImageCallback pageCallback();
    PageTextCallback textCallback();
    PptxPageCallback pptxCallback();
};

// The request of a new render of `target`, made on the GUI thread: a new
// render token (which supersedes the view's earlier render), the view's new
// focus page, the render's lower raster budget, and the requested width.
OfficeRenderRequest beginOfficeRender(PdfPreviewWidget& target, const QString& path, const QString& type);
