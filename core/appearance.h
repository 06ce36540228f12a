#pragma once

#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <QStringList>

// The user's appearance choice, stored as "system", "light" or "dark".
enum class ThemeMode : int {
    System = 0,
    Light = 1,
    Dark = 2,
};

// "light" and "dark" exactly; every other text (also "Dark") means System.
ThemeMode parseThemeMode(const QString& text);
// Both read the settings store anew on every call, so another program's change is seen.
ThemeMode themeMode();
double fontPointSize();
// Stores the mode's text and the point size clamped to 9..16.
void saveAppearance(ThemeMode mode, double pointSize);

// "Ubuntu" to "Arial", "Ubuntu Mono" to "Menlo", and, where no Menlo is
// installed, Menlo to an installed fixed-pitch family (codeFontStandIn).
void installFontSubstitutions();
// The family that stands in for Menlo, given the installed fixed-pitch
// families: DejaVu Sans Mono, Liberation Mono, Noto Sans Mono in this order of
// preference, else the first given; empty for none.
QString codeFontStandIn(const QStringList& fixedPitchFamilies);
// The per-user "AppsUseLightTheme" value: only a readable REG_DWORD of 0
// means dark; everything else keeps the light default.
bool systemAppsUseDarkTheme();
// The light or dark application palette; System follows the per-user
// "AppsUseLightTheme" value and falls back to light.
QPalette paletteForTheme(ThemeMode mode);
// The UI font at pointSize clamped to 9..16.
QFont uiFont(double pointSize);
// The UI font family for a system language, given the installed families;
// empty keeps the default family.
QString uiFontFamily(QLocale::Language systemLanguage, const QStringList& installedFamilies);

// A light palette has a Base colour lighter than mid-grey; views choose their
// light or dark colours by this one rule.
bool isLightPalette(const QPalette& palette);

// Installs the stored theme's palette and the stored UI font application-wide.
void applyConfiguredAppearance();

// The scroll-bar colours of every view: a thumb grey that stands off the
// page, a darker (light theme) or lighter (dark theme) one under the mouse,
// and the track of views whose bars have their own.
struct ScrollBarColours {
    QString handle;
    QString hover;
    QString track;
};
ScrollBarColours scrollBarColours(bool light);

// How one set of scroll bars looks; scrollBarStyleSheet writes the rules.
struct ScrollBarStyle {
    // The rules reach scroll bars inside widgets the selector matches
    // ("QTextBrowser"); empty: every scroll bar the sheet is set on or reaches.
    QString selector;
    bool vertical = true;
    bool horizontal = true;
    int width = 8;              // of the vertical bar
    int height = -1;            // of the horizontal bar; -1: the width
    int radius = 4;             // of the vertical bar's handle
    int horizontalRadius = -1;  // -1: the same
    int minimumLength = 30;     // of the handle along the bar
    QString track = QStringLiteral("transparent");
    QString handle = QStringLiteral("transparent");
    QString hover;                                  // empty: no change under the mouse
    QString handleBorder = QStringLiteral("0");     // e.g. "2px solid #20252d"

    // The thin bars on transparent ground of the text views and windows.
    static ScrollBarStyle thin(const QString& selector, const ScrollBarColours& colours);
    // The square 12-pixel bars on their own track of the code, image and page views.
    static ScrollBarStyle solid(const QString& selector, const QString& track, const ScrollBarColours& colours);
};
QString scrollBarStyleSheet(const ScrollBarStyle& style);
