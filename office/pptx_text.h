#pragma once

#include "core/ooxml.h"
#include "core/page_receiver.h"
#include "core/zip_archive.h"
#include "office/pptx_styles.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <pugixml.hpp>

#include <vector>

class QFontMetricsF;
class QPainter;

// Slide shapes with their text bodies: one font, colour and alignment per
// paragraph, from its first run or from the placeholder the shape inherits;
// each paragraph shrunk until it fits what is left of the shape.

namespace pptx_limits {
// Run sizes (sz / 100) outside this range are taken as its nearest end.
constexpr double kMinFontPoints = 1;
constexpr double kMaxFontPoints = 4000;
// No paragraph is drawn smaller than this many pixels.
constexpr int kMinFontPixels = 6;
} // namespace pptx_limits

// Texts of the paragraph's runs and fields, a line feed per br; not trimmed.
QString pptxParagraphText(const pugi::xml_node& p);
// "Microsoft YaHei UI" at the first run's size, bold and italic, else the
// inherited placeholder's defaults, else 18 pt upright.
QFont pptxParagraphFont(const pugi::xml_node& p, const pugi::xml_node& inherited);
// The first run's solid fill, else the placeholder's default run fill, else
// RGB (32, 36, 42); always valid.
QColor pptxParagraphColor(const pugi::xml_node& p, const pugi::xml_node& inherited);
// One horizontal flag from pPr algn: right, centre, else left.
Qt::Alignment pptxParagraphAlignment(const pugi::xml_node& p);
// The non-blank trimmed paragraphs of a table cell's text bodies, one per line.
QString pptxCellText(const pugi::xml_node& tc);

// The pixel size of `points` on a slide at `scale` (pixels per EMU), at
// least kMinFontPixels and at most `maxPixels` (when that is larger).
int pptxFontPixelSize(double points, double scale, double maxPixels);

// What a slide shape's text takes where its own runs, paragraph properties
// and list style say nothing: the colour of its style's font reference, then
// the list styles (lvl1pPr ... lvl9pPr holders) of the layout and master
// placeholders it inherits from and the master's text styles for its kind,
// nearest first; and the body properties of those placeholders, for insets.
struct PptxTextDefaults {
    QColor styleColor;
    std::vector<pugi::xml_node> listStyles;
    std::vector<pugi::xml_node> bodies;
};

// One paragraph as the slide draws it.
struct PptxParagraphLook {
    QFont font;          // "Microsoft YaHei UI", size in points
    QColor color;        // always valid
    Qt::Alignment alignment = Qt::AlignLeft;
};
// The first run's size, bold, italic and colour and the paragraph's
// alignment, each from the first of: the run or paragraph itself, the
// shape's own list style at the paragraph's level, (colour only) the style's
// font reference, the inherited list styles; else 18 pt, upright, RGB (32,
// 36, 42), left.
PptxParagraphLook pptxParagraphLook(const pugi::xml_node& p, const pugi::xml_node& ownListStyle,
                                    const PptxTextDefaults& defaults);

// Paints one sp into rect (slide pixels; the caller resolved it from the
// shape, its inherited placeholder and its groups): its body, then its
// paragraphs top-anchored in the text rectangle (rect minus the insets,
// clipped to the slide), each shrunk to fit; the drawn characters go to
// `chars` (may be null).
void paintPptxShape(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                    const pugi::xml_node& sp, const QRectF& rect, double scale, const PptxTextDefaults& defaults,
                    const PptxThemeFormats& formats, std::vector<PageTextChar>* chars);

// Characters placed by their advances (each at least 1 px): the width of a
// line, and one line's boxes from `start`, one line height tall and cut at
// `clip`; the number appended.
double pptxAdvanceWidth(const QString& line, const QFontMetricsF& metrics);
int appendAdvanceLine(std::vector<PageTextChar>* chars, const QString& line,
                      const QFontMetricsF& metrics, const QPointF& start, const QRectF& clip);

// The characters of `text` as drawn word-wrapped and top-aligned into box
// with the horizontal alignment; the number appended.
int appendWrappedTextChars(std::vector<PageTextChar>* chars, const QString& text, const QFont& font,
                           const QRectF& box, Qt::Alignment horizontal);
