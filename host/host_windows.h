#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// Windows as the host's log lines and its embedding see them. A handle is an
// X11 window id or a message window's synthetic handle (the server window).
using Hwnd = std::uint64_t;

// One line in the "GlimraHost" log.
void hostLog(const QString& message);

// The content window of the most recently created preview; cleared when that
// preview closes. Only the window descriptions read it. Main thread.
Hwnd& lastContentWindow();

bool isHostWindow(Hwnd window);
// "invalid" for 0 or a handle that is no window, "unknown" without a class.
QString windowClassName(Hwnd window);
// "invalid", "qt-content" (lastContentWindow), "container" or "external".
QString windowRole(Hwnd window);
// "hwnd=<n> role=<role> class=<class>".
QString describeWindow(Hwnd window);
// The window and its parents joined by " <- ", at most 8; "empty" for none.
QString describeParentChain(Hwnd window);

// Exactly WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, without
// the app-window, window-edge and tool-window extended bits. Nothing for 0.
void applyChildWindowStyle(Hwnd window);

// While active with a container, every native window the host creates for a
// widget becomes that container's child. Main thread; callers save and
// restore it around one creation.
struct CreateWindowRedirect {
    Hwnd container = 0;
    bool active = false;
};
CreateWindowRedirect& createWindowRedirect();

// The style change a redirected creation makes (logged as the IAT lines).
void redirectCreateWindow(std::uint32_t& exStyle, std::uint32_t& style, Hwnd& parent);
// Marks the one native-window creation path as redirectable and logs it;
// repeating it is harmless.
void installCreateWindowHooks();
// The widget's native window, created through the redirect: a child of the
// redirect's container when it is active. Returns its handle.
Hwnd createNativeWindow(QWidget* widget);
