#include "legacy_office/legacy_renderers.h"

#include "core/background_work.h"
#include "core/log.h"
#include "core/open_document.h"
#include "core/page_delivery.h"
#include "core/page_receiver.h"
#include "legacy_office/legacy_read_cancel.h"
#include "legacy_office/legacy_slide_painter.h"

#include <QFileInfo>

#include <chrono>
#include <exception>
#include <memory>

namespace {

using Token = RenderToken;

// Slides a worker has posted that the GUI thread has not taken yet. The
// worker paints faster than the view takes pages, so without a bound a long
// deck would pile up in the event queue, every card a few megabytes.
constexpr int kMaxQueuedSlides = 3;

struct SlideRenderJob {
    // The file's request, its path absolute.
    RenderRequest request;
    int width = 0;
    PageDelivery delivery;
    int firstPage = 0;
    int lastPage = -1;
    bool refresh = false;
};

void postFinish(const SlideRenderJob& job, const QString& notice)
{
    job.delivery.finish(notice);
}

void paintAndPost(const SlideRenderJob& job, const LegacyOfficeDocument& document)
{
    int pageIndex = job.firstPage;
    const auto gate = std::make_shared<DeliveryGate>(kMaxQueuedSlides, std::chrono::milliseconds(20));
    const Token& token = job.delivery.token();
    paintLegacySlides(document, job.width, job.firstPage, job.lastPage, token,
                      [&job, &token, &pageIndex, &gate](LegacyRenderedSlide&& slide) {
                          if (!gate->waitForRoom(token))
                              return false;
                          // A refresh fills the slide's slot and fits its text to it.
                          const bool posted = job.delivery.pageWithText(
                              job.refresh ? pageIndex : -1, pageIndex, std::move(slide.image),
                              std::move(slide.textChars), job.refresh, gate->ticket(),
                              PageDelivery::Handover::Share);
                          ++pageIndex;
                          return posted; // no application any more: nothing can take the slides
                      });
    if (isCancelled(token))
        return;
    const int count = pageIndex - job.firstPage;
    writeLog(L"GlimraHost", QStringLiteral("Legacy PPT pages rendered first=%1 count=%2 refresh=%3")
                                .arg(job.firstPage)
                                .arg(count)
                                .arg(job.refresh ? 1 : 0));
    postFinish(job, count == 0 ? LegacyPowerPointRenderer::tr(
                                     "No renderable slides were found in the legacy PowerPoint presentation.")
                               : QString());
}

void legacySlideRenderWorker(const SlideRenderJob& job)
{
    // A render superseded before it starts (or while parsing) does no more work.
    if (job.delivery.stale())
        return;
    // The parse looks at the token as it goes: a closed window ends it.
    const LegacyReadCancelScope cancelScope(job.delivery.token());
    // Every render and refresh paints from the deck the open document's backend parsed once.
    QString error;
    const std::shared_ptr<const LegacyOfficeDocument> deck = readLegacyFileOfKind(
        job.request, LegacyKindPowerPoint,
        LegacyPowerPointRenderer::tr("The selected file is not a supported legacy PowerPoint presentation."), &error);
    if (job.delivery.stale())
        return;
    if (!deck) {
        postFinish(job, error);
        return;
    }
    paintAndPost(job, *deck);
}

} // namespace

QString LegacyPowerPointRenderer::name() const
{
    static const QString text = QStringLiteral("Legacy PowerPoint Slides");
    return text;
}

bool LegacyPowerPointRenderer::renderFile(const RenderRequest& request, PageReceiver& view, QString* error)
{
    return renderPages(request, view, 0, -1, view.preferredRenderWidth(), false, error);
}

bool LegacyPowerPointRenderer::renderPages(const RenderRequest& request, PageReceiver& target, int firstPage,
                                           int lastPage, int width, bool refresh, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"LegacyPowerPointRenderer.renderFile", QStringLiteral("path=") + path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = tr("Unable to open legacy PowerPoint document: %1").arg(info.fileName());
        return false;
    }
    target.setAllowUpscale(true);
    target.setSmoothTransform(true);

    SlideRenderJob job;
    job.request = request;
    job.request.path = info.absoluteFilePath();
    job.width = width;
    job.delivery = PageDelivery(pageTargetOf(target), refresh ? target.beginPageRefresh() : target.beginRender());
    job.firstPage = firstPage;
    job.lastPage = lastPage;
    job.refresh = refresh;

    const Token token = job.delivery.token();
    return startBackgroundWork(
        token,
        [job = std::move(job)] {
            try {
                legacySlideRenderWorker(job);
            } catch (const std::exception& exception) {
                postFinish(job, QString::fromLocal8Bit(exception.what()));
            } catch (...) {
                postFinish(job, tr("Unknown legacy PowerPoint rendering error"));
            }
        },
        error);
}
