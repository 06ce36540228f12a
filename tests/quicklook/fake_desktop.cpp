/*
 * Implements a desktop in memory, so quick-look code can run without real windows. Windows live in
 * a table of class and parent, filled with a standard scene by the constructor and extended
 * through addWindow; the lookups are answered from that table. Tests change the public fields
 * directly and drive the code under test through the scripted keys and fireWindowEvent, which
 * reach it only once the callbacks are installed. Bridge calls go to the one fake shell held by
 * the desktop.
 */
#include "tests/quicklook/fake_desktop.h"

namespace quicklook_test {
namespace {

// Borrows the desktop's shell for one read, as each read opens the bridge anew.
class ShellConnection : public platform::FileManagerBridge {
public:
    // Holds only a reference: the desktop must outlive the connection, and closing a connection
    // leaves the scripted shell state as it was.
    explicit ShellConnection(FakeShell& shell) : shell_(shell) {}
    HRESULT windowList(std::vector<platform::ShellWindowEntry>* w) override { return shell_.windowList(w); }
    HRESULT desktopView(platform::DesktopView* v) override { return shell_.desktopView(v); }
    HRESULT activeView(std::uint64_t b, std::uint64_t* v) override { return shell_.activeView(b, v); }
    HRESULT folderView(std::uint64_t v) override { return shell_.folderView(v); }
    HRESULT selectedItems(std::uint64_t v, std::vector<platform::SelectedItem>* i) override
    {
        return shell_.selectedItems(v, i);
    }
    HRESULT showItems(const QString& folder, const QString& file) override
    {
        return shell_.showItems(folder, file);
    }
    HRESULT caretBlinking(std::uint64_t w, bool* b) override { return shell_.caretBlinking(w, b); }

private:
    FakeShell& shell_;
};

} // namespace

FakeDesktop::FakeDesktop()
{
    // Parents come first because a child needs the parent's handle.
    cabinet = addWindow(QStringLiteral("CabinetWClass"));
    tab = addWindow(QStringLiteral("ShellTabWindowClass"), cabinet);
    edit = addWindow(QStringLiteral("Edit"), cabinet);
    desktop = addWindow(QStringLiteral("Progman"));
    addWindow(QStringLiteral("SHELLDLL_DefView"), desktop);
    other = addWindow(QStringLiteral("Notepad"));
    // The shell lists the tab and not the folder window in the foreground, so the two can be
    // matched only through the parent relation.
    shell.windows.push_back({1, tab, 0, {}});
    shell.desktopBrowser = {2, desktop, 0, {}};
    foreground = cabinet;
    focus = cabinet;
}

// Handles count upwards and are not reused; a parent of 0 makes a top-level window.
WindowHandle FakeDesktop::addWindow(const QString& className, WindowHandle parent)
{
    const WindowHandle handle = next_++;
    windows_[handle] = {className, parent};
    return handle;
}

void FakeDesktop::fireWindowEvent(WindowHandle window)
{
    if (windowHook_)
        windowHook_(window);
}

// An unknown handle is refused and changes nothing. On success the focus moves along, but no
// window event fires; the test does that itself.
bool FakeDesktop::setForegroundWindow(WindowHandle window)
{
    if (!windows_.count(window))
        return false;
    foreground = window;
    focus = window;
    return true;
}

QString FakeDesktop::windowClass(WindowHandle window)
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? QString() : it->second.className;
}

std::vector<WindowHandle> FakeDesktop::childWindows(WindowHandle window)
{
    std::vector<WindowHandle> children;
    for (const auto& entry : windows_) {
        // Top-level windows have parent 0, so without the second condition asking for the children
        // of 0 would return them all.
        if (entry.second.parent == window && window != 0)
            children.push_back(entry.first);
    }
    return children;
}

// The order is that of the handles, thus of creation, and does not follow the foreground.
std::vector<WindowHandle> FakeDesktop::topLevelWindows()
{
    std::vector<WindowHandle> topLevel;
    for (const auto& entry : windows_) {
        if (entry.second.parent == 0)
            topLevel.push_back(entry.first);
    }
    return topLevel;
}

WindowHandle FakeDesktop::rootWindow(WindowHandle window)
{
    auto it = windows_.find(window);
    if (it == windows_.end())
        return 0;
    // Climbs until a window has no parent: the "Edit" child leads to the cabinet, and a top-level
    // window returns itself. Every parent handle must be in the table.
    while (it->second.parent) {
        window = it->second.parent;
        it = windows_.find(window);
    }
    return window;
}

QRect FakeDesktop::windowRect(WindowHandle window)
{
    // All known windows share one rectangle; an unknown handle gives a null one.
    return windows_.count(window) ? QRect(100, 80, 600, 400) : QRect();
}

// The code is written on both paths, and each successful call returns a new connection to the same
// shell.
std::unique_ptr<platform::FileManagerBridge> FakeDesktop::openShellWindows(HRESULT* code)
{
    *code = bridgeAvailable ? S_OK : platform::kBridgeNotRegistered;
    if (!bridgeAvailable)
        return nullptr;
    return std::make_unique<ShellConnection>(shell);
}

bool FakeDesktop::installKeyboardHook(KeyCallback callback)
{
    keys.setCallback(std::move(callback));
    keyHook_ = true;
    return true;
}

bool FakeDesktop::installWindowEventHooks(WindowEventCallback callback)
{
    windowHook_ = std::move(callback);
    return true;
}

// Clears both callbacks, so later window events do nothing and hooksInstalled() turns false.
void FakeDesktop::removeHooks()
{
    keys.setCallback(nullptr);
    keyHook_ = false;
    windowHook_ = nullptr;
}

} // namespace quicklook_test
