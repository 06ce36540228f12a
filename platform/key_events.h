#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

// Sources of key presses seen system-wide: the stand-in for a low-level
// keyboard hook. X11 delivers a key to the focused client whatever an
// observer does, so a source only reports keys; it can never swallow one.
namespace platform {

// Windows virtual-key codes of the keys the programs look at.
namespace vk {
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kDigit0 = 0x30;
constexpr int kA = 0x41;
constexpr int kC = 0x43;
constexpr int kF = 0x46;
constexpr int kLeftWin = 0x5B;
constexpr int kRightWin = 0x5C;
constexpr int kNumpad0 = 0x60;
constexpr int kAdd = 0x6B;
constexpr int kSubtract = 0x6D;
constexpr int kLeftShift = 0xA0;
constexpr int kRightShift = 0xA1;
constexpr int kLeftControl = 0xA2;
constexpr int kRightControl = 0xA3;
constexpr int kLeftMenu = 0xA4;
constexpr int kRightMenu = 0xA5;
constexpr int kOemPlus = 0xBB;
constexpr int kOemMinus = 0xBD;
} // namespace vk

// The virtual key of an X keysym: digits, letters (either case), the
// '='/'+' and '-' keys, the keypad digits, + and -, Space, Escape, Shift,
// Ctrl, Alt and the Super (Windows) keys; 0 for any other.
int virtualKeyFromKeysym(std::uint32_t keysym);

struct KeyEvent {
    int virtualKey = 0; // 0 when the key has no code of ours
    bool down = true;   // false for a release
    // Synthesised by a program (XTEST) rather than typed.
    bool injected = false;
};

class KeyEventSource : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const KeyEvent&)>;
    // Calls come on the thread that started the source.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // False when the source cannot run here (no display, no extension).
    virtual bool start() = 0;

protected:
    void deliver(const KeyEvent& event)
    {
        if (callback_)
            callback_(event);
    }

private:
    Callback callback_;
};

// Keys a test feeds in.
class ScriptedKeySource : public KeyEventSource {
    Q_OBJECT

public:
    bool start() override { return true; }
    void press(int virtualKey, bool injected = false) { deliver({virtualKey, true, injected}); }
    void release(int virtualKey, bool injected = false) { deliver({virtualKey, false, injected}); }
};

// XInput2 raw key events on the root window, read on the starting thread
// from a connection of the source's own. A key whose source device is an
// XTEST device counts as injected.
class X11RawKeySource : public KeyEventSource {
    Q_OBJECT

public:
    X11RawKeySource();
    ~X11RawKeySource() override;
    bool start() override;

private:
    struct State;
    void readEvents();
    std::unique_ptr<State> state_;
};

// Presses and releases the key of the keysym through XTEST, as a program
// that types for the user does; returns how many of the two events were sent
// (0 without a display, the extension or a key for the keysym).
int sendKeyTap(std::uint32_t keysym);

} // namespace platform
