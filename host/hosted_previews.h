#pragma once

#include "host/host_protocol.h"
#include "host/host_windows.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class HostContainerWindow;
class HostPreviewWidget;
class QWindow;

namespace platform {
class MessageWindow;
struct WindowMessage;
}

// One hosted preview: a container in the owner's pane and the widget in it.
struct HostedPreview {
    Hwnd parentWindow = 0;
    std::uint32_t ownerPid = 0;
    Hwnd container = 0;
    Hwnd contentWindow = 0;
    HostPreviewWidget* widget = nullptr;      // owned: deleted before the container
    QWindow* pane = nullptr;                  // owned: the foreign pane window, parent of the container
    HostContainerWindow* containerWindow = nullptr;
    std::unique_ptr<platform::MessageWindow> endpoint;
};

// Deletes the endpoint, then the widget, then the pane wrapper with the
// container (the widget's window is a child of the container's).
void destroyHostedPreview(HostedPreview& preview);

// A container in the pane with its message endpoint; every message from
// another process passes `acceptsPeer` first. Null when the pane is no window.
std::unique_ptr<HostedPreview> createPreviewContainer(Hwnd parent, int x, int y, int width, int height,
                                                      std::function<bool(const platform::WindowMessage&)> acceptsPeer);

// The server's previews, owners and idle exit. Main thread.
class HostRegistry : public QObject, public HostServerOperations {
    Q_OBJECT

public:
    static constexpr int kIdleExitMs = 60000;
    static constexpr std::uint64_t kRecentOwnerMs = 300000;
    static constexpr int kOrphanCheckMs = 1000;

    // ticks: milliseconds of a monotonic clock; alive: whether a pid runs;
    // quit: ends the server's event loop.
    struct Services {
        std::function<std::uint64_t()> ticks;
        std::function<bool(std::int64_t)> processAlive;
        std::function<void()> quit;
    };
    explicit HostRegistry(Services services = Services());
    ~HostRegistry() override;

    // HostServerOperations.
    std::uint64_t createHostedPreview(const CreatePreviewRequest& request) override;
    bool setHostedPreviewRect(std::uint64_t container, int left, int top, int width, int height) override;
    bool closeHostedPreview(std::uint64_t container) override;
    bool focusHostedPreview(std::uint64_t container, bool reverse) override;
    bool hasPreviewWidget(std::uint64_t container) const override;
    void handleForwardedKey(std::uint64_t container, int virtualKey) override;
    QString describeWindow(std::uint64_t window) const override;
    QString describeParentChain(std::uint64_t window) const override;

    void rememberOwner(std::uint32_t pid);
    void scheduleIdleExit();
    void onIdleTimeout();
    void closeOrphanPreviews();
    // Starts the idle timer's life and the one-second orphan check.
    void startTimers();
    // The server window's WM_DESTROY: every record goes, the loop ends.
    void destroyAll();

    const std::map<std::uint64_t, std::unique_ptr<HostedPreview>>& previews() const { return previews_; }
    QTimer* idleExitTimer() { return idleTimer_; }
    const std::map<std::uint32_t, std::uint64_t>& recentOwners() const { return recentOwners_; }

private:
    Services services_;
    std::map<std::uint64_t, std::unique_ptr<HostedPreview>> previews_;
    std::map<std::uint32_t, std::uint64_t> recentOwners_;
    QTimer* idleTimer_ = nullptr;
    QTimer* orphanTimer_ = nullptr;
};

// CLOCK_MONOTONIC in milliseconds.
std::uint64_t monotonicTicksMs();
