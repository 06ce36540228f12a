#pragma once

#include <xcb/xcb.h>

namespace platform {

// A connection of the caller's own to $DISPLAY; *root is set to its default
// screen's root, or 0 when the connection failed or has no such screen. The
// connection comes back in every case except a null one: the caller
// disconnects it.
xcb_connection_t* connectDisplay(xcb_window_t* root);

// Waits for a checked request's answer: true when the server took it.
bool requestSucceeded(xcb_connection_t* connection, xcb_void_cookie_t cookie);

} // namespace platform
