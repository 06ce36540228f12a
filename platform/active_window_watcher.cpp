/*
 * Reports changes of one root-window property through the callback, over an X connection of its
 * own. start() connects, resolves the property's atom, asks for property events on the root and
 * ties the connection's socket to the Qt event loop. From then on readEvents() drains the event
 * queue when the socket turns readable. State owns both the connection and the notifier.
 */
#include "platform/active_window_watcher.h"

#include "platform/xcb_connect.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

struct ActiveWindowWatcher::State {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> notifier;

    // The notifier watches the connection's descriptor, so it has to go before xcb_disconnect
    // closes that descriptor.
    ~State()
    {
        notifier.reset();
        if (connection)
            xcb_disconnect(connection);
    }

    std::uint64_t readActiveWindow() const
    {
        auto* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, activeWindow, XCB_ATOM_WINDOW, 0, 1), nullptr);
        std::uint64_t window = 0;
        // One 32-bit item was requested, so four bytes are enough; an absent property or another
        // format leaves 0.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            window = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return window;
    }
};

ActiveWindowWatcher::ActiveWindowWatcher() : state_(std::make_unique<State>()) {}

ActiveWindowWatcher::~ActiveWindowWatcher() = default;

bool ActiveWindowWatcher::start()
{
    // A second call opens nothing new: it tells whether the first one got as far as the notifier,
    // so a failed start stays failed.
    if (state_->connection)
        return state_->notifier != nullptr;
    xcb_connection_t* c = connectDisplay(&state_->root);
    state_->connection = c;
    if (!state_->root)
        return false;
    const char name[] = "_NET_ACTIVE_WINDOW";
    // The 0 lets the server create the atom, so this works before any window manager has set the
    // property.
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return false;
    state_->activeWindow = atom->atom;
    std::free(atom);
    // Other clients keep their own event masks on the root; this one adds ours.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (!requestSucceeded(c, xcb_change_window_attributes_checked(c, state_->root, XCB_CW_EVENT_MASK, &mask)))
        return false;
    state_->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(state_->notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void ActiveWindowWatcher::readEvents()
{
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(state_->connection)) {
        // The top bit marks an event sent by a client, so it is masked off before comparing.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            changed = changed || (notify->window == state_->root && notify->atom == state_->activeWindow);
        }
        std::free(event);
    }
    // A burst of changes is one change: the value read now is the newest.
    if (changed && callback_)
        callback_(state_->readActiveWindow());
}

} // namespace platform
