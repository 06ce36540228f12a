/*
 * Drives the X11 window functions against a live display and reads the results back from the
 * server. The fixture skips a test when there is no display, records each window made through it
 * and destroys them afterwards. Pointer and key input comes from the external xdotool program, so
 * what it causes is polled with a timeout, while changes made through direct calls are mostly
 * checked at once.
 */
#include "platform/key_events.h"
#include "platform/x11_window.h"
#include "tests/support/test_environment.h"

#include <QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
namespace x = platform::x11;

namespace {

class X11Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (glimra_test::testDisplay().isEmpty() || !x::available())
            GTEST_SKIP() << "no X11 display";
    }
    // Reverse order takes a child down before the parent it was made in. A handle that a test
    // destroyed itself is still in the list and is passed to destroyWindow again. After a skip the
    // list is empty and the loop does nothing.
    void TearDown() override
    {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            x::destroyWindow(*it);
    }
    // The handle is recorded even when creation failed and gave 0, so a test that depends on the
    // window asserts on it first.
    x::WindowHandle make(x::WindowHandle parent, const QRect& rect, const char* className,
                         std::uint32_t colour = 0xffffff)
    {
        const x::WindowHandle window = x::createWindow(parent, rect, QString::fromLatin1(className), colour);
        windows.push_back(window);
        return window;
    }
    // Blocks until xdotool exits; a missing program or a non-zero exit code fails the test. The
    // ASSERT returns from this helper alone, so the calling test runs on.
    static void xdotool(const QStringList& arguments)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
    }
    std::vector<x::WindowHandle> windows;
};

} // namespace

TEST_F(X11Window, TreeClassGeometryAndStyle)
{
    const auto pane = make(0, QRect(40, 30, 300, 200), "TestPane");
    const auto child = make(pane, QRect(10, 20, 100, 50), "GlimraHostContainer");
    ASSERT_NE(pane, 0u);
    ASSERT_NE(child, 0u);
    EXPECT_TRUE(x::isWindow(child));
    EXPECT_FALSE(x::isWindow(0));
    EXPECT_FALSE(x::isWindow(0x1ffffffffull)) << "not an X11 id";
    EXPECT_EQ(x::parentWindow(child), pane);
    EXPECT_EQ(x::parentWindow(pane), 0u) << "top-level windows have no parent";
    EXPECT_EQ(x::rootAncestor(child), pane);
    EXPECT_EQ(x::rootAncestor(pane), pane);
    EXPECT_EQ(x::windowClass(child), QStringLiteral("GlimraHostContainer"));
    EXPECT_EQ(x::windowGeometry(child), QRect(10, 20, 100, 50));
    // The child's offset adds to the pane's origin: 40 + 10 and 30 + 20 give 50, 50.
    EXPECT_EQ(x::windowScreenRect(child), QRect(50, 50, 100, 50));

    // Hostile sizes stay within X11's 16-bit range instead of wrapping.
    ASSERT_TRUE(x::moveResizeWindow(child, QRect(-100000, 5, 2000000000, 0)));
    // -100000 is raised to -32768 and the width cut to 32767. A height of 0 becomes 1, as X11 has
    // no empty windows.
    EXPECT_EQ(x::windowGeometry(child), QRect(-32768, 5, 32767, 1));

    EXPECT_EQ(x::windowStyle(child).style, 0u);
    ASSERT_TRUE(x::setWindowStyle(child, {x::kWsChild | x::kWsVisible | x::kWsClipChildren, x::kWsExToolWindow}));
    // kWsVisible was passed in but is not reported, because the window is not mapped yet. The next
    // steps map and unmap it, and the bit follows while the others stay.
    EXPECT_EQ(x::windowStyle(child).style, x::kWsChild | x::kWsClipChildren) << "WS_VISIBLE is the map state";
    ASSERT_TRUE(x::mapWindow(child));
    EXPECT_EQ(x::windowStyle(child).style, x::kWsChild | x::kWsVisible | x::kWsClipChildren);
    EXPECT_EQ(x::windowStyle(child).exStyle, x::kWsExToolWindow);
    ASSERT_TRUE(x::unmapWindow(child));
    EXPECT_EQ(x::windowStyle(child).style, x::kWsChild | x::kWsClipChildren);

    ASSERT_TRUE(x::destroyWindow(child));
    EXPECT_FALSE(x::isWindow(child));
    EXPECT_EQ(x::windowClass(child), QString());
}

TEST_F(X11Window, ForegroundWithoutWindowManagerAndPixels)
{
    const auto pane = make(0, QRect(0, 0, 120, 80), "TestPane", 0xff0000);
    ASSERT_TRUE(x::mapWindow(pane));
    ASSERT_TRUE(x::setForegroundWindow(pane));
    EXPECT_EQ(x::foregroundWindow(), pane);
    // The foreground window is expected at once, but input focus may arrive later, so it is
    // polled. So are the pixels, which the server paints in its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return x::focusWindow() == pane; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x::captureWindow(pane).rgbAt(60, 40) == 0xff0000; }, 5000));
    const x::WindowPixels pixels = x::captureWindow(pane);
    EXPECT_EQ(pixels.width, 120);
    // Columns run from 0 to 119, so 120 is the first one outside and reads as 0.
    EXPECT_EQ(pixels.rgbAt(120, 0), 0u) << "outside";
}

TEST_F(X11Window, PointerAndRawKeys)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("120")});
    EXPECT_TRUE(QTest::qWaitFor([] { return x::queryPointer().position == QPoint(100, 120); }, 5000));
    EXPECT_FALSE(x::queryPointer().ctrl);

    X11RawKeySource source;
    std::vector<KeyEvent> events;
    source.setCallback([&events](const KeyEvent& event) { events.push_back(event); });
    // Listening has to start before the first key goes down, or the control press would be missing
    // from the sequence below.
    ASSERT_TRUE(source.start());
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    // Control must be seen as held before the other keys are sent.
    EXPECT_TRUE(QTest::qWaitFor([] { return x::queryPointer().ctrl; }, 5000));
    xdotool({QStringLiteral("key"), QStringLiteral("c"), QStringLiteral("KP_Add")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    ASSERT_TRUE(QTest::qWaitFor([&events] { return events.size() >= 6; }, 5000)) << events.size();
    // Virtual key codes in order: left control down, C down and up, keypad plus down and up,
    // control up. That makes the six events waited for above.
    const std::pair<int, bool> expected[] = {{0xA2, true}, {0x43, true}, {0x43, false},
                                             {0x6B, true}, {0x6B, false}, {0xA2, false}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(events[i].virtualKey, expected[i].first) << i;
        EXPECT_EQ(events[i].down, expected[i].second) << i;
    }
}
