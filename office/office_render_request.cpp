/*
 * Carries one Office render from its start on the GUI thread to its closing notice.
 * beginOfficeRender takes a token, a focus page and a width from the receiver; the producer then
 * calls back into deliverPage, deliverPptxPage and deliverPageText, and complete ends the render.
 * Pages, texts and the notice go out only while isCurrent holds, so a superseded render falls
 * silent by itself. The callbacks share the request's page counter and its gate, which paces the
 * producer against the view.
 */
#include "office/office_render_request.h"

#include "core/application_guard.h"
#include "core/log.h"
#include "office/office_dump.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// The page rasters an Office render may keep in the view. The view's own
// budget serves PDF pages; a long Office document stays well within its
// memory goal with this much, the far pages showing blank paper.
constexpr qint64 kOfficeRasterBudgetBytes = qint64(192) << 20;

} // namespace

void OfficePageOptions::writeDumpPage(int pageNumber, const QImage& image) const
{
    // The label is tested first, so options with a cleared label write nothing even when a dump
    // folder is set. The counter may be null and moves only after a write that succeeded.
    if (!dumpLabel.isEmpty() && ::writeDumpPage(dump.folder, dumpLabel, pageNumber, image) && dump.pagesWritten)
        ++*dump.pagesWritten;
}

int OfficePageOptions::pageCap(int producerCap) const
{
    // A dump cap of 0 or less sets no limit: caps of 3 and 200 give 3, caps of 0 and 200 give 200.
    return dump.maxPages > 0 ? std::min(dump.maxPages, producerCap) : producerCap;
}

OfficePageOptions officePageOptions(const RenderSwitches& switches, const QString& dumpLabel)
{
    OfficePageOptions options;
    options.dump = switches.dump;
    options.dumpLabel = dumpLabel;
    options.docxViaModel = switches.docxViaModel;
    options.docxVerboseLayout = switches.docxVerboseLayout;
    return options;
}

std::int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t elapsedMs(std::int64_t startNs)
{
    // The division drops the fraction: 1,999,999 ns count as 1 ms.
    return (steadyNowNs() - startNs) / 1000000;
}

std::mutex& officeRenderMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool OfficeRenderRequest::isCurrent() const
{
    // A null token counts as superseded, so a request that was never given one delivers no page,
    // text or notice.
    return token && !isCancelled(token);
}

PageDelivery OfficeRenderRequest::delivery() const
{
    return PageDelivery(target, token);
}

bool OfficeRenderRequest::deliverPage(QImage image, int index)
{
    if (!isCurrent() || image.isNull())
        return false;
    // Leaving here keeps the counter unchanged, so deliveredPages counts just the pages that got
    // past the gate.
    if (!gate->waitForRoom(token))
        return false;
    std::shared_ptr<void> ticket = gate->ticket();
    ++deliveredPages;
    if (deliveredPages == 1) {
        writeLog(kCategory, QStringLiteral("OfficeRenderer.firstPageReady type=%1 elapsed=%2ms image=%3x%4 width=%5 path=%6")
                                .arg(type).arg(elapsedMs(startNs)).arg(image.width()).arg(image.height())
                                .arg(width).arg(path));
    }
    // The counter already includes this page, so the third appended page and the page for slot 2
    // both become file 3.
    options.writeDumpPage(index < 0 ? deliveredPages : index + 1, image);
    // Accepted once past the gate, even if a newer render took over meanwhile.
    delivery().page(index, std::move(image), std::move(ticket));
    return true;
}

bool OfficeRenderRequest::deliverPptxPage(PptxRenderedPage page)
{
    if (page.image.isNull())
        return false;
    // Read before deliverPage raises the counter: after 4 delivered pages an appended slide's text
    // goes to index 4, the slot its image is about to take.
    const int textIndex = page.pageIndex < 0 ? deliveredPages : page.pageIndex;
    if (!deliverPage(std::move(page.image), page.pageIndex))
        return false;
    // A newer render may have taken over since the image passed the gate. The text is then
    // dropped, but the result stays true because the image went out.
    if (isCurrent())
        delivery().text(textIndex, std::move(page.chars), {}, PageDelivery::TextUpdate::AddOnly);
    return true;
}

void OfficeRenderRequest::deliverPageText(int page, std::vector<PageTextChar> chars, std::vector<PageLink> links)
{
    if (isCurrent())
        delivery().text(page, std::move(chars), std::move(links), PageDelivery::TextUpdate::AddOnly);
}

void OfficeRenderRequest::announcePageSizes(std::vector<QSize> sizes, double naturalWidthPt)
{
    // A page 612 pt wide is announced as 816 px.
    delivery().pageSizes(std::move(sizes), naturalWidthPt * 96.0 / 72.0);
}

void OfficeRenderRequest::complete(const QString& error)
{
    if (!isCurrent())
        return;
    // The path is filled in last, so a percent sign and digit in a file name are not taken for a
    // place marker by a later arg.
    writeLog(kCategory, QStringLiteral("OfficeRenderer.renderComplete type=%1 ok=%2 pages=%3 elapsed=%4ms path=%5")
                            .arg(type, error.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"))
                            .arg(deliveredPages).arg(elapsedMs(startNs)).arg(path));
    delivery().finish(error);
}

PageImageCallback OfficeRenderRequest::pageCallback()
{
    // The closure holds a bare `this`: the request must neither move nor end while a producer can
    // still call it. The same goes for the two callbacks below.
    return [this](QImage image) { return deliverPage(std::move(image), -1); };
}

PageTextCallback OfficeRenderRequest::textCallback()
{
    return [this](int page, std::vector<PageTextChar> chars, std::vector<PageLink> links) {
        deliverPageText(page, std::move(chars), std::move(links));
    };
}

PptxPageCallback OfficeRenderRequest::pptxCallback()
{
    return [this](PptxRenderedPage page) { return deliverPptxPage(std::move(page)); };
}

OfficeRenderRequest beginOfficeRender(PageReceiver& target, const RenderRequest& request, const QString& type)
{
    OfficeRenderRequest render;
    render.target = pageTargetOf(target);
    render.token = target.beginRender();
    render.focusPage = target.renderFocusPage();
    target.setRenderRasterBudget(kOfficeRasterBudgetBytes);
    render.options = officePageOptions(request.switches, type + QStringLiteral("-native"));
    render.path = request.path;
    render.format = request.format;
    render.detection = request.detection;
    render.type = type;
    // The clock starts before the worker does, so the elapsed times logged later include the wait
    // for the render lock.
    render.startNs = steadyNowNs();
    render.width = target.preferredRenderWidth();
    writeLog(kCategory, QStringLiteral("OfficeRenderer.rasterRequest type=%1 width=%2").arg(type).arg(render.width));
    return render;
}
