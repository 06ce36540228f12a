// The handler with real X11 windows: client areas, parent chains and focus,
// the demonstration handler's close of a plain window, and the real host
// driven through GlimraSurrogate as the shell would drive the library, also
// with the library the associations registered.
#include "associations/association_store.h"
#include "associations/handler_registration.h"
#include "handler/handler_classes.h"
#include "handler/host_client.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/x11_window.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <QProcess>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace handler_test;
namespace x11 = platform::x11;

namespace {

// Both are 0xRRGGBB values that paneShows compares exactly. They differ from each other, so what
// is left of the red file cannot pass for the blue one.
constexpr std::uint32_t kRed = 0xc02020;
constexpr std::uint32_t kBlue = 0x2040c0;
// An upper limit in milliseconds. The polling waits return as soon as their condition holds, so
// its size costs time only when something fails.
constexpr int kWaitMs = 20000;

class HandlerX11Test : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // A skip in SetUp keeps the test body from running, but TearDown still runs, then with an
        // empty window list.
        if (glimra_test::testDisplay().isEmpty())
            GTEST_SKIP() << "no X display";
    }
    void TearDown() override
    {
        for (auto window : windows)
            x11::destroyWindow(window);
        HandlerTest::TearDown();
    }
    // Makes and maps a window that TearDown destroys; parent 0 gives a top-level one. It is synced
    // before the handle is returned, because handlers and other connections use it at once.
    x11::WindowHandle window(x11::WindowHandle parent, const QRect& rect, std::uint32_t colour = 0x808080)
    {
        const auto made = x11::createWindow(parent, rect, QStringLiteral("TestWindow"), colour);
        x11::mapWindow(made);
        x11::sync();
        windows.push_back(made);
        return made;
    }
    std::vector<x11::WindowHandle> windows;
};

// Looks at every fourth pixel in both directions and asks for a quarter of exact matches. A 640 x
// 480 pane gives 160 * 120 = 19200 samples, of which 4800 must match, so borders or other host
// content around the image do no harm.
bool paneShows(x11::WindowHandle pane, std::uint32_t colour)
{
    const x11::WindowPixels pixels = x11::captureWindow(pane);
    int samples = 0;
    int matches = 0;
    for (int y = 0; y < pixels.height; y += 4) {
        for (int x = 0; x < pixels.width; x += 4) {
            ++samples;
            matches += pixels.rgbAt(x, y) == colour;
        }
    }
    // Without the first test an empty capture would pass, since 0 * 4 >= 0 holds.
    return samples > 0 && matches * 4 >= samples;
}

// Looks at direct children only and returns the first match. The tests read 0 as "no preview in
// this pane", also while they wait for a dead host's window to vanish.
x11::WindowHandle containerIn(x11::WindowHandle pane)
{
    for (const auto child : x11::childWindows(pane)) {
        if (x11::windowClass(child) == QLatin1String("GlimraHostContainer"))
            return child;
    }
    return 0;
}

// GlimraSurrogate with a copy of the library that has GlimraHost beside it,
// or, resolving, with the library the registry names; ends its hosts by pid
// when it goes.
class SurrogateRun {
public:
    // An empty tag that selects the constructor without a library copy; library_ then stays null
    // and the surrogate has to find the library itself.
    struct Resolve {};
    explicit SurrogateRun(const QString& file) : library_(std::make_unique<HandlerLibrary>(HandlerLibrary::Options {true, false}))
    {
        start({QStringLiteral("--handler"), library_->path()}, file);
    }
    SurrogateRun(Resolve, const QString& file) { start({QStringLiteral("--resolve")}, file); }
    // The surrogate gets five seconds to obey "quit" before it is killed. Its hosts are ended only
    // afterwards, when it can no longer start another. The library copy is a member, so it is
    // released after this body, once the processes are dealt with.
    ~SurrogateRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.write("quit\n");
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
        endHostsOf(pid_);
    }
    // The next output line that starts with the prefix.
    QString readLine(const QString& prefix)
    {
        // Holds the last line read, whether it matches or not, and so has to be checked again
        // after the wait.
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                // Lines that do not match are kept in output_ but are used up: a later readLine
                // cannot find them any more. Callers therefore have to ask for lines in the order
                // in which they are printed.
                while (process_.canReadLine()) {
                    line = QString::fromLocal8Bit(process_.readLine()).trimmed();
                    output_.append(line);
                    if (line.startsWith(prefix))
                        return true;
                }
                // The end of the process also stops the wait, so a surrogate that failed early
                // does not cost the full 20 seconds.
                return process_.state() == QProcess::NotRunning;
            },
            kWaitMs);
        // The wait may have ended by timeout or by the end of the process, with an unrelated line
        // still held; that gives an empty string, which succeeded() counts as a failure.
        return line.startsWith(prefix) ? line : QString();
    }
    // Runs a command and returns the output line of the call named.
    QString call(const QString& command, const QString& reply)
    {
        process_.write(command.toLocal8Bit() + '\n');
        process_.waitForBytesWritten(kWaitMs);
        // The added blank makes the name match as a whole word. The reply is named separately
        // because it differs from the command: "rect" is answered by SetRect, "file" and "new" by
        // DoPreview.
        return readLine(reply + QLatin1Char(' '));
    }
    qint64 pid() const { return pid_; }
    x11::WindowHandle pane() const { return pane_; }
    // The server's title ends with the surrogate's pid, so hosts belonging to other runs are not
    // matched. Gives 0 when there is no information about such a window.
    std::int64_t hostPid() const
    {
        const auto server = platform::findWindow(QStringLiteral("GlimraHostServer"),
                                                 QStringLiteral("GlimraHost Server %1").arg(pid_));
        const auto info = platform::messageWindowInfo(server);
        return info ? info->pid : 0;
    }
    QStringList log() const { return glimra_test::logLines(pid_, QStringLiteral("GlimraHandler")); }
    // Every output line read so far.
    QStringList output() const { return output_; }
    // The exit code once it ended by itself, -1 while it runs.
    int exitCode()
    {
        // Waits for up to kWaitMs, so calling this on a surrogate that is still meant to run
        // blocks for that long before it gives -1.
        process_.waitForFinished(kWaitMs);
        return process_.state() == QProcess::NotRunning ? process_.exitCode() : -1;
    }
    // Reading empties the buffer: a second call returns only what arrived in between.
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    void start(const QStringList& options, const QString& file)
    {
        process_.start(builtSurrogateProgram(), options + QStringList {QStringLiteral("--size"), QStringLiteral("640x480"), file});
        process_.waitForStarted(kWaitMs);
        // Saved now because QProcess reports 0 once the process has ended, while the destructor
        // and the log lookup still need the pid then.
        pid_ = process_.processId();
        // mid(5) drops "pane=". If the surrogate ends without printing that line, the empty string
        // converts to 0, which the tests take as "no pane". Lines printed before it are already in
        // output_ afterwards.
        pane_ = readLine(QStringLiteral("pane=")).mid(5).toULongLong();
    }

    std::unique_ptr<HandlerLibrary> library_;
    QProcess process_;
    QStringList output_;
    qint64 pid_ = 0;
    x11::WindowHandle pane_ = 0;
};

// The blanks on both sides make sure that the whole value is compared; an empty line from a
// readLine that failed gives false.
bool succeeded(const QString& line)
{
    return line.contains(QLatin1String(" hr=0x00000000 "));
}

} // namespace

TEST_F(HandlerX11Test, AParentsClientAreaStandsInForAnEmptyRectAndChainsStopAtEight)
{
    const auto pane = window(0, QRect(0, 0, 640, 480));
    PreviewState state;
    state.parentWindow = pane;
    const RECT r = host_client::effectiveRect(state);
    EXPECT_EQ(QRect(r.left, r.top, r.right, r.bottom), QRect(0, 0, 640, 480));
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("effectiveRect fallback client=640x480")), 1);

    // Nine nested windows plus the pane make a chain of ten, more than the limit, so the
    // description has to be cut. It begins at the innermost window and goes outwards.
    auto innermost = pane;
    for (int depth = 1; depth < 10; ++depth)
        innermost = window(innermost, QRect(1, 1, 600 - depth * 10, 400 - depth * 10));
    const QStringList chain = host_client::describeHwndChain(innermost).split(QStringLiteral(" <- "));
    ASSERT_EQ(chain.size(), host_client::kMaxChainWindows);
    EXPECT_EQ(chain.first(), QStringLiteral("hwnd=%1 class=TestWindow").arg(innermost));
}

TEST_F(HandlerX11Test, QueryFocusAnswersOnlyForTheFocusInsideThePreview)
{
    const auto pane = window(0, QRect(0, 0, 400, 300));
    const auto preview = window(pane, QRect(0, 0, 400, 300));
    const auto inner = window(preview, QRect(10, 10, 100, 100));
    const auto outside = window(0, QRect(500, 0, 100, 100));
    StubHost host;
    host.setCreateWindow([preview] { return preview; });
    Ref<IPreviewHandler> handler = createHandler(kProductClsid);
    initialize(handler.get(), glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.txt"), "a"));
    const RECT rect = rectOf(0, 0, 400, 300);
    handler->SetWindow(pane, &rect);
    ASSERT_EQ(handler->DoPreview(), S_OK);

    // Starts as non-zero, so that the 0 expected below proves the handler wrote it.
    HWND focus = 1;
    ASSERT_TRUE(x11::setFocus(outside));
    x11::sync();
    EXPECT_EQ(handler->QueryFocus(&focus), S_FALSE);
    EXPECT_EQ(focus, 0u);
    // The focus goes to a child of the preview, which counts as inside; the answer names that
    // child and not the preview itself.
    ASSERT_TRUE(x11::setFocus(inner));
    x11::sync();
    EXPECT_EQ(handler->QueryFocus(&focus), S_OK);
    EXPECT_EQ(focus, inner);
}

TEST_F(HandlerX11Test, TheDemonstrationClosesAPlainWindowThroughItsOwner)
{
    QWidget previewWidget;
    previewWidget.resize(200, 100);
    previewWidget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&previewWidget));
    const HWND preview = HWND(previewWidget.winId());
    const auto pane = window(0, QRect(0, 0, 400, 300));
    // Declared outside the block below, so that the handler and its preview outlive the stub host,
    // which goes at the closing brace.
    Ref<IPreviewHandler> handler = createHandler(kTxtDemoClsid);
    {
        StubHost host(QStringLiteral("GlimraTxtNoFocusHostServer"), QString());
        host.setCreateWindow([preview] { return preview; });
        initialize(handler.get(), glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/a.txt"), "a"));
        handler->SetWindow(pane, nullptr);
        ASSERT_EQ(handler->DoPreview(), S_OK);
        // The pane's client area is the rect when none was given.
        EXPECT_EQ(host.calls().at(0).text.section(QLatin1Char('\n'), 1, 4), QStringLiteral("0\n0\n400\n300"));
    }
    // The server is gone: the close goes to the window's own program.
    EXPECT_EQ(handler->Unload(), S_OK);
    // The widget belongs to this process, so the close is only handled while this wait runs Qt's
    // event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewWidget.isVisible(); }, 5000));
}

TEST_F(HandlerX11Test, TheShellStandInShowsTheFileMovesItAndSwitchesFiles)
{
    const QString red = writeColourImage(kRed, 640, 480, QStringLiteral("red.png"));
    const QString blue = writeColourImage(kBlue, 640, 480, QStringLiteral("blue.png"));
    SurrogateRun run(red);
    ASSERT_NE(run.pane(), 0u);
    EXPECT_TRUE(succeeded(run.readLine(QStringLiteral("DoPreview "))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return paneShows(run.pane(), kRed); }, kWaitMs));
    const QStringList log = run.log();
    // 0x80040154 is the HRESULT for a class that is not registered. The start through the shell
    // fails first, and the next line shows the fallback that launches the host.
    EXPECT_EQ(countLines(log, QStringLiteral("Explorer desktop automation failed hr=0x80040154")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("ShellDispatch failed, fallback to CreateProcessW")), 1);
    const std::int64_t host = run.hostPid();
    ASSERT_NE(host, 0);

    const auto container = containerIn(run.pane());
    ASSERT_NE(container, 0u);
    // The command takes edges, and the container gets a size: 330 - 10 = 320 and 260 - 20 = 240.
    EXPECT_TRUE(succeeded(run.call(QStringLiteral("rect 10 20 330 260"), QStringLiteral("SetRect"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::windowGeometry(container) == QRect(10, 20, 320, 240); }, kWaitMs));

    // At 320 x 240 the preview covers only a quarter of the pane, the bare minimum for paneShows,
    // so it gets the full size back before the colour is tested again.
    run.call(QStringLiteral("rect 0 0 640 480"), QStringLiteral("SetRect"));
    EXPECT_TRUE(succeeded(run.call(QStringLiteral("file ") + blue, QStringLiteral("DoPreview"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return paneShows(run.pane(), kBlue); }, kWaitMs));
    // The same container shows that the new file was handed to the existing preview and not to a
    // newly created one.
    EXPECT_EQ(containerIn(run.pane()), container);
    EXPECT_FALSE(glimra_test::hostLogLines(host).filter(QStringLiteral("WM_COPYDATA.setFile begin path=")).isEmpty());
}

TEST_F(HandlerX11Test, TheShellStandInRelaunchesAfterUnloadAndAKilledHostAndSharesTheServer)
{
    const QString red = writeColourImage(kRed, 640, 480, QStringLiteral("red.png"));
    SurrogateRun run(red);
    ASSERT_TRUE(succeeded(run.readLine(QStringLiteral("DoPreview "))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return containerIn(run.pane()) != 0; }, kWaitMs));
    const auto first = containerIn(run.pane());

    EXPECT_TRUE(succeeded(run.call(QStringLiteral("unload"), QStringLiteral("Unload"))));
    EXPECT_TRUE(succeeded(run.call(QStringLiteral("preview"), QStringLiteral("DoPreview"))));
    // A container alone is not enough; it must differ from the first, or a preview that Unload had
    // left in place would pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return containerIn(run.pane()) != 0 && containerIn(run.pane()) != first; }, kWaitMs));

    const std::int64_t killed = run.hostPid();
    ASSERT_TRUE(platform::endProcess(killed));
    // Waits for the container as well as the process, because the windows of a dead X client may
    // vanish a moment after it. A leftover one could be taken for the new preview.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform::isProcessAlive(killed) && containerIn(run.pane()) == 0; }, kWaitMs));
    EXPECT_TRUE(succeeded(run.call(QStringLiteral("preview"), QStringLiteral("DoPreview"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return paneShows(run.pane(), kRed); }, kWaitMs));
    const std::int64_t relaunched = run.hostPid();
    EXPECT_NE(relaunched, 0);
    EXPECT_NE(relaunched, killed);

    // A second handler object in the same process uses the same server.
    EXPECT_TRUE(succeeded(run.call(QStringLiteral("new"), QStringLiteral("DoPreview"))));
    EXPECT_EQ(run.hostPid(), relaunched);
    // One launch for the first preview and one after the kill. Neither the preview after Unload
    // nor the second object started a host.
    EXPECT_EQ(countLines(run.log(), QStringLiteral("ShellDispatch failed, fallback to CreateProcessW")), 2);
}

TEST_F(HandlerX11Test, TheShellStandInResolvesTheLibraryThatSetAllSelectedAndNoneAfterUndo)
{
    HandlerLibrary library(HandlerLibrary::Options {true, false});
    ASSERT_TRUE(library.loaded());
    ASSERT_EQ(installPreviewComponent(library.path()), S_OK);
    const AssociationChangeResult setAll = applyPreviewAssociations(readAssociationStates(), library.path(), QString());
    ASSERT_EQ(setAll.code, S_OK);
    ASSERT_TRUE(setAll.extensions.contains(QStringLiteral(".md")));
    const QString markdown = glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("notes")) + QStringLiteral("/notes.md"),
                                                    "# Notes\n\nText.\n");
    {
        SurrogateRun run(SurrogateRun::Resolve {}, markdown);
        ASSERT_NE(run.pane(), 0u) << run.errors().toStdString();
        // The surrogate prints this line before "pane=", so the constructor has already collected
        // it.
        EXPECT_TRUE(run.output().contains(QStringLiteral("resolved clsid=") + handler_registration::productClsid()
                                          + QStringLiteral(" library=") + library.path()))
            << run.output().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(succeeded(run.readLine(QStringLiteral("DoPreview "))));
    }

    // The block above has ended the first surrogate and its hosts by now, so only the associations
    // change between the two runs.
    ASSERT_EQ(undoLastAssociationChange().code, S_OK);
    SurrogateRun undone(SurrogateRun::Resolve {}, markdown);
    EXPECT_EQ(undone.exitCode(), 1);
    EXPECT_EQ(undone.pane(), 0u);
    // 0x80070483 wraps Win32 error 1155, which means that no association exists for the file.
    EXPECT_TRUE(undone.errors().contains(QLatin1String("no preview handler for ") + markdown + QLatin1String(" hr=0x80070483")));
}
