#pragma once

#include "platform/com.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The file manager's selection, asked of a file manager that speaks our
// bridge: the stand-in for the shell's window and view automation. A file
// manager registers one message window of class kShellWindowsClass; each
// request mirrors one step of the shell's way to the selection (the list of
// open folder windows, the desktop's view, a browser's active view, its
// folder view, the selected items) and can fail with a code of its own, so
// a reader can tell every failure apart. Codes are HRESULTs with Windows
// values, because readers print them.
//
// A file manager's replies are outside input: only a peer of our own user is
// believed, each reply must arrive within kBridgeTimeoutMs and stay within
// the limits below, and a malformed or over-limit reply fails its step with
// kBridgeInvalidData.
namespace platform {

constexpr char kShellWindowsClass[] = "GlimraShellWindows";
constexpr char kShellWindowsTitle[] = "Shell Windows";
// Quick look's endpoint for window events that X11 does not announce.
constexpr char kWinEventSinkClass[] = "GlimraWinEventSink";
constexpr char kWinEventSinkTitle[] = "Quick Look";
// The notice a file manager posts there when its selection changed; the
// payload is the window whose selection it is (encodeWindowNotice).
constexpr std::uint64_t kSelectionNotice = 0x8006; // EVENT_OBJECT_SELECTION

// The bridge's own failures, beside the file manager's codes.
// No file manager speaks the bridge (REGDB_E_CLASSNOTREG).
constexpr HRESULT kBridgeNotRegistered = REGDB_E_CLASSNOTREG;
// The file manager did not answer in time (ERROR_TIMEOUT).
constexpr HRESULT kBridgeTimeout = hresultFromWin32(1460);
// The endpoint went away or is not our user's (RPC_S_SERVER_UNAVAILABLE).
constexpr HRESULT kBridgeUnavailable = hresultFromWin32(1722);
// A malformed or over-limit reply (ERROR_INVALID_DATA).
constexpr HRESULT kBridgeInvalidData = hresultFromWin32(13);

// Limits of the reply decoder. A file manager lists at most kMaxBridgeItems
// windows or selected items in one reply, each path at most
// kMaxBridgePathBytes of UTF-8 (PATH_MAX), a reply is at most
// kMaxBridgeReplyBytes (10,000 items of the longest path fit), and each
// request waits at most kBridgeTimeoutMs, so a hung file manager cannot hang
// a key press for long.
constexpr int kMaxBridgeItems = 10000;
constexpr int kMaxBridgePathBytes = 4096;
constexpr std::uint32_t kMaxBridgeReplyBytes = 4u << 20;
constexpr int kBridgeTimeoutMs = 1000;

// The requests, as the dwData of each message.
enum class BridgeRequest : std::uint64_t {
    WindowList = 1,
    DesktopView = 2,
    ActiveView = 3,
    FolderView = 4,
    SelectedItems = 5,
    ShowItems = 6,
    CaretBlinking = 7,
};

// One open folder window's browser.
struct ShellWindowEntry {
    HRESULT status = 0;  // not S_OK: this entry could not be read, skip it
    std::uint64_t window = 0;  // the browser's window (top-level or tab)
    std::uint64_t browser = 0; // names the browser in later requests; 0 = none
};

struct DesktopView {
    bool found = false;              // the desktop has a shell window
    HRESULT browserStatus = 0; // not S_OK: no browser behind it
    std::uint64_t browser = 0;
};

struct SelectedItem {
    HRESULT status = 0; // not S_OK: the item could not be read
    bool hasPath = false;     // false for an item outside the file system
    QString path;
};

// The steps, each returning its code; the out values count only on success.
// The file manager implements it (and serves it with FileManagerBridgeServer);
// readers use EndpointFileManagerBridge.
class FileManagerBridge {
public:
    virtual ~FileManagerBridge() = default;
    virtual HRESULT windowList(std::vector<ShellWindowEntry>* windows) = 0;
    virtual HRESULT desktopView(DesktopView* view) = 0;
    virtual HRESULT activeView(std::uint64_t browser, std::uint64_t* view) = 0;
    // S_OK when the view offers its items (a folder view).
    virtual HRESULT folderView(std::uint64_t view) = 0;
    virtual HRESULT selectedItems(std::uint64_t view, std::vector<SelectedItem>* items) = 0;
    // Opens the folder in a window with the file selected.
    virtual HRESULT showItems(const QString& folder, const QString& file) = 0;
    // Whether the caret blinks in the focus window (a text field has the keys).
    virtual HRESULT caretBlinking(std::uint64_t focusWindow, bool* blinking) = 0;
};

// Wire form of the payloads (little-endian; strings are u32 length + UTF-8).
// Every decoder checks the exact size and the limits above.
QByteArray encodeHandle(std::uint64_t handle);
std::optional<std::uint64_t> decodeHandle(const QByteArray& bytes);
QByteArray encodeWindowList(const std::vector<ShellWindowEntry>& windows);
bool decodeWindowList(const QByteArray& bytes, std::vector<ShellWindowEntry>* windows);
QByteArray encodeDesktopView(const DesktopView& view);
bool decodeDesktopView(const QByteArray& bytes, DesktopView* view);
QByteArray encodeSelectedItems(const std::vector<SelectedItem>& items);
bool decodeSelectedItems(const QByteArray& bytes, std::vector<SelectedItem>* items);
QByteArray encodeShowItems(const QString& folder, const QString& file);
bool decodeShowItems(const QByteArray& bytes, QString* folder, QString* file);
QByteArray encodeFlag(bool value);
bool decodeFlag(const QByteArray& bytes, bool* value);
// The reply decoder of one request kind, as readers run it; false when the
// bytes are malformed or over a limit.
bool decodeBridgeReply(BridgeRequest request, const QByteArray& bytes);

// A window notice's payload: the window's handle.
inline QByteArray encodeWindowNotice(std::uint64_t window) { return encodeHandle(window); }
inline std::optional<std::uint64_t> decodeWindowNotice(const QByteArray& bytes) { return decodeHandle(bytes); }
// Tells quick look's event sink, if one runs, that the window's selection changed.
bool postSelectionNotice(std::uint64_t window, int timeoutMs = kBridgeTimeoutMs);

// The bridge of the running file manager, over its endpoint. Each request
// waits at most the time-out; a time-out fails the step with kBridgeTimeout.
class EndpointFileManagerBridge : public FileManagerBridge {
public:
    // Null, with *code kBridgeNotRegistered, when no file manager speaks the bridge.
    static std::unique_ptr<EndpointFileManagerBridge> open(HRESULT* code, int timeoutMs = kBridgeTimeoutMs);

    HRESULT windowList(std::vector<ShellWindowEntry>* windows) override;
    HRESULT desktopView(DesktopView* view) override;
    HRESULT activeView(std::uint64_t browser, std::uint64_t* view) override;
    HRESULT folderView(std::uint64_t view) override;
    HRESULT selectedItems(std::uint64_t view, std::vector<SelectedItem>* items) override;
    HRESULT showItems(const QString& folder, const QString& file) override;
    HRESULT caretBlinking(std::uint64_t focusWindow, bool* blinking) override;

private:
    EndpointFileManagerBridge(std::uint64_t endpoint, int timeoutMs) : endpoint_(endpoint), timeoutMs_(timeoutMs) {}
    // The step's code; on success *reply holds its bytes.
    HRESULT request(BridgeRequest kind, const QByteArray& payload, QByteArray* reply);

    std::uint64_t endpoint_;
    int timeoutMs_;
};

class MessageWindow;

// Serves a file manager's bridge on an endpoint of kShellWindowsClass, on the
// thread that creates it (its event loop answers).
class FileManagerBridgeServer {
public:
    // Null when the endpoint cannot be made; the model outlives the server.
    static std::unique_ptr<FileManagerBridgeServer> create(FileManagerBridge* model);
    ~FileManagerBridgeServer();
    std::uint64_t handle() const;

private:
    FileManagerBridgeServer() = default;
    std::unique_ptr<MessageWindow> window_;
};

} // namespace platform
