/*
 * Queries and controls X11 windows over one xcb connection that the whole process shares. A call
 * fetches the connection from display(), narrows its handle with id(), then either waits for a
 * reply held in Reply or sends a checked request and waits for its error in checked(), so failures
 * show in the return value. Window styles, which X does not have, live in a property on the
 * window, except for visibility, which is read from the map state. Events on this connection are
 * not read.
 */
#include "platform/x11_window.h"

#include <QList>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x11 {
namespace {

// Ancestor walks stop here; real window trees are a few levels deep.
constexpr int kMaxTreeDepth = 64;

// xcb allocates replies and errors with malloc and leaves them to the caller, so they must go back
// through free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
// The reply calls here pass null for the error, which makes xcb discard it; an empty Reply is then
// the one sign that a request failed.
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The connection with the root window and the atoms used repeatedly. connection stays null unless
// a screen was found, and display() relies on that to tell whether the rest is usable.
struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t wmState = 0;
    xcb_atom_t netActiveWindow = 0;
    xcb_atom_t netSupportingWmCheck = 0;
    xcb_atom_t glimraStyle = 0;

    Display()
    {
        int screenNumber = 0;
        xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
        // xcb_connect reports failure through an error state on the object it returns, and even a
        // failed connection has to be released with xcb_disconnect.
        if (!c || xcb_connection_has_error(c)) {
            if (c)
                xcb_disconnect(c);
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Steps to the screen the display name selects: for ":0.1" the number is 1, so the
        // iterator moves once. rem reaches 0 when there are fewer screens than that.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return;
        }
        // Has to be set before the intern calls below, which send their requests through this
        // member.
        connection = c;
        root = it.data->root;
        wmState = intern("WM_STATE");
        netActiveWindow = intern("_NET_ACTIVE_WINDOW");
        netSupportingWmCheck = intern("_NET_SUPPORTING_WM_CHECK");
        glimraStyle = intern("_GLIMRA_STYLE");
    }
    ~Display()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    xcb_atom_t intern(const char* name) const
    {
        // The 0 is only_if_exists, so the server creates an unknown atom; XCB_ATOM_NONE therefore
        // means the request itself failed.
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
};

// Opened on first use; a process has one display.
Display* display()
{
    // The constructor runs once, so a failed first attempt is kept too: later calls return null
    // without trying to connect again.
    static Display value;
    return value.connection ? &value : nullptr;
}

// Narrows a handle to a 32-bit X id. A larger value becomes 0 instead of being cut down to some
// other window's id (0x100000005 must not turn into 5), and callers take 0 as no window.
xcb_window_t id(WindowHandle window)
{
    return window <= 0xffffffffu ? xcb_window_t(window) : 0;
}

Reply<xcb_query_tree_reply_t> queryTree(Display* d, WindowHandle window)
{
    if (!id(window))
        return nullptr;
    return Reply<xcb_query_tree_reply_t>(
        xcb_query_tree_reply(d->connection, xcb_query_tree(d->connection, id(window)), nullptr));
}

// Reads at most `longs` units of four bytes from the start of the property. If the property exists
// with another type than the one asked for, the server returns its real type and no data, so
// callers check format and length before they touch the value.
Reply<xcb_get_property_reply_t> property(Display* d, WindowHandle window, xcb_atom_t name, xcb_atom_t type,
                                         std::uint32_t longs)
{
    if (!id(window) || name == XCB_ATOM_NONE)
        return nullptr;
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        d->connection, xcb_get_property(d->connection, 0, id(window), name, type, 0, longs), nullptr));
}

// Null when there is no display or no such window.
Reply<xcb_get_window_attributes_reply_t> attributes(WindowHandle window)
{
    Display* d = display();
    if (!d || !id(window))
        return nullptr;
    return Reply<xcb_get_window_attributes_reply_t>(xcb_get_window_attributes_reply(
        d->connection, xcb_get_window_attributes(d->connection, id(window)), nullptr));
}

// Waits until the server has handled the request. The cookie must come from a _checked call;
// otherwise the error would go to the event queue and not be seen here.
bool checked(Display* d, xcb_void_cookie_t cookie)
{
    Reply<xcb_generic_error_t> error(xcb_request_check(d->connection, cookie));
    return !error;
}

bool hasProperty(Display* d, WindowHandle window, xcb_atom_t name)
{
    // A length of 0 transfers no data; the type alone answers, as the server reports None for a
    // property that is not set. A missing window gives no reply and so counts as false.
    auto reply = property(d, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0);
    return reply && reply->type != XCB_ATOM_NONE;
}

} // namespace

// X carries positions as signed 16-bit numbers and refuses a width or height of 0. An x of 40000
// becomes 32767, and an empty rectangle becomes 1 by 1.
QRect clampToX11(const QRect& rect)
{
    auto clamp = [](int value, int low, int high) { return std::clamp(value, low, high); };
    return QRect(clamp(rect.x(), -32768, 32767), clamp(rect.y(), -32768, 32767), clamp(rect.width(), 1, 32767),
                 clamp(rect.height(), 1, 32767));
}

bool available()
{
    return display() != nullptr;
}

WindowHandle rootWindow()
{
    Display* d = display();
    return d ? d->root : 0;
}

// Asks the server each time. The window may belong to another client and vanish right after the
// answer, so later requests still need their own error checks.
bool isWindow(WindowHandle window)
{
    return attributes(window) != nullptr;
}

// Children of the root window report 0, as do the root itself and a missing window. Under a
// reparenting window manager the parent of a client window is its frame.
WindowHandle parentWindow(WindowHandle window)
{
    Display* d = display();
    if (!d)
        return 0;
    auto tree = queryTree(d, window);
    if (!tree || tree->parent == d->root || tree->parent == XCB_WINDOW_NONE)
        return 0;
    return tree->parent;
}

std::vector<WindowHandle> childWindows(WindowHandle window)
{
    Display* d = display();
    std::vector<WindowHandle> children;
    if (!d)
        return children;
    if (auto tree = queryTree(d, window)) {
        const xcb_window_t* ids = xcb_query_tree_children(tree.get());
        // The ids lie inside the reply's memory, so they are copied out before the reply is freed.
        // The server lists them from bottom to top of the stacking order.
        children.assign(ids, ids + xcb_query_tree_children_length(tree.get()));
    }
    return children;
}

// Finds the application's top-level window, not the window manager's frame around it. For a button
// inside client W inside frame F, where W carries WM_STATE, the result is W; without WM_STATE on
// the path it is F, the child of the root. The root itself and a handle that is no window come
// back as their own id.
WindowHandle rootAncestor(WindowHandle window)
{
    Display* d = display();
    if (!d || !isWindow(window) || id(window) == d->root)
        return id(window);
    WindowHandle topLevel = window;
    WindowHandle client = 0;
    WindowHandle current = window;
    for (int depth = 0; depth < kMaxTreeDepth && current; ++depth) {
        // The walk starts at the window itself and overwrites this on the way up, so the outermost
        // window with WM_STATE wins.
        if (hasProperty(d, current, d->wmState))
            client = current;
        auto tree = queryTree(d, current);
        if (!tree || tree->parent == d->root || tree->parent == XCB_WINDOW_NONE) {
            topLevel = current;
            break;
        }
        current = tree->parent;
    }
    return client ? client : topLevel;
}

QString windowClass(WindowHandle window)
{
    Display* d = display();
    if (!d)
        return QString();
    auto reply = property(d, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256);
    if (!reply || reply->format != 8)
        return QString();
    const char* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    // "instance\0class\0": the class is the second string.
    const QList<QByteArray> parts = QByteArray(value, length).split('\0');
    // "app\0Main\0" splits into "app", "Main" and an empty tail, so the class is at index 1. A
    // value without any terminator yields one part and gives an empty result.
    return parts.size() >= 2 ? QString::fromLatin1(parts.at(1)) : QString();
}

bool setWindowClass(WindowHandle window, const QString& instance, const QString& className)
{
    Display* d = display();
    if (!d || !id(window))
        return false;
    // Both terminators belong to the value and count in its size: "app" and "Main" make 9 bytes.
    // windowClass depends on the first one to separate the strings.
    const QByteArray value = instance.toLatin1() + '\0' + className.toLatin1() + '\0';
    return checked(d, xcb_change_property_checked(d->connection, XCB_PROP_MODE_REPLACE, id(window), XCB_ATOM_WM_CLASS,
                                                  XCB_ATOM_STRING, 8, std::uint32_t(value.size()), value.constData()));
}

// The position is relative to the parent window, not the screen. Failure gives a default QRect,
// whose isValid() is false; windowScreenRect and captureWindow test for that.
QRect windowGeometry(WindowHandle window)
{
    Display* d = display();
    if (!d || !id(window))
        return QRect();
    Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(d->connection, xcb_get_geometry(d->connection, id(window)), nullptr));
    return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
}

QRect windowScreenRect(WindowHandle window)
{
    Display* d = display();
    const QRect local = windowGeometry(window);
    if (!d || !local.isValid())
        return QRect();
    // The server translates the window's own origin to root coordinates, which takes in the
    // offsets of all ancestors, frames included.
    Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        d->connection, xcb_translate_coordinates(d->connection, id(window), d->root, 0, 0), nullptr));
    return reply ? QRect(reply->dst_x, reply->dst_y, local.width(), local.height()) : QRect();
}

bool moveResizeWindow(WindowHandle window, const QRect& rect)
{
    Display* d = display();
    if (!d || !id(window))
        return false;
    const QRect r = clampToX11(rect);
    // The values must follow the order of the mask bits: x, y, width, height. Negative positions
    // keep their two's complement bits, so -5 travels as 0xFFFFFFFB and the server reads it as
    // signed.
    const std::uint32_t values[] = {std::uint32_t(r.x()), std::uint32_t(r.y()), std::uint32_t(r.width()),
                                    std::uint32_t(r.height())};
    const std::uint16_t mask = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
        | XCB_CONFIG_WINDOW_HEIGHT;
    // A window manager may intercept the request for a top-level window and place it differently,
    // so true means no X error, not that the window now has this geometry.
    return checked(d, xcb_configure_window_checked(d->connection, id(window), mask, values));
}

bool raiseWindow(WindowHandle window)
{
    Display* d = display();
    if (!d || !id(window))
        return false;
    // Without a sibling in the mask, "above" means the top of the stack among the windows with the
    // same parent.
    const std::uint32_t values[] = {XCB_STACK_MODE_ABOVE};
    return checked(d, xcb_configure_window_checked(d->connection, id(window), XCB_CONFIG_WINDOW_STACK_MODE, values));
}

bool mapWindow(WindowHandle window)
{
    Display* d = display();
    return d && id(window) && checked(d, xcb_map_window_checked(d->connection, id(window)));
}

bool unmapWindow(WindowHandle window)
{
    Display* d = display();
    return d && id(window) && checked(d, xcb_unmap_window_checked(d->connection, id(window)));
}

bool isWindowMapped(WindowHandle window)
{
    const auto reply = attributes(window);
    // An unviewable window, which is mapped under an unmapped ancestor, counts as mapped: this is
    // the window's own state, not whether it can be seen.
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

WindowStyle windowStyle(WindowHandle window)
{
    Display* d = display();
    WindowStyle result;
    if (!d)
        return result;
    auto reply = property(d, window, d->glimraStyle, XCB_ATOM_CARDINAL, 2);
    // The property holds two 32-bit values, style then exStyle, hence the 8 bytes. If it is
    // absent, malformed or of another type, the result keeps its defaults.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 8) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        // A stored visible bit would go stale when the window is mapped or unmapped, so it is
        // masked out here and derived from the map state below.
        result.style = values[0] & ~kWsVisible;
        result.exStyle = values[1];
    }
    if (isWindowMapped(window))
        result.style |= kWsVisible;
    return result;
}

// Stores the style without acting on it. The visible bit is dropped, so showing or hiding takes
// mapWindow or unmapWindow.
bool setWindowStyle(WindowHandle window, const WindowStyle& style)
{
    Display* d = display();
    if (!d || !id(window))
        return false;
    const std::uint32_t values[] = {style.style & ~kWsVisible, style.exStyle};
    return checked(d, xcb_change_property_checked(d->connection, XCB_PROP_MODE_REPLACE, id(window), d->glimraStyle,
                                                  XCB_ATOM_CARDINAL, 32, 2, values));
}

bool setFocus(WindowHandle window)
{
    Display* d = display();
    // X refuses the focus to a window that is not viewable, which gives false here; map the window
    // first. If it later becomes unviewable, the focus reverts to its parent.
    return d && id(window)
        && checked(d, xcb_set_input_focus_checked(d->connection, XCB_INPUT_FOCUS_PARENT, id(window),
                                                  XCB_CURRENT_TIME));
}

WindowHandle focusWindow()
{
    Display* d = display();
    if (!d)
        return 0;
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(d->connection, xcb_get_input_focus(d->connection), nullptr));
    // Both are special focus values, not windows: no focus at all, and focus following the
    // pointer's screen.
    if (!reply || reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return 0;
    return reply->focus;
}

// Reads the active window recorded on the root, by the window manager or, without one, by
// setForegroundWindow. This can differ from focusWindow, which may be a child.
WindowHandle foregroundWindow()
{
    Display* d = display();
    if (!d)
        return 0;
    auto reply = property(d, d->root, d->netActiveWindow, XCB_ATOM_WINDOW, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool setForegroundWindow(WindowHandle window)
{
    Display* d = display();
    if (!d || !isWindow(window))
        return false;
    // A window manager following the EWMH convention sets this property on the root. With one
    // running, activation is its decision and is requested by message; true then means the request
    // was sent, not that the window is active.
    if (hasProperty(d, d->root, d->netSupportingWmCheck)) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id(window);
        event.type = d->netActiveWindow;
        event.data.data32[0] = 2; // source: a pager, which window managers obey
        event.data.data32[1] = XCB_CURRENT_TIME;
        // Window managers select the substructure events on the root, so the message goes there
        // with those masks.
        return checked(d, xcb_send_event_checked(d->connection, 0, d->root,
                                                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                                                     | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                 reinterpret_cast<const char*>(&event)));
    }
    // With no window manager to keep the property, it is written here, so that foregroundWindow
    // finds the new window, and the focus is then moved directly.
    const std::uint32_t value = id(window);
    const bool written = checked(d, xcb_change_property_checked(d->connection, XCB_PROP_MODE_REPLACE, d->root,
                                                                d->netActiveWindow, XCB_ATOM_WINDOW, 32, 1, &value));
    return written && setFocus(window);
}

PointerState queryPointer()
{
    PointerState state;
    Display* d = display();
    if (!d)
        return state;
    Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(d->connection, xcb_query_pointer(d->connection, d->root), nullptr));
    if (!reply)
        return state;
    // Set only after a reply, so callers can tell a pointer at 0,0 from a failed query.
    state.valid = true;
    state.position = QPoint(reply->root_x, reply->root_y);
    state.ctrl = (reply->mask & XCB_MOD_MASK_CONTROL) != 0;
    state.shift = (reply->mask & XCB_MOD_MASK_SHIFT) != 0;
    // Shift and Control have fixed bits, but X merely numbers the other modifiers; by common
    // convention Mod1 is Alt and Mod4 is Super.
    state.alt = (reply->mask & XCB_MOD_MASK_1) != 0;
    state.super = (reply->mask & XCB_MOD_MASK_4) != 0;
    return state;
}

// Asks the window's client to close it through the WM_DELETE_WINDOW protocol, so the client may
// save, prompt or ignore it. True means the message was sent; destroyWindow removes the window
// without asking.
bool postDeleteWindow(WindowHandle window)
{
    Display* d = display();
    if (!d || !isWindow(window))
        return false;
    const xcb_atom_t protocols = d->intern("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = d->intern("WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id(window);
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask delivers to the client that made the window.
    return checked(d, xcb_send_event_checked(d->connection, 0, id(window), XCB_EVENT_MASK_NO_EVENT,
                                             reinterpret_cast<const char*>(&event)));
}

WindowHandle createWindow(WindowHandle parent, const QRect& rect, const QString& className, std::uint32_t background)
{
    Display* d = display();
    if (!d)
        return 0;
    // The id is picked on the client side and names no window until the create request succeeds.
    const xcb_window_t window = xcb_generate_id(d->connection);
    const QRect r = clampToX11(rect);
    // No events selected: nothing reads this connection's event queue.
    const std::uint32_t values[] = {background};
    // A parent of 0 means the root. The new window starts unmapped, so it needs mapWindow to
    // appear, and with depth and visual copied from the parent the background is a pixel value in
    // that format.
    const bool made = checked(
        d, xcb_create_window_checked(d->connection, XCB_COPY_FROM_PARENT, window, parent ? id(parent) : d->root,
                                     std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()),
                                     std::uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                                     XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values));
    if (!made)
        return 0;
    // The one name serves as both instance and class. The result is not checked, so a window is
    // returned even if naming it fails.
    setWindowClass(window, className, className);
    return window;
}

bool destroyWindow(WindowHandle window)
{
    Display* d = display();
    return d && id(window) && checked(d, xcb_destroy_window_checked(d->connection, id(window)));
}

std::uint32_t WindowPixels::rgbAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Pixels lie row by row, four bytes each: at width 10, point (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. Bytes 10 20 30 in hex, blue first, give 0x302010. The 0 for points outside
    // equals black.
    const auto* p = reinterpret_cast<const std::uint8_t*>(bgrx.constData()) + (std::size_t(y) * width + x) * 4;
    return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// Returns the default WindowPixels on failure. The server refuses the image of a window that is
// not viewable or reaches beyond the screen, so an existing window can still yield nothing.
WindowPixels captureWindow(WindowHandle window)
{
    WindowPixels pixels;
    Display* d = display();
    const QRect geometry = windowGeometry(window);
    if (!d || !geometry.isValid())
        return pixels;
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        d->connection,
        xcb_get_image(d->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id(window), 0, 0, std::uint16_t(geometry.width()),
                      std::uint16_t(geometry.height()), ~0u),
        nullptr));
    // Four bytes per pixel are required: 100 by 50 needs 20000. A shorter image, as from a 16-bit
    // display, is rejected, which keeps rgbAt within the buffer.
    const std::size_t expected = std::size_t(geometry.width()) * std::size_t(geometry.height()) * 4;
    if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < expected)
        return pixels;
    pixels.width = geometry.width();
    pixels.height = geometry.height();
    pixels.bgrx = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(reply.get())), int(expected));
    return pixels;
}

void sync()
{
    Display* d = display();
    if (!d)
        return;
    // The focus itself does not matter. The server handles a connection's requests in order, so
    // this reply proves that the earlier ones on this connection are done; other clients may still
    // be reacting to them.
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(d->connection, xcb_get_input_focus(d->connection), nullptr));
}

} // namespace platform::x11
