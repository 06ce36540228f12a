/*
 * Watches key events and passes certain Ctrl shortcuts to the preview under the pointer when that
 * preview lacks the focus. onKey tracks Ctrl, filters cheaply, then takes a snapshot of pointer,
 * foreground, focus and live previews; keyHookTarget decides from that snapshot alone, without X11
 * calls. The chosen widget gets the key later, from the event loop.
 */
#include "host/keyboard_forwarding.h"

#include "host/host_preview_widget.h"
#include "host/hosted_previews.h"
#include "platform/key_events.h"
#include "platform/x11_window.h"

#include <QPointer>
#include <QTimer>

namespace x11 = platform::x11;

bool isHookedKey(int virtualKey)
{
    namespace vk = platform::vk;
    switch (virtualKey) {
    case vk::kDigit0:
    case vk::kA:
    case vk::kC:
    case vk::kF:
    case vk::kOemPlus:
    case vk::kOemMinus:
        return true;
    default:
        return false;
    }
}

int keyHookTarget(const KeyHookInput& input, const std::vector<KeyHookCandidate>& candidates)
{
    if (!input.cursorValid)
        return -1;
    int target = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const KeyHookCandidate& c = candidates[i];
        // The test for 0 keeps an unknown foreground from matching a candidate whose root is also
        // 0. The first match wins. A rectangle at (100,100) sized 200x50 contains (299,149) but
        // not (300,100).
        if (c.contentRoot == input.foreground && input.foreground != 0 && c.contentScreenRect.contains(input.cursor)) {
            target = int(i);
            break;
        }
    }
    if (target < 0 || candidates[std::size_t(target)].findBarVisible)
        return -1;
    if (!input.down || !input.ctrl || !isHookedKey(input.virtualKey))
        return -1;
    // A focused preview receives the key by itself, and taking it here too would run the shortcut
    // twice.
    return candidates[std::size_t(target)].hasFocus ? -1 : target;
}

HostKeyboardHook::HostKeyboardHook(HostRegistry& registry, std::unique_ptr<platform::KeyEventSource> source)
    : registry_(registry), source_(std::move(source))
{
    // source must not be null. The callback holds this, which works because the hook owns the
    // source and source_, declared last, is destroyed first.
    source_->setCallback([this](const platform::KeyEvent& event) { onKey(event); });
}

// Defined here, where KeyEventSource is a complete type, as unique_ptr needs for deletion; the
// header only declares it.
HostKeyboardHook::~HostKeyboardHook() = default;

bool HostKeyboardHook::install()
{
    return source_->start();
}

void HostKeyboardHook::onKey(const platform::KeyEvent& event)
{
    // Must precede the filter below, which drops the Ctrl keys themselves. Both keys share one
    // flag, so releasing one clears it while the other is held; the pointer state's ctrl covers
    // that case.
    if (event.virtualKey == platform::vk::kLeftControl || event.virtualKey == platform::vk::kRightControl)
        ctrlDown_ = event.down;
    // Most keys end here, before any round trip to the X server.
    if (!event.down || !isHookedKey(event.virtualKey))
        return;
    const x11::PointerState pointer = x11::queryPointer();
    KeyHookInput input {event.down, event.virtualKey, ctrlDown_ || pointer.ctrl, pointer.valid, pointer.position,
                        x11::foregroundWindow()};
    const Hwnd focus = x11::focusWindow();
    std::vector<KeyHookCandidate> candidates;
    // Filled in step with candidates, so the index from keyHookTarget is valid for both. Skipped
    // previews must be left out of both.
    std::vector<HostPreviewWidget*> widgets;
    for (const auto& [container, preview] : registry_.previews()) {
        if (!preview->widget || !x11::isWindow(preview->contentWindow))
            continue;
        candidates.push_back({preview->contentWindow, x11::rootAncestor(preview->contentWindow),
                              x11::windowScreenRect(preview->contentWindow), preview->widget->isFindBarVisible(),
                              focus == preview->contentWindow});
        widgets.push_back(preview->widget);
    }
    const int target = keyHookTarget(input, candidates);
    if (target < 0)
        return;
    QPointer<HostPreviewWidget> widget(widgets[std::size_t(target)]);
    const int key = event.virtualKey;
    // Queued so that the shortcut runs after this callback has returned; the QPointer covers a
    // preview closed in between.
    QTimer::singleShot(0, widget, [widget, key] {
        if (widget)
            widget->handleForwardedKey(key);
    });
}
