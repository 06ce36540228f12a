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

void installFontSubstitutions();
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
