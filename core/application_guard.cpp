#include "core/application_guard.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace {

struct GuardState {
    std::mutex mutex;
    bool tearingDown = false;
};

GuardState& guardState()
{
    static GuardState state;
    return state;
}

} // namespace

bool postToApplication(std::function<void()> call)
{
    GuardState& state = guardState();
    // Held while posting, so the teardown cannot begin in the middle of it.
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.tearingDown)
        return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    return QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

bool runOnApplicationThread(std::function<void()> call, const std::shared_ptr<std::atomic<bool>>& cancel)
{
    if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() == QThread::currentThread()) {
        call();
        return true;
    }
    // Only the queued call holds the promise: when the application goes away
    // with the call still queued, the promise breaks and the wait ends.
    struct Start {
        std::mutex mutex;
        bool begun = false;
        bool abandoned = false;
    };
    auto start = std::make_shared<Start>();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    const bool posted = postToApplication([call = std::move(call), done = std::move(done), start] {
        {
            std::lock_guard<std::mutex> lock(start->mutex);
            if (start->abandoned)
                return; // the caller left: what the call refers to may be gone
            start->begun = true;
        }
        call();
        done->set_value();
    });
    if (!posted)
        return false;
    while (finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (cancel && cancel->load()) {
            std::lock_guard<std::mutex> lock(start->mutex);
            if (!start->begun) {
                start->abandoned = true;
                return false;
            }
        }
    }
    try {
        finished.get();
        return true;
    } catch (const std::future_error&) {
        return false;
    }
}

ApplicationTeardown::ApplicationTeardown()
{
    GuardState& state = guardState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.tearingDown = true;
}

ApplicationTeardown::~ApplicationTeardown()
{
    GuardState& state = guardState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.tearingDown = false;
}
