#pragma once

#include "host/host_windows.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

class HostRegistry;
namespace platform {
class KeyEventSource;
struct KeyEvent;
}

// The Ctrl shortcuts the server takes to the preview under the pointer.
// X11 cannot take a key away from the focused client: the key still reaches
// it, so the host only adds the preview's reaction.

// 0, A, C, F, '='/'+' and '-' (the keypad keys come only by KeyEvent).
bool isHookedKey(int virtualKey);

struct KeyHookCandidate {
    Hwnd contentWindow = 0;
    Hwnd contentRoot = 0;      // the content window's top-level ancestor
    QRect contentScreenRect;   // root coordinates
    bool findBarVisible = false;
    bool hasFocus = false;     // the content window has the X focus itself
};

struct KeyHookInput {
    bool down = true;
    int virtualKey = 0;
    bool ctrl = false;
    bool cursorValid = false;
    QPoint cursor;
    Hwnd foreground = 0;
};

// The index of the candidate that takes the key, -1 when it goes on: no
// preview under the pointer in the foreground window, its find bar open,
// no Ctrl, a release, a key outside the list, or a preview that has the
// focus and so gets the key itself.
int keyHookTarget(const KeyHookInput& input, const std::vector<KeyHookCandidate>& candidates);

// The server's hook: watches a key source and queues the keys it takes.
class HostKeyboardHook : public QObject {
    Q_OBJECT

public:
    HostKeyboardHook(HostRegistry& registry, std::unique_ptr<platform::KeyEventSource> source);
    ~HostKeyboardHook() override;
    bool install();

private:
    void onKey(const platform::KeyEvent& event);
    HostRegistry& registry_;
    // Ctrl as the key events themselves tell it: replayed input can press
    // and release Ctrl before the pointer state is read.
    bool ctrlDown_ = false;
    std::unique_ptr<platform::KeyEventSource> source_;
};
