/*
 * Makes a widget's window frameless and gives it back moving, edge resizing and maximizing through
 * the title bar. setup() puts an event filter on the widget, which waits for the native QWindow to
 * exist; watchWindowHandle then filters that window too, and handleWindowEvent decides by pointer
 * position what each mouse event does. Title bar, buttons and exempt widgets are looked up at each
 * event, so they can be set before or after setup().
 */
#include "viewer/qwk/widget_window_agent.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace QWK {

WindowAgentBase::WindowAgentBase(QObject* parent) : QObject(parent) {}

WindowAgentBase::~WindowAgentBase() = default;

QVariant WindowAgentBase::windowAttribute(const QString& key) const
{
    // An unknown key gives an invalid QVariant.
    return attributes_.value(key);
}

bool WindowAgentBase::setWindowAttribute(const QString& key, const QVariant& value)
{
    // The window manager draws no frame here, so there is nothing native to
    // recolour; the value is kept for whoever asks.
    attributes_.insert(key, value);
    return true;
}

WidgetWindowAgent::WidgetWindowAgent(QObject* parent) : WindowAgentBase(parent) {}

WidgetWindowAgent::~WidgetWindowAgent() = default;

bool WidgetWindowAgent::setup(QWidget* window)
{
    // One agent serves one window: a second call is refused while a host is set.
    if (!window || host_)
        return false;
    host_ = window;
    // Changing a window flag hides a widget that is already visible, so such a window needs show()
    // again afterwards.
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    window->setAttribute(Qt::WA_Hover, true);
    // The native window exists only once the widget is shown or asked for its id.
    window->installEventFilter(this);
    // Catches a native window that already exists; otherwise this does nothing and the filter
    // tries again on Show or WinIdChange.
    watchWindowHandle();
    return true;
}

QWidget* WidgetWindowAgent::titleBar() const
{
    return titleBar_;
}

void WidgetWindowAgent::setTitleBar(QWidget* titleBar)
{
    titleBar_ = titleBar;
}

QWidget* WidgetWindowAgent::systemButton(SystemButton button) const
{
    return systemButtons_.value(int(button));
}

void WidgetWindowAgent::setSystemButton(SystemButton button, QWidget* widget)
{
    // Each role holds one widget, and a later call replaces the earlier one.
    systemButtons_.insert(int(button), widget);
}

bool WidgetWindowAgent::isHitTestVisible(const QWidget* widget) const
{
    return hitTestVisible_.contains(widget);
}

// A visible widget gets its own clicks even inside the title bar; other places there drag the
// window.
void WidgetWindowAgent::setHitTestVisible(QWidget* widget, bool visible)
{
    if (!widget)
        return;
    if (visible)
        hitTestVisible_.insert(widget);
    else
        hitTestVisible_.remove(widget);
}

Qt::Edges WidgetWindowAgent::resizeEdgesAt(const QSize& windowSize, const QPoint& point, Qt::WindowStates states)
{
    // A maximized or full-screen window has no edges to pull.
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return {};
    Qt::Edges edges;
    // Each side takes exactly kResizeMargin pixels. If the margin were 8 and the width 800, x 0 to
    // 7 would be left and 792 to 799 right. Both axes are tested separately, so a corner returns
    // two edges.
    if (point.x() < kResizeMargin)
        edges |= Qt::LeftEdge;
    else if (point.x() >= windowSize.width() - kResizeMargin)
        edges |= Qt::RightEdge;
    if (point.y() < kResizeMargin)
        edges |= Qt::TopEdge;
    else if (point.y() >= windowSize.height() - kResizeMargin)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WidgetWindowAgent::isDragPoint(const QPoint& point) const
{
    if (!host_ || !titleBar_ || !titleBar_->isVisible())
        return false;
    const QPoint inTitleBar = titleBar_->mapFrom(host_, point);
    if (!titleBar_->rect().contains(inTitleBar))
        return false;
    // Climbs from the innermost child to the title bar, so an icon inside an exempt widget is
    // exempt too. On the bare bar childAt() gives null and the point drags.
    for (QWidget* child = titleBar_->childAt(inTitleBar); child && child != titleBar_; child = child->parentWidget()) {
        if (hitTestVisible_.contains(child))
            return false;
        // A button that has been deleted leaves a null QPointer, which cannot equal child here.
        for (const QPointer<QWidget>& button : systemButtons_) {
            if (button == child)
                return false;
        }
    }
    return true;
}

bool WidgetWindowAgent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            watchWindowHandle();
        // The widget's own events are only observed, never consumed.
        return false;
    }
    if (watched == watchedWindow_ && handleWindowEvent(event))
        return true;
    return QObject::eventFilter(watched, event);
}

void WidgetWindowAgent::watchWindowHandle()
{
    QWindow* window = host_ ? host_->windowHandle() : nullptr;
    // Show comes repeatedly for the same native window, while WinIdChange can bring a new one;
    // only a new one needs the filter moved.
    if (!window || window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    // Filtering the native window sees every mouse event before the widget
    // under the pointer does, so margins over child widgets still resize.
    window->installEventFilter(this);
}

bool WidgetWindowAgent::handleWindowEvent(QEvent* event)
{
    QWindow* window = watchedWindow_;
    if (!window || !host_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // With a button held the shape stays as it is, so it does not flicker while the pointer
        // drags across an edge.
        if (mouse->buttons() == Qt::NoButton)
            updateEdgeCursor(resizeEdgesAt(host_->size(), mouse->pos(), host_->windowState()));
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Edges are tested before the title bar, so the strip along the window's top resizes even
        // where the bar covers it.
        const Qt::Edges edges = resizeEdgesAt(host_->size(), mouse->pos(), host_->windowState());
        // False means the platform did not start the resize; the press then goes on to the widgets
        // as usual.
        if (edges)
            return window->startSystemResize(edges);
        if (isDragPoint(mouse->pos()))
            return window->startSystemMove();
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A double-click on a system button or an exempt widget is no drag point and stays with
        // that widget.
        if (mouse->button() != Qt::LeftButton || !isDragPoint(mouse->pos()))
            return false;
        if (host_->isMaximized())
            host_->showNormal();
        else
            host_->showMaximized();
        return true;
    }
    case QEvent::Leave:
        // No more moves arrive once the pointer is outside, so a resize shape has to be undone
        // here.
        updateEdgeCursor({});
        return false;
    default:
        return false;
    }
}

void WidgetWindowAgent::updateEdgeCursor(Qt::Edges edges)
{
    QWindow* window = watchedWindow_;
    if (!window)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right share one diagonal shape, the other two corners the opposite
        // one.
        const bool mainDiagonal = (edges.testFlag(Qt::LeftEdge) && edges.testFlag(Qt::TopEdge))
            || (edges.testFlag(Qt::RightEdge) && edges.testFlag(Qt::BottomEdge));
        shape = mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    } else if (horizontal) {
        shape = Qt::SizeHorCursor;
    } else if (vertical) {
        shape = Qt::SizeVerCursor;
    }
    // cursorOverridden_ records that a resize shape is set, so the cursor is reset once on leaving
    // the edge and not on every move inside the window.
    if (edges) {
        window->setCursor(shape);
        cursorOverridden_ = true;
    } else if (cursorOverridden_) {
        // Hand the pointer back to the widget under it.
        window->setCursor(host_ ? host_->cursor() : QCursor());
        cursorOverridden_ = false;
    }
}

} // namespace QWK
