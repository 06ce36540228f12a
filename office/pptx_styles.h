#pragma once

#include <QBrush>
#include <QColor>
#include <QGradientStops>
#include <QRectF>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

// What a slide shape takes from its master's theme where its own properties
// say nothing: the fill and outline its style references (p:style fillRef
// and lnRef) pick from the theme's format scheme, coloured with the
// reference's colour, and the text colour of its font reference. A shape's
// own fill and outline always win.

struct PptxFill;
// Theme fills read so far, by list (0 fill, 1 background, 2 line), entry and
// the reference's colour; empty where the entry holds no fill.
using PptxThemeFillMemo = std::map<std::tuple<int, int, QRgb, bool>, std::optional<PptxFill>>;

// The style lists of a theme's format scheme; null nodes without a theme.
// Copies share one memo of the fills read from them: shapes that refer to one
// theme gradient read it once (150 shapes on a gradient of 100,000 stops took
// 9.5 s), however many slides they are on when the formats are kept per deck.
struct PptxThemeFormats {
    pugi::xml_node fillStyles;       // fmtScheme/fillStyleLst
    pugi::xml_node lineStyles;       // fmtScheme/lnStyleLst
    pugi::xml_node backgroundStyles; // fmtScheme/bgFillStyleLst
    std::shared_ptr<PptxThemeFillMemo> fills;
};
PptxThemeFormats pptxThemeFormats(const pugi::xml_node& themeDocument);

// A DrawingML colour element (srgbClr, schemeClr, sysClr, prstClr) with its
// lumMod, lumOff, tint, shade, satMod and alpha children applied; schemeClr
// phClr stands for `placeholder`, the colour of the style reference that
// chose the style. Invalid when nothing readable is there.
QColor pptxColorElement(const pugi::xml_node& element, const QColor& placeholder = QColor());

// The colour of the solidFill directly inside `properties` (rPr, defRPr);
// invalid without one.
QColor pptxSolidFillColor(const pugi::xml_node& properties);

// How a shape's body is filled.
struct PptxFill {
    enum Kind { None, Solid, Gradient, Picture };
    Kind kind = None;
    QColor color;           // Solid
    QGradientStops stops;   // Gradient: positions 0..1 in file order
    double angleDegrees = 0; // Gradient along a line: clockwise from left-to-right
    bool radial = false;    // Gradient from the centre out (a path gradient)
    pugi::xml_node picture; // Picture: the blipFill element
};

// Gradient stops read from one gradFill; real ones hold a handful, and Qt
// sets up every stop again for each shape it paints.
constexpr int kMaxPptxGradientStops = 64;

// The fill of a fill element (noFill, solidFill, gradFill with its first
// kMaxPptxGradientStops stops, pattFill as its background colour, blipFill);
// false when the element is none of these.
bool pptxReadFill(const pugi::xml_node& element, const QColor& placeholder, PptxFill* fill);
// The brush that paints a solid or gradient fill over rect.
QBrush pptxFillBrush(const PptxFill& fill, const QRectF& rect);

// The fill spPr names itself, else the one its style's fillRef picks.
PptxFill pptxShapeFill(const pugi::xml_node& spPr, const pugi::xml_node& style, const PptxThemeFormats& formats);

// The outline of a shape: colour (invalid: none) and width in EMU (0: the
// thinnest), its own ln's where it names them, else its style's lnRef's.
struct PptxLine {
    QColor color;
    double widthEmu = 0;
};
PptxLine pptxShapeLine(const pugi::xml_node& spPr, const pugi::xml_node& style, const PptxThemeFormats& formats);

// The colour of the style's fontRef; invalid without one.
QColor pptxStyleFontColor(const pugi::xml_node& style);
