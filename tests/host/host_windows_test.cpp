/*
 * Checks the create-window redirect, the texts that describe windows and the messages a hosted
 * widget handles, all inside the test process. The redirect state and the log are shared by the
 * whole process: the redirect test puts back what it changed, and the log checks filter for values
 * used in their own test.
 */
#include "host/host_preview_widget.h"
#include "host/host_protocol.h"
#include "host/host_windows.h"
#include "platform/x11_window.h"
#include "tests/host/host_test_support.h"

#include <QCoreApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace x11 = platform::x11;

namespace {

QStringList ownLog()
{
    return host_test::hostLogLines(QCoreApplication::applicationPid());
}

} // namespace

TEST(HostWindows, RedirectMakesEveryCreatedWindowAChildOfTheContainer)
{
    std::uint32_t style = x11::kWsPopup | x11::kWsCaption | x11::kWsVisible;
    std::uint32_t exStyle = x11::kWsExAppWindow | x11::kWsExToolWindow | x11::kWsExWindowEdge | 0x8;
    Hwnd parent = 0;
    redirectCreateWindow(exStyle, style, parent);
    EXPECT_EQ(parent, 0u) << "inactive: nothing changes";
    EXPECT_EQ(style, x11::kWsPopup | x11::kWsCaption | x11::kWsVisible);

    // A copy, not a reference: the next line overwrites the shared state that the accessor
    // returns.
    const CreateWindowRedirect saved = createWindowRedirect();
    createWindowRedirect() = {0x2a00003, true};
    for (int window = 0; window < 2; ++window) {
        // Set again on each pass, because the redirect rewrites its arguments in place. 0x20000 is
        // a bit that must go, 0x1234 stands for the low bits that must stay.
        style = x11::kWsPopup | x11::kWsCaption | x11::kWsVisible | 0x20000 | 0x1234;
        exStyle = x11::kWsExAppWindow | x11::kWsExToolWindow | x11::kWsExWindowEdge | 0x8;
        parent = 7;
        redirectCreateWindow(exStyle, style, parent);
        EXPECT_EQ(parent, 0x2a00003u);
        EXPECT_EQ(style, x11::kWsChild | x11::kWsClipSiblings | x11::kWsClipChildren | x11::kWsVisible | 0x1234)
            << "caption, frame and box bits go; visible and the low bits stay";
        EXPECT_EQ(exStyle, 0x8u);
    }
    createWindowRedirect() = saved;
    // The handles are logged in decimal: 0x2a00003 is 44040195. Two lines for two windows show
    // that the redirect stays active after the first one.
    EXPECT_EQ(ownLog().filter(QStringLiteral("IAT CreateWindow adjusted oldParent=7 newParent=44040195")).size(), 2);
}

TEST(HostWindows, DescriptionsOfMissingWindows)
{
    EXPECT_EQ(describeWindow(0), QStringLiteral("hwnd=0 role=invalid class=invalid"));
    EXPECT_EQ(describeParentChain(0), QStringLiteral("empty"));
    // 7 * 4294967296 + 1 = 30064771073: the handle is printed with its full 64 bits.
    EXPECT_EQ(describeWindow(0x700000001ull), QStringLiteral("hwnd=30064771073 role=invalid class=invalid"));
    EXPECT_EQ(formatRect(-1, 2, 30, 40), QStringLiteral("-1,2 30x40"));
}

TEST(HostWindows, BoundsChangesLogOnlyNewSizes)
{
    HostPreviewWidget widget;
    widget.resize(320, 200);
    // The result is false even for the call that logs, so the log is what shows the change.
    EXPECT_FALSE(widget.notifyNativeBoundsChanged());
    widget.notifyNativeBoundsChanged();
    EXPECT_EQ(ownLog().filter(QStringLiteral("PreviewWidget.notifyNativeBoundsChanged size=320x200")).size(), 1)
        << "the first call logs; the same size again does not";
    widget.resize(10, 5);
    EXPECT_EQ(widget.size(), QSize(10, 5)) << "no layout minimum for a hosted widget";
    bool handled = false;
    // The new size is reported through a message this time and must be logged once as well.
    EXPECT_EQ(widget.handleWindowMessage(0x8465, 0, QByteArray(), &handled), 0);
    EXPECT_TRUE(handled);
    EXPECT_EQ(ownLog().filter(QStringLiteral("size=10x5")).size(), 1);

    int closes = 0;
    widget.setCloseAction([&closes] { ++closes; });
    widget.show();
    widget.handleWindowMessage(0x0010, 0, QByteArray(), &handled);
    EXPECT_TRUE(handled);
    // The widget is hidden before the call returns, while the close action still needs the event
    // loop, hence the wait below.
    EXPECT_FALSE(widget.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&closes] { return closes == 1; }, 5000)) << "the close runs on a later pass";
    widget.handleWindowMessage(0x004A, 0x474C5346, QByteArray("a"), &handled);
    EXPECT_FALSE(handled) << "an empty payload goes to default processing";
    widget.handleWindowMessage(0x0100, 0, QByteArray(), &handled);
    EXPECT_FALSE(handled);
}
