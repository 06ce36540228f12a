#pragma once

#include "core/color_value.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <map>
#include <vector>

// What the Office renderer and the DOCX HTML builder share, kept below both:
// the result record of a DOCX-to-HTML conversion, the inline CSS and HTML
// escaping helpers (also used by the PPTX text), and the DrawingML colour
// readers.

// One floating DrawingML picture of the main document, placed by its offsets.
struct DocxAnchoredImage {
    QImage image;
    double xTwips = 0;      // positionH posOffset
    double yTwips = 0;      // positionV posOffset
    double widthTwips = 0;  // extent, always > 0
    double heightTwips = 0;
};

// One floating object without a picture (a text box), as plain text.
struct DocxAnchoredText {
    QString text;           // whitespace simplified, never empty
    double xTwips = 0;
    double yTwips = 0;
    double widthTwips = 0;  // may be 0
    double heightTwips = 0;
};

// Filled by one conversion; the caller constructs a fresh record, may set
// inlineFloatingObjects, and reads the rest afterwards.
struct DocxHtmlResult {
    QString html;           // head template, body fragments, note blocks, "</body></html>"
    QString headerHtml;     // the chosen header part, no template around it
    QString footerHtml;
    QString watermarkHtml;  // the watermark picture of the chosen header
    std::map<QString, int> footnoteNumbers; // note id -> display number
    std::map<QString, int> endnoteNumbers;
    QStringList blocks;     // body fragments with docxPageBreakMarker() between pages, then the note blocks
    int pageWidthTwips = 12240;
    int pageHeightTwips = 15840;
    int marginLeftTwips = 1440;
    int marginRightTwips = 1440;
    int marginTopTwips = 1440;
    int marginBottomTwips = 1440;
    QColor pageBackground = QColor(Qt::white);
    std::map<QString, QImage> images; // "docx-image:N" -> picture
    std::vector<DocxAnchoredImage> anchoredImages;
    std::vector<DocxAnchoredText> anchoredTexts;
    double contentWidthPt = 468.0;
    // Input: write runs holding floating drawings into the flow (the
    // text-document preview) instead of leaving them to the anchored lists.
    bool inlineFloatingObjects = false;
};

// The block list entry that starts a new page: "__DOCX_PAGE_BREAK__".
const QString& docxPageBreakMarker();

// True when a paragraph whose mark was deleted (ooxml::paragraphMarkDeleted)
// and whose text is all gone leaves nothing behind: another block follows it
// in its container (the last paragraph of a cell or story always stays).
bool docxDeletedParagraphVanishes(const pugi::xml_node& paragraph);

// --- Inline CSS declaration strings ("name:value;" ...) ---------------------

using CssDeclarations = std::map<QString, QString>;

CssDeclarations parseCssDeclarations(const QString& css);
QString cssDeclarationsToString(const CssDeclarations& declarations);
// `base` with every declaration of `overrides` added or replaced, normalised.
QString mergeCssDeclarations(const QString& base, const QString& overrides);
QString setCssDeclarationIfAbsent(const QString& css, const QString& name, const QString& value);
QString cssDeclarationValue(const QString& css, const QString& name);

// twips / 20 with two decimals and "pt" (567 -> "28.35pt").
QString twipsToPointsCss(int twips);
// Hundredths of a character unit (220 twips each) to twips, halves up.
int characterUnitsToTwips(int hundredths);

// & < > " as entities, then each line feed as "<br>".
QString escapeHtmlWithBreaks(QString text);
// Run text: like the above, and runs of spaces keep their width.
QString escapeHtmlPreservingSpaces(const QString& text);
// A value written inside a double-quoted attribute.
QString escapeHtmlAttribute(const QString& value);

// --- DrawingML colours ------------------------------------------------------

// lumMod, lumOff and alpha of a colour element, read once in the core.
using color_value::applyDrawingColorTransforms;

// The scheme colours of the presentation being rendered on this thread
// (dk1, lt1, accent1 ..., with the bg1/tx1 aliases); empty on a thread that
// never rendered one. A PPTX producer replaces it whole when it starts.
std::map<QString, QColor>& pptxThemeColors();

// A scheme colour name through this thread's theme, without transforms;
// the substitutes of a deck without a theme (white for bg1 and lt1, black
// for tx1 and dk1, the default accents) when it has no entry. Invalid for
// names nothing stands for (phClr).
QColor drawingSchemeBaseColor(const QString& name);

// The first schemeClr below the node through this thread's theme, with its
// transforms; `fallback` when there is none or its name does not resolve.
QColor drawingSchemeColor(const pugi::xml_node& node, const QColor& fallback);

// The first solidFill below the node (any depth): its six-digit srgbClr with
// transforms, else its scheme colour, else `fallback`.
QColor findSolidFillColor(const pugi::xml_node& node, const QColor& fallback);

// The colour a fill or reference element holds itself: its direct srgbClr
// (six digits, with transforms), else its first scheme colour, else
// `fallback` (a solidFill, a theme background reference).
QColor drawingElementColor(const pugi::xml_node& holder, const QColor& fallback);

// The same with a solidFill that is a direct child of `properties` (spPr,
// ln, bgPr, tcPr) and its direct srgbClr, so an outline's fill is not taken
// for the shape's.
QColor drawingSolidFillColor(const pugi::xml_node& properties, const QColor& fallback);
