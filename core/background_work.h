#pragma once

#include "core/application_guard.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// How work leaves the GUI thread and how its results come back: one start
// (a detached thread of its own), one cancel flag, and delivery on the GUI
// thread through a guarded pointer.

// The cancel flag of a render, refresh or load: false while current, set
// when a newer request supersedes it or its view goes away. A null flag is
// never cancelled.
using RenderToken = std::shared_ptr<std::atomic<bool>>;

inline bool isCancelled(const RenderToken& token)
{
    return token && token->load();
}

// Runs `work` once on a thread of its own that is never joined and ends by
// itself. Throws std::system_error when the system cannot start a thread.
void startBackgroundWork(std::function<void()> work);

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
