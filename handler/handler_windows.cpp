/*
 * Routes window calls by the size of the handle: 1 to 0xffffffff goes to the X11 functions,
 * anything larger to the message windows. Parent, visibility and position exist only on the X11
 * side, so for a message window these calls return 0 or false without reaching X11. Nothing is
 * remembered between calls, so an answer can be out of date as soon as the window's owner closes
 * it.
 */
#include "handler/handler_windows.h"

#include "platform/message_window.h"
#include "platform/x11_window.h"

namespace x11 = platform::x11;

namespace handler_windows {
namespace {

// Ancestor walks stop here; real window trees are a few levels deep.
constexpr int kMaxAncestors = 64;

bool isX11Handle(HWND window)
{
    return window != 0 && window <= 0xffffffffu;
}

} // namespace

bool isWindow(HWND window)
{
    if (window == 0)
        return false;
    return isX11Handle(window) ? x11::isWindow(window) : platform::isMessageWindow(window);
}

QString className(HWND window)
{
    if (window == 0)
        return QString();
    if (isX11Handle(window))
        return x11::windowClass(window);
    const auto info = platform::messageWindowInfo(window);
    return info ? info->className : QString();
}

HWND parentWindow(HWND window)
{
    return isX11Handle(window) ? x11::parentWindow(window) : 0;
}

bool clientRect(HWND window, RECT* rect)
{
    // A null rect or a missing window returns before *rect is touched; unreadable geometry returns
    // false with *rect already reset.
    if (!rect || !isWindow(window))
        return false;
    *rect = RECT();
    if (isX11Handle(window)) {
        const QRect geometry = x11::windowGeometry(window);
        if (!geometry.isValid())
            return false;
        rect->right = geometry.width();
        rect->bottom = geometry.height();
    }
    return true;
}

bool showWindow(HWND window, bool show)
{
    if (!isX11Handle(window))
        return false;
    return show ? x11::mapWindow(window) : x11::unmapWindow(window);
}

bool moveWindow(HWND window, int x, int y, int width, int height)
{
    return isX11Handle(window) && x11::moveResizeWindow(window, x11::clampToX11(QRect(x, y, width, height)));
}

HWND foregroundWindow()
{
    return x11::foregroundWindow();
}

HWND focusWindow()
{
    return x11::focusWindow();
}

bool canReadFocus()
{
    return x11::available();
}

bool isChild(HWND ancestor, HWND window)
{
    if (!isX11Handle(ancestor) || !isX11Handle(window))
        return false;
    HWND current = window;
    for (int depth = 0; depth < kMaxAncestors && current != 0; ++depth) {
        // The step up comes before the comparison, so a window is not its own child. A top-level
        // window's parent of 0 ends the walk.
        current = x11::parentWindow(current);
        if (current == ancestor)
            return true;
    }
    return false;
}

bool postClose(HWND window)
{
    if (window == 0)
        return false;
    if (platform::isMessageWindow(window))
        return platform::postClose(window);
    return isX11Handle(window) && x11::postDeleteWindow(window);
}

} // namespace handler_windows
