#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// The icon ":/preview/icons/<name>-light.svg" (a light glyph, for dark
// backgrounds) or "<name>-dark.svg". A missing resource gives an icon that paints nothing.
QIcon svgIcon(const QString& name, bool lightVariant);

// Reloads the icon of a button or label from its "svgIconName" property.
// hovered: 1 the mouse just entered, 0 it just left, -1 ask the widget.
void refreshSvgIcon(QObject* object, int hovered);

// Installs the process-wide icon updater on the widget and sets its icon now.
void installSvgIconUpdater(QWidget* widget);

// Prepares an icon-only title-bar or toolbar button; may be called again to change its icon.
void setupWindowControlButton(QAbstractButton* button, const QString& iconName, const QSize& iconSize,
                              bool closeHover);

namespace svg_icons {

// Keeps the icons of the widgets it filters in step with hover, palette,
// size and screen changes. One instance serves the whole process.
class IconUpdater : public QObject {
public:
    using QObject::QObject;
    ~IconUpdater() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace svg_icons
