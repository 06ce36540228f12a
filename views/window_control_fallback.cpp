/*
 * Dresses a window control button with its icon properties, and picks the light or dark glyph by
 * the background the button sits on.
 */
#include "views/window_control_fallback.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace view_fallback {

void setupWindowControlButton(QAbstractButton* button, const QString& iconName, const QSize& iconSize,
                              bool closeHover)
{
    if (!button)
        return;
    button->setProperty("svgIconName", iconName);
    button->setProperty("svgCloseHover", closeHover);
    button->setText(QString());
    button->setIconSize(iconSize);
    // Other icon names keep whatever accessible name and tooltip the button already had.
    if (iconName == QLatin1String("close")) {
        const QString text = QCoreApplication::translate("WindowControls", "Close");
        button->setAccessibleName(text);
        button->setToolTip(text);
    }
    // The application palette decides only if neither the button nor an ancestor has an opaque
    // window colour.
    bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    for (const QWidget* w = button; w; w = w->parentWidget()) {
        const QColor window = w->palette().color(QPalette::Window);
        // A translucent colour doesn't settle what shows behind the button, so the walk goes on to
        // the parent. An opaque window of lightness 40 counts as dark, so "close" loads
        // close-light.svg.
        if (window.alpha() == 255) {
            dark = window.lightness() < 128;
            break;
        }
    }
    button->setIcon(QIcon(QStringLiteral(":/preview/icons/%1-%2.svg")
                              .arg(iconName, dark ? QStringLiteral("light") : QStringLiteral("dark"))));
}

} // namespace view_fallback
