/*
 * Implements the Desktop interface for an X11 session, mostly by passing calls on to
 * platform::x11. Keys and window changes arrive through hook objects that are owned here from a
 * successful start until removeHooks. Window changes join two sources in one callback: a watcher
 * for the active window, and a message endpoint on which other processes report a changed
 * selection. Both sources drop what comes from this process, so the preview window does not set
 * off its own refresh.
 */
#include "viewer/quicklook_desktop.h"

#include "platform/active_window_watcher.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/x11_window.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWindow>

#include <algorithm>

namespace quicklook {
namespace {

namespace x11 = platform::x11;

// Whether a window belongs to this process: event hooks skip our own windows.
bool isOwnWindow(WindowHandle window)
{
    if (!window)
        return false;
    // Comparing the root as well as the window makes an event from a child inside one of our
    // windows count as ours.
    const WindowHandle root = x11::rootAncestor(window);
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [window, root](QWindow* own) {
        // winId() would create a native window for a QWindow that has none yet, so those are
        // passed over first.
        if (!own->handle())
            return false;
        const auto id = WindowHandle(own->winId());
        return id == window || id == root;
    });
}

class X11Desktop : public Desktop {
public:
    WindowHandle foregroundWindow() override { return x11::foregroundWindow(); }
    bool setForegroundWindow(WindowHandle window) override { return x11::setForegroundWindow(window); }
    QString windowClass(WindowHandle window) override { return x11::windowClass(window); }
    std::vector<WindowHandle> childWindows(WindowHandle window) override
    {
        // Top first, as window searches walk the stacking order.
        std::vector<WindowHandle> children = x11::childWindows(window);
        // X lists children bottom to top, so the order is turned round; selectFileInExplorer
        // counts on it to find the topmost match.
        std::reverse(children.begin(), children.end());
        return children;
    }
    std::vector<WindowHandle> topLevelWindows() override { return childWindows(x11::rootWindow()); }
    WindowHandle rootWindow(WindowHandle window) override { return x11::rootAncestor(window); }
    QRect windowRect(WindowHandle window) override { return x11::windowScreenRect(window); }
    WindowHandle focusWindow() override { return x11::focusWindow(); }
    bool anyModifierPressed() override
    {
        const x11::PointerState state = x11::queryPointer();
        // A failed pointer query reads as no modifier held.
        return state.valid && (state.shift || state.ctrl || state.alt || state.super);
    }
    std::unique_ptr<platform::FileManagerBridge> openShellWindows(HRESULT* code) override
    {
        return platform::EndpointFileManagerBridge::open(code);
    }

    bool installKeyboardHook(KeyCallback callback) override
    {
        auto source = std::make_unique<platform::X11RawKeySource>();
        source->setCallback(std::move(callback));
        // The source moves into keys_ only after it has started, so a failed start leaves an
        // earlier hook in place.
        if (!source->start())
            return false;
        keys_ = std::move(source);
        return true;
    }

    bool installWindowEventHooks(WindowEventCallback callback) override
    {
        auto watcher = std::make_unique<platform::ActiveWindowWatcher>();
        // The callback is set before start(), so that no change can arrive without a receiver.
        watcher->setCallback([callback](std::uint64_t window) {
            if (!isOwnWindow(window))
                callback(window);
        });
        const bool watching = watcher->start();
        if (watching)
            foreground_ = std::move(watcher);

        sink_ = platform::MessageWindow::create(QString::fromLatin1(platform::kWinEventSinkClass),
                                                QString::fromLatin1(platform::kWinEventSinkTitle));
        if (sink_) {
            const auto ownPid = platform::processId();
            sink_->setHandler([callback, ownPid](const platform::WindowMessage& message) -> std::int64_t {
                // The peer's process id shows who sent the notice; notices of another kind or from
                // this process are answered with 0, as are those that cannot be decoded. A notice
                // passed on is answered with 1.
                if (message.dwData != platform::kSelectionNotice || message.peerPid == ownPid)
                    return 0;
                const auto window = platform::decodeWindowNotice(message.data);
                if (!window)
                    return 0;
                callback(*window);
                return 1;
            });
        }
        // True needs both sources. When only one could be set up it stays active despite the false
        // result, until removeHooks.
        return watching && sink_;
    }

    void removeHooks() override
    {
        keys_.reset();
        foreground_.reset();
        sink_.reset();
    }

    bool systemTrayAvailable() override { return QSystemTrayIcon::isSystemTrayAvailable(); }

private:
    std::unique_ptr<platform::X11RawKeySource> keys_;
    std::unique_ptr<platform::ActiveWindowWatcher> foreground_;
    std::unique_ptr<platform::MessageWindow> sink_;
};

} // namespace

std::shared_ptr<Desktop> createX11Desktop()
{
    return std::make_shared<X11Desktop>();
}

} // namespace quicklook
