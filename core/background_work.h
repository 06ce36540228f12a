#pragma once

#include "core/application_guard.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// How work leaves the GUI thread and how its results come back: one start
// (a thread of its own that the application's end stops and waits for), one
// cancel flag, and delivery on the GUI thread through a guarded pointer.

// The cancel flag of a render, refresh or load: false while current, set
// when a newer request supersedes it or its view goes away. A null flag is
// never cancelled.
using RenderToken = std::shared_ptr<std::atomic<bool>>;

inline bool isCancelled(const RenderToken& token)
{
    return token && token->load();
}

// Runs `work` once on a Qt thread of its own: Qt objects made there (a rich
// text layout, its timers) find the event dispatcher they need. `cancel` is
// the work's token: stopBackgroundWork sets it. False, with the reason in
// *error, when the system cannot start a thread; `work` then never runs.
// A worker never outlives what it uses: whoever destroys the application
// (or fonts, documents and pools a worker reads) calls stopBackgroundWork
// first. The application's aboutToQuit and its destruction call it too.
bool startBackgroundWork(RenderToken cancel, std::function<void()> work, QString* error = nullptr);

// Sets the token of every running work and waits until each has ended,
// including work started meanwhile. Never call it from a worker.
void stopBackgroundWork();

// Works started and not yet ended.
int runningBackgroundWorkCount();

// While set, every start fails as when the system has no thread left.
void setBackgroundWorkStartFailsForTesting(bool fails);

// Results posted to the GUI thread and not yet taken there. A producer waits
// while the gate is full, so a fast worker cannot pile page rasters (each
// several MiB) up in the event queue faster than the GUI thread takes them.
class DeliveryGate : public std::enable_shared_from_this<DeliveryGate> {
public:
    // Made with std::make_shared: tickets keep the gate alive.
    DeliveryGate(int limit, std::chrono::milliseconds poll);

    // Waits while `limit` deliveries are on their way, looking at the token
    // every poll interval; false once it is set. The GUI thread never waits:
    // it is the one that frees places.
    bool waitForRoom(const RenderToken& token);
    // One place, freed when the last copy of the ticket dies (the posted call
    // ran or was dropped with the application).
    std::shared_ptr<void> ticket();
    int inFlight() const;

private:
    void leave();

    const int limit_;
    const std::chrono::milliseconds poll_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    int inFlight_ = 0;
};

// An object of the GUI thread as workers carry it. Workers only copy it and
// post: the pointer is looked at inside the posted call, on the GUI thread,
// so an object being destroyed is never touched from a worker.
template <typename Target>
class GuiTarget {
public:
    GuiTarget() = default;
    // `guard` is the QObject whose life `target` shares (usually the same object).
    GuiTarget(Target* target, QObject* guard)
        : guard_(std::make_shared<const QPointer<QObject>>(guard)), target_(target)
    {
    }

    explicit operator bool() const { return guard_ != nullptr; }

    // GUI thread only: the target, or null once it is gone.
    Target* get() const { return guard_ && *guard_ ? target_ : nullptr; }

    // Runs action(Target&) on the GUI thread if the target still exists
    // then. False when the call was dropped (no application any more).
    template <typename Action>
    bool post(Action action) const
    {
        if (!guard_)
            return false;
        return postToApplication([guard = guard_, target = target_, action = std::move(action)]() mutable {
            if (*guard)
                action(*target);
        });
    }

private:
    std::shared_ptr<const QPointer<QObject>> guard_;
    Target* target_ = nullptr;
};
