/*
 * Finds the local files selected in a folder window or on the desktop, and tells whether typing
 * there goes to a text field. readExplorerSelection classifies the window by its class name, opens
 * a shell bridge for that one call and looks for a shell browser, either the desktop's or the one
 * whose window-list entry matches the window or its tab. Both routes end in readBrowserSelection,
 * which reduces the selected items to distinct existing files. A failure at any step comes back as
 * an ExplorerSelection with no paths and an error text.
 */
#include "viewer/quicklook_selection.h"

#include <QFileInfo>
#include <QSet>

namespace quicklook {
namespace {

using platform::FileManagerBridge;

// GetClassNameW's buffer: longer names are cut to its size less the NUL.
constexpr int kClassNameChars = 128;

ExplorerSelection failure(const QString& text)
{
    return ExplorerSelection {QStringList(), text};
}

ExplorerSelection failure(const char* text, HRESULT code)
{
    return failure(formatHResultError(QString::fromLatin1(text), code));
}

bool hasChildOfClass(Desktop& desktop, WindowHandle window, const QString& className)
{
    for (const WindowHandle child : desktop.childWindows(window)) {
        if (windowClassName(desktop, child) == className)
            return true;
    }
    return false;
}

// The first match in the order childWindows gives, or 0 when no child has the class.
WindowHandle firstChildOfClass(Desktop& desktop, WindowHandle window, const QString& className)
{
    for (const WindowHandle child : desktop.childWindows(window)) {
        if (windowClassName(desktop, child) == className)
            return child;
    }
    return 0;
}

// Each step needs the one before it: the browser gives the active view, the view must be a folder
// view, and only then are its items read.
ExplorerSelection readBrowserSelection(FileManagerBridge& bridge, std::uint64_t browser)
{
    if (!browser)
        return failure(QStringLiteral("Shell browser is unavailable"));
    std::uint64_t view = 0;
    const HRESULT viewCode = bridge.activeView(browser, &view);
    if (!SUCCEEDED(viewCode) || !view)
        return failure("Cannot read active Explorer view", viewCode);
    if (!SUCCEEDED(bridge.folderView(view)))
        return failure(QStringLiteral("Active Explorer view does not expose IFolderView"));
    std::vector<platform::SelectedItem> items;
    // A failed call and an empty selection give the same text, so callers cannot tell them apart.
    if (!SUCCEEDED(bridge.selectedItems(view, &items)) || items.empty())
        return failure(QStringLiteral("No selected Explorer item"));

    ExplorerSelection selection;
    QSet<QString> taken;
    for (const platform::SelectedItem& item : items) {
        // An unusable item is skipped and does not fail the whole read: a folder selected with two
        // files still yields the two files.
        if (!SUCCEEDED(item.status) || !item.hasPath || item.path.isEmpty())
            continue;
        const QFileInfo info(item.path);
        // Drops folders, and files that no longer exist.
        if (!info.isFile())
            continue;
        const QString path = info.absoluteFilePath();
        // The set only answers the lookup; the list keeps the selection order. Paths are compared
        // as absolute text without resolving links, so a link and its target count as two files.
        if (taken.contains(path))
            continue;
        taken.insert(path);
        selection.paths.append(path);
    }
    if (selection.paths.isEmpty())
        return failure(QStringLiteral("The selected item is not a local file"));
    return selection;
}

ExplorerSelection readDesktopSelection(FileManagerBridge& bridge)
{
    platform::DesktopView desktop;
    const HRESULT code = bridge.desktopView(&desktop);
    // A success code without a view is printed as it came.
    if (!SUCCEEDED(code) || !desktop.found)
        return failure("Cannot locate desktop Shell view", code);
    if (!SUCCEEDED(desktop.browserStatus))
        return failure(QStringLiteral("Desktop Shell browser is unavailable"));
    return readBrowserSelection(bridge, desktop.browser);
}

ExplorerSelection readExplorerWindowSelection(Desktop& desktop, FileManagerBridge& bridge, WindowHandle foreground)
{
    // Stays 0 when the window has no such child; the check of tab below then keeps an entry whose
    // window is 0 from matching.
    const WindowHandle tab = firstChildOfClass(desktop, foreground, QStringLiteral("ShellTabWindowClass"));
    std::vector<platform::ShellWindowEntry> windows;
    const HRESULT code = bridge.windowList(&windows);
    if (!SUCCEEDED(code))
        return failure("Cannot enumerate Explorer windows", code);
    for (const platform::ShellWindowEntry& entry : windows) {
        if (!SUCCEEDED(entry.status))
            continue;
        // The first matching entry settles the result: if its selection cannot be read, that
        // failure is returned and later entries are not tried.
        if (entry.window == foreground || (tab && entry.window == tab))
            return readBrowserSelection(bridge, entry.browser);
    }
    return failure(QStringLiteral("Cannot locate the active Explorer tab"));
}

} // namespace

QString windowClassName(Desktop& desktop, WindowHandle window)
{
    return window ? desktop.windowClass(window).left(kClassNameChars - 1) : QString();
}

bool isExplorerOrDesktopWindow(Desktop& desktop, WindowHandle window, bool* isDesktop)
{
    // Cleared before any return, so a caller's old value cannot pass for a desktop match.
    if (isDesktop)
        *isDesktop = false;
    if (!window)
        return false;
    const QString className = windowClassName(desktop, window);
    if (className == QLatin1String("CabinetWClass") || className == QLatin1String("ExploreWClass"))
        return true;
    // The class name alone is not enough, since the shell also owns WorkerW windows that hold no
    // icon view.
    if ((className == QLatin1String("WorkerW") || className == QLatin1String("Progman"))
        && hasChildOfClass(desktop, window, QStringLiteral("SHELLDLL_DefView"))) {
        if (isDesktop)
            *isDesktop = true;
        return true;
    }
    return false;
}

bool isTextInputActive(Desktop& desktop, WindowHandle rootWindow)
{
    const WindowHandle focus = desktop.focusWindow();
    // Focus in another top-level window says nothing about this one.
    if (!focus || desktop.rootWindow(focus) != rootWindow)
        return false;
    const QString className = windowClassName(desktop, focus);
    // A substring test, so "RichEdit20W" matches as well as "Edit". It comes first because it
    // needs no shell bridge.
    if (className.contains(QLatin1String("Edit"), Qt::CaseInsensitive)
        || className.contains(QLatin1String("Input"), Qt::CaseInsensitive))
        return true;
    HRESULT code = S_OK;
    const auto bridge = desktop.openShellWindows(&code);
    bool blinking = false;
    // Without a bridge, or when the query fails, the answer is that no text field is active.
    return bridge && SUCCEEDED(bridge->caretBlinking(focus, &blinking)) && blinking;
}

ExplorerSelection readExplorerSelection(Desktop& desktop, WindowHandle foregroundWindow)
{
    bool isDesktop = false;
    if (!isExplorerOrDesktopWindow(desktop, foregroundWindow, &isDesktop))
        return failure(QStringLiteral("Foreground window is not Explorer or Desktop"));
    HRESULT code = S_OK;
    const auto bridge = desktop.openShellWindows(&code);
    // E_FAIL stands in for a success code that came without a bridge, so the message never reports
    // success as the reason.
    if (!bridge)
        return failure("Cannot create IShellWindows", SUCCEEDED(code) ? E_FAIL : code);
    return isDesktop ? readDesktopSelection(*bridge) : readExplorerWindowSelection(desktop, *bridge, foregroundWindow);
}

QString formatHResultError(const QString& text, HRESULT code)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the text is not
    // replaced by the code.
    return QStringLiteral("%1 (%2)").arg(text, platform::com::hresultText(code));
}

} // namespace quicklook
