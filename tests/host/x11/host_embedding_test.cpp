/*
 * Drives the real host program over X11 and checks the windows it makes, the answers it gives and
 * the lines it logs. A test makes a pane window, starts the host as a server for an owner pid or
 * as a single preview, and sends it commands as copy-data messages. The server answers Create with
 * the handle of a container placed in the pane, and later commands go either to the server, naming
 * that handle, or to the container itself. Window changes, drawing and log lines come from another
 * process, so most checks poll for them.
 */
#include "host/host_command.h"
#include "host/host_entry.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"
#include "tests/host/host_test_support.h"
#include "tests/support/test_environment.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace host_test;
namespace x11 = platform::x11;

namespace {

// The images are filled with this colour and saved as PNG, which is lossless, so pixels can be
// compared for equality.
constexpr std::uint32_t kGreen = 0x00c000;

std::uint32_t ownPid()
{
    return std::uint32_t(QCoreApplication::applicationPid());
}

class HostEmbedding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here also skips the test body. TearDown still runs, with an empty pane list.
        if (glimra_test::testDisplay().isEmpty() || !x11::available())
            GTEST_SKIP() << "no X11 display";
        folder = glimra_test::makeTempDir(QStringLiteral("host"));
    }
    void TearDown() override
    {
        for (const auto window : panes)
            x11::destroyWindow(window);
    }
    // Makes a top-level window in grey, so that its own background is never counted as kGreen, and
    // records it for TearDown. The sync comes before the handle is returned, because another
    // process is about to use that handle.
    x11::WindowHandle makePane(const QRect& rect = QRect(0, 0, 400, 300))
    {
        const auto pane = x11::createWindow(0, rect, QStringLiteral("TestPane"), 0x808080);
        x11::mapWindow(pane);
        x11::sync();
        panes.push_back(pane);
        return pane;
    }
    QString greenImage()
    {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(kGreen));
        const QString path = folder + QStringLiteral("/green.png");
        image.save(path);
        return path;
    }
    // Returns the host's answer, or -1 when there is none, so that a refusal, which is 0, can be
    // told from a missing reply.
    static std::int64_t send(std::uint64_t window, HostCommand code, const QString& text)
    {
        return platform::sendCopyData(window, std::uint64_t(code), encodeHostPayload(text), 10000).value_or(-1);
    }
    // Builds the Create payload of eight lines: pane, owner pid, x, y, width, height, an empty
    // line and the file. The file is filled in last, so a percent sign in its path is not taken
    // for a marker by a later arg call.
    static QString createText(std::uint64_t pane, std::uint32_t owner, const QRect& rect, const QString& file)
    {
        return QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n\n%7")
            .arg(pane)
            .arg(owner)
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .arg(file);
    }
    // Counts exact matches in a capture of the window; each comparison adds 0 or 1.
    static int countColour(x11::WindowHandle window, std::uint32_t colour)
    {
        const x11::WindowPixels pixels = x11::captureWindow(window);
        int count = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x)
                count += pixels.rgbAt(x, y) == colour;
        }
        return count;
    }
    // Spins the Qt event loop between polls, unlike a plain sleep, so this process keeps handling
    // its own events.
    static bool waitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        return QTest::qWaitFor(condition, ms);
    }
    QString folder;
    std::vector<x11::WindowHandle> panes;
};

} // namespace

TEST_F(HostEmbedding, ServerCreatesMovesAndClosesPreviewsInThePane)
{
    const auto pane = makePane();
    ChildProcess host(hostProgram(), {QStringLiteral("--server-owner"), QString::number(ownPid())});
    const std::uint64_t server = waitForServer(ownPid());
    ASSERT_NE(server, 0u);

    // Create answers with the container's window handle, which the later commands and log checks
    // use as the key of this preview.
    const auto container = std::uint64_t(send(server, HostCommand::Create,
                                              createText(pane, ownPid(), QRect(10, 20, 300, 200), greenImage())));
    ASSERT_NE(container, 0u);
    EXPECT_EQ(x11::parentWindow(container), pane);
    EXPECT_EQ(x11::windowClass(container), QStringLiteral("GlimraHostContainer"));
    EXPECT_EQ(x11::windowGeometry(container), QRect(10, 20, 300, 200));
    const auto children = x11::childWindows(container);
    ASSERT_EQ(children.size(), 1u) << "the content window lives in the container";
    const auto content = children[0];
    EXPECT_EQ(x11::windowStyle(content).style, x11::kWsChild | x11::kWsVisible | x11::kWsClipSiblings | x11::kWsClipChildren);
    // Drawing happens after Create has answered. The threshold is far below the 60000 pixels of
    // the container, so the check does not depend on how the picture is scaled.
    EXPECT_TRUE(waitFor([&] { return countColour(pane, kGreen) > 1000; })) << "the fixture's pixels in the pane";
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("createHostedPreview done container{hwnd=%1 role=container").arg(container)));

    // Server form: width 0 becomes 1. Preview form: relative to the container, width 0 refused.
    EXPECT_EQ(send(server, HostCommand::SetRect, QStringLiteral("%1\n5\n6\n0\n100").arg(container)), 1);
    EXPECT_TRUE(waitFor([&] { return x11::windowGeometry(container) == QRect(5, 6, 1, 100); }));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("rect=5,6 1x100")));
    // Gives the container its full size back before the content window is moved inside it.
    EXPECT_EQ(send(server, HostCommand::SetRect, QStringLiteral("%1\n0\n0\n300\n200").arg(container)), 1);
    // The same code takes another payload here: the server wants the handle and four lines, a
    // container wants four comma-separated numbers for its content window.
    EXPECT_EQ(send(container, HostCommand::SetRect, QStringLiteral("4,3,50,40")), 1);
    EXPECT_TRUE(waitFor([&] { return x11::windowGeometry(content) == QRect(4, 3, 50, 40); }));
    EXPECT_EQ(send(container, HostCommand::SetRect, QStringLiteral("0,0,0,40")), 0);
    // Three numbers instead of four are refused.
    EXPECT_EQ(send(container, HostCommand::SetRect, QStringLiteral("1,2,3")), 0);
    EXPECT_EQ(send(container, HostCommand::SetFile, QStringLiteral("source\n") + greenImage()), 1);
    // The first line of the payload must not be empty; with "source" there, the call above is
    // accepted.
    EXPECT_EQ(send(container, HostCommand::SetFile, QStringLiteral("\n/x")), 0);
    EXPECT_EQ(send(container, HostCommand::FocusIn, QStringLiteral("x")), 0) << "unknown code on a preview window";

    // Unknown handles.
    EXPECT_EQ(send(server, HostCommand::SetRect, QStringLiteral("12345\n0\n0\n10\n10")), 0);
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("setHostedPreviewRect missing container{hwnd=12345 role=invalid class=invalid} mapHit=0")));
    EXPECT_EQ(send(server, HostCommand::FocusIn, QStringLiteral("12345\n1")), 0);
    EXPECT_EQ(send(server, HostCommand::KeyEvent, QStringLiteral("12345\n67")), 0);
    // The same two commands that were refused for 12345 are accepted once they name a live
    // container.
    EXPECT_EQ(send(server, HostCommand::FocusIn, QStringLiteral("%1\n1").arg(container)), 1);
    EXPECT_EQ(send(server, HostCommand::KeyEvent, QStringLiteral("%1\n70").arg(container)), 1);
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("WM_COPYDATA.keyEvent vk=70 preview{hwnd=%1").arg(container)));

    // A second Create in the same pane gets a container of its own.
    const auto second = std::uint64_t(send(server, HostCommand::Create,
                                           createText(pane, ownPid(), QRect(0, 0, 0, 0), greenImage())));
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, container);
    EXPECT_EQ(x11::windowGeometry(second), QRect(0, 0, 1, 1)) << "a size of 0 becomes 1 by 1";
    // The log holds the size as requested, 0x0, although the window was made 1 by 1.
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("rect=0,0 0x0 file=")));

    // Hostile sizes stay in X11's range.
    const auto wide = std::uint64_t(send(server, HostCommand::Create,
                                         createText(pane, ownPid(), QRect(-70000, 0, 40000, 10), greenImage())));
    ASSERT_NE(wide, 0u);
    // Positions and sizes are clamped to the signed 16-bit range: x -70000 becomes -32768 and
    // width 40000 becomes 32767.
    EXPECT_EQ(x11::windowGeometry(wide), QRect(-32768, 0, 32767, 10));
    // SetRect clamps too: width 2147483647 becomes 32767 and height -5 becomes 1.
    EXPECT_EQ(send(server, HostCommand::SetRect, QStringLiteral("%1\n0\n0\n2147483647\n-5").arg(wide)), 1);
    EXPECT_TRUE(waitFor([&] { return x11::windowGeometry(wide) == QRect(0, 0, 32767, 1); }));
    // This preview has to go as well, since the idle exit checked below is scheduled only after
    // the last one closes.
    EXPECT_EQ(send(server, HostCommand::Close, QString::number(wide)), 1);

    // Close ends one preview; a WM_CLOSE to a container ends only that one too.
    EXPECT_EQ(send(server, HostCommand::Close, QString::number(container)), 1);
    EXPECT_TRUE(waitFor([&] { return !x11::isWindow(container); }));
    // A handle is forgotten with its preview, so closing it again is answered with 0.
    EXPECT_EQ(send(server, HostCommand::Close, QString::number(container)), 0);
    ASSERT_TRUE(platform::postClose(second));
    EXPECT_TRUE(waitFor([&] { return !x11::isWindow(second); }));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("WM_CLOSE received")));
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("idle exit scheduled after last preview closed")));
    EXPECT_TRUE(platform::isMessageWindow(server)) << "the server lives on";
    EXPECT_EQ(host.process.state(), QProcess::Running);
}

TEST_F(HostEmbedding, OnlyTheOwnerPidIsServedAndItsDeathClosesItsPreviews)
{
    // The owner has to be another process here: this one plays the stranger, and the owner gets
    // killed later. The stub reads one command per line and answers on its output.
    ChildProcess stub(ownerStubProgram(), {});
    stub.writeLine(QStringLiteral("pane 400 300"));
    const auto pane = stub.readLine().toULongLong();
    ASSERT_NE(pane, 0u);
    const auto owner = std::uint32_t(stub.pid());
    ChildProcess host(hostProgram(), {QStringLiteral("--server-owner"), QString::number(owner)});
    const std::uint64_t server = waitForServer(owner);
    ASSERT_NE(server, 0u);

    // Another process of the same user is not the owner.
    EXPECT_EQ(send(server, HostCommand::Create, createText(pane, ownPid(), QRect(0, 0, 100, 100), greenImage())), 0);
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("server refused peerPid=%1").arg(ownPid())));

    // The stub's commands are single lines, so the newlines of the payload are sent as a backslash
    // and an n.
    stub.writeLine(QStringLiteral("send %1 474C5343 %2").arg(server).arg(
        createText(pane, owner, QRect(0, 0, 100, 100), greenImage()).replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
    const auto container = stub.readLine().toULongLong();
    ASSERT_NE(container, 0u);
    EXPECT_EQ(send(container, HostCommand::SetRect, QStringLiteral("0,0,10,10")), 0) << "containers serve their owner only";
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("container refused peerPid=%1").arg(ownPid())));

    QElapsedTimer clock;
    clock.start();
    // A killed process cannot send Close, so the host has to notice by itself that its owner is
    // gone.
    stub.process.kill();
    ASSERT_TRUE(stub.waitForExit());
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("closing orphan preview{hwnd=%1").arg(container)));
    EXPECT_LT(clock.elapsed(), 3000) << "orphans are looked for every second";
    EXPECT_TRUE(waitForLog(host.pid(), QStringLiteral("idle exit scheduled after last preview closed")));
}

TEST_F(HostEmbedding, SinglePreviewEndsOnCloseAndWithItsParent)
{
    const auto pane = makePane();
    // No --y is passed, so the container is expected at y 0 beside the given x of 7.
    const QStringList arguments = {QStringLiteral("--parent"), QString::number(pane), QStringLiteral("--file"),
                                   greenImage(), QStringLiteral("--w"), QStringLiteral("200"), QStringLiteral("--h"),
                                   QStringLiteral("150"), QStringLiteral("--x"), QStringLiteral("7")};
    {
        ChildProcess single(hostProgram(), arguments);
        std::uint64_t container = 0;
        ASSERT_TRUE(waitFor([&] {
            container = platform::findWindow(QStringLiteral("GlimraHostContainer"), QString());
            return container != 0;
        }));
        EXPECT_EQ(x11::parentWindow(container), pane);
        EXPECT_EQ(x11::windowGeometry(container), QRect(7, 0, 200, 150));
        EXPECT_TRUE(waitFor([&] { return countColour(pane, kGreen) > 1000; }));
        // A single preview runs without a server window, so a lookup by this pid finds nothing.
        EXPECT_EQ(platform::findWindow(QStringLiteral("GlimraHostServer"), hostServerWindowTitle(ownPid())), 0u);
        ASSERT_TRUE(platform::postClose(container));
        ASSERT_TRUE(single.waitForExit());
        EXPECT_EQ(single.exitCode(), 0);
    }
    {
        ChildProcess single(hostProgram(), arguments);
        // Waits until the program is past start-up. If the pane went away earlier, the start
        // itself could fail instead of the running preview noticing the loss.
        ASSERT_TRUE(waitForLog(single.pid(), QStringLiteral("enter event loop")));
        QElapsedTimer clock;
        clock.start();
        x11::destroyWindow(pane);
        // Pushes the destroy request out to the X server before the wait begins.
        x11::sync();
        ASSERT_TRUE(single.waitForExit());
        EXPECT_EQ(single.exitCode(), 0);
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

TEST_F(HostEmbedding, CtrlShortcutsOverACodePreviewReachIt)
{
    const auto pane = makePane(QRect(0, 0, 500, 400));
    // The pane takes the foreground, so the shortcuts have to reach the preview through the host's
    // keyboard hook and not through focus of its own.
    ASSERT_TRUE(x11::setForegroundWindow(pane));
    ChildProcess host(hostProgram(), {QStringLiteral("--server-owner"), QString::number(ownPid())});
    const std::uint64_t server = waitForServer(ownPid());
    ASSERT_NE(server, 0u);
    // Keys pressed before the hook is in place would be missed.
    ASSERT_TRUE(waitForLog(host.pid(), QStringLiteral("keyboard hook installed")));
    const QString source = QStringLiteral("int forwarded() { return 42; }\n");
    const QString file = glimra_test::writeFile(folder + QStringLiteral("/code.cpp"), source.toUtf8());
    const auto container = std::uint64_t(send(server, HostCommand::Create,
                                              createText(pane, ownPid(), QRect(20, 20, 400, 300), file)));
    ASSERT_NE(container, 0u);
    // Until the file is loaded there is no text for Ctrl+A to select.
    ASSERT_TRUE(waitForLog(host.pid(), QStringLiteral("PreviewWidget.previewRequest completed serial=1 ok=1")));

    // A known value keeps text left over from an earlier run from passing as the result.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The pane is made at the origin and the preview covers x 20 to 420 and y 20 to 320, so this
    // point lies over the preview. QProcess::execute returns a negative value when the tool cannot
    // be started, which fails the test.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("200"),
                                                            QStringLiteral("150")}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a"),
                                                            QStringLiteral("ctrl+c")}),
              0);
    // The copy takes a while to pass through two processes, and the comparison includes the final
    // newline of the file.
    EXPECT_TRUE(waitFor([&] { return QGuiApplication::clipboard()->text() == source; }))
        << QGuiApplication::clipboard()->text().toStdString();
}
