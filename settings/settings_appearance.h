#pragma once

#include "core/appearance.h"

#include <QFont>
#include <QPalette>
#include <QString>

namespace QWK {
class StyleAgent;
} // namespace QWK

// The settings program's look: its application font and palette, and its
// style sheet template filled with light or dark colours.

// The default family (or an installed "Microsoft YaHei" for a Chinese system,
// "Microsoft YaHei UI" anywhere) at pointSize clamped to 9..16.
QFont settingsFont(double pointSize);
// Light or Dark as chosen; System asks the agent and, when it cannot tell,
// the per-user AppsUseLightTheme value. The agent may be null.
QPalette settingsPalette(ThemeMode mode, QWK::StyleAgent* styleAgent);
// The template with its "@NAME@" placeholders.
QString settingsStyleTemplate();
int settingsStyleRuleCount();
// Dark means a Window colour of lightness below 128.
bool isDarkPalette(const QPalette& palette);
// The template filled for the palette.
QString settingsStyleSheet(const QPalette& palette);
