#pragma once

#include "layout/laid_model.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <utility>
#include <vector>

class QPainter;

// Paints laid-out pages: cell frames, paragraph borders and shading, text runs
// with their formatting, tab leaders, fields, inline and floating pictures,
// charts, shapes and text boxes. Reads the laid document, never changes it;
// safe on several threads at once for one document.
namespace docmodel {

// A page raster: the scale it is painted at (pixels per point) and its size.
struct PageRaster {
    double scale = 1.0;
    QSize size;
};

// The raster of `page` at `scale`: each side max(1, round(side x scale)). A
// scale that would pass the page raster limit (core/page_raster_limits.h) is
// lowered until the page fits; a scale that is no positive number becomes 1.
PageRaster laidPageRasterAtScale(const LaidPage& page, double scale);

// The raster of `page` painted widthPx wide (scale widthPx / widthPt, 1 for a
// page without width), within the same limit. The page view's size
// announcement and the painting use this one helper.
PageRaster laidPageRaster(const LaidPage& page, int widthPx);

// One page as a new ARGB32 premultiplied image on white, with its resolution
// set so that a point is `scale` pixels. pageNumber (1-based) and pageCount
// only feed page-number and page-count fields. Null when the raster cannot be
// allocated.
QImage renderLaidPage(const LaidDocument& laid, const LaidPage& page, double scale, int pageNumber, int pageCount);

// Decodes a document picture for drawing at targetSize (pixels; empty = no
// target). Large JPEGs decode reduced (25% over the drawn size); every format
// goes through the bounded decoder: a declared size past its pixel limit is
// decoded scaled to the target or to the limit where the format can, and is
// refused (null) where it cannot.
QImage decodeImageBytes(const QByteArray& bytes, const QSize& targetSize);

// The x shift of a centred or right-aligned line's content, in points; shading
// and borders keep the unshifted box.
double lineAlignmentOffset(const LaidLine& line);

// The left and right edges of the line's characters [first, first + count)
// relative to its x, in either direction; {0, 0} outside its carets.
std::pair<double, double> laidCharEdges(const LaidLine& line, int first, int count);

// The font a text run is drawn with (before the painter's resolution), and
// how far its baseline moves up in pixels (negative: down).
struct RunPaintFont {
    QFont font;
    double baselineRise = 0.0;
};
RunPaintFont runPaintFont(const CharProps& format, const QString& text, double lineFontSize, double scale);

// Drawing helpers; positions in points times `scale` unless said otherwise.
void drawBorderLine(QPainter* painter, double scale, const QPointF& from, const QPointF& to, bool horizontal,
                    const Border& border); // from and to in pixels
void drawParagraphBorders(QPainter* painter, double scale, const std::vector<LaidLine>& lines);
void drawLineRuns(QPainter* painter, double scale, const LaidDocument& laid, const std::vector<LaidLine>& lines,
                  int pageNumber, int pageCount);
void drawPlacedObjects(QPainter* painter, double scale, const LaidDocument& laid, const LaidPage& page,
                       int pageNumber, int pageCount);
void drawImageObject(QPainter* painter, const LaidDocument& laid, const DrawingObject& object,
                     const QRectF& rect); // rect in pixels
void drawShapeObject(QPainter* painter, double scale, const DrawingObject& object,
                     const QRectF& rect); // rect in pixels

} // namespace docmodel
