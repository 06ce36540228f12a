/*
 * Exercises message windows across real process boundaries and the frame format they use. A Peer
 * runs the helper program, which either owns a window this process talks to or sends to a window
 * created here. The helper's first output line carries the handle or the reply, so reading it also
 * tells the test that the other side has got that far. Several tests count the endpoint files in
 * the shared runtime folder, so windows left over from elsewhere would disturb them.
 */
#include "platform/known_folders.h"
#include "platform/message_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

// A second process running the peer helper; ended by pid when the test ends.
class Peer {
public:
    explicit Peer(const QStringList& arguments)
    {
        process.setProgram(QStringLiteral(GLIMRA_PLATFORM_HELPER));
        process.setArguments(arguments);
        process.start();
    }
    ~Peer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Spins the event loop instead of blocking on the process, because a window created in this
    // process has to answer while the helper waits for its reply. Gives an empty string if the
    // helper ends or stays silent for ten seconds; toULongLong turns that into 0, which the
    // callers reject as a handle.
    QString readLine()
    {
        (void)QTest::qWaitFor([this] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, 10000);
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    QProcess process;
};

// Stands in for the real credential lookup and reports a uid that can't be the current user's.
bool forgeOtherUser(int, PeerCredentials* peer)
{
    peer->pid = 4242;
    peer->uid = ::getuid() + 1;
    return true;
}

// QDir::System is needed to list sockets and other special files, which QDir::Files alone leaves
// out.
QStringList endpointFiles()
{
    return QDir(runtimeFolder()).entryList({QStringLiteral("mw-*")}, QDir::Files | QDir::System);
}

} // namespace

TEST(MessageWindow, ReplyCrossesProcessesAndCloseIsPosted)
{
    Peer peer({QStringLiteral("serve"), QStringLiteral("TestClass"), QStringLiteral("Test Title 1")});
    const WindowHandle handle = peer.readLine().toULongLong();
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(handle >> 32, std::uint64_t(peer.process.processId())) << "synthetic handle (pid << 32) | n";
    EXPECT_EQ(findWindow(QStringLiteral("TestClass"), QStringLiteral("Test Title 1")), handle);
    EXPECT_EQ(findWindow(QStringLiteral("TestClass"), QStringLiteral("Test Title 2")), 0u);
    const auto info = messageWindowInfo(handle);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pid, peer.process.processId());
    EXPECT_EQ(info->title, QStringLiteral("Test Title 1"));

    // The helper answers with dwData plus the payload size, so three bytes give 0x474C5346. That
    // proves both values arrived and the reply came back.
    const auto reply = sendCopyData(handle, 0x474C5343, QByteArray("abc"), 5000);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, 0x474C5343 + 3);

    // A payload past the cap is never sent.
    EXPECT_FALSE(sendCopyData(handle, 1, QByteArray(int(kMaxMessageBytes) + 1, 'x'), 5000));
    EXPECT_TRUE(sendCopyData(handle, 1, QByteArray(int(kMaxMessageBytes), 'x'), 5000));

    ASSERT_TRUE(postClose(handle));
    // The helper's handler quits its event loop on close. Waiting for the exit comes first, so
    // that the checks below see the state after its window was destroyed.
    ASSERT_TRUE(peer.process.waitForFinished(10000));
    EXPECT_EQ(peer.process.exitCode(), 0);
    EXPECT_FALSE(isMessageWindow(handle));
    EXPECT_TRUE(endpointFiles().isEmpty()) << endpointFiles().join(' ').toStdString();
}

TEST(MessageWindow, PeerOfAnotherUserGetsZero)
{
    auto window = MessageWindow::create(QStringLiteral("TestClass"), QStringLiteral("Forged"));
    ASSERT_TRUE(window);
    int handled = 0;
    window->setHandler([&handled](const WindowMessage&) {
        ++handled;
        return std::int64_t(7);
    });
    auto send = [&] {
        Peer sender({QStringLiteral("send"), QString::number(window->handle()), QStringLiteral("5"),
                     QStringLiteral("x"), QStringLiteral("5000")});
        return sender.readLine();
    };
    // The same send succeeds with the real credentials first, so the 0 below can only come from
    // the forged uid.
    EXPECT_EQ(send(), QStringLiteral("7"));
    EXPECT_EQ(handled, 1);

    setPeerCredentialReaderForTesting(&forgeOtherUser);
    // The sender prints "0" and not "none": a foreign peer still gets a reply, but one made
    // without the handler.
    EXPECT_EQ(send(), QStringLiteral("0"));
    // The reader is a process-wide hook, so it is dropped before other tests run. The check above
    // is an EXPECT, which carries on after a failure and still reaches this line.
    setPeerCredentialReaderForTesting(nullptr);
    EXPECT_EQ(handled, 1) << "the handler never sees a foreign peer";
}

TEST(MessageWindow, HandlerSeesTheKernelsPeer)
{
    auto window = MessageWindow::create(QStringLiteral("TestClass"), QStringLiteral("Peer"));
    ASSERT_TRUE(window);
    WindowMessage seen;
    window->setHandler([&seen](const WindowMessage& message) {
        seen = message;
        return std::int64_t(1);
    });
    Peer sender({QStringLiteral("send"), QString::number(window->handle()), QStringLiteral("9"),
                 QStringLiteral("hello"), QStringLiteral("5000")});
    // The reply line appears only after the handler has returned, so seen is filled in by now.
    EXPECT_EQ(sender.readLine(), QStringLiteral("1"));
    EXPECT_EQ(seen.peerPid, sender.process.processId());
    // The helper passes no wParam of its own; sendCopyData fills in the sender's pid.
    EXPECT_EQ(seen.wParam, std::uint64_t(sender.process.processId()));
    EXPECT_EQ(seen.peerUid, ::getuid());
    EXPECT_EQ(seen.dwData, 9u);
    EXPECT_EQ(seen.data, QByteArray("hello"));
    EXPECT_EQ(seen.target, window->handle());
}

TEST(MessageWindow, HungReceiverTimesTheSenderOut)
{
    Peer peer({QStringLiteral("hang"), QStringLiteral("TestClass"), QStringLiteral("Hung")});
    const WindowHandle handle = peer.readLine().toULongLong();
    ASSERT_NE(handle, 0u);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(sendCopyData(handle, 1, QByteArray("x"), 300));
    // The lower bound sits a little under the 300 ms timeout to allow for timer rounding, and the
    // upper one leaves room for a slow machine.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(MessageWindow, DeadEndpointIsCleanedFromTheIndex)
{
    WindowHandle handle = 0;
    {
        Peer peer({QStringLiteral("serve"), QStringLiteral("TestClass"), QStringLiteral("Dies")});
        handle = peer.readLine().toULongLong();
        ASSERT_NE(handle, 0u);
        // One window owns two files in the runtime folder.
        ASSERT_EQ(endpointFiles().size(), 2);
        peer.process.kill(); // SIGKILL: no chance to clean up
        ASSERT_TRUE(peer.process.waitForFinished(5000));
    }
    EXPECT_EQ(endpointFiles().size(), 2) << "left behind by the killed process";
    // The lookup itself does the cleaning: it finds the dead owner's entry, removes both files and
    // reports no window.
    EXPECT_EQ(findWindow(QStringLiteral("TestClass"), QStringLiteral("Dies")), 0u);
    EXPECT_TRUE(endpointFiles().isEmpty());
    EXPECT_FALSE(sendCopyData(handle, 1, QByteArray(), 500));
}

TEST(MessageWindow, GivenHandleReplacesADeadEntryAndUnregisters)
{
    // The upper 32 bits are zero, so this is not a handle of the pid form; create has to use a
    // given handle as it stands.
    const WindowHandle handle = 0x3a00007;
    {
        auto window = MessageWindow::create(QStringLiteral("GlimraHostContainer"), QString(), handle);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->handle(), handle);
        EXPECT_TRUE(isMessageWindow(handle));
        auto again = MessageWindow::create(QStringLiteral("GlimraHostContainer"), QString(), handle);
        ASSERT_TRUE(again) << "a window re-created under the same id takes the entry over";
        // Both objects share one handle, but the entry now belongs to the second. Removing it by
        // handle alone here would unregister a live window.
        window.reset();
        EXPECT_TRUE(isMessageWindow(handle)) << "the old window's destructor leaves the new entry";
    }
    EXPECT_FALSE(isMessageWindow(handle));
}

TEST(MessageWindow, FrameDecoderReadsInPiecesAndRefusesBadHeaders)
{
    WindowMessage message;
    message.target = 0x1122334455667788ull;
    message.message = kWmCopyData;
    // Bits above the lower 32 are set so that a field cut to 32 bits would show.
    message.dwData = 0xffffffff474C5343ull;
    message.wParam = 77;
    message.data = QByteArray("payload");
    const QByteArray frame = encodeFrame(message);
    ASSERT_EQ(std::size_t(frame.size()), kFrameHeaderBytes + 7);

    FrameDecoder decoder;
    // Feeds one byte at a time, as a slow stream might. Each byte must be taken, and only the last
    // may complete the frame.
    for (int i = 0; i < frame.size(); ++i) {
        std::size_t used = 0;
        const auto state = decoder.feed(frame.constData() + i, 1, &used);
        EXPECT_EQ(used, 1u);
        EXPECT_EQ(state, i + 1 == frame.size() ? FrameDecoder::State::Complete : FrameDecoder::State::NeedMore);
    }
    EXPECT_EQ(decoder.message().target, message.target);
    EXPECT_EQ(decoder.message().dwData, message.dwData);
    EXPECT_EQ(decoder.message().wParam, 77u);
    EXPECT_EQ(decoder.message().data, message.data);

    // A second frame glued on is not taken.
    FrameDecoder whole;
    std::size_t used = 0;
    const QByteArray two = frame + frame;
    EXPECT_EQ(whole.feed(two.constData(), std::size_t(two.size()), &used), FrameDecoder::State::Complete);
    EXPECT_EQ(used, std::size_t(frame.size()));

    struct Case {
        const char* name;
        int offset;
        QByteArray bytes;
    };
    QByteArray huge(4, '\0');
    // One byte past the cap, the smallest size that has to be refused.
    qToLittleEndian<quint32>(kMaxMessageBytes + 1, huge.data());
    const Case cases[] = {
        {"magic", 0, QByteArray("XXXX")},
        {"unknown message", 4, QByteArray("\x11\0\0\0", 4)},
        {"payload over 1 MiB", 32, huge},
    };
    // Each case overwrites one header field with the same number of bytes, so the rest of the
    // frame stays valid and in place.
    for (const Case& c : cases) {
        QByteArray bad = frame;
        bad.replace(c.offset, c.bytes.size(), c.bytes);
        FrameDecoder d;
        EXPECT_EQ(d.feed(bad.constData(), std::size_t(bad.size()), &used), FrameDecoder::State::Invalid) << c.name;
    }
    EXPECT_EQ(decodeReply(encodeReply(-5)), std::optional<std::int64_t>(-5));
    EXPECT_FALSE(decodeReply(QByteArray("GLMR1234")));
}
