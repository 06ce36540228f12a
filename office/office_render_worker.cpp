/*
 * Runs a producer on a background thread behind the process's Office lock and turns its outcome,
 * exceptions included, into the render's closing notice. startOfficeRenderWorker moves the request
 * into the thread's closure; runOfficeRenderWorker waits for the lock, lends it to the producer,
 * takes it back and calls complete. A render superseded before its producer starts leaves without
 * that call.
 */
#include "office/office_render_worker.h"

#include "core/background_work.h"
#include "core/log.h"
#include "office/office_texts.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// A superseded worker leaves within this long of its token being set.
constexpr auto kLockPollInterval = std::chrono::milliseconds(10);

// Polls for the lock while the render is current; false when it was superseded.
bool waitForRenderLock(std::unique_lock<std::mutex>& lock, const OfficeRenderRequest& request)
{
    const std::int64_t waitStart = steadyNowNs();
    bool waitedForIt = false;
    // Trying and sleeping, where a plain lock would block, lets the token be looked at between
    // tries.
    while (!lock.try_lock()) {
        waitedForIt = true;
        if (!request.isCurrent()) {
            writeLog(kCategory, QStringLiteral("OfficeRenderer.worker canceledWhileWaiting type=%1 waited=%2ms path=%3")
                                    .arg(request.type).arg(elapsedMs(waitStart)).arg(request.path));
            return false;
        }
        std::this_thread::sleep_for(kLockPollInterval);
    }
    // A lock taken at the first try logged nothing, however the thread was scheduled.
    const std::int64_t waited = elapsedMs(waitStart);
    if (waitedForIt && waited > 0) {
        writeLog(kCategory, QStringLiteral("OfficeRenderer.worker lockWait=%1ms type=%2 path=%3")
                                .arg(waited).arg(request.type, request.path));
    }
    return true;
}

} // namespace

void runOfficeRenderWorker(OfficeRenderRequest& request, const OfficeProducer& producer)
{
    TraceSpan span(kCategory, L"OfficeRenderer.worker",
                   QStringLiteral("type=%1 width=%2 path=%3").arg(request.type).arg(request.width).arg(request.path));
    QString error;
    bool ok = false;
    // Declared outside the try block, so the lock can still be tested and released after a
    // producer has thrown.
    std::unique_lock<std::mutex> lock(officeRenderMutex(), std::defer_lock);
    try {
        if (!waitForRenderLock(lock, request))
            return;
        // A lock taken at the first try never looked at the token, so a render superseded by then
        // is stopped here, before the producer's work.
        if (!request.isCurrent()) {
            writeLog(kCategory, QStringLiteral("OfficeRenderer.worker canceledBeforeRender type=%1 path=%2")
                                    .arg(request.type, request.path));
            return;
        }
        request.renderLock = &lock;
        if (producer)
            ok = producer(request, &error);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        ok = false;
    } catch (...) {
        error = OfficeTexts::tr("Unknown Office rendering error");
        ok = false;
    }
    // The pointer names a local of this function, while the request belongs to the caller.
    request.renderLock = nullptr;
    // The producer may have released the lock already, and unlocking one that is not owned throws.
    if (lock.owns_lock())
        lock.unlock();
    request.complete(ok ? QString() : error);
}

bool startOfficeRenderWorker(OfficeRenderRequest request, OfficeProducer producer, QString* error)
{
    // Copied first, because the arguments below may be evaluated in either order and the closure
    // moves the request away.
    const RenderToken token = request.token;
    // The request holds only copyable members, so the closure is a std::function.
    return startBackgroundWork(
        token,
        [request = std::move(request), producer = std::move(producer)]() mutable {
            runOfficeRenderWorker(request, producer);
        },
        error);
}
