#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Message windows: the stand-in for windows that other processes find by
// class and title and drive with sent and posted messages.
//
// A message window is a Unix socket in runtimeFolder() ("mw-<handle>.sock")
// plus an index entry beside it ("mw-<handle>.idx": class, title, pid) that
// findWindow() reads. Its handle is either given (an X11 window id, for a
// window that also exists on screen) or synthetic: (pid << 32) | n, which
// never collides with an X11 id.
//
// One message is one connection carrying one frame; a sent WM_COPYDATA is
// answered with a 64-bit result, a posted WM_CLOSE is not. The receiver reads
// frames incrementally on the thread that owns the MessageWindow (its event
// loop) and hands each complete one to its handler there, only from peers
// that run as the same user (the kernel's SO_PEERCRED); anyone else gets 0
// and a log line. A sender waits with a time-out and runs no event loop, so a
// hung receiver cannot hang it.
namespace platform {

using WindowHandle = std::uint64_t;

// Win32 message numbers, kept because callers compare them.
constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmCopyData = 0x004A;

// Limits of the frame decoder, the one reader of peer bytes here.
// A payload above kMaxMessageBytes is refused before it is buffered; a peer
// that stops in the middle of a frame is dropped after kStalledFrameMs; at
// most kMaxOpenConnections unfinished frames are buffered per window, so a
// flood of connections cannot pin more than 32 MiB.
constexpr std::uint32_t kMaxMessageBytes = 1u << 20;
constexpr int kStalledFrameMs = 5000;
constexpr int kMaxOpenConnections = 32;

struct WindowMessage {
    WindowHandle target = 0;
    std::uint32_t message = 0; // kWmCopyData (sent) or kWmClose (posted)
    std::uint64_t dwData = 0;
    std::uint64_t wParam = 0; // the sender's own pid, as it claims
    QByteArray data;          // the cbData payload bytes
    // Who really sent it, from the kernel; 0 for a message built in process.
    std::int64_t peerPid = 0;
    std::uint32_t peerUid = 0;
};

// Wire form. Frame: "GLMW", u32 message, u64 target, u64 dwData, u64 wParam,
// u32 cbData, cbData bytes; reply: "GLMR", i64. Little-endian.
constexpr std::size_t kFrameHeaderBytes = 36;
constexpr std::size_t kReplyBytes = 12;
QByteArray encodeFrame(const WindowMessage& message);
QByteArray encodeReply(std::int64_t result);
std::optional<std::int64_t> decodeReply(const QByteArray& bytes);
// A reply that carries bytes back (for windows with a data handler):
// "GLMD", i64 result, u32 size, size bytes.
constexpr std::size_t kDataReplyHeaderBytes = 16;
QByteArray encodeDataReply(std::int64_t result, const QByteArray& data);

// Incremental frame reader: feed bytes as they arrive.
class FrameDecoder {
public:
    enum class State { NeedMore, Complete, Invalid };
    // Takes what it needs of the bytes and reports how many it took. After
    // Complete or Invalid it takes nothing more.
    State feed(const char* bytes, std::size_t size, std::size_t* consumed);
    State state() const { return state_; }
    const WindowMessage& message() const { return message_; }

private:
    State state_ = State::NeedMore;
    QByteArray header_;
    std::uint32_t payloadBytes_ = 0;
    WindowMessage message_;
};

struct PeerCredentials {
    std::int64_t pid = 0;
    std::uint32_t uid = 0;
};
// Reads a connected socket's peer; tests replace it to forge another user.
using PeerCredentialReader = bool (*)(int socketFd, PeerCredentials* peer);
bool kernelPeerCredentials(int socketFd, PeerCredentials* peer);
// Null restores the kernel reader.
void setPeerCredentialReaderForTesting(PeerCredentialReader reader);

class MessageWindow : public QObject {
    Q_OBJECT

public:
    enum class Error { None, RuntimeFolder, Listen };
    // Answers a sent message; the result of a posted one is ignored.
    using Handler = std::function<std::int64_t(const WindowMessage&)>;
    // Answers a sent message with a result and bytes; such a window is asked
    // with sendCopyDataForReply. Posted messages still go to the Handler.
    using DataHandler = std::function<std::int64_t(const WindowMessage&, QByteArray* replyData)>;

    // Registers the endpoint; handle 0 asks for a synthetic one. An index
    // entry left by a dead window under the same handle is replaced. Null
    // when the runtime folder is unusable or the socket cannot listen.
    static std::unique_ptr<MessageWindow> create(const QString& className, const QString& title,
                                                 WindowHandle handle = 0, Error* error = nullptr);
    // Removes the endpoint and its index entry; messages in flight get no reply.
    ~MessageWindow() override;

    WindowHandle handle() const { return handle_; }
    QString className() const { return className_; }
    QString title() const { return title_; }
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setDataHandler(DataHandler handler) { dataHandler_ = std::move(handler); }

private:
    struct Connection;
    MessageWindow(const QString& className, const QString& title, WindowHandle handle, int listenFd);
    void acceptConnections();
    void readConnection(Connection* connection);
    void dropConnection(Connection* connection);
    void dispatch(Connection* connection);

    QString className_;
    QString title_;
    WindowHandle handle_ = 0;
    int listenFd_ = -1;
    unsigned long socketInode_ = 0; // tells our socket file from a successor's
    Handler handler_;
    DataHandler dataHandler_;
    std::vector<std::unique_ptr<Connection>> connections_;
};

// The live window with this class and title (FindWindow), 0 when none.
// Entries of processes that have ended are removed on the way.
WindowHandle findWindow(const QString& className, const QString& title);
// The first live window of the class whatever its title (FindWindow with a
// null title), in handle order; 0 when none.
WindowHandle findWindowOfClass(const QString& className);

// Removes the socket and index files of every message window whose process
// has ended (a start tidies what a killed program left).
void removeDeadEndpoints();
struct MessageWindowInfo {
    QString className;
    QString title;
    std::int64_t pid = 0;
};
// The live message window under the handle, nothing when none lives.
std::optional<MessageWindowInfo> messageWindowInfo(WindowHandle handle);
bool isMessageWindow(WindowHandle handle);

// Sends WM_COPYDATA (wParam = this process's pid) and waits at most timeoutMs
// for the result; nothing when the window is gone, refused to read or did not
// answer in time. Any thread.
std::optional<std::int64_t> sendCopyData(WindowHandle target, std::uint64_t dwData, const QByteArray& data,
                                         int timeoutMs);

// Sends WM_COPYDATA to a window with a data handler and waits at most
// timeoutMs for its result and bytes. The receiver's bytes are outside
// input: a receiver of another user, a malformed reply or one whose bytes
// exceed maxReplyBytes gives nothing, and the error says why.
enum class ReplyError { None, NoWindow, TimedOut, OtherUser, Malformed, TooLarge };
struct CopyDataReply {
    std::int64_t result = 0;
    QByteArray data;
};
std::optional<CopyDataReply> sendCopyDataForReply(WindowHandle target, std::uint64_t dwData, const QByteArray& data,
                                                  int timeoutMs, std::uint32_t maxReplyBytes,
                                                  ReplyError* error = nullptr);
// Posts WM_CLOSE: true once the frame is handed over (within timeoutMs).
bool postClose(WindowHandle target, int timeoutMs = 1000);

} // namespace platform
