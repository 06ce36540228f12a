#pragma once

#include <QColor>
#include <QStringView>

#include <pugixml.hpp>

// Colours as documents write them: six hex digits (WordprocessingML,
// DrawingML), "#rrggbb" (OpenDocument), ARGB (SpreadsheetML) and DrawingML
// colour elements with their luminance and alpha modifiers. Every reader
// parses colour values through these; anything malformed is an invalid
// colour, which each reader treats as "no colour".
namespace color_value {

// The value of one hex digit in either case, -1 for any other character.
int hexDigit(char16_t c);

// "1F2328" in either case: exactly six hex digits.
bool isHex(QStringView text);
QColor fromHex(QStringView text);
QColor fromHex(const char* text);
// "#1f2328": '#' and six hex digits.
QColor fromHashHex(QStringView text);
// "FF1F2328" (the alpha byte is not used) or six digits.
QColor fromArgb(QStringView text);

// The lumMod, lumOff and alpha children of a DrawingML colour element
// applied to `color` (other modifiers are not); an invalid colour stays so.
QColor applyDrawingColorTransforms(QColor color, const pugi::xml_node& colorElement);

// Whether a reader applies a colour element's modifiers or takes its value
// alone (charts do not apply them).
enum class DrawingTransforms { Ignore, Apply };
// An srgbClr element's six-digit "val", with its modifiers when asked.
QColor drawingRgbColor(const pugi::xml_node& srgbClr, DrawingTransforms transforms);

// WCAG's relative luminance of an sRGB colour (0 black to 1 white), and the
// contrast ratio of two colours (1 to 21).
double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
// `color` moved toward `toward` just far enough (in steps of a twentieth)
// to stand at least `minimum` : 1 against `background`; `toward` itself when
// no step short of it does.
QColor withContrast(const QColor& color, const QColor& toward, const QColor& background, double minimum);

} // namespace color_value
