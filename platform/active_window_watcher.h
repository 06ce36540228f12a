#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

// The stand-in for a foreground-change event hook: the window manager
// announces the active window in the root's _NET_ACTIVE_WINDOW, so a change
// of that property is a change of the foreground window.
namespace platform {

class ActiveWindowWatcher : public QObject {
    Q_OBJECT

public:
    // Called on the starting thread with the new active window (0 when none).
    using Callback = std::function<void(std::uint64_t window)>;

    ActiveWindowWatcher();
    ~ActiveWindowWatcher() override;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Watches on a connection of its own; false without a display.
    bool start();

private:
    struct State;
    void readEvents();
    std::unique_ptr<State> state_;
    Callback callback_;
};

} // namespace platform
