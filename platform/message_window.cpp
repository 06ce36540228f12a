/*
 * Delivers window-style messages between processes over Unix stream sockets, with one socket and
 * one index entry per window in the runtime folder. The receiving side binds its socket and then
 * publishes the index entry; a connection carries one frame, which is decoded piece by piece on
 * the event loop, dispatched to a handler, answered if it is copy-data, and closed. The sending
 * side finds a handle through the index entries, connects, writes its frame and, for copy-data,
 * waits for the reply, all under one deadline. Searches and failed connects also clear away files
 * of ended processes.
 */
#include "platform/message_window.h"

#include "platform/file.h"
#include "platform/known_folders.h"
#include "platform/log_sink.h"
#include "platform/process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Copies and comparisons take 4 bytes of these, so the terminating NUL never goes on the wire.
constexpr char kFrameMagic[] = "GLMW";
constexpr char kReplyMagic[] = "GLMR";
constexpr char kDataReplyMagic[] = "GLMD";
// An index entry is three short lines; anything longer is not ours.
constexpr qint64 kMaxIndexBytes = 4096;

// A function-local static is initialised on first use, whatever the order of static initialisation
// elsewhere.
std::atomic<PeerCredentialReader>& peerReader()
{
    static std::atomic<PeerCredentialReader> reader {&kernelPeerCredentials};
    return reader;
}

// Handle 0x1a2b becomes "mw-0000000000001a2b". The fixed 16 digits let findLiveWindow cut the
// handle back out by position.
QString handleName(WindowHandle handle)
{
    return QStringLiteral("mw-%1").arg(handle, 16, 16, QLatin1Char('0'));
}

QString socketPath(const QString& folder, WindowHandle handle)
{
    return folder + QLatin1Char('/') + handleName(handle) + QStringLiteral(".sock");
}

QString indexPath(const QString& folder, WindowHandle handle)
{
    return folder + QLatin1Char('/') + handleName(handle) + QStringLiteral(".idx");
}

using IndexEntry = MessageWindowInfo;

// The class, title and pid that create() writes each end in a newline, so a good entry splits into
// four pieces, the last one empty. Fewer than three pieces, or a pid that is no number, counts as
// no entry.
std::optional<IndexEntry> readIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(kMaxIndexBytes).split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    bool ok = false;
    IndexEntry entry {QString::fromUtf8(lines[0]), QString::fromUtf8(lines[1]), lines[2].toLongLong(&ok)};
    if (!ok)
        return std::nullopt;
    return entry;
}

// The index goes first, so that searches stop finding the handle before its socket disappears.
void removeEndpointFiles(const QString& folder, WindowHandle handle)
{
    QFile::remove(indexPath(folder, handle));
    QFile::remove(socketPath(folder, handle));
}

bool fillAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // A path as long as the array is refused too, because the last byte must stay the NUL left by
    // the memset. With Linux's 108-byte sun_path the longest usable path has 107 bytes.
    if (std::size_t(native.size()) >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, native.constData(), std::size_t(native.size()));
    return true;
}

// One clock serves all steps of an exchange: of 500 ms with 420 gone, 80 are left for the next
// step. The result is never negative, since poll() takes a negative time-out as waiting forever.
int remainingMs(const QElapsedTimer& clock, int timeoutMs)
{
    return int(std::max<qint64>(0, timeoutMs - clock.elapsed()));
}

// Connects within the time-out; -1 when the endpoint is gone (and then its
// index entry, if its process ended) or busy past the deadline.
int connectEndpoint(WindowHandle target, const QElapsedTimer& clock, int timeoutMs)
{
    const QString folder = runtimeFolder();
    sockaddr_un address {};
    if (folder.isEmpty() || !fillAddress(socketPath(folder, target), &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        // A Unix socket whose backlog is full answers EAGAIN: try again until the deadline.
        if ((errno == EAGAIN || errno == EINTR) && remainingMs(clock, timeoutMs) > 0) {
            ::poll(nullptr, 0, 2);
            continue;
        }
        break;
    }
    // ENOENT means there is no socket file, ECONNREFUSED that nobody listens on it. The files go
    // only if the index is unreadable or names an ended process; a living owner keeps them.
    if (errno == ECONNREFUSED || errno == ENOENT) {
        if (const auto entry = readIndex(indexPath(folder, target)); !entry || !isProcessAlive(entry->pid))
            removeEndpointFiles(folder, target);
    }
    ::close(fd);
    return -1;
}

// Sends first and looks at the clock only when the socket is full, so bytes that fit at once go
// out even past the deadline. MSG_NOSIGNAL turns a closed peer into a plain false instead of a
// SIGPIPE.
bool writeAll(int fd, const QByteArray& bytes, const QElapsedTimer& clock, int timeoutMs)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + written, std::size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // When no room comes in time the result is false, although part of the bytes may already
        // have gone out.
        if (n < 0 && errno == EAGAIN) {
            pollfd p {fd, POLLOUT, 0};
            const int wait = remainingMs(clock, timeoutMs);
            if (wait > 0 && ::poll(&p, 1, wait) > 0)
                continue;
        }
        return false;
    }
    return true;
}

void logRefused(const WindowMessage& message, const char* reason)
{
    logMessage(QStringLiteral("MessageWindow.refused target=%1 message=%2 peerPid=%3 peerUid=%4 reason=%5")
                   .arg(message.target)
                   .arg(message.message)
                   .arg(message.peerPid)
                   .arg(message.peerUid)
                   .arg(QLatin1String(reason)));
}

// Reads exactly size bytes before the deadline.
bool readExactly(int fd, char* into, std::size_t size, const QElapsedTimer& clock, int timeoutMs)
{
    std::size_t have = 0;
    while (have < size) {
        pollfd p {fd, POLLIN, 0};
        const int wait = remainingMs(clock, timeoutMs);
        // Each round waits only for the time left, so a peer that trickles single bytes cannot
        // stretch the deadline.
        if (wait <= 0 || ::poll(&p, 1, wait) <= 0)
            return false;
        const ssize_t n = ::recv(fd, into + have, size - have, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means that the peer closed before all the bytes came, which fails just like an
        // error.
        if (n <= 0)
            return false;
        have += std::size_t(n);
    }
    return true;
}

// wParam carries the sender's pid as a plain value of the frame; the receiver decides by the
// socket's credentials, not by this.
WindowMessage copyDataMessage(WindowHandle target, std::uint64_t dwData, const QByteArray& data)
{
    WindowMessage message;
    message.target = target;
    message.message = kWmCopyData;
    message.dwData = dwData;
    message.wParam = std::uint64_t(processId());
    message.data = data;
    return message;
}

} // namespace

// Little-endian layout: magic at 0, message at 4, target at 8, dwData at 16, wParam at 24, payload
// length at 32, then the payload. FrameDecoder::feed reads the same offsets, so both must change
// together.
QByteArray encodeFrame(const WindowMessage& message)
{
    char p[kFrameHeaderBytes];
    std::memcpy(p, kFrameMagic, 4);
    qToLittleEndian<quint32>(message.message, p + 4);
    qToLittleEndian<quint64>(message.target, p + 8);
    qToLittleEndian<quint64>(message.dwData, p + 16);
    qToLittleEndian<quint64>(message.wParam, p + 24);
    qToLittleEndian<quint32>(quint32(message.data.size()), p + 32);
    return QByteArray(p, int(kFrameHeaderBytes)) + message.data;
}

QByteArray encodeReply(std::int64_t result)
{
    char reply[kReplyBytes];
    std::memcpy(reply, kReplyMagic, 4);
    qToLittleEndian<qint64>(result, reply + 4);
    return QByteArray(reply, int(kReplyBytes));
}

// Begins like the plain reply, with the result at 4, but adds the data length at 12. The differing
// magic keeps the two kinds apart: decodeReply() turns this one down.
QByteArray encodeDataReply(std::int64_t result, const QByteArray& data)
{
    char header[kDataReplyHeaderBytes];
    std::memcpy(header, kDataReplyMagic, 4);
    qToLittleEndian<qint64>(result, header + 4);
    qToLittleEndian<quint32>(quint32(data.size()), header + 12);
    return QByteArray(header, int(kDataReplyHeaderBytes)) + data;
}

std::optional<std::int64_t> decodeReply(const QByteArray& bytes)
{
    // The size is checked first, so neither the comparison nor the read of the result can run past
    // the bytes.
    if (std::size_t(bytes.size()) != kReplyBytes || std::memcmp(bytes.constData(), kReplyMagic, 4) != 0)
        return std::nullopt;
    return qFromLittleEndian<qint64>(bytes.constData() + 4);
}

// Accepts pieces of any size, filling the header first and the payload after it, and keeps what it
// has between calls. It never takes bytes beyond the end of the frame; consumed tells the caller
// where it stopped. Once the state is Complete or Invalid, further calls take nothing and return
// the same state.
FrameDecoder::State FrameDecoder::feed(const char* bytes, std::size_t size, std::size_t* consumed)
{
    std::size_t used = 0;
    if (state_ == State::NeedMore && std::size_t(header_.size()) < kFrameHeaderBytes) {
        const std::size_t take = std::min(size, kFrameHeaderBytes - std::size_t(header_.size()));
        header_.append(bytes, int(take));
        used += take;
        if (std::size_t(header_.size()) == kFrameHeaderBytes) {
            const char* p = header_.constData();
            message_.message = qFromLittleEndian<quint32>(p + 4);
            message_.target = qFromLittleEndian<quint64>(p + 8);
            message_.dwData = qFromLittleEndian<quint64>(p + 16);
            message_.wParam = qFromLittleEndian<quint64>(p + 24);
            payloadBytes_ = qFromLittleEndian<quint32>(p + 32);
            const bool known = message_.message == kWmCopyData || message_.message == kWmClose;
            // The length is held against kMaxMessageBytes before the reserve, so a wrong length
            // cannot cause a huge allocation.
            if (std::memcmp(p, kFrameMagic, 4) != 0 || !known || payloadBytes_ > kMaxMessageBytes)
                state_ = State::Invalid;
            else
                message_.data.reserve(int(payloadBytes_));
        }
    }
    // Runs in the same call that filled the header. A frame without payload, such as a close
    // message, is therefore complete at once, with nothing missing.
    if (state_ == State::NeedMore && std::size_t(header_.size()) == kFrameHeaderBytes) {
        // If 4 bytes of a 10-byte payload are here and 20 more arrive, 6 are taken and 14 stay
        // with the caller.
        const std::size_t missing = payloadBytes_ - std::size_t(message_.data.size());
        const std::size_t take = std::min(size - used, missing);
        message_.data.append(bytes + used, int(take));
        used += take;
        if (std::size_t(message_.data.size()) == payloadBytes_)
            state_ = State::Complete;
    }
    if (consumed)
        *consumed = used;
    return state_;
}

// SO_PEERCRED reports what the kernel recorded when the peer connected or, seen from the
// connecting side, when the peer began to listen. The peer cannot set it through the bytes it
// sends.
bool kernelPeerCredentials(int socketFd, PeerCredentials* peer)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    peer->pid = credentials.pid;
    peer->uid = credentials.uid;
    return true;
}

void setPeerCredentialReaderForTesting(PeerCredentialReader reader)
{
    // Null brings the kernel's reader back, so the stored pointer is never null and callers use it
    // unchecked.
    peerReader().store(reader ? reader : &kernelPeerCredentials);
}

// One accepted connection, kept until its frame is dispatched or it is dropped. It does not close
// fd on destruction; the code that takes it out of connections_ has to.
struct MessageWindow::Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> stallTimer;
    FrameDecoder decoder;
    PeerCredentials peer;
    // False when the credentials could not be read; dispatch() then refuses the message whatever
    // peer holds.
    bool peerKnown = false;
};

// Takes over a descriptor that is already listening, and closes it in the destructor. Connections
// are accepted from the event loop of this object's thread.
MessageWindow::MessageWindow(const QString& className, const QString& title, WindowHandle handle, int listenFd)
    : className_(className), title_(title), handle_(handle), listenFd_(listenFd)
{
    auto* notifier = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { acceptConnections(); });
}

// A handle of 0 asks for a generated one. A handle given by the caller replaces whatever endpoint
// files already lie under it.
std::unique_ptr<MessageWindow> MessageWindow::create(const QString& className, const QString& title,
                                                     WindowHandle handle, Error* error)
{
    auto fail = [error](Error code) {
        if (error)
            *error = code;
        return std::unique_ptr<MessageWindow>();
    };
    if (error)
        *error = Error::None;
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return fail(Error::RuntimeFolder);
    if (handle == 0) {
        static std::atomic<std::uint32_t> counter {0};
        // The pid in the upper half keeps running processes apart, the counter the windows within
        // one. For pid 4660 (0x1234) the first window gets 0x0000123400000001.
        handle = (WindowHandle(std::uint32_t(processId())) << 32) | ++counter;
    }
    const QString path = socketPath(folder, handle);
    sockaddr_un address {};
    if (!fillAddress(path, &address))
        return fail(Error::Listen);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(Error::Listen);
    // The handle is ours now: whatever lies under it was left by a dead window.
    removeEndpointFiles(folder, handle);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(fd, kMaxOpenConnections) != 0) {
        logMessage(QStringLiteral("MessageWindow.create listen failed path=%1 errno=%2").arg(path).arg(errno));
        ::close(fd);
        return fail(Error::Listen);
    }
    // Published only once the socket listens, so a window found through its index can already be
    // connected to. The commit renames a finished file into place, so a search never reads half an
    // entry.
    QSaveFile index(indexPath(folder, handle));
    const QByteArray text = className.toUtf8() + '\n' + title.toUtf8() + '\n' + QByteArray::number(qlonglong(processId())) + '\n';
    if (!openOwnerOnly(&index) || index.write(text) != text.size() || !index.commit()) {
        ::close(fd);
        // Closing a bound Unix socket leaves its file behind, so it has to be removed by hand.
        QFile::remove(path);
        return fail(Error::RuntimeFolder);
    }
    auto window = std::unique_ptr<MessageWindow>(new MessageWindow(className, title, handle, fd));
    struct stat st {};
    // The inode tells this window's socket file from a later one bound to the same path; the
    // destructor compares it before removing anything.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        window->socketInode_ = st.st_ino;
    return window;
}

MessageWindow::~MessageWindow()
{
    // Senders whose frame is still incomplete get no reply, only the end of the connection.
    for (auto& connection : connections_)
        ::close(connection->fd);
    connections_.clear();
    ::close(listenFd_);
    const QString folder = runtimeFolder();
    struct stat st {};
    // Another window may have taken the handle over since; leave its files alone.
    if (!folder.isEmpty() && ::stat(QFile::encodeName(socketPath(folder, handle_)).constData(), &st) == 0
        && st.st_ino == socketInode_)
        removeEndpointFiles(folder, handle_);
}

void MessageWindow::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Over the limit a connection is still accepted and then closed at once. Left in the
        // backlog it would keep the notifier firing, and its sender waiting.
        if (int(connections_.size()) >= kMaxOpenConnections) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        // The lambdas below hold this raw pointer. It stays good while connections_ moves its
        // elements, because the Connection itself lives on the heap.
        Connection* raw = connection.get();
        raw->fd = fd;
        raw->peerKnown = peerReader().load()(fd, &raw->peer);
        raw->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(raw->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { readConnection(raw); });
        raw->stallTimer = std::make_unique<QTimer>();
        raw->stallTimer->setSingleShot(true);
        connect(raw->stallTimer.get(), &QTimer::timeout, this, [this, raw] { dropConnection(raw); });
        // Started once and not restarted when bytes arrive: the whole frame must be in within
        // kStalledFrameMs, however steadily it trickles.
        raw->stallTimer->start(kStalledFrameMs);
        connections_.push_back(std::move(connection));
    }
}

// Reads until the socket would block; a partial frame waits in the decoder for the next call.
// After dropConnection() or dispatch() the connection must not be touched, and after dispatch()
// this window may be gone as well, so each is followed directly by a return.
void MessageWindow::readConnection(Connection* connection)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // The sender closed, or the socket failed, before the frame was whole; no handler hears of
        // it.
        if (n <= 0) {
            dropConnection(connection);
            return;
        }
        std::size_t offset = 0;
        while (offset < std::size_t(n)) {
            std::size_t used = 0;
            const auto state = connection->decoder.feed(buffer + offset, std::size_t(n) - offset, &used);
            offset += used;
            if (state == FrameDecoder::State::Invalid) {
                // After a bad header there is no telling where a next frame would begin, so the
                // connection ends here, with a result of 0 for the sender.
                logMessage(QStringLiteral("MessageWindow.read invalid frame target=%1").arg(handle_));
                ::send(connection->fd, encodeReply(0).constData(), kReplyBytes, MSG_NOSIGNAL);
                dropConnection(connection);
                return;
            }
            // A connection carries a single frame: bytes that follow it in the buffer are ignored.
            if (state == FrameDecoder::State::Complete) {
                dispatch(connection);
                return;
            }
        }
    }
}

// Looks the connection up by address and does nothing if it is no longer listed. Erasing it also
// destroys its notifier and timer, so the caller's pointer is dead afterwards.
void MessageWindow::dropConnection(Connection* connection)
{
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->get() == connection) {
            ::close(connection->fd);
            connections_.erase(it);
            return;
        }
    }
}

void MessageWindow::dispatch(Connection* connection)
{
    // Take the connection out first: the handler may run the event loop or
    // destroy this window, and its reply must still reach the sender.
    std::unique_ptr<Connection> owned;
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (it->get() == connection) {
            owned = std::move(*it);
            connections_.erase(it);
            break;
        }
    }
    // If the handler runs the event loop, neither of these may call back with a connection that is
    // no longer in connections_.
    owned->notifier.reset();
    owned->stallTimer.reset();
    // What is needed after the handler call is kept in locals, since the members may no longer
    // exist by then.
    const int fd = owned->fd;
    WindowMessage message = owned->decoder.message();
    message.peerPid = owned->peer.pid;
    message.peerUid = owned->peer.uid;
    // A refused copy-data message is still answered, with result 0 and no data, so its sender need
    // not wait for the time-out. It cannot tell this from a handler that returned 0.
    const bool sameUser = owned->peerKnown && owned->peer.uid == ::getuid();
    if (!sameUser)
        logRefused(message, owned->peerKnown ? "other user" : "unknown peer");
    // A close message gets no reply; postClose() does not wait for one.
    if (message.message == kWmClose) {
        ::close(fd);
        if (sameUser && handler_) {
            // Posted: handled on a later pass of the event loop, like a queued message.
            QPointer<MessageWindow> self(this);
            // With this window as context, Qt drops the call if the window is destroyed first. The
            // handler is looked up when the call runs, so one replaced in the meantime is not
            // used.
            QTimer::singleShot(0, this, [self, message] {
                if (self && self->handler_)
                    self->handler_(message);
            });
        }
        return;
    }
    std::int64_t result = 0;
    QByteArray reply;
    // A data handler takes precedence over the plain handler for copy-data, and its presence alone
    // picks the reply format, even for a refused sender. Senders must therefore use the matching
    // call: sendCopyDataForReply() here, sendCopyData() otherwise.
    if (dataHandler_) {
        QByteArray replyData;
        if (sameUser) {
            DataHandler handler = dataHandler_; // survives this window's destruction inside the call
            result = handler(message, &replyData);
        }
        reply = encodeDataReply(result, replyData);
    } else {
        if (sameUser && handler_) {
            Handler handler = handler_;
            result = handler(message);
        }
        reply = encodeReply(result);
    }
    // A sender that gave up has closed its end: the reply is dropped, no SIGPIPE.
    // The socket is non-blocking; a large reply waits for room a short while.
    QElapsedTimer clock;
    clock.start();
    writeAll(fd, reply, clock, kStalledFrameMs);
    ::close(fd);
}

namespace {

// Goes through the index entries in name order and returns the first live match, so of several
// windows that fit, the first name wins. Without a title any title matches; an empty title matches
// only an empty one.
WindowHandle findLiveWindow(const QString& className, const std::optional<QString>& title)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral("mw-*.idx")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        bool ok = false;
        const WindowHandle handle = name.mid(3, 16).toULongLong(&ok, 16);
        // A proper name has 23 characters: 3 for "mw-", 16 digits and 4 for ".idx".
        if (!ok || name.size() != 23)
            continue;
        const auto entry = readIndex(folder + QLatin1Char('/') + name);
        // An unreadable entry is passed over but left in place, as no pid shows that its owner has
        // ended.
        if (!entry)
            continue;
        if (!isProcessAlive(entry->pid)) {
            removeEndpointFiles(folder, handle);
            continue;
        }
        // The scan ends here, so dead entries further down the list stay until a later search
        // reaches them.
        if (entry->className == className && (!title || entry->title == *title))
            return handle;
    }
    return 0;
}

} // namespace

WindowHandle findWindow(const QString& className, const QString& title)
{
    return findLiveWindow(className, title);
}

WindowHandle findWindowOfClass(const QString& className)
{
    return findLiveWindow(className, std::nullopt);
}

void removeDeadEndpoints()
{
    // The scan removes what belongs to ended processes; no class has a NUL.
    findLiveWindow(QString(QChar(0)), std::nullopt);
}

// Goes by the index entry and its process alone, without connecting, so a result does not show
// that the window still answers. A dead entry yields nothing but is not removed here.
std::optional<MessageWindowInfo> messageWindowInfo(WindowHandle handle)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty() || handle == 0)
        return std::nullopt;
    const auto entry = readIndex(indexPath(folder, handle));
    if (!entry || !isProcessAlive(entry->pid))
        return std::nullopt;
    return MessageWindowInfo {entry->className, entry->title, entry->pid};
}

bool isMessageWindow(WindowHandle handle)
{
    return messageWindowInfo(handle).has_value();
}

std::optional<std::int64_t> sendCopyData(WindowHandle target, std::uint64_t dwData, const QByteArray& data,
                                         int timeoutMs)
{
    // The receiver's decoder rejects a longer payload anyway, so no connection is made for it.
    if (std::uint64_t(data.size()) > kMaxMessageBytes)
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    const int fd = connectEndpoint(target, clock, timeoutMs);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::int64_t> result;
    char reply[kReplyBytes];
    // The wait for the reply includes the time the handler takes. An empty result therefore does
    // not prove that the message went unhandled: the deadline may pass while the handler is still
    // running.
    if (writeAll(fd, encodeFrame(copyDataMessage(target, dwData, data)), clock, timeoutMs)
        && readExactly(fd, reply, kReplyBytes, clock, timeoutMs))
        result = decodeReply(QByteArray(reply, int(kReplyBytes)));
    ::close(fd);
    return result;
}


std::optional<CopyDataReply> sendCopyDataForReply(WindowHandle target, std::uint64_t dwData, const QByteArray& data,
                                                  int timeoutMs, std::uint32_t maxReplyBytes, ReplyError* error)
{
    auto fail = [error](ReplyError code) {
        if (error)
            *error = code;
        return std::optional<CopyDataReply>();
    };
    if (error)
        *error = ReplyError::None;
    if (std::uint64_t(data.size()) > kMaxMessageBytes)
        return fail(ReplyError::Malformed);
    QElapsedTimer clock;
    clock.start();
    const int fd = connectEndpoint(target, clock, timeoutMs);
    // The time left tells the causes apart: with a time-out of 1000 ms, a refusal after 3 ms is
    // NoWindow, while a backlog still full after 1000 ms is TimedOut.
    if (fd < 0)
        return fail(remainingMs(clock, timeoutMs) > 0 ? ReplyError::NoWindow : ReplyError::TimedOut);
    // Closes the socket on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};
    // Whatever listens under the handle answers; only our own user's is believed.
    PeerCredentials peer;
    // Checked before the frame is written, so another user's process never receives the data.
    if (!peerReader().load()(fd, &peer) || peer.uid != ::getuid())
        return fail(ReplyError::OtherUser);
    if (!writeAll(fd, encodeFrame(copyDataMessage(target, dwData, data)), clock, timeoutMs))
        return fail(ReplyError::TimedOut);
    char header[kDataReplyHeaderBytes];
    // With time left, the peer closed too early or the read failed. A window without a data
    // handler sends only the plain reply, which also ends as Malformed.
    if (!readExactly(fd, header, sizeof(header), clock, timeoutMs))
        return fail(remainingMs(clock, timeoutMs) > 0 ? ReplyError::Malformed : ReplyError::TimedOut);
    if (std::memcmp(header, kDataReplyMagic, 4) != 0)
        return fail(ReplyError::Malformed);
    const std::uint32_t size = qFromLittleEndian<quint32>(header + 12);
    // Compared before the resize, so the length named by the peer cannot make this side allocate
    // more than the caller allows.
    if (size > maxReplyBytes)
        return fail(ReplyError::TooLarge);
    CopyDataReply reply;
    reply.result = qFromLittleEndian<qint64>(header + 4);
    reply.data.resize(int(size));
    if (size && !readExactly(fd, reply.data.data(), size, clock, timeoutMs))
        return fail(remainingMs(clock, timeoutMs) > 0 ? ReplyError::Malformed : ReplyError::TimedOut);
    return reply;
}

// True means only that the whole frame was handed to the socket. The receiver may still refuse it,
// or have no handler, and nothing reports that back. Bytes already sent stay readable for the
// receiver after this end is closed.
bool postClose(WindowHandle target, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const int fd = connectEndpoint(target, clock, timeoutMs);
    if (fd < 0)
        return false;
    WindowMessage message;
    message.target = target;
    message.message = kWmClose;
    message.wParam = std::uint64_t(processId());
    const bool sent = writeAll(fd, encodeFrame(message), clock, timeoutMs);
    ::close(fd);
    return sent;
}

} // namespace platform
