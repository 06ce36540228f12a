#pragma once

#include <QString>

class QFont;
class QPalette;

// Style-sheet pieces that the preview widget and its own text views share.
namespace preview_style {

// The application palette with Base and Text restated in every group: what
// the content views wear.
QPalette viewPalette();
// The thin scroll bars of a text view of this class, its corner left transparent.
QString textViewScrollBars(const QString& viewClass, bool light);
// The font's point size; 10.5 for a font sized in pixels.
double pointSize(const QFont& font);
// The font's family for a single-quoted CSS string.
QString cssFamily(const QFont& font);

} // namespace preview_style
