#include "core/background_work.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace {

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

void startBackgroundWork(std::function<void()> work)
{
    std::thread(std::move(work)).detach();
}

DeliveryGate::DeliveryGate(int limit, std::chrono::milliseconds poll)
    : limit_(limit), poll_(poll)
{
}

bool DeliveryGate::waitForRoom(const RenderToken& token)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!onApplicationThread()) {
        // The token is not a signal: it is looked at again every poll interval.
        while (inFlight_ >= limit_ && !isCancelled(token))
            room_.wait_for(lock, poll_);
    }
    return !isCancelled(token);
}

std::shared_ptr<void> DeliveryGate::ticket()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++inFlight_;
    }
    return std::shared_ptr<void>(this, [self = shared_from_this()](void*) { self->leave(); });
}

int DeliveryGate::inFlight() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return inFlight_;
}

void DeliveryGate::leave()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --inFlight_;
    }
    room_.notify_all();
}
