#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

class QWidget;
class QWindow;

// The project's own small frameless-window agent: the native frame goes, a
// widget of the window becomes its title bar (drag to move, double-click to
// maximise) and the window's outer margin resizes it, all through the window
// manager's own move and resize.
namespace QWK {

class WindowAgentBase : public QObject {
    Q_OBJECT

public:
    enum SystemButton {
        Unknown,
        WindowIcon,
        Help,
        Minimize,
        Maximize,
        Close,
    };

    explicit WindowAgentBase(QObject* parent = nullptr);
    ~WindowAgentBase() override;

    // Stored per key; "dark-mode" (bool) is the one the windows here set.
    QVariant windowAttribute(const QString& key) const;
    bool setWindowAttribute(const QString& key, const QVariant& value);

private:
    QHash<QString, QVariant> attributes_;
};

class WidgetWindowAgent : public WindowAgentBase {
    Q_OBJECT

public:
    explicit WidgetWindowAgent(QObject* parent = nullptr);
    ~WidgetWindowAgent() override;

    // Makes the top-level widget frameless and starts watching its window.
    bool setup(QWidget* window);

    QWidget* titleBar() const;
    void setTitleBar(QWidget* titleBar);
    QWidget* systemButton(SystemButton button) const;
    void setSystemButton(SystemButton button, QWidget* widget);
    // A widget inside the title bar that takes its own clicks instead of dragging the window.
    bool isHitTestVisible(const QWidget* widget) const;
    void setHitTestVisible(QWidget* widget, bool visible = true);

    // Width of the resize margin around a frameless window, in pixels.
    static constexpr int kResizeMargin = 6;
    // The window edges a point (window coordinates) lies on; none while the
    // window is maximised or full screen.
    static Qt::Edges resizeEdgesAt(const QSize& windowSize, const QPoint& point, Qt::WindowStates states);
    // Whether a press at a point (window coordinates) moves the window: inside
    // the title bar and not on a system button or a hit-test-visible widget.
    bool isDragPoint(const QPoint& point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindowHandle();
    bool handleWindowEvent(QEvent* event);
    void updateEdgeCursor(Qt::Edges edges);

    QPointer<QWidget> host_;
    QPointer<QWindow> watchedWindow_;
    QPointer<QWidget> titleBar_;
    QHash<int, QPointer<QWidget>> systemButtons_;
    QSet<const QWidget*> hitTestVisible_;
    bool cursorOverridden_ = false;
};

} // namespace QWK
