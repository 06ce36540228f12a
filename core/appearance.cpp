/*
 * Turns the stored appearance settings and the system's own preferences into a palette, a UI font
 * and scroll-bar style sheets. applyConfiguredAppearance joins the first two: it reads the theme
 * and the point size, registers font substitutions, then installs palette and font on
 * QApplication. Settings are opened again for each read, so nothing here holds a stale copy. Point
 * sizes are clamped both when saved and when a font is made, so a value edited by hand in between
 * still ends up in range. The scroll-bar part stands apart: a ScrollBarStyle is filled in and then
 * written out as text.
 */
#include "core/appearance.h"

#include "core/settings_store.h"
#include "platform/registry.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kMinFontPointSize = 9.0;
constexpr double kMaxFontPointSize = 16.0;

// A hand-edited "nan" parses as a double; it counts as not a number, like any other text.
double clampPointSize(double pointSize)
{
    // Comparisons with NaN are false, so std::clamp would hand it back unchanged and it would
    // reach the font.
    if (std::isnan(pointSize))
        return kMinFontPointSize;
    return std::clamp(pointSize, kMinFontPointSize, kMaxFontPointSize);
}

// The inverse of parseThemeMode, which compares exactly, so the spelling here has to match it. Any
// value other than Light or Dark is stored as "system".
QString themeModeText(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::Light:
        return QStringLiteral("light");
    case ThemeMode::Dark:
        return QStringLiteral("dark");
    default:
        return QStringLiteral("system");
    }
}


// lightPalette and darkPalette fill this by position. All members are QColor, so a changed order
// still compiles and puts the colours in the wrong roles.
struct PaletteColors {
    QColor window, base, alternateBase, text, button, brightText, link, linkVisited, highlightedText,
        placeholder, shadow;
};

QPalette buildPalette(const PaletteColors& c)
{
    QPalette palette;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.alternateBase);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::ToolTipBase, c.base);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::Button, c.button);
    palette.setColor(QPalette::BrightText, c.brightText);
    palette.setColor(QPalette::Link, c.link);
    palette.setColor(QPalette::Highlight, c.link);
    palette.setColor(QPalette::LinkVisited, c.linkVisited);
    palette.setColor(QPalette::HighlightedText, c.highlightedText);
    palette.setColor(QPalette::PlaceholderText, c.placeholder);
    palette.setColor(QPalette::Shadow, c.shadow);
    // setColor without a group writes all groups, so the disabled text colours must be set last or
    // they would be overwritten.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.placeholder);
    return palette;
}

QPalette lightPalette()
{
    return buildPalette({QColor(0xfa, 0xfa, 0xfa), QColor(0xff, 0xff, 0xff), QColor(0xf5, 0xf7, 0xfa),
                         QColor(0x20, 0x21, 0x24), QColor(0xf1, 0xf3, 0xf5), QColor(0xff, 0xff, 0xff),
                         QColor(0x09, 0x69, 0xda), QColor(0x82, 0x50, 0xdf), QColor(0xff, 0xff, 0xff),
                         QColor(0x70, 0x75, 0x7a), QColor(0, 0, 0, 45)});
}

QPalette darkPalette()
{
    return buildPalette({QColor(0x20, 0x21, 0x24), QColor(0x28, 0x2a, 0x2d), QColor(0x30, 0x33, 0x37),
                         QColor(0xe8, 0xea, 0xed), QColor(0x34, 0x37, 0x3b), QColor(0xff, 0xff, 0xff),
                         QColor(0x8a, 0xb4, 0xf8), QColor(0xc5, 0x8a, 0xf9), QColor(0x14, 0x16, 0x18),
                         QColor(0x8e, 0x91, 0x96), QColor(0x12, 0x12, 0x12, 150)});
}

} // namespace

bool systemAppsUseDarkTheme()
{
    namespace reg = platform::registry;
    std::uint32_t appsUseLightTheme = 1;
    reg::Value value;
    const long status = reg::getValue(reg::Hive::CurrentUser,
                                      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
                                      QStringLiteral("AppsUseLightTheme"), &value);
    // Checked in this order, so the data is decoded only after a successful read of the right
    // type.
    if (status != reg::kSuccess || value.type != reg::REG_DWORD || !reg::decodeDword(value.data, &appsUseLightTheme))
        return false;
    return appsUseLightTheme == 0;
}

ThemeMode parseThemeMode(const QString& text)
{
    if (text == QLatin1String("light"))
        return ThemeMode::Light;
    if (text == QLatin1String("dark"))
        return ThemeMode::Dark;
    return ThemeMode::System;
}

ThemeMode themeMode()
{
    QSettings settings = openSettings();
    return parseThemeMode(settings.value(QLatin1String(settings_keys::kTheme), QStringLiteral("system")).toString());
}

double fontPointSize()
{
    QSettings settings = openSettings();
    // 10.5 applies only when nothing is stored; text that is not a number reads as 0.0, which
    // uiFont raises to 9. The result is not clamped here: a stored 40 is returned as 40.
    const double pointSize = settings.value(QLatin1String(settings_keys::kFontPointSize), 10.5).toDouble();
    return std::isnan(pointSize) ? 0.0 : pointSize;
}

void saveAppearance(ThemeMode mode, double pointSize)
{
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(settings_keys::kTheme), themeModeText(mode));
    settings.setValue(QLatin1String(settings_keys::kFontPointSize), clampPointSize(pointSize));
}

QString codeFontStandIn(const QStringList& fixedPitchFamilies)
{
    // The preference list is the outer loop, so its order wins over the order of the families
    // given: from "Noto Sans Mono", "dejavu sans mono" the second is returned, in its installed
    // spelling.
    for (const char* preferred : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}) {
        for (const QString& family : fixedPitchFamilies) {
            if (family.compare(QLatin1String(preferred), Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return fixedPitchFamilies.isEmpty() ? QString() : fixedPitchFamilies.first();
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Ubuntu"), QStringLiteral("Arial"));
    QFont::insertSubstitution(QStringLiteral("Ubuntu Mono"), QStringLiteral("Menlo"));
    // The style sheets name Menlo for code; where it is not installed the font
    // match would fall back to a proportional face (also "monospace" can
    // resolve to a family Qt does not count as fixed pitch), so an installed
    // fixed-pitch family stands in for it.
    const QFontDatabase database;
    if (!database.hasFamily(QStringLiteral("Menlo"))) {
        QStringList fixedPitch;
        for (const QString& family : database.families()) {
            if (database.isFixedPitch(family))
                fixedPitch.append(family);
        }
        const QString family = codeFontStandIn(fixedPitch);
        if (!family.isEmpty())
            QFont::insertSubstitution(QStringLiteral("Menlo"), family);
    }
}

QPalette paletteForTheme(ThemeMode mode)
{
    if (mode == ThemeMode::Dark)
        return darkPalette();
    if (mode == ThemeMode::Light)
        return lightPalette();
    // The registry is read only here, so an explicit light or dark choice does not depend on it.
    return systemAppsUseDarkTheme() ? darkPalette() : lightPalette();
}

// With both "Microsoft YaHei" and "Microsoft YaHei UI" installed and no PingFang SC, a Chinese
// system gets the first and any other language the second. Names must match in case, unlike in
// codeFontStandIn.
QString uiFontFamily(QLocale::Language systemLanguage, const QStringList& installedFamilies)
{
    const bool chinese = systemLanguage == QLocale::Chinese;
    for (const char* family : {"PingFang SC", "Microsoft YaHei"}) {
        if (chinese && installedFamilies.contains(QLatin1String(family), Qt::CaseSensitive))
            return QLatin1String(family);
    }
    if (installedFamilies.contains(QStringLiteral("Microsoft YaHei UI"), Qt::CaseSensitive))
        return QStringLiteral("Microsoft YaHei UI");
    return QString();
}

QFont uiFont(double pointSize)
{
    QFont font;
    const QString family = uiFontFamily(QLocale::system().language(), QFontDatabase().families());
    // An empty family is skipped, so the application's default family stays.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(clampPointSize(pointSize));
    return font;
}

bool isLightPalette(const QPalette& palette)
{
    // HSL lightness is the mean of the largest and smallest channel: 255 for the light palette's
    // Base, about 42 for the dark one's #282a2d, so both lie far from the limit.
    return palette.color(QPalette::Base).lightness() >= 128;
}

// Needs the application object to exist, because QFontDatabase does.
void applyConfiguredAppearance()
{
    const ThemeMode mode = themeMode();
    installFontSubstitutions();
    QApplication::setPalette(paletteForTheme(mode));
    QApplication::setFont(uiFont(fontPointSize()));
}

ScrollBarColours scrollBarColours(bool light)
{
    return light ? ScrollBarColours {QStringLiteral("#c5c9ce"), QStringLiteral("#aeb4ba"), QStringLiteral("#f1f3f4")}
                 : ScrollBarColours {QStringLiteral("#5f6368"), QStringLiteral("#7a7f85"), QStringLiteral("#1a1a1a")};
}

// colours.track is not taken over: the track stays transparent, and the size stays at the
// defaults, 8 pixels with a radius of 4.
ScrollBarStyle ScrollBarStyle::thin(const QString& selector, const ScrollBarColours& colours)
{
    ScrollBarStyle style;
    style.selector = selector;
    style.handle = colours.handle;
    style.hover = colours.hover;
    return style;
}

// The track comes from the parameter, not from colours.track. height and horizontalRadius stay -1,
// so the horizontal bar follows with 12 pixels and square corners.
ScrollBarStyle ScrollBarStyle::solid(const QString& selector, const QString& track, const ScrollBarColours& colours)
{
    ScrollBarStyle style = thin(selector, colours);
    style.width = 12;
    style.radius = 0;
    style.minimumLength = 28;
    style.track = track;
    return style;
}

QString scrollBarStyleSheet(const ScrollBarStyle& style)
{
    // The space makes a descendant selector, as in "QTextBrowser QScrollBar:vertical". The text
    // goes in unchanged, so it has to be one selector, not a comma list.
    const QString prefix = style.selector.isEmpty() ? QString() : style.selector + QLatin1Char(' ');
    // thickness and length name the style properties across and along the bar; they swap between
    // the orientations, so one set of rules serves both.
    struct Bar {
        bool shown;
        const char* orientation;
        const char* thickness;
        const char* length;
        int size;
        int radius;
    };
    // Negative values are resolved here: a style with width 12 and height -1 gets a horizontal bar
    // 12 pixels high.
    const Bar bars[] = {
        {style.vertical, "vertical", "width", "height", style.width, style.radius},
        {style.horizontal, "horizontal", "height", "width", style.height < 0 ? style.width : style.height,
         style.horizontalRadius < 0 ? style.radius : style.horizontalRadius},
    };
    // "S QScrollBar::<part>:vertical<state>, S QScrollBar::<part>:horizontal<state>" for the bars shown.
    auto both = [&](const char* part, const char* state = "") {
        QStringList selectors;
        for (const Bar& bar : bars) {
            if (bar.shown)
                selectors.append(QStringLiteral("%1QScrollBar%2:%3%4")
                                     .arg(prefix, QLatin1String(part), QLatin1String(bar.orientation),
                                          QLatin1String(state)));
        }
        return selectors.join(QStringLiteral(", "));
    };

    QString sheet;
    for (const Bar& bar : bars) {
        if (!bar.shown)
            continue;
        const QLatin1String orientation(bar.orientation);
        sheet += QStringLiteral("%1QScrollBar:%2 { %3: %4px; margin: 0; border: 0; background: %5; }")
                     .arg(prefix, orientation, QLatin1String(bar.thickness), QString::number(bar.size), style.track);
        sheet += QStringLiteral("%1QScrollBar::handle:%2 { border: %3; border-radius: %4px; background: %5; min-%6: %7px; }")
                     .arg(prefix, orientation, style.handleBorder, QString::number(bar.radius), style.handle,
                          QLatin1String(bar.length), QString::number(style.minimumLength));
    }
    if (!style.hover.isEmpty())
        sheet += QStringLiteral("%1 { background: %2; }").arg(both("::handle", ":hover"), style.hover);
    sheet += QStringLiteral("%1, %2 { background: %3; }").arg(both("::add-page"), both("::sub-page"), style.track);
    // The arrow buttons shrink to nothing, so the handle can use the whole length of the bar.
    sheet += QStringLiteral("%1, %2 { height: 0; width: 0; background: transparent; }")
                 .arg(both("::add-line"), both("::sub-line"));
    return sheet;
}
