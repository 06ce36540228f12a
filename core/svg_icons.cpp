/*
 * Picks the light or dark drawing of an icon to suit the background behind a widget, and picks
 * again as conditions change. The icon name, label size and close-hover choice are dynamic
 * properties of the widget, so refreshSvgIcon can rebuild the icon from the widget alone.
 * setupWindowControlButton writes a button's properties and hands it to installSvgIconUpdater,
 * which attaches the shared event filter and sets the icon at once. From then on
 * IconUpdater::eventFilter calls refreshSvgIcon.
 */
#include "core/svg_icons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// The icons live in a static library; naming its resource here links it in.
// (Q_INIT_RESOURCE must be used outside any namespace.)
static void initIconResources()
{
    // The initialiser of the static runs once, so svgIcon can call this each time at little cost.
    static const bool initialised = [] {
        Q_INIT_RESOURCE(glimra_icons);
        return true;
    }();
    Q_UNUSED(initialised);
}

namespace {

// Qt 5 sends this event type when a widget moves to another screen.
constexpr QEvent::Type kScreenChangeEvent = static_cast<QEvent::Type>(216);

bool isDark(const QColor& color)
{
    // Lightness runs from 0 to 255: 127 counts as dark, 128 as light.
    return color.lightness() < 128;
}

// The nearest widget up the chain with an opaque Window colour decides;
// without one, the application palette does.
bool hasDarkBackground(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QColor window = w->palette().color(QPalette::Window);
        if (window.alpha() == 255)
            return isDark(window);
    }
    return isDark(QGuiApplication::palette().color(QPalette::Window));
}

svg_icons::IconUpdater* iconUpdater()
{
    // The application object owns the updater. The QPointer turns null when that object destroys
    // it, so a later application object gets a new updater rather than a dangling pointer.
    static QPointer<svg_icons::IconUpdater> updater;
    if (!updater)
        updater = new svg_icons::IconUpdater(QCoreApplication::instance());
    return updater;
}

QString windowControlText(const QString& iconName)
{
    if (iconName == QLatin1String("close"))
        return QCoreApplication::translate("WindowControls", "Close");
    if (iconName == QLatin1String("minimize"))
        return QCoreApplication::translate("WindowControls", "Minimize");
    if (iconName == QLatin1String("maximize"))
        return QCoreApplication::translate("WindowControls", "Maximize");
    if (iconName == QLatin1String("restore"))
        return QCoreApplication::translate("WindowControls", "Restore");
    return QString();
}

} // namespace

QIcon svgIcon(const QString& name, bool lightVariant)
{
    initIconResources();
    return QIcon(QStringLiteral(":/preview/icons/%1-%2.svg")
                     .arg(name, lightVariant ? QStringLiteral("light") : QStringLiteral("dark")));
}

void refreshSvgIcon(QObject* object, int hovered)
{
    if (!object)
        return;
    const QString name = object->property("svgIconName").toString();
    if (name.isEmpty())
        return;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;
    const bool dark = hasDarkBackground(widget);

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Enter and leave events state the hover themselves; with -1 the widget's own attribute
        // decides.
        const bool hover = hovered >= 0 ? hovered == 1 : widget->testAttribute(Qt::WA_UnderMouse);
        const bool closeHover = button->property("svgCloseHover").toBool();
        // A button with svgCloseHover takes the light glyph while hovered, whatever its
        // background.
        button->setIcon(svgIcon(name, dark || (hover && closeHover)));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QSize size = label->property("svgIconSize").toSize();
        const qreal ratio = label->devicePixelRatioF();
        // A 16x16 icon at ratio 1.5 is drawn with 24x24 pixels; the ratio set on the pixmap below
        // makes it occupy 16x16 again.
        const QSize pixelSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
        QPixmap pixmap = svgIcon(name, dark).pixmap(pixelSize, QIcon::Normal, QIcon::Off);
        pixmap.setDevicePixelRatio(ratio);
        label->setPixmap(pixmap);
    }
}

void installSvgIconUpdater(QWidget* widget)
{
    if (!widget)
        return;
    // Qt moves a filter that is already installed instead of adding it twice, so a repeated call
    // does not double the refreshes.
    widget->installEventFilter(iconUpdater());
    refreshSvgIcon(widget, -1);
}

void setupWindowControlButton(QAbstractButton* button, const QString& iconName, const QSize& iconSize,
                              bool closeHover)
{
    if (!button)
        return;
    // Both properties must be set before installSvgIconUpdater, which reads them at once for the
    // first icon.
    button->setProperty("svgIconName", iconName);
    button->setProperty("svgCloseHover", closeHover);
    button->setText(QString());
    button->setIconSize(iconSize);
    const QString text = windowControlText(iconName);
    // For other icon names the tooltip and accessible name stay as they were.
    if (!text.isEmpty()) {
        button->setAccessibleName(text);
        button->setToolTip(text);
    }
    installSvgIconUpdater(button);
}

namespace svg_icons {

IconUpdater::~IconUpdater() = default;

bool IconUpdater::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::Enter:
            refreshSvgIcon(watched, 1);
            break;
        case QEvent::Leave:
            refreshSvgIcon(watched, 0);
            break;
        case QEvent::Resize:
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case kScreenChangeEvent:
            // These events say nothing about the mouse, so the widget is asked for its hover
            // state.
            refreshSvgIcon(watched, -1);
            break;
        default:
            break;
        }
    }
    // The base returns false, so the widget still handles the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace svg_icons
