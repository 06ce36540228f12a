#pragma once

#include <QSize>
#include <QString>

class QAbstractButton;

// Stand-in until the shared themed-icon helpers are available: sets the icon
// properties, tooltip and accessible name, and the glyph for the background.
namespace view_fallback {
void setupWindowControlButton(QAbstractButton* button, const QString& iconName, const QSize& iconSize,
                              bool closeHover);
}
