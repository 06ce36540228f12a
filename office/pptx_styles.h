#pragma once

#include <QBrush>
#include <QColor>
#include <QGradientStops>
#include <QRectF>

#include <pugixml.hpp>

// What a slide shape takes from its master's theme where its own properties
// say nothing: the fill and outline its style references (p:style fillRef
// and lnRef) pick from the theme's format scheme, coloured with the
// reference's colour, and the text colour of its font reference. A shape's
// own fill and outline always win.

// The style lists of a theme's format scheme; null nodes without a theme.
struct PptxThemeFormats {
    pugi::xml_node fillStyles;       // fmtScheme/fillStyleLst
    pugi::xml_node lineStyles;       // fmtScheme/lnStyleLst
    pugi::xml_node backgroundStyles; // fmtScheme/bgFillStyleLst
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

// The fill of a fill element (noFill, solidFill, gradFill, pattFill as its
// background colour, blipFill); false when the element is none of these.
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
