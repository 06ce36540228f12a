#pragma once

#include "platform/file_manager_bridge.h"
#include "platform/key_events.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What quick look asks of the desktop around it: the window calls, the key
// and window-event hooks, the modifier state and the file manager's bridge.
// The X11 desktop serves the real session; tests give a scripted one.
namespace quicklook {

using WindowHandle = std::uint64_t;

class Desktop {
public:
    using KeyCallback = std::function<void(const platform::KeyEvent&)>;
    // A window whose selection, or the foreground, changed.
    using WindowEventCallback = std::function<void(WindowHandle window)>;

    virtual ~Desktop() = default;

    virtual WindowHandle foregroundWindow() = 0;
    // Makes the window the foreground window; false when it cannot be.
    virtual bool setForegroundWindow(WindowHandle window) = 0;
    // The class part of the window's WM_CLASS; empty when it has none.
    virtual QString windowClass(WindowHandle window) = 0;
    virtual std::vector<WindowHandle> childWindows(WindowHandle window) = 0;
    virtual std::vector<WindowHandle> topLevelWindows() = 0;
    // The top-level window holding the window (GA_ROOT).
    virtual WindowHandle rootWindow(WindowHandle window) = 0;
    // In screen coordinates; invalid when the window is gone.
    virtual QRect windowRect(WindowHandle window) = 0;
    // The window with the keyboard focus; 0 when none.
    virtual WindowHandle focusWindow() = 0;
    // Shift, Ctrl, Alt or a Windows key is held now.
    virtual bool anyModifierPressed() = 0;
    // A new connection to the file manager's bridge; null with the code
    // (kClassNotRegistered) when no file manager speaks it.
    virtual std::unique_ptr<platform::FileManagerBridge> openShellWindows(HRESULT* code) = 0;

    // Hooks report on the GUI thread; false when one cannot be installed.
    virtual bool installKeyboardHook(KeyCallback callback) = 0;
    virtual bool installWindowEventHooks(WindowEventCallback callback) = 0;
    virtual void removeHooks() = 0;
    virtual bool systemTrayAvailable() = 0;
};

// The X11 session: windows and focus through platform::x11, raw keys
// through XInput2, the foreground through _NET_ACTIVE_WINDOW, selection
// notices on an endpoint of class "GlimraWinEventSink" (this process's own
// are skipped), and the bridge of the running file manager.
std::shared_ptr<Desktop> createX11Desktop();

} // namespace quicklook
