#include "core/background_work.h"

#include <QCoreApplication>
#include <QThread>

#include <map>
#include <system_error>
#include <vector>

namespace {

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

class WorkerThread : public QThread {
public:
    WorkerThread(std::function<void()> work, std::function<void()> ended)
        : work_(std::move(work)), ended_(std::move(ended))
    {
    }

protected:
    void run() override
    {
        work_();
        // What the work holds (documents, pages) goes here, on its own thread,
        // before anyone may count it as ended.
        work_ = nullptr;
        ended_();
    }

private:
    std::function<void()> work_;
    std::function<void()> ended_;
};

// Every work started and the threads not yet joined. The thread objects of
// ended work are joined and deleted at the next start or stop.
class BackgroundWorkers {
public:
    static BackgroundWorkers& instance()
    {
        // Never destroyed: a worker may end after static destruction began.
        static BackgroundWorkers* workers = new BackgroundWorkers;
        return *workers;
    }

    bool start(RenderToken cancel, std::function<void()> work, QString* error)
    {
        joinEnded();
        // Destroyed after the lock is given back: the work it holds may start work.
        std::unique_ptr<QThread> unstarted;
        std::lock_guard<std::mutex> lock(mutex_);
        if (failStarts_)
            return refuse(error);
        watchApplication();
        const quint64 id = ++lastId_;
        auto thread = std::make_unique<WorkerThread>(std::move(work), [this, id] { ended(id); });
        QThread* started = thread.get();
        running_[id] = Entry {std::move(cancel), std::move(thread), false};
        started->start();
        // A thread that could not be made is neither running nor finished.
        if (!started->isRunning() && !started->isFinished()) {
            unstarted = std::move(running_[id].thread);
            running_.erase(id);
            return refuse(error);
        }
        return true;
    }

    void stopAll()
    {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            for (;;) {
                // Work started while waiting is stopped as well.
                bool running = false;
                for (auto& entry : running_) {
                    if (!entry.second.ended) {
                        running = true;
                        if (entry.second.cancel)
                            entry.second.cancel->store(true);
                    }
                }
                if (!running)
                    break;
                ended_.wait(lock);
            }
        }
        joinEnded();
    }

    int count()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int running = 0;
        for (const auto& entry : running_)
            running += entry.second.ended ? 0 : 1;
        return running;
    }

    void setFailStarts(bool fails)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        failStarts_ = fails;
    }

private:
    struct Entry {
        RenderToken cancel;
        std::unique_ptr<QThread> thread;
        bool ended = false;
    };

    static bool refuse(QString* error)
    {
        if (error)
            *error = QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message());
        return false;
    }

    // The threads of ended work finish their last steps: wait, then delete.
    void joinEnded()
    {
        std::vector<std::unique_ptr<QThread>> threads;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = running_.begin(); it != running_.end();) {
                if (it->second.ended) {
                    threads.push_back(std::move(it->second.thread));
                    it = running_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const std::unique_ptr<QThread>& thread : threads)
            thread->wait();
    }

    // Once per application object: its end stops the work before the
    // objects the work uses go away.
    void watchApplication()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || watched_ == app)
            return;
        watched_ = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { stopBackgroundWork(); });
        qAddPostRoutine(&stopBackgroundWork);
    }

    void ended(quint64 id)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = running_.find(id);
            if (found != running_.end())
                found->second.ended = true;
        }
        ended_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    std::map<quint64, Entry> running_;
    quint64 lastId_ = 0;
    bool failStarts_ = false;
    QPointer<QCoreApplication> watched_;
};

} // namespace

bool startBackgroundWork(RenderToken cancel, std::function<void()> work, QString* error)
{
    return BackgroundWorkers::instance().start(std::move(cancel), std::move(work), error);
}

void stopBackgroundWork()
{
    BackgroundWorkers::instance().stopAll();
}

int runningBackgroundWorkCount()
{
    return BackgroundWorkers::instance().count();
}

void setBackgroundWorkStartFailsForTesting(bool fails)
{
    BackgroundWorkers::instance().setFailStarts(fails);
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
