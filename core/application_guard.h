#pragma once

#include <atomic>
#include <functional>
#include <memory>

// Worker threads hand results to the GUI thread by posting to the
// application object. An entry that deletes the application object it made
// holds an ApplicationTeardown around the deletion, so no worker posts to it
// while it is being destroyed; afterwards there is no application and posts
// are dropped.

// Queues call on the application's thread. False (and call dropped) when no
// application exists or it is being torn down. Safe from any thread.
bool postToApplication(std::function<void()> call);

// Like postToApplication, then waits until the call has run. False when it
// was dropped, or the application went away before running it, or `cancel`
// (the caller's render token, looked at every few milliseconds) was set
// before it began: the GUI thread may be the one waiting for the caller to end.
bool runOnApplicationThread(std::function<void()> call,
                            const std::shared_ptr<std::atomic<bool>>& cancel = nullptr);

class ApplicationTeardown {
public:
    ApplicationTeardown();
    ~ApplicationTeardown();
    ApplicationTeardown(const ApplicationTeardown&) = delete;
    ApplicationTeardown& operator=(const ApplicationTeardown&) = delete;
};
