/*
 * Opens an X11 connection, finds the root window of its default screen, and turns a checked
 * request's answer into true or false.
 */
#include "platform/xcb_connect.h"

#include <cstdlib>

namespace platform {

xcb_connection_t* connectDisplay(xcb_window_t* root)
{
    *root = 0;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c))
        return c;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // The iterator only steps forward; when rem reaches 0 first, *root stays 0.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        *root = screens.data->root;
    return c;
}

bool requestSucceeded(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    const bool taken = error == nullptr;
    std::free(error);
    return taken;
}

} // namespace platform
