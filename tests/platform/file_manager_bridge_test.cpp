// The selection bridge: the reply decoders' limits, and requests over a real
// endpoint served on a thread of its own (a sender blocks its thread).

#include "platform/file_manager_bridge.h"
#include "platform/message_window.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// Little-endian on any host, because it shifts instead of copying memory: 0x400001 becomes 01 00
// 40 00.
QByteArray u32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// One selected item as the decoder expects it: a zero word, the path length in bytes, not
// characters, and the UTF-8 path with no terminator.
QByteArray itemWithPath(const QByteArray& utf8)
{
    return u32(0) + u32(std::uint32_t(utf8.size())) + utf8;
}

TEST(FileManagerBridgeCodec, RepliesRoundTrip)
{
    // The second entry carries a failure code, which must survive the trip instead of making the
    // whole list fail.
    const std::vector<ShellWindowEntry> windows = {{S_OK, 0x400001, 1}, {E_FAIL, 0, 0}};
    std::vector<ShellWindowEntry> decodedWindows;
    ASSERT_TRUE(decodeWindowList(encodeWindowList(windows), &decodedWindows));
    ASSERT_EQ(decodedWindows.size(), 2u);
    EXPECT_EQ(decodedWindows[0].window, 0x400001u);
    EXPECT_EQ(decodedWindows[1].status, E_FAIL);

    // A path with a non-ASCII letter, an item that failed, and an empty path: hasPath, not the
    // length of the text, tells the last two apart.
    std::vector<SelectedItem> items(3);
    items[0].hasPath = true;
    items[0].path = QStringLiteral("/home/ü/a b.txt");
    items[1].status = E_FAIL;
    items[2].hasPath = true; // an empty path is still a path
    std::vector<SelectedItem> decodedItems;
    ASSERT_TRUE(decodeSelectedItems(encodeSelectedItems(items), &decodedItems));
    ASSERT_EQ(decodedItems.size(), 3u);
    EXPECT_EQ(decodedItems[0].path, items[0].path);
    EXPECT_FALSE(decodedItems[1].hasPath);
    EXPECT_TRUE(decodedItems[2].hasPath);

    DesktopView view {true, 0, 9};
    DesktopView decodedView;
    ASSERT_TRUE(decodeDesktopView(encodeDesktopView(view), &decodedView));
    EXPECT_TRUE(decodedView.found);
    EXPECT_EQ(decodedView.browser, 9u);

    QString folder;
    QString file;
    ASSERT_TRUE(decodeShowItems(encodeShowItems(QStringLiteral("/a"), QStringLiteral("/a/b")), &folder, &file));
    EXPECT_EQ(file, QStringLiteral("/a/b"));
}

TEST(FileManagerBridgeCodec, MalformedAndOverLimitRepliesAreRefused)
{
    const QByteArray longestPath(kMaxBridgePathBytes, 'p');
    // The loop runs to kMaxBridgeItems inclusive, so count and content agree and the limit alone
    // can cause the refusal. The list below sits exactly on the limit and must pass.
    QByteArray manyItems = u32(kMaxBridgeItems + 1);
    for (int i = 0; i <= kMaxBridgeItems; ++i)
        manyItems += itemWithPath("/x");
    QByteArray allowedItems = u32(kMaxBridgeItems);
    for (int i = 0; i < kMaxBridgeItems; ++i)
        allowedItems += itemWithPath("/x");
    struct Case {
        const char* name;
        BridgeRequest request;
        QByteArray bytes;
        bool valid;
    };
    // Limits come in pairs, the largest accepted value and one more. The overlong window list has
    // its full 20 bytes for each entry, so it too is refused for its count and not for missing
    // bytes. The NUL case gives its length explicitly, since otherwise the array would end at the
    // NUL.
    const Case cases[] = {
        {"longest path", BridgeRequest::SelectedItems, u32(1) + itemWithPath(longestPath), true},
        {"path one byte too long", BridgeRequest::SelectedItems, u32(1) + itemWithPath(longestPath + 'p'), false},
        {"NUL in a path", BridgeRequest::SelectedItems, u32(1) + itemWithPath(QByteArray("/a\0b", 4)), false},
        {"most items", BridgeRequest::SelectedItems, allowedItems, true},
        {"one item too many", BridgeRequest::SelectedItems, manyItems, false},
        {"count beyond the bytes", BridgeRequest::SelectedItems, u32(1000) + itemWithPath("/x"), false},
        {"trailing bytes", BridgeRequest::SelectedItems, u32(1) + itemWithPath("/x") + "z", false},
        {"truncated path", BridgeRequest::SelectedItems, u32(1) + u32(0) + u32(10) + "/x", false},
        {"empty", BridgeRequest::SelectedItems, QByteArray(), false},
        {"window list short", BridgeRequest::WindowList, u32(1) + u32(0), false},
        {"window list count lies", BridgeRequest::WindowList, u32(0xffffffffu), false},
        {"window list too long", BridgeRequest::WindowList, u32(kMaxBridgeItems + 1) + QByteArray(20 * (kMaxBridgeItems + 1), '\0'), false},
        {"desktop found is 0 or 1", BridgeRequest::DesktopView, u32(2) + u32(0) + QByteArray(8, '\0'), false},
        {"view handle is 8 bytes", BridgeRequest::ActiveView, QByteArray(7, '\0'), false},
        {"folder view has no bytes", BridgeRequest::FolderView, "x", false},
        {"caret flag", BridgeRequest::CaretBlinking, u32(1), true},
        {"caret flag is 0 or 1", BridgeRequest::CaretBlinking, u32(7), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeBridgeReply(c.request, c.bytes), c.valid) << c.name;
}

// Simple answers; each request can be slowed down.
class Model : public FileManagerBridge {
public:
    std::atomic<int> requests {0};
    // Set before the endpoint starts, as the handlers read it on another thread. Of the handlers,
    // windowList is the one that honours it.
    int delayMs = 0;
    HRESULT windowList(std::vector<ShellWindowEntry>* windows) override
    {
        ++requests;
        if (delayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        windows->push_back({0, 0x400001, 1});
        return S_OK;
    }
    // A code the bridge does not use for its own failures in these tests, so it can be recognised
    // on the other side.
    HRESULT desktopView(DesktopView*) override { return hresultFromWin32(5); }
    // Deriving the view from the browser shows that the argument arrived as well as that the
    // result came back.
    HRESULT activeView(std::uint64_t browser, std::uint64_t* view) override
    {
        *view = browser + 10;
        return S_OK;
    }
    HRESULT folderView(std::uint64_t) override { return S_OK; }
    HRESULT selectedItems(std::uint64_t, std::vector<SelectedItem>* items) override
    {
        SelectedItem item;
        item.hasPath = true;
        item.path = QStringLiteral("/tmp/a.txt");
        items->push_back(item);
        return S_OK;
    }
    HRESULT showItems(const QString&, const QString& file) override
    {
        shown = file;
        return S_OK;
    }
    HRESULT caretBlinking(std::uint64_t, bool* blinking) override
    {
        *blinking = true;
        return S_OK;
    }
    // Written on the endpoint's thread and read by the test after its blocking showItems call has
    // returned.
    QString shown;
};

// An event loop of its own for an endpoint; made and destroyed on its thread.
class EndpointThread {
public:
    // Returns once make has run on the new thread, so what it created can be used at once. The
    // context must be moved before the call: a blocking queued call to an object on the caller's
    // own thread would deadlock.
    explicit EndpointThread(std::function<void()> make, std::function<void()> destroy)
        : destroy_(std::move(destroy))
    {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(&context_, std::move(make), Qt::BlockingQueuedConnection);
    }
    // Destroys the endpoint on the thread that made it, and does so before quit: with the event
    // loop gone, the blocking call would never return.
    ~EndpointThread()
    {
        QMetaObject::invokeMethod(&context_, destroy_, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

private:
    QThread thread_;
    QObject context_;
    std::function<void()> destroy_;
};

TEST(FileManagerBridgeEndpoint, RequestsReachTheFileManagerAndItsCodesComeBack)
{
    HRESULT code = S_OK;
    // No endpoint exists yet, so opening must fail with its own code and without a bridge.
    EXPECT_EQ(EndpointFileManagerBridge::open(&code), nullptr);
    EXPECT_EQ(code, platform::kBridgeNotRegistered);

    Model model;
    std::unique_ptr<FileManagerBridgeServer> server;
    // Declared after model and server, so it is destroyed before them and the server is gone while
    // the model still exists.
    EndpointThread thread([&] { server = FileManagerBridgeServer::create(&model); }, [&] { server.reset(); });
    ASSERT_NE(server, nullptr);
    auto bridge = EndpointFileManagerBridge::open(&code);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(code, S_OK);

    std::vector<ShellWindowEntry> windows;
    EXPECT_EQ(bridge->windowList(&windows), S_OK);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].window, 0x400001u);
    DesktopView view;
    EXPECT_EQ(bridge->desktopView(&view), hresultFromWin32(5)) << "the file manager's own code";
    std::uint64_t activeView = 0;
    // The model adds 10 to the browser it is given, so 5 comes back as 15.
    EXPECT_EQ(bridge->activeView(5, &activeView), S_OK);
    EXPECT_EQ(activeView, 15u);
    std::vector<SelectedItem> items;
    EXPECT_EQ(bridge->selectedItems(15, &items), S_OK);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(bridge->showItems(QStringLiteral("/tmp"), QStringLiteral("/tmp/a.txt")), S_OK);
    EXPECT_EQ(model.shown, QStringLiteral("/tmp/a.txt"));
    bool blinking = false;
    EXPECT_EQ(bridge->caretBlinking(1, &blinking), S_OK);
    EXPECT_TRUE(blinking);
}

TEST(FileManagerBridgeEndpoint, AHungFileManagerTimesOutItsStep)
{
    Model model;
    // Six times the 100 ms allowed below, so the request runs out well before the answer is ready.
    // The sleep blocks the endpoint's thread, not the test's.
    model.delayMs = 600;
    std::unique_ptr<FileManagerBridgeServer> server;
    EndpointThread thread([&] { server = FileManagerBridgeServer::create(&model); }, [&] { server.reset(); });
    HRESULT code = S_OK;
    auto bridge = EndpointFileManagerBridge::open(&code, 100);
    ASSERT_NE(bridge, nullptr);
    std::vector<ShellWindowEntry> windows;
    EXPECT_EQ(bridge->windowList(&windows), platform::kBridgeTimeout);
    // A step that timed out leaves nothing behind in the caller's list.
    EXPECT_TRUE(windows.empty());
}

TEST(FileManagerBridgeEndpoint, MalformedOversizedAndForeignRepliesFailTheirStep)
{
    // Filled in by the test between requests and read by the handler while the sender is blocked,
    // so the two threads do not touch it together.
    QByteArray reply;
    std::unique_ptr<MessageWindow> raw;
    EndpointThread thread(
        [&] {
            // Uses the class and title of the real endpoint so that open() finds this window,
            // which then answers with whatever bytes the test has chosen.
            raw = MessageWindow::create(QString::fromLatin1(kShellWindowsClass), QString::fromLatin1(kShellWindowsTitle));
            raw->setDataHandler([&reply](const WindowMessage&, QByteArray* out) -> std::int64_t {
                *out = reply;
                return 0;
            });
        },
        [&] { raw.reset(); });
    HRESULT code = S_OK;
    auto bridge = EndpointFileManagerBridge::open(&code);
    ASSERT_NE(bridge, nullptr);
    std::vector<ShellWindowEntry> windows;

    // Claims three entries but brings seven bytes, less than a single entry.
    reply = u32(3) + "garbage";
    EXPECT_EQ(bridge->windowList(&windows), platform::kBridgeInvalidData);
    // More than a reply may carry is refused before it is read.
    reply = u32(0) + QByteArray(int(kMaxBridgeReplyBytes), '\0');
    EXPECT_EQ(bridge->windowList(&windows), platform::kBridgeInvalidData);
    // A good reply after two refusals still works, so a bad answer fails its own step and not the
    // bridge. The single entry shows the refused replies added nothing.
    reply = encodeWindowList({{0, 7, 1}});
    EXPECT_EQ(bridge->windowList(&windows), S_OK);
    EXPECT_EQ(windows.size(), 1u);

    // A peer of another user is not believed (nor asked).
    setPeerCredentialReaderForTesting([](int, PeerCredentials* peer) {
        // A user id one above our own can never match it, whoever runs the test.
        peer->pid = 1;
        peer->uid = ::getuid() + 1;
        return true;
    });
    // Emptied so that the check below speaks for this call and not for the entry read before it.
    windows.clear();
    // The endpoint would still send the valid reply from above, so the failure comes from the
    // peer's user id alone.
    EXPECT_EQ(bridge->windowList(&windows), platform::kBridgeUnavailable);
    EXPECT_TRUE(windows.empty());
    // Takes the fake reader out again, so that later tests see the real credentials of their
    // peers.
    setPeerCredentialReaderForTesting(nullptr);
}

} // namespace
