// The host client's helpers, its restart of a failing server and its bounded
// requests, against scripted host servers.
#include "handler/handler_module.h"
#include "handler/host_client.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace handler_test;

namespace {

// Adds a preview state that is ready to launch: a given parent, a 300 x 200 rect and a real file.
// No preview window is set, so tests can see whether a launch filled it in.
class HostClientTest : public HandlerTest {
protected:
    PreviewState readyState(HWND parent)
    {
        PreviewState state;
        state.parentWindow = parent;
        state.previewRect = rectOf(0, 0, 300, 200);
        state.filePath = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.txt"), "a\n");
        return state;
    }
};

} // namespace

// The value is compared without regard to case but not trimmed, so "SOURCE" selects source while
// "source " with a trailing space falls back to rendered, as do an empty and an unset variable.
TEST_F(HostClientTest, MarkdownModeFromTheEnvironment)
{
    const struct {
        const char* value; // null: unset
        const char* expected;
    } cases[] = {{"source", "source"},   {"SOURCE", "source"}, {"Source", "source"}, {"source ", "rendered"},
                 {"", "rendered"},       {"rendered", "rendered"}, {nullptr, "rendered"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            qputenv("GLIMRA_MARKDOWN_MODE", c.value);
        else
            qunsetenv("GLIMRA_MARKDOWN_MODE");
        EXPECT_EQ(host_client::markdownModeFromEnvironment(), QLatin1String(c.expected));
    }
    // The environment belongs to the whole process, so the variable is removed here for the tests
    // that follow, whatever the last case was.
    qunsetenv("GLIMRA_MARKDOWN_MODE");
}

// Sends payloads built by the client through the host's own parser, so the two sides cannot drift
// apart unnoticed. The path has a space and a non-ASCII letter to check that both survive.
TEST_F(HostClientTest, PayloadsReadBackAsTheHostParsesThem)
{
    const QString path = QStringLiteral("/tmp/a b/ü.md");
    const QString text = host_client::buildCreatePreviewPayload(77, 4242, rectOf(5, 6, 105, 56),
                                                                QStringLiteral("source"), QStringLiteral("/copy.md"), path);
    const CreatePreviewRequest create = parseCreatePreviewRequest(text);
    EXPECT_EQ(create.parentWindow, 77u);
    EXPECT_EQ(create.ownerPid, 4242u);
    // The client takes edges and the payload carries a size: 105 - 5 = 100 and 56 - 6 = 50.
    EXPECT_EQ(QRect(create.left, create.top, create.width, create.height), QRect(5, 6, 100, 50));
    EXPECT_EQ(create.markdownMode, 1);
    EXPECT_EQ(create.filePath, QStringLiteral("/copy.md"));
    EXPECT_EQ(create.displayPath, path);

    // The handle needs more than 32 bits, so a truncated one would not compare equal. The rect
    // checks a negative origin: from -3 to 7 is 10 wide, from 4 to 9 is 5 high.
    const SetRectRequest rect = parseSetRectRequest(host_client::buildSetRectPayload(0x1234567890ull, rectOf(-3, 4, 7, 9)));
    EXPECT_EQ(rect.previewWindow, 0x1234567890ull);
    EXPECT_EQ(QRect(rect.left, rect.top, rect.width, rect.height), QRect(-3, 4, 10, 5));
}

// Quotes are added in each case, an inner quote gets a backslash, and an empty argument becomes a
// pair of quotes so that it still counts as an argument.
TEST_F(HostClientTest, QuotingShapesTheLoggedCommandLine)
{
    EXPECT_EQ(host_client::quoteCommandLineArgument(QStringLiteral("/opt/g h/GlimraHost")),
              QStringLiteral("\"/opt/g h/GlimraHost\""));
    EXPECT_EQ(host_client::quoteCommandLineArgument(QStringLiteral("a\"b")), QStringLiteral("\"a\\\"b\""));
    EXPECT_EQ(host_client::quoteCommandLineArgument(QString()), QStringLiteral("\"\""));
}

TEST_F(HostClientTest, RectsBelowTwoPixelsNeitherLaunchNorSend)
{
    MessageOnlyWindow pane(QStringLiteral("TestPane"));
    // Present so that a request sent by mistake would be recorded; the test ends by checking that
    // none was.
    StubHost host;
    PreviewState state = readyState(pane.handle());
    state.previewRect = RECT();
    // No usable rect and a pane without an area: 1 x 1.
    const RECT r = host_client::effectiveRect(state);
    // Right and bottom serve as width and height here, which holds because left and top are 0.
    EXPECT_EQ(QRect(r.left, r.top, r.right, r.bottom), QRect(0, 0, 1, 1));
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("effectiveRect fallback 1x1")), 1);
    EXPECT_EQ(host_client::createPreviewWindow(state), 0u);
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("createPreviewWindow skipped for empty preview rect")), 1);
    state.parentWindow = 0;
    EXPECT_EQ(host_client::effectiveRect(state).right, 1);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(HostClientTest, SendingToSomethingThatIsNoWindowSendsNothing)
{
    StubHost host;
    // An offset from a real handle, meant to name no window. Both this and handle 0 must give
    // reply 0 without a send.
    const HWND gone = host.server() + 1000;
    EXPECT_EQ(host_client::sendCopyData(gone, HostCommand::SetRect, QStringLiteral("1")), 0);
    EXPECT_EQ(host_client::sendCopyData(0, HostCommand::Close, QStringLiteral("1")), 0);
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("sendCopyData skipped command=%1 target{hwnd=%2 class=invalid}")
                                           .arg(std::uint64_t(HostCommand::SetRect))
                                           .arg(gone)),
              1);
    EXPECT_TRUE(host.calls().empty());
}

// Each of the two attempts sends Create, gets 0, asks the server to close and finds it still
// alive. That makes four recorded requests, and no new host is started beside the old one.
TEST_F(HostClientTest, AServerThatAnswersZeroAndWillNotCloseIsAskedTwiceThenGivenUp)
{
    MessageOnlyWindow pane(QStringLiteral("TestPane"));
    StubHost host;
    host.setCreateReply(StubHost::CreateReply::Zero);
    host.setClosesOnWmClose(false);
    PreviewState state = readyState(pane.handle());
    EXPECT_EQ(host_client::launchPreviewHost(state), E_FAIL);
    EXPECT_EQ(state.previewWindow, 0u);
    const QStringList log = handlerLog();
    EXPECT_EQ(countLines(log, QStringLiteral("createPreviewWindow failed; restarting reusable host attempt=1")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("createPreviewWindow failed; restarting reusable host attempt=2")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("reusable host restart skipped because old server is still alive")), 2);
    EXPECT_EQ(host.callNames(), (QStringList {QStringLiteral("Create"), QStringLiteral("WM_CLOSE"),
                                              QStringLiteral("Create"), QStringLiteral("WM_CLOSE")}));
}

TEST_F(HostClientTest, AClosedServerIsRestartedFromBesideTheLibrary)
{
    MessageOnlyWindow pane(QStringLiteral("TestPane"));
    StubHost host;
    host.setCreateReply(StubHost::CreateReply::Zero);
    PreviewState state = readyState(pane.handle());
    // The server closes on request; no host program lies beside the library.
    EXPECT_EQ(host_client::launchPreviewHost(state), hresultFromWin32(2));
    const QStringList log = handlerLog();
    EXPECT_EQ(countLines(log, QStringLiteral("Explorer desktop automation failed hr=0x80040154")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("ShellDispatch failed, fallback to CreateProcessW")), 1);
    // The program path is quoted, and the owner is this process's id, the same argument that
    // endHostsOf looks for.
    EXPECT_EQ(countLines(log, QStringLiteral("CreateProcessW reusable host commandLine=\"") + moduleFolder
                                  + QStringLiteral("/GlimraHost\" --server-owner %1").arg(QCoreApplication::applicationPid())),
              1);
    EXPECT_EQ(countLines(log, QStringLiteral("CreateProcessW reusable host failed ")), 1);
}

TEST_F(HostClientTest, AHungHostCostsABoundedWaitPerRequest)
{
    MessageOnlyWindow pane(QStringLiteral("TestPane"));
    handler_module::Timings& timings = handler_module::timings();
    // Set well apart so that the elapsed time and the logged timeout both tell which limit a
    // request used.
    timings.createSendMs = 400;
    timings.sendMs = 100;
    {
        // The inner scope ends this stub, and with it the hung thread, before the second one opens
        // a server window with the same class and title.
        StubHost host;
        host.setHangs(std::uint64_t(HostCommand::Create));
        host.setClosesOnWmClose(false);
        PreviewState state = readyState(pane.handle());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(host_client::launchPreviewHost(state), E_FAIL);
        // Two unanswered creates and two waits for the old server.
        EXPECT_LT(clock.elapsed(), 2 * (400 + 100) + 2000);
        EXPECT_EQ(countLines(handlerLog(), QStringLiteral("sendCopyData no reply command=%1")
                                               .arg(std::uint64_t(HostCommand::Create))),
                  2);
        EXPECT_EQ(countLines(handlerLog(), QStringLiteral("timeoutMs=400")), 2);
    }
    StubHost host;
    host.setHangs(std::uint64_t(HostCommand::SetRect));
    PreviewState state = readyState(pane.handle());
    // Create is answered this time, so the state holds a preview window for the rect update to
    // address.
    ASSERT_EQ(host_client::launchPreviewHost(state), S_OK);
    QElapsedTimer clock;
    clock.start();
    // Everything but Create and SetFile waits the shorter time.
    EXPECT_EQ(host_client::updatePreviewHostRect(state), E_FAIL);
    // Staying below 400 ms shows that the update did not use the create limit; the log line
    // confirms 100.
    EXPECT_LT(clock.elapsed(), 400);
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("timeoutMs=100")), 1);
}
