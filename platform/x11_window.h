#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// Real windows for the Win32 window calls the programs make: X11 windows on
// a connection of our own (xcb, not Xlib, whose error handler is process-wide
// and would collide with Qt's). A handle is the X11 window id; 0 is none.
// Every call fails softly (0, false, empty) when there is no display or the
// window is gone. Any thread; the connection is shared and thread-safe.
namespace platform::x11 {

using WindowHandle = std::uint64_t;

// Win32 style bits the programs read and write; kept as Windows numbers
// because callers combine and compare them.
constexpr std::uint32_t kWsChild = 0x40000000;
constexpr std::uint32_t kWsVisible = 0x10000000;
constexpr std::uint32_t kWsClipSiblings = 0x04000000;
constexpr std::uint32_t kWsClipChildren = 0x02000000;
constexpr std::uint32_t kWsPopup = 0x80000000;
constexpr std::uint32_t kWsCaption = 0x00C00000;
constexpr std::uint32_t kWsExAppWindow = 0x00040000;
constexpr std::uint32_t kWsExWindowEdge = 0x00000100;
constexpr std::uint32_t kWsExToolWindow = 0x00000080;

// X11 coordinates are 16-bit: positions -32768..32767, sizes 1..32767.
QRect clampToX11(const QRect& rect);

// Whether a display can be reached ($DISPLAY).
bool available();
WindowHandle rootWindow();

bool isWindow(WindowHandle window);
// The parent window; 0 for a top-level window (whose parent is the root).
WindowHandle parentWindow(WindowHandle window);
// Its child windows, bottom to top.
std::vector<WindowHandle> childWindows(WindowHandle window);
// The top-level client window holding it: the highest ancestor carrying
// WM_STATE, else the root's child on the way up; the window itself when it
// is top-level.
WindowHandle rootAncestor(WindowHandle window);

// The class part of WM_CLASS; empty when the window has none.
QString windowClass(WindowHandle window);
bool setWindowClass(WindowHandle window, const QString& instance, const QString& className);

// Position and size relative to the parent, and in root coordinates.
QRect windowGeometry(WindowHandle window);
QRect windowScreenRect(WindowHandle window);
bool moveResizeWindow(WindowHandle window, const QRect& rect);
bool raiseWindow(WindowHandle window);

bool mapWindow(WindowHandle window);
bool unmapWindow(WindowHandle window);
bool isWindowMapped(WindowHandle window);

// Style bits live in the _GLIMRA_STYLE property; WS_VISIBLE is the map state.
struct WindowStyle {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};
WindowStyle windowStyle(WindowHandle window);
// Stores the bits; WS_VISIBLE is not stored (map or unmap the window; its
// toolkit may own that state).
bool setWindowStyle(WindowHandle window, const WindowStyle& style);

// Keyboard focus (SetFocus / GetFocus).
bool setFocus(WindowHandle window);
WindowHandle focusWindow();
// The active top-level window (root _NET_ACTIVE_WINDOW); 0 when none is set.
WindowHandle foregroundWindow();
// Asks the window manager to activate the window (EWMH); without one, writes
// _NET_ACTIVE_WINDOW and the input focus directly.
bool setForegroundWindow(WindowHandle window);

struct PointerState {
    bool valid = false;
    QPoint position; // root coordinates
    bool ctrl = false;
    bool shift = false;
    bool alt = false;   // Mod1
    bool super = false; // Mod4, the Windows keys
};
PointerState queryPointer();

// WM_CLOSE for a plain window: a WM_DELETE_WINDOW client message to the
// program that made it (which decides what closing means).
bool postDeleteWindow(WindowHandle window);

// A plain input-output window (parent 0 = the root), unmapped, with a
// background colour (0xRRGGBB) and WM_CLASS; 0 on failure.
WindowHandle createWindow(WindowHandle parent, const QRect& rect, const QString& className,
                          std::uint32_t background = 0xffffff);
bool destroyWindow(WindowHandle window);

// The window's pixels as X holds them now, children included where they
// share its depth: 32-bit BGRX rows, for checks and benchmarks.
struct WindowPixels {
    int width = 0;
    int height = 0;
    QByteArray bgrx;
    // 0xRRGGBB at (x, y); 0 outside.
    std::uint32_t rgbAt(int x, int y) const;
};
WindowPixels captureWindow(WindowHandle window);

// Waits until the server has handled every request sent so far.
void sync();

} // namespace platform::x11
