#pragma once

#include "core/application_guard.h"
#include "core/page_delivery.h"
#include "core/page_receiver.h"
#include "core/render_request.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// How the Office page producers hand over pages: callbacks called on the
// producer's thread, the options a producer works under, and the delivery
// state of one render that turns each page into a queued call on the page
// receiver.

// False: stop producing (render superseded, view gone, or enough pages).
using PageImageCallback = std::function<bool(QImage image)>;
// Boxes in page-image pixels of the image delivered for that page.
using PageTextCallback =
    std::function<void(int page, std::vector<PageTextChar> chars, std::vector<PageLink> links)>;

// One finished slide; pageIndex < 0 appends after the pages delivered so far.
struct PptxRenderedPage {
    QImage image;
    std::vector<PageTextChar> chars;
    int pageIndex = -1;
};
using PptxPageCallback = std::function<bool(PptxRenderedPage page)>;

// What a producer takes from the render request besides the file: the dump
// mode (page files under a label, the page cap) and the entry's switches.
struct OfficePageOptions {
    OfficeDumpMode dump;
    // Name stem of the page files ("docx-native"); empty: none are written.
    QString dumpLabel;
    bool docxViaModel = true;
    bool docxVerboseLayout = false;

    // Writes one page file when both the dump folder and the label are set.
    void writeDumpPage(int pageNumber, const QImage& image) const;
    // The producer's own page cap, lowered by the dump's cap.
    int pageCap(int producerCap) const;
};

// The options of a request's switches, with a dump label (empty: no page files).
OfficePageOptions officePageOptions(const RenderSwitches& switches, const QString& dumpLabel = QString());

// Steady-clock nanoseconds, and the whole milliseconds since such a time.
std::int64_t steadyNowNs();
std::int64_t elapsedMs(std::int64_t startNs);

// The one Office render of the process at a time holds this lock.
std::mutex& officeRenderMutex();

// Page images an Office render may have posted to the view and not yet taken
// by it; its producer waits beyond that.
constexpr int kOfficePagesInFlight = 4;

// The delivery state of one OfficeRenderer::renderFile request, owned by its
// worker. Producers reach it through their job (null for refreshes and dumps).
//
// Threads: the worker reads only the token (set by the GUI thread when a newer
// render begins or the view is destroyed); the guarded receiver is read only
// inside the calls posted to the GUI thread, so a view being destroyed is
// never touched from the worker.
struct OfficeRenderRequest {
    // Made on the GUI thread; dereferenced there only.
    PageTarget target;
    RenderToken token;
    std::shared_ptr<std::atomic<int>> focusPage;
    // The worker's hold on officeRenderMutex while a producer runs; a
    // producer may release it once it no longer needs exclusive rendering.
    std::unique_lock<std::mutex>* renderLock = nullptr;
    OfficePageOptions options;
    QString path;
    DocumentFormat format = DocumentFormat::Unknown;
    FormatDetection detection;
    // The format's name in log lines.
    QString type;
    std::int64_t startNs = 0;
    int width = 0;
    int deliveredPages = 0;
    // Page 1 went to the view while the document was still being laid out.
    bool firstPageShown = false;
    std::shared_ptr<DeliveryGate> gate =
        std::make_shared<DeliveryGate>(kOfficePagesInFlight, std::chrono::milliseconds(10));

    // The render is still current: token present and not set.
    bool isCurrent() const;
    // The target and token as the page deliveries go out.
    PageDelivery delivery() const;

    // index < 0 appends the page, otherwise it fills slot `index`. False when
    // the render is no longer current or the image is null.
    bool deliverPage(QImage image, int index);
    bool deliverPptxPage(PptxRenderedPage page);
    void deliverPageText(int page, std::vector<PageTextChar> chars, std::vector<PageLink> links);
    // All page slots up front, in pixels at 96 dpi of the points given.
    void announcePageSizes(std::vector<QSize> sizes, double naturalWidthPt);
    // Ends the render with `error` as its notice (empty: success).
    void complete(const QString& error);

    PageImageCallback pageCallback();
    PageTextCallback textCallback();
    PptxPageCallback pptxCallback();
};

// The request of a new render of `target`, made on the GUI thread: a new
// render token (which supersedes the receiver's earlier render), its new
// focus page, the render's lower raster budget, and the requested width.
// The page files of a dump, when the switches ask for one, carry the label
// `type` + "-native".
OfficeRenderRequest beginOfficeRender(PageReceiver& target, const RenderRequest& request, const QString& type);
