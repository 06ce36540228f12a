#pragma once

#include "platform/com.h"

#include <QString>

// The window calls of the preview handlers over this platform's two kinds of
// windows: X11 windows (panes, containers, demonstration previews; handles up
// to 32 bits) and message windows without an X11 window (synthetic handles
// above 32 bits), which exist but have no area, as message-only windows do.
namespace handler_windows {

// IsWindow.
bool isWindow(HWND window);
// The class name; empty when the window has none or is gone.
QString className(HWND window);
// GetParent: 0 for a top-level window, a message window or none.
HWND parentWindow(HWND window);
// GetClientRect: origin 0,0 and the window's size (0 x 0 for a message
// window); false when the window is gone.
bool clientRect(HWND window, RECT* rect);
// ShowWindow with SW_SHOWNOACTIVATE (true) or SW_HIDE (false).
bool showWindow(HWND window, bool show);
// MoveWindow, relative to the parent, across processes.
bool moveWindow(HWND window, int x, int y, int width, int height);
// The foreground window and the window with the keyboard focus; 0 when none.
HWND foregroundWindow();
HWND focusWindow();
// Whether the focus can be read at all (a display is reachable).
bool canReadFocus();
// IsChild: `window` lies below `ancestor`.
bool isChild(HWND ancestor, HWND window);
// PostMessage(WM_CLOSE): to a message window's endpoint, or as
// WM_DELETE_WINDOW to the program owning an X11 window.
bool postClose(HWND window);

} // namespace handler_windows
