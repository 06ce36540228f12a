/*
 * Listens to raw key events of the X server through XInput 2 and, separately, fakes key taps
 * through XTEST. X11RawKeySource::start() builds a table from keycodes to virtual key codes and a
 * list of the XTEST devices, then selects raw events on the root window. From then on the socket
 * notifier calls readEvents(), which looks each key up in both and passes it to deliver(). Table
 * and list are taken once in start() and not refreshed here. sendKeyTap() shares no state with the
 * listener and opens a connection of its own per call.
 */
#include "platform/key_events.h"

#include "platform/xcb_connect.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

// Returns 0 for a keysym without a code, which start() relies on to try the next level of a key.
// Digits and capital letters are their own codes, and small letters fold onto capitals: 'a' (0x61)
// gives 0x41.
int virtualKeyFromKeysym(std::uint32_t keysym)
{
    if (keysym >= '0' && keysym <= '9')
        return int(keysym);
    if (keysym >= 'A' && keysym <= 'Z')
        return int(keysym);
    if (keysym >= 'a' && keysym <= 'z')
        return int(keysym - 'a' + 'A');
    // Relies on the numpad codes being consecutive: 0xffb3 gives vk::kNumpad0 + 3.
    if (keysym >= 0xffb0 && keysym <= 0xffb9) // XK_KP_0 .. XK_KP_9
        return vk::kNumpad0 + int(keysym - 0xffb0);
    switch (keysym) {
    case ' ':
        return vk::kSpace;
    case 0xff1b: // XK_Escape
        return vk::kEscape;
    case '=':
    case '+':
        return vk::kOemPlus;
    case '-':
    case '_':
        return vk::kOemMinus;
    case 0xffab: // XK_KP_Add
        return vk::kAdd;
    case 0xffad: // XK_KP_Subtract
        return vk::kSubtract;
    case 0xffe1: // XK_Shift_L
        return vk::kLeftShift;
    case 0xffe2:
        return vk::kRightShift;
    case 0xffe3: // XK_Control_L
        return vk::kLeftControl;
    case 0xffe4:
        return vk::kRightControl;
    case 0xffe9: // XK_Alt_L
        return vk::kLeftMenu;
    case 0xffea:
        return vk::kRightMenu;
    case 0xffeb: // XK_Super_L
        return vk::kLeftWin;
    case 0xffec:
        return vk::kRightWin;
    default:
        return 0;
    }
}

namespace {

// Every server pairs each master keyboard with a slave named "... XTEST
// keyboard" that carries the keys XTEST clients fake.
std::vector<std::uint16_t> xtestDevices(xcb_connection_t* c)
{
    // Stays empty when the query fails; readEvents() then marks no key as injected.
    std::vector<std::uint16_t> ids;
    auto* reply = xcb_input_xi_query_device_reply(c, xcb_input_xi_query_device(c, XCB_INPUT_DEVICE_ALL), nullptr);
    if (!reply)
        return ids;
    for (auto it = xcb_input_xi_query_device_infos_iterator(reply); it.rem; xcb_input_xi_device_info_next(&it)) {
        const char* name = xcb_input_xi_device_info_name(it.data);
        const int length = xcb_input_xi_device_info_name_length(it.data);
        // The name in the reply is counted, not NUL-terminated, so the length has to be passed
        // along.
        const QByteArray text(name, length);
        if (text.contains("XTEST"))
            ids.push_back(it.data->deviceid);
    }
    // The iterator and the names point into the reply, so it is freed only after the loop.
    std::free(reply);
    return ids;
}

// The first keycode whose keyboard map holds the keysym; 0 when none does.
xcb_keycode_t keycodeForKeysym(xcb_connection_t* c, std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    // X keycodes lie within 8 to 255, so the count is at most 248 and fits the request's 8-bit
    // field.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int key = 0; key < count && !found; ++key) {
        // The map is one flat array with perKey keysyms for each keycode. With min_keycode 8 and
        // perKey 7, level 1 of keycode 38 is at 30 * 7 + 1 = 211. The break leaves only this loop;
        // the !found test ends the outer one.
        for (int level = 0; level < perKey; ++level) {
            if (keysyms[key * perKey + level] == keysym) {
                found = xcb_keycode_t(setup->min_keycode + key);
                break;
            }
        }
    }
    std::free(mapping);
    return found;
}

} // namespace

// Holds what start() sets up and readEvents() uses. An existing notifier marks a start that
// succeeded.
struct X11RawKeySource::State {
    xcb_connection_t* connection = nullptr;
    // Events of all extensions share the generic event type; this number tells XInput's apart.
    std::uint8_t inputOpcode = 0;
    std::uint8_t minKeycode = 0;
    std::vector<int> keycodeToVk; // from minKeycode on
    // The XTEST devices through which programs inject keys.
    std::vector<std::uint16_t> injectingDevices;
    std::unique_ptr<QSocketNotifier> notifier;

    ~State()
    {
        // The notifier watches the connection's socket, so it has to go before xcb_disconnect()
        // closes that socket.
        notifier.reset();
        if (connection)
            xcb_disconnect(connection);
    }
};

X11RawKeySource::X11RawKeySource() : state_(std::make_unique<State>()) {}

X11RawKeySource::~X11RawKeySource() = default;

bool X11RawKeySource::start()
{
    // A second call does not set anything up again: it reports how the first one ended. A start
    // that failed with an open connection therefore stays failed for this object.
    if (state_->connection)
        return state_->notifier != nullptr;
    xcb_window_t root = 0;
    xcb_connection_t* c = connectDisplay(&root);
    // Stored before the checks, so that State's destructor closes the connection on every early
    // return below.
    state_->connection = c;
    if (!root)
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present)
        return false;
    state_->inputOpcode = extension->major_opcode;
    // XInput 2 expects a client to announce its version before it uses other requests of that
    // protocol.
    auto* version = xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr);
    const bool recent = version && version->major_version >= 2;
    std::free(version);
    if (!recent)
        return false;

    const xcb_setup_t* setup = xcb_get_setup(c);

    // Keycodes mean keysyms through the keyboard map; the first keysym of a
    // key that has a code of ours wins (the keypad's 0 is KP_Insert, KP_0).
    state_->minKeycode = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!mapping)
        return false;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKey = mapping->keysyms_per_keycode;
    // Zero marks a key without a code of ours.
    state_->keycodeToVk.assign(std::size_t(count), 0);
    for (int key = 0; key < count; ++key) {
        for (int level = 0; level < perKey; ++level) {
            if (const int code = virtualKeyFromKeysym(keysyms[key * perKey + level])) {
                state_->keycodeToVk[std::size_t(key)] = code;
                break;
            }
        }
    }
    std::free(mapping);
    state_->injectingDevices = xtestDevices(c);

    // The request reads the mask bits straight after the header, so the two must lie next to each
    // other in memory. mask_len counts 32-bit words, hence 1.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask {};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
    // The checked form waits for the server's verdict, so a refused selection fails start() here.
    if (!requestSucceeded(c, xcb_input_xi_select_events_checked(c, root, 1, &mask.head)))
        return false;
    // Made last, since its presence is what a later start() call reports as success.
    state_->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(state_->notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void X11RawKeySource::readEvents()
{
    // Empties the queue on each activation. xcb may read several events off the socket at once,
    // and those left in its queue would not make the socket readable again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(state_->connection)) {
        // The top bit only marks events sent by another client, so it is masked off before the
        // comparison.
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == state_->inputOpcode
                && (generic->event_type == XCB_INPUT_RAW_KEY_PRESS
                    || generic->event_type == XCB_INPUT_RAW_KEY_RELEASE)) {
                // Press and release share one layout, so this type serves for both.
                const auto* raw = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event);
                // With minKeycode 8, keycode 38 gives index 30. A keycode below the minimum wraps
                // to a huge unsigned value and fails the size check, as one past the end does.
                // Such keys are still delivered, with virtualKey 0.
                const std::size_t index = std::size_t(raw->detail) - state_->minKeycode;
                KeyEvent key;
                key.virtualKey = index < state_->keycodeToVk.size() ? state_->keycodeToVk[index] : 0;
                key.down = generic->event_type == XCB_INPUT_RAW_KEY_PRESS;
                const auto& devices = state_->injectingDevices;
                // sourceid names the device the key came from and deviceid the one reporting it; a
                // match on either counts as injected.
                key.injected = std::find(devices.begin(), devices.end(), raw->sourceid) != devices.end()
                    || std::find(devices.begin(), devices.end(), raw->deviceid) != devices.end();
                // Everything needed is already copied into key. The continue keeps the event from
                // being freed again below.
                std::free(event);
                deliver(key);
                continue;
            }
        }
        std::free(event);
    }
}

// Returns how many events the server accepted: 2 for a whole tap, 1 when only the press went
// through, 0 when the display, the extension or a key for the keysym is missing. No modifiers are
// pressed, whatever level the keysym sits on.
int sendKeyTap(std::uint32_t keysym)
{
    xcb_window_t root = 0;
    xcb_connection_t* c = connectDisplay(&root);
    int sent = 0;
    const xcb_query_extension_reply_t* extension = root ? xcb_get_extension_data(c, &xcb_test_id) : nullptr;
    if (extension && extension->present) {
        const xcb_keycode_t keycode = keycodeForKeysym(c, keysym);
        if (keycode) {
            for (const std::uint8_t type : {std::uint8_t(XCB_KEY_PRESS), std::uint8_t(XCB_KEY_RELEASE)}) {
                // Waiting for each verdict keeps press and release in order and has both handled
                // before the disconnect. A refused press skips the release.
                if (!requestSucceeded(c, xcb_test_fake_input_checked(c, type, keycode, XCB_CURRENT_TIME, root, 0, 0, 0)))
                    break;
                ++sent;
            }
        }
    }
    if (c)
        xcb_disconnect(c);
    return sent;
}

} // namespace platform
