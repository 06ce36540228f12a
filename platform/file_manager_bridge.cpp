/*
 * Carries questions about windows, views and selected items from a reader to a file manager, and
 * the answers back, as byte payloads of window messages. On the reading side each step encodes its
 * arguments, sends them through request() and decodes the reply when the code is a success. On the
 * serving side the window made by create() hands each message to serve(), which calls the model
 * and encodes its out values. Handles chain the steps: a browser from windowList() or
 * desktopView() goes into activeView(), and the resulting view into folderView() and
 * selectedItems(). Encoders and decoders form pairs, so a layout change must touch both halves.
 */
#include "platform/file_manager_bridge.h"

#include "platform/message_window.h"

#include <QtEndian>

#include <cstdint>

namespace platform {
namespace {

// Status, window and browser, 20 bytes together. It must match what encodeWindowList() writes per
// entry, because decodeWindowList() checks the payload's size with it.
constexpr int kWindowEntryBytes = 4 + 8 + 8;
// A selected item without a file-system path carries this length.
constexpr std::uint32_t kNoPath = 0xffffffffu;

// The value 1 becomes the bytes 01 00 00 00 on a machine of either byte order.
void appendU32(QByteArray* bytes, std::uint32_t value)
{
    char p[4];
    qToLittleEndian<quint32>(value, p);
    bytes->append(p, 4);
}

void appendU64(QByteArray* bytes, std::uint64_t value)
{
    char p[8];
    qToLittleEndian<quint64>(value, p);
    bytes->append(p, 8);
}

// The length counts UTF-8 bytes, not characters: a single "é" goes out as length 2. No limit
// applies here; the other side refuses more than kMaxBridgePathBytes in Reader::path().
void appendString(QByteArray* bytes, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    appendU32(bytes, std::uint32_t(utf8.size()));
    bytes->append(utf8);
}

// Reads fields off a payload; every read checks the bytes left, so a short
// or lying payload stops the reader instead of reading past the end.
class Reader {
public:
    // Keeps a reference, not a copy, so the bytes must outlive the reader.
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    // On false neither the value nor the position has changed.
    bool u32(std::uint32_t* value)
    {
        if (left() < 4)
            return false;
        *value = qFromLittleEndian<quint32>(bytes_.constData() + position_);
        position_ += 4;
        return true;
    }
    // The 32 bits travel unchanged, so a failure code with its top bit set comes back as the same
    // code.
    bool code(HRESULT* value)
    {
        std::uint32_t bits = 0;
        if (!u32(&bits))
            return false;
        *value = HRESULT(bits);
        return true;
    }
    bool u64(std::uint64_t* value)
    {
        if (left() < 8)
            return false;
        *value = qFromLittleEndian<quint64>(bytes_.constData() + position_);
        position_ += 8;
        return true;
    }
    // A path: at most kMaxBridgePathBytes, no NUL (no file name holds one).
    bool path(std::uint32_t length, QString* text)
    {
        // The limit is tested first, so the casts to qsizetype and int only meet small lengths.
        if (length > std::uint32_t(kMaxBridgePathBytes) || left() < qsizetype(length))
            return false;
        const QByteArray utf8 = bytes_.mid(int(position_), int(length));
        if (utf8.contains('\0'))
            return false;
        position_ += length;
        *text = QString::fromUtf8(utf8);
        return true;
    }
    bool string(QString* text)
    {
        std::uint32_t length = 0;
        return u32(&length) && path(length, text);
    }
    qsizetype left() const { return bytes_.size() - position_; }
    // Lets a decoder refuse a payload with bytes left over after its last field.
    bool atEnd() const { return left() == 0; }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

} // namespace

QByteArray encodeHandle(std::uint64_t handle)
{
    QByteArray bytes;
    appendU64(&bytes, handle);
    return bytes;
}

// Exactly 8 bytes or nothing: 7 fail the read, 9 fail atEnd(). Zero decodes like any other value,
// so a handle of 0 stays distinct from a malformed payload.
std::optional<std::uint64_t> decodeHandle(const QByteArray& bytes)
{
    Reader reader(bytes);
    std::uint64_t handle = 0;
    if (!reader.u64(&handle) || !reader.atEnd())
        return std::nullopt;
    return handle;
}

// Entries with a failed status are written too, so the reader can see and skip them. An empty list
// is still a payload of four bytes, the count 0.
QByteArray encodeWindowList(const std::vector<ShellWindowEntry>& windows)
{
    QByteArray bytes;
    appendU32(&bytes, std::uint32_t(windows.size()));
    for (const ShellWindowEntry& entry : windows) {
        appendU32(&bytes, std::uint32_t(entry.status));
        appendU64(&bytes, entry.window);
        appendU64(&bytes, entry.browser);
    }
    return bytes;
}

bool decodeWindowList(const QByteArray& bytes, std::vector<ShellWindowEntry>* windows)
{
    Reader reader(bytes);
    std::uint32_t count = 0;
    // The size is checked against the count before anything is allocated. Two windows take 4 + 2 *
    // 20 = 44 bytes, of which 40 must be left here; 39 or 41 fail. The exact match makes a final
    // atEnd() check unnecessary.
    if (!reader.u32(&count) || count > std::uint32_t(kMaxBridgeItems)
        || reader.left() != qsizetype(count) * kWindowEntryBytes)
        return false;
    // Filled aside and moved out at the end, so a refused payload leaves the caller's list as it
    // was.
    std::vector<ShellWindowEntry> decoded(count);
    for (ShellWindowEntry& entry : decoded) {
        if (!reader.code(&entry.status) || !reader.u64(&entry.window) || !reader.u64(&entry.browser))
            return false;
    }
    *windows = std::move(decoded);
    return true;
}

QByteArray encodeDesktopView(const DesktopView& view)
{
    QByteArray bytes;
    appendU32(&bytes, view.found ? 1 : 0);
    appendU32(&bytes, std::uint32_t(view.browserStatus));
    appendU64(&bytes, view.browser);
    return bytes;
}

// Takes 16 bytes: flag, code and handle. A flag above 1 is refused instead of being read as true,
// and *view changes only on success.
bool decodeDesktopView(const QByteArray& bytes, DesktopView* view)
{
    Reader reader(bytes);
    std::uint32_t found = 0;
    DesktopView decoded;
    if (!reader.u32(&found) || found > 1 || !reader.code(&decoded.browserStatus) || !reader.u64(&decoded.browser)
        || !reader.atEnd())
        return false;
    decoded.found = found == 1;
    *view = decoded;
    return true;
}

// An item without a path takes 8 bytes, its code and the kNoPath marker. An empty path is
// something else: it is sent as length 0.
QByteArray encodeSelectedItems(const std::vector<SelectedItem>& items)
{
    QByteArray bytes;
    appendU32(&bytes, std::uint32_t(items.size()));
    for (const SelectedItem& item : items) {
        appendU32(&bytes, std::uint32_t(item.status));
        if (item.hasPath)
            appendString(&bytes, item.path);
        else
            appendU32(&bytes, kNoPath);
    }
    return bytes;
}

bool decodeSelectedItems(const QByteArray& bytes, std::vector<SelectedItem>* items)
{
    Reader reader(bytes);
    std::uint32_t count = 0;
    if (!reader.u32(&count) || count > std::uint32_t(kMaxBridgeItems))
        return false;
    std::vector<SelectedItem> decoded;
    // Each item takes at least 8 bytes: a count the bytes cannot hold is a lie.
    if (reader.left() < qsizetype(count) * 8)
        return false;
    // By now the count is within the item limit and backed by bytes that are present, so a short
    // payload cannot claim a large reservation.
    decoded.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        SelectedItem item;
        std::uint32_t length = 0;
        if (!reader.code(&item.status) || !reader.u32(&length))
            return false;
        // The marker must be tested before path(), whose length limit would refuse it. Length 0
        // does go through path() and gives an empty path with hasPath true.
        if (length != kNoPath) {
            if (!reader.path(length, &item.path))
                return false;
            item.hasPath = true;
        }
        decoded.push_back(std::move(item));
    }
    if (!reader.atEnd())
        return false;
    *items = std::move(decoded);
    return true;
}

QByteArray encodeShowItems(const QString& folder, const QString& file)
{
    QByteArray bytes;
    appendString(&bytes, folder);
    appendString(&bytes, file);
    return bytes;
}

// The strings count only on true: the folder may already be written when the file's part turns out
// malformed.
bool decodeShowItems(const QByteArray& bytes, QString* folder, QString* file)
{
    Reader reader(bytes);
    return reader.string(folder) && reader.string(file) && reader.atEnd();
}

QByteArray encodeFlag(bool value)
{
    QByteArray bytes;
    appendU32(&bytes, value ? 1 : 0);
    return bytes;
}

bool decodeFlag(const QByteArray& bytes, bool* value)
{
    Reader reader(bytes);
    std::uint32_t flag = 0;
    if (!reader.u32(&flag) || flag > 1 || !reader.atEnd())
        return false;
    *value = flag == 1;
    return true;
}

// Decodes into locals and keeps only the verdict. request() runs it on each successful reply,
// which is why the steps can decode the same bytes again without checking the result.
bool decodeBridgeReply(BridgeRequest request, const QByteArray& bytes)
{
    switch (request) {
    case BridgeRequest::WindowList: {
        std::vector<ShellWindowEntry> windows;
        return decodeWindowList(bytes, &windows);
    }
    case BridgeRequest::DesktopView: {
        DesktopView view;
        return decodeDesktopView(bytes, &view);
    }
    case BridgeRequest::ActiveView:
        return decodeHandle(bytes).has_value();
    // These two steps answer with their code alone, so a reply with bytes in it is malformed.
    case BridgeRequest::FolderView:
    case BridgeRequest::ShowItems:
        return bytes.isEmpty();
    case BridgeRequest::SelectedItems: {
        std::vector<SelectedItem> items;
        return decodeSelectedItems(bytes, &items);
    }
    case BridgeRequest::CaretBlinking: {
        bool blinking = false;
        return decodeFlag(bytes, &blinking);
    }
    }
    // Reached by a number outside the enum, for which no reply is valid.
    return false;
}

// True means that the sink was found and the send returned an answer; what the answer says is not
// looked at. Without a sink nothing is sent.
bool postSelectionNotice(std::uint64_t window, int timeoutMs)
{
    const WindowHandle sink =
        findWindow(QString::fromLatin1(kWinEventSinkClass), QString::fromLatin1(kWinEventSinkTitle));
    return sink && sendCopyData(sink, kSelectionNotice, encodeWindowNotice(window), timeoutMs).has_value();
}

// Looks the endpoint up once and keeps its handle, so a file manager that comes back with a new
// window needs another open(). The code pointer may be null.
std::unique_ptr<EndpointFileManagerBridge> EndpointFileManagerBridge::open(HRESULT* code, int timeoutMs)
{
    const WindowHandle endpoint =
        findWindow(QString::fromLatin1(kShellWindowsClass), QString::fromLatin1(kShellWindowsTitle));
    if (code)
        *code = endpoint ? S_OK : kBridgeNotRegistered;
    if (!endpoint)
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<EndpointFileManagerBridge>(new EndpointFileManagerBridge(endpoint, timeoutMs));
}

// A step can fail in the transport, in the range of its code or in its body, and each maps to one
// of the bridge's own codes. A failure code sent by the file manager itself is passed on as it
// came, with its body unchecked.
HRESULT EndpointFileManagerBridge::request(BridgeRequest kind, const QByteArray& payload, QByteArray* reply)
{
    ReplyError error = ReplyError::None;
    const auto answer = sendCopyDataForReply(endpoint_, std::uint64_t(kind), payload, timeoutMs_,
                                             kMaxBridgeReplyBytes, &error);
    if (!answer) {
        switch (error) {
        case ReplyError::TimedOut:
            return kBridgeTimeout;
        case ReplyError::Malformed:
        case ReplyError::TooLarge:
            return kBridgeInvalidData;
        default:
            return kBridgeUnavailable;
        }
    }
    // An HRESULT travels as itself: anything outside its range is not one.
    if (answer->result < INT32_MIN || answer->result > INT32_MAX)
        return kBridgeInvalidData;
    // Failures are negative here: E_INVALIDARG has to arrive as -2147024809, while the same bits
    // sent as a positive 2147942487 were refused above.
    const auto code = HRESULT(answer->result);
    if (SUCCEEDED(code) && !decodeBridgeReply(kind, answer->data))
        return kBridgeInvalidData;
    *reply = answer->data;
    return code;
}

// The decoder's result can be ignored because request() has already run it on these bytes. On
// failure *windows stays untouched; the other steps with out values work the same way.
HRESULT EndpointFileManagerBridge::windowList(std::vector<ShellWindowEntry>* windows)
{
    QByteArray reply;
    const HRESULT code = request(BridgeRequest::WindowList, QByteArray(), &reply);
    if (SUCCEEDED(code))
        decodeWindowList(reply, windows);
    return code;
}

HRESULT EndpointFileManagerBridge::desktopView(DesktopView* view)
{
    QByteArray reply;
    const HRESULT code = request(BridgeRequest::DesktopView, QByteArray(), &reply);
    if (SUCCEEDED(code))
        decodeDesktopView(reply, view);
    return code;
}

HRESULT EndpointFileManagerBridge::activeView(std::uint64_t browser, std::uint64_t* view)
{
    QByteArray reply;
    const HRESULT code = request(BridgeRequest::ActiveView, encodeHandle(browser), &reply);
    // The fallback 0 is not reached: success means that request() has already decoded a handle
    // from these bytes.
    if (SUCCEEDED(code))
        *view = decodeHandle(reply).value_or(0);
    return code;
}

// The code is the whole answer; the reply is empty on success and dropped here.
HRESULT EndpointFileManagerBridge::folderView(std::uint64_t view)
{
    QByteArray reply;
    return request(BridgeRequest::FolderView, encodeHandle(view), &reply);
}

HRESULT EndpointFileManagerBridge::selectedItems(std::uint64_t view, std::vector<SelectedItem>* items)
{
    QByteArray reply;
    const HRESULT code = request(BridgeRequest::SelectedItems, encodeHandle(view), &reply);
    if (SUCCEEDED(code))
        decodeSelectedItems(reply, items);
    return code;
}

HRESULT EndpointFileManagerBridge::showItems(const QString& folder, const QString& file)
{
    QByteArray reply;
    return request(BridgeRequest::ShowItems, encodeShowItems(folder, file), &reply);
}

HRESULT EndpointFileManagerBridge::caretBlinking(std::uint64_t focusWindow, bool* blinking)
{
    QByteArray reply;
    const HRESULT code = request(BridgeRequest::CaretBlinking, encodeHandle(focusWindow), &reply);
    if (SUCCEEDED(code))
        decodeFlag(reply, blinking);
    return code;
}

namespace {

// One request on the file manager's side: the payload is checked like any
// peer's bytes, the model answers, its out values become the reply.
std::int64_t serve(FileManagerBridge* model, const WindowMessage& message, QByteArray* reply)
{
    // Decoded up front for the four kinds that take a handle; the others do not use it.
    const auto handle = decodeHandle(message.data);
    // Stays in place when the payload does not decode or the request number is outside the enum;
    // the model is not called then.
    HRESULT code = E_INVALIDARG;
    switch (BridgeRequest(message.dwData)) {
    case BridgeRequest::WindowList: {
        std::vector<ShellWindowEntry> windows;
        code = model->windowList(&windows);
        *reply = encodeWindowList(windows);
        break;
    }
    case BridgeRequest::DesktopView: {
        DesktopView view;
        code = model->desktopView(&view);
        *reply = encodeDesktopView(view);
        break;
    }
    case BridgeRequest::ActiveView:
        if (handle) {
            std::uint64_t view = 0;
            code = model->activeView(*handle, &view);
            *reply = encodeHandle(view);
        }
        break;
    case BridgeRequest::FolderView:
        if (handle)
            code = model->folderView(*handle);
        break;
    case BridgeRequest::SelectedItems:
        if (handle) {
            std::vector<SelectedItem> items;
            code = model->selectedItems(*handle, &items);
            *reply = encodeSelectedItems(items);
        }
        break;
    case BridgeRequest::ShowItems: {
        QString folder;
        QString file;
        if (decodeShowItems(message.data, &folder, &file))
            code = model->showItems(folder, file);
        break;
    }
    case BridgeRequest::CaretBlinking:
        if (handle) {
            bool blinking = false;
            code = model->caretBlinking(*handle, &blinking);
            *reply = encodeFlag(blinking);
        }
        break;
    }
    // The cases above encode the out values before the code is looked at. Those values count only
    // on success, so a failed step answers with its code and no bytes.
    if (!SUCCEEDED(code))
        reply->clear();
    return code;
}

} // namespace

std::unique_ptr<FileManagerBridgeServer> FileManagerBridgeServer::create(FileManagerBridge* model)
{
    auto window = MessageWindow::create(QString::fromLatin1(kShellWindowsClass), QString::fromLatin1(kShellWindowsTitle));
    if (!window)
        return nullptr;
    // The handler holds the bare model pointer for as long as the window keeps the handler, and
    // the server owns the window.
    window->setDataHandler(
        [model](const WindowMessage& message, QByteArray* reply) { return serve(model, message, reply); });
    auto server = std::unique_ptr<FileManagerBridgeServer>(new FileManagerBridgeServer());
    server->window_ = std::move(window);
    return server;
}

// Defined here because the header only forward-declares MessageWindow, and unique_ptr needs the
// full type to delete it.
FileManagerBridgeServer::~FileManagerBridgeServer() = default;

// Needs no null check: the constructor is private, and create() sets window_ before it hands the
// server out.
std::uint64_t FileManagerBridgeServer::handle() const
{
    return window_->handle();
}

} // namespace platform
