#include "legacy_office/legacy_renderers.h"

#include "core/background_work.h"
#include "core/log.h"
#include "core/page_receiver.h"
#include "legacy_office/legacy_slide_painter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

using Token = RenderToken;
using TextChars = std::vector<PageTextChar>;

// Slide tokens are never null: a render or refresh of the view made them.
bool superseded(const Token& token)
{
    return isCancelled(token);
}

// Every slide worker that runs, with its token, so that the application's
// end can supersede them all and wait: a worker must not paint on after
// the fonts and the application object are gone.
class SlideWorkers {
public:
    static SlideWorkers& instance()
    {
        static SlideWorkers workers;
        return workers;
    }

    quint64 add(const Token& token)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!routineInstalled_) {
            qAddPostRoutine(&LegacyPowerPointRenderer::stopAllWorkers);
            routineInstalled_ = true;
        }
        // Once per application object: its end stops the workers before teardown.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && quitWatched_ != app) {
            quitWatched_ = app;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             [] { LegacyPowerPointRenderer::stopAllWorkers(); });
        }
        running_[++lastId_] = token;
        return lastId_;
    }

    void remove(quint64 id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_.erase(id);
        ended_.notify_all();
    }

    void stopAll()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (auto& entry : running_)
            if (entry.second)
                entry.second->store(true);
        ended_.wait(lock, [this] { return running_.empty(); });
        // Post routines run once per application object.
        routineInstalled_ = false;
    }

    int count()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return int(running_.size());
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    std::map<quint64, Token> running_;
    quint64 lastId_ = 0;
    bool routineInstalled_ = false;
    QPointer<QCoreApplication> quitWatched_;
};

// Slides a worker has posted that the GUI thread has not taken yet. The
// worker paints faster than the view takes pages, so without a bound a long
// deck would pile up in the event queue, every card a few megabytes.
class DeliveryQueue {
public:
    static constexpr int kMaxQueued = 3;

    // One queued slide; released when its delivery has run or was dropped.
    class Ticket {
    public:
        explicit Ticket(std::shared_ptr<DeliveryQueue> queue)
            : queue_(std::move(queue))
        {
            std::lock_guard<std::mutex> lock(queue_->mutex_);
            ++queue_->queued_;
        }
        ~Ticket()
        {
            std::lock_guard<std::mutex> lock(queue_->mutex_);
            --queue_->queued_;
            queue_->taken_.notify_all();
        }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

    private:
        std::shared_ptr<DeliveryQueue> queue_;
    };

    // Waits until there is room; false once the render is superseded.
    bool waitForRoom(const Token& token)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (queued_ >= kMaxQueued && !superseded(token))
            taken_.wait_for(lock, std::chrono::milliseconds(20)); // the token is not a signal; look again soon
        return !superseded(token);
    }

private:
    std::mutex mutex_;
    std::condition_variable taken_;
    int queued_ = 0;
};

struct SlideRenderJob {
    QString path;
    int width = 0;
    PageTarget target;
    Token token;
    int firstPage = 0;
    int lastPage = -1;
    bool refresh = false;
};

void deliverLegacySlide(PageReceiver& target, const Token& token, int pageIndex, bool refresh, const QImage& image,
                        TextChars chars)
{
    if (superseded(token))
        return;
    if (refresh) {
        const QRectF box = target.pageRect(pageIndex);
        if (!box.isNull() && image.width() > 0) {
            const double scale = box.width() / image.width();
            for (PageTextChar& c : chars)
                c.box = QRectF(c.box.topLeft() * scale, c.box.size() * scale);
        }
        target.replaceRenderedPage(pageIndex, image, token);
    } else {
        target.appendRenderedPage(image, token);
    }
    target.setPageText(pageIndex, chars, token);
}

void postFinish(const SlideRenderJob& job, const QString& notice)
{
    job.target.post([token = job.token, notice](PageReceiver& target) {
        if (!superseded(token))
            target.finishRender(notice, token);
    });
}

void paintAndPost(const SlideRenderJob& job, const LegacyOfficeDocument& document)
{
    int pageIndex = job.firstPage;
    const auto queue = std::make_shared<DeliveryQueue>();
    paintLegacySlides(document, job.width, job.firstPage, job.lastPage, job.token,
                      [&job, &pageIndex, &queue](LegacyRenderedSlide&& slide) {
                          if (!queue->waitForRoom(job.token))
                              return false;
                          auto chars = std::make_shared<TextChars>(std::move(slide.textChars));
                          auto ticket = std::make_shared<DeliveryQueue::Ticket>(queue);
                          const bool posted = job.target.post(
                              [token = job.token, index = pageIndex, refresh = job.refresh,
                               image = std::move(slide.image), chars, ticket](PageReceiver& target) {
                                  deliverLegacySlide(target, token, index, refresh, image, std::move(*chars));
                              });
                          ++pageIndex;
                          return posted; // no application any more: nothing can take the slides
                      });
    if (superseded(job.token))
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
    if (superseded(job.token))
        return;
    LegacyOfficeDocument document;
    QString error;
    const bool read = readLegacyFileOfKind(
        job.path, LegacyKindPowerPoint,
        LegacyPowerPointRenderer::tr("The selected file is not a supported legacy PowerPoint presentation."), &document,
        &error);
    if (superseded(job.token))
        return;
    if (!read) {
        postFinish(job, error);
        return;
    }
    paintAndPost(job, document);
}

} // namespace

QString LegacyPowerPointRenderer::name() const
{
    static const QString text = QStringLiteral("Legacy PowerPoint Slides");
    return text;
}

bool LegacyPowerPointRenderer::renderFile(const RenderRequest& request, PageReceiver& view, QString* error)
{
    return renderPages(request.path, view, 0, -1, view.preferredRenderWidth(), false, error);
}

bool LegacyPowerPointRenderer::renderPages(const QString& path, PageReceiver& target, int firstPage, int lastPage,
                                           int width, bool refresh, QString* error)
{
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
    job.path = info.absoluteFilePath();
    job.width = width;
    job.target = pageTargetOf(target);
    job.token = refresh ? target.beginPageRefresh() : target.beginRender();
    job.firstPage = firstPage;
    job.lastPage = lastPage;
    job.refresh = refresh;

    const quint64 id = SlideWorkers::instance().add(job.token);
    try {
        startBackgroundWork([job = std::move(job), id] {
            try {
                legacySlideRenderWorker(job);
            } catch (const std::exception& exception) {
                postFinish(job, QString::fromLocal8Bit(exception.what()));
            } catch (...) {
                postFinish(job, tr("Unknown legacy PowerPoint rendering error"));
            }
            SlideWorkers::instance().remove(id);
        });
    } catch (const std::system_error& failure) {
        // No worker: nothing may wait for it at the application's end.
        SlideWorkers::instance().remove(id);
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
    return true;
}

void LegacyPowerPointRenderer::stopAllWorkers()
{
    SlideWorkers::instance().stopAll();
}

int LegacyPowerPointRenderer::runningWorkerCount()
{
    return SlideWorkers::instance().count();
}
