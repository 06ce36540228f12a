#pragma once

// A scripted desktop for the in-process quick-look tests: a table of windows
// (class, parent), a foreground and a focus window the test sets, typed keys
// from a scripted source, window events the test fires and the fake shell as
// the file manager's bridge.

#include "tests/quicklook/fake_shell.h"
#include "viewer/quicklook_desktop.h"

#include <QString>

#include <map>
#include <memory>

namespace quicklook_test {

using quicklook::WindowHandle;

class FakeDesktop : public quicklook::Desktop {
public:
    // Handles far above the offscreen platform's own window ids.
    static constexpr WindowHandle kFirstHandle = 0x4000000;

    FakeDesktop();
    WindowHandle addWindow(const QString& className, WindowHandle parent = 0);

    // A folder window with its tab (which the shell's list names) and an
    // "Edit" child, the desktop and another program's window.
    WindowHandle cabinet = 0;
    WindowHandle tab = 0;
    WindowHandle edit = 0;
    WindowHandle desktop = 0;
    WindowHandle other = 0;

    FakeShell shell;
    bool bridgeAvailable = true;
    WindowHandle foreground = 0;
    WindowHandle focus = 0;
    bool modifiers = false;
    bool trayAvailable = false;
    platform::ScriptedKeySource keys;

    void fireWindowEvent(WindowHandle window);
    bool hooksInstalled() const { return keyHook_ && static_cast<bool>(windowHook_); }

    WindowHandle foregroundWindow() override { return foreground; }
    bool setForegroundWindow(WindowHandle window) override;
    QString windowClass(WindowHandle window) override;
    std::vector<WindowHandle> childWindows(WindowHandle window) override;
    std::vector<WindowHandle> topLevelWindows() override;
    WindowHandle rootWindow(WindowHandle window) override;
    QRect windowRect(WindowHandle window) override;
    WindowHandle focusWindow() override { return focus; }
    bool anyModifierPressed() override { return modifiers; }
    std::unique_ptr<platform::FileManagerBridge> openShellWindows(HRESULT* code) override;
    bool installKeyboardHook(KeyCallback callback) override;
    bool installWindowEventHooks(WindowEventCallback callback) override;
    void removeHooks() override;
    bool systemTrayAvailable() override { return trayAvailable; }

private:
    struct Window {
        QString className;
        WindowHandle parent = 0;
    };
    std::map<WindowHandle, Window> windows_;
    WindowHandle next_ = kFirstHandle;
    bool keyHook_ = false;
    WindowEventCallback windowHook_;
};

} // namespace quicklook_test
