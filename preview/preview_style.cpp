/*
 * Supplies the palette, scroll bar style and font values for building the look of text views. The
 * functions keep no state and take what they need from their arguments or the application palette.
 */
#include "preview/preview_style.h"

#include "core/appearance.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace preview_style {
namespace {

constexpr double kDefaultPointSize = 10.5;

} // namespace

QPalette viewPalette()
{
    QPalette palette = QGuiApplication::palette();
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    // Inactive and disabled views thus keep the active colours when focus moves away.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

QString textViewScrollBars(const QString& viewClass, bool light)
{
    return viewClass + QStringLiteral(" QAbstractScrollArea::corner { background: transparent; }")
        + scrollBarStyleSheet(ScrollBarStyle::thin(viewClass, scrollBarColours(light)));
}

double pointSize(const QFont& font)
{
    // pointSizeF() is -1 for a font sized in pixels.
    return font.pointSizeF() > 0 ? font.pointSizeF() : kDefaultPointSize;
}

QString cssFamily(const QFont& font)
{
    QString family = font.family();
    if (family.isEmpty())
        family = QStringLiteral("Helvetica Neue");
    // A bare quote would end the CSS string early: O'Neil becomes O\'Neil.
    return family.replace(QLatin1Char('\''), QStringLiteral("\\'"));
}

} // namespace preview_style
