/*
 * Checks how WidgetWindowAgent reads a pointer position in a frameless window: which edges it
 * would resize, and whether it drags the window. The resize rule is a static function of size,
 * point and state, so its test needs no window. The drag test builds a real title bar, calls
 * setup, registers the bar and its buttons, and then probes points inside and below the bar.
 */
#include "tests/viewer/viewer_test_support.h"
#include "viewer/qwk/widget_window_agent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using QWK::WidgetWindowAgent;

TEST(WindowAgentTest, ResizeEdgesFollowTheMarginAndTheWindowState)
{
    const QSize size(400, 300);
    const int m = WidgetWindowAgent::kResizeMargin;
    struct Case {
        QPoint point;
        Qt::WindowStates states;
        Qt::Edges edges;
    };
    // In a 400 by 300 window the last pixels are x 399 and y 299. The pair m - 1 and m pins the
    // margin as exclusive, corners join two edges, and a maximized or full-screen window offers
    // none, even at its corner.
    const std::vector<Case> cases = {
        {{200, 150}, Qt::WindowNoState, {}},
        {{0, 150}, Qt::WindowNoState, Qt::LeftEdge},
        {{m - 1, 150}, Qt::WindowNoState, Qt::LeftEdge},
        {{m, 150}, Qt::WindowNoState, {}},
        {{399, 150}, Qt::WindowNoState, Qt::RightEdge},
        {{200, 299}, Qt::WindowNoState, Qt::BottomEdge},
        {{1, 1}, Qt::WindowNoState, Qt::LeftEdge | Qt::TopEdge},
        {{399, 299}, Qt::WindowNoState, Qt::RightEdge | Qt::BottomEdge},
        {{0, 0}, Qt::WindowMaximized, {}},
        {{0, 0}, Qt::WindowFullScreen, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
        EXPECT_EQ(WidgetWindowAgent::resizeEdgesAt(size, c.point, c.states), c.edges);
    }
}

TEST(WindowAgentTest, TitleBarDragsExceptOnItsButtons)
{
    QWidget window;
    window.resize(400, 300);
    auto* titleBar = new QWidget(&window);
    titleBar->setGeometry(0, 0, 400, 40);
    auto* layout = new QHBoxLayout(titleBar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Title"), titleBar);
    auto* theme = new QPushButton(titleBar);
    auto* close = new QPushButton(titleBar);
    auto* closeIcon = new QLabel(close);  // a child of a button is part of the button
    closeIcon->resize(8, 8);
    layout->addWidget(label, 1);
    layout->addWidget(theme);
    layout->addWidget(close);

    WidgetWindowAgent agent(&window);
    ASSERT_TRUE(agent.setup(&window));
    EXPECT_FALSE(agent.setup(&window));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    agent.setTitleBar(titleBar);
    agent.setSystemButton(QWK::WindowAgentBase::Close, close);
    agent.setHitTestVisible(theme);
    window.show();
    // Applies the layout at once, because the points below are taken from the widgets' geometry.
    layout->activate();

    EXPECT_EQ(agent.titleBar(), titleBar);
    EXPECT_EQ(agent.systemButton(QWK::WindowAgentBase::Close), close);
    EXPECT_TRUE(agent.isDragPoint(label->geometry().center()));
    EXPECT_FALSE(agent.isDragPoint(theme->geometry().center()));
    // The offset (2, 2) lands on the 8 by 8 icon, not on bare button.
    EXPECT_FALSE(agent.isDragPoint(close->geometry().topLeft() + QPoint(2, 2)));
    EXPECT_FALSE(agent.isDragPoint(QPoint(200, 100)));

    agent.setHitTestVisible(theme, false);
    EXPECT_TRUE(agent.isDragPoint(theme->geometry().center()));

    EXPECT_TRUE(agent.setWindowAttribute(QStringLiteral("dark-mode"), true));
    EXPECT_TRUE(agent.windowAttribute(QStringLiteral("dark-mode")).toBool());
}

} // namespace
