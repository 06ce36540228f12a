#include "layout/page_painter.h"

#include "core/bounded_image.h"
#include "layout/chart_painter.h"
#include "layout/drawing_limits.h"
#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_layout_internal.h"
#include "layout/preset_shapes.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace docmodel {
namespace {

const QColor kShapeFill(68, 114, 196);
const QColor kShapeOutline(47, 85, 151);
const QColor kRuleColor(128, 128, 128);
constexpr double kShapeOutlinePt = 0.75;
constexpr double kMinOutlinePx = 0.5;
constexpr double kMinRulePt = 0.75;
constexpr double kScriptSize = 0.65;
constexpr double kSuperscriptRise = 0.35;
constexpr double kSubscriptDrop = 0.15;
constexpr double kLeaderUnderlineOffset = 1.6;
constexpr double kLeaderUnderlinePen = 0.75;
constexpr double kLeaderHeavyPen = 1.4;
constexpr double kJpegHeadroom = 1.25;

bool validIndex(int index, std::size_t size)
{
    return index >= 0 && std::size_t(index) < size;
}

bool hasBorder(const LaidLine& line)
{
    const ParagraphBorders& b = line.borders;
    return b.top.style || b.left.style || b.bottom.style || b.right.style || b.between.style;
}

QPointF scaled(double x, double y, double scale)
{
    return QPointF(x * scale, y * scale);
}

// The painter's resolution is a whole number of dots per inch, so a font in
// points would come out up to half a dot per inch off; this factor makes one
// point exactly `scale` pixels, as the layout measured it.
double fontFactor(const QPainter* painter, double scale)
{
    const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
    return dpi > 0 ? scale * 72.0 / dpi : 1.0;
}

void setPaintFont(QPainter* painter, QFont font, double scale)
{
    font.setPointSizeF(font.pointSizeF() * fontFactor(painter, scale));
    painter->setFont(font);
}

// The device's area in the painter's coordinates; empty without a device.
QRectF visibleArea(const QPainter* painter)
{
    const QPaintDevice* device = painter->device();
    bool invertible = false;
    const QTransform toLogical = painter->combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return QRectF();
    return toLogical.mapRect(QRectF(0, 0, device->width(), device->height()));
}

void drawLeaders(QPainter* painter, double scale, const LaidDocument& laid, const LaidLine& line, double offset)
{
    if (line.leaders.empty())
        return;
    QColor color(Qt::black);
    for (const LaidRun& run : line.runs) {
        if (validIndex(run.chp, laid.document.chpPool.size())
            && laid.document.chpPool[std::size_t(run.chp)].color.isValid()) {
            color = laid.document.chpPool[std::size_t(run.chp)].color;
            break;
        }
    }
    const double baseline = (line.y + line.baseline) * scale;
    // File tab positions reach far past the page: only the part on the device is filled.
    const QRectF visible = visibleArea(painter);
    for (const TabLeader& leader : line.leaders) {
        if (leader.leader == TabStop::kNoLeader || !(leader.endX > leader.startX + 0.5))
            continue;
        const double x1 = std::max(visible.left(), (line.x + leader.startX + offset) * scale);
        const double x2 = std::min(visible.right(), (line.x + leader.endX + offset) * scale);
        if (!(x2 > x1))
            continue;
        if (leader.leader == TabStop::kUnderscore || leader.leader == TabStop::kHeavy) {
            const double width = (leader.leader == TabStop::kHeavy ? kLeaderHeavyPen : kLeaderUnderlinePen) * scale;
            painter->setPen(QPen(color, width));
            const double y = baseline + kLeaderUnderlineOffset * scale;
            painter->drawLine(QPointF(x1, y), QPointF(x2, y));
            continue;
        }
        const QChar fill = leader.leader == TabStop::kDot ? QLatin1Char('.')
            : leader.leader == TabStop::kMiddleDot        ? QChar(0x00B7)
                                                          : QLatin1Char('-');
        setPaintFont(painter, runFont(CharProps(), QString(fill), line.fontSize), scale);
        const double advance = QFontMetricsF(painter->font(), painter->device()).horizontalAdvance(fill);
        if (!(advance > 0))
            continue;
        const int n = int((x2 - x1) / advance);
        if (n <= 0)
            continue;
        painter->save();
        painter->setClipRect(QRectF(x1, line.y * scale, x2 - x1, line.height * scale), Qt::IntersectClip);
        painter->setPen(color);
        painter->drawText(QPointF(x1, baseline), QString(n, fill));
        painter->restore();
    }
}

// Where the layout put each character boundary of a run's text, in pixels:
// n + 1 values from the run's left edge at x. Empty when the line carries no
// caret positions for it (hand-made lines, fields, whose text is replaced).
std::vector<double> laidRunCarets(const LaidLine& line, const LaidRun& run, int labelLength, int n, double x,
                                  double scale)
{
    // One caret per character boundary of the line, as the text layer reads them.
    if (line.caretX.size() != std::size_t(line.text.size()) + 1 || n <= 0)
        return {};
    const qint64 first = run.start < 0 ? 0 : qint64(run.start) + labelLength - line.textStart;
    if (run.field != Span::kNoField || first < 0 || first + n >= qint64(line.caretX.size()))
        return {};
    // Leading edges, then the last character's trailing edge; x is the run's
    // left edge, which is its end when it runs right to left.
    std::vector<double> carets(std::size_t(n) + 1);
    for (int k = 0; k < n; ++k)
        carets[std::size_t(k)] = line.caretX[std::size_t(first + k)];
    const std::size_t last = std::size_t(first + n - 1);
    carets[std::size_t(n)] = line.trailX.size() > last ? line.trailX[last] : line.caretX[last + 1];
    const double base = *std::min_element(carets.begin(), carets.end());
    for (double& caret : carets)
        caret = x + (caret - base) * scale;
    return carets;
}

// Draws text with every glyph moved to where the layout put its character.
// The layout measured at the screen's resolution and widened the spaces of
// justified lines; shaped again at the page's resolution and drawn as one
// string, a run kept neither, so the stretch piled up at the next run and
// advances drifted until words touched. False when the positions cannot be
// matched (the caller draws the plain string).
bool drawAtCarets(QPainter* painter, const QString& text, double baselineY, const std::vector<double>& laid)
{
    QFont font = painter->font();
    font.setUnderline(false);
    font.setStrikeOut(false);
    QTextLayout layout(text, font, painter->device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    // The direction the layout gave the run: its carets fall when it runs right to left.
    const bool rightToLeft = laid.size() > 1 ? laid.back() < laid.front() : text.isRightToLeft();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    QVector<QTextLayout::FormatRange> items;
    line_layout::addItemBounds(text, items);
    layout.setFormats(items);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(layout_limits::kMaxQtLength);
    layout.endLayout();
    if (!line.isValid())
        return false;

    // Painted boundary -> laid boundary, as a rising piecewise-linear map.
    const int n = int(text.size());
    std::vector<std::pair<double, double>> map;
    map.reserve(std::size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        map.emplace_back(line.cursorToX(k), laid[std::size_t(k)]);
    std::stable_sort(map.begin(), map.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < map.size(); ++i)
        if (map[i].second < map[i - 1].second - 0.5)
            return false; // mixed directions: no single order to follow
    const auto toLaid = [&](double x) {
        auto next = std::upper_bound(map.begin(), map.end(), x,
                                     [](double v, const auto& entry) { return v < entry.first; });
        if (next == map.begin())
            return map.front().second + (x - map.front().first);
        const auto& at = *(next - 1);
        if (next == map.end() || next->first - at.first < 1e-3)
            return at.second + (x - at.first);
        return at.second + (x - at.first) * (next->second - at.second) / (next->first - at.first);
    };

    const QPointF origin(0.0, baselineY - line.ascent());
    for (QGlyphRun glyphs : line.glyphRuns()) {
        QVector<QPointF> positions = glyphs.positions();
        for (QPointF& position : positions)
            position.setX(toLaid(position.x()));
        glyphs.setPositions(positions);
        painter->drawGlyphRun(origin, glyphs);
    }
    return true;
}

// Underline and strike-out over the run's laid width, as one line each.
void drawDecorations(QPainter* painter, const QFont& font, const CharProps& format, double left, double right,
                     double baselineY)
{
    if (format.underline == CharProps::kUnderlineNone && !format.strike)
        return;
    if (!(right > left))
        return;
    const QFontMetricsF metrics(font, painter->device());
    const double width = std::max(1.0, metrics.lineWidth());
    painter->save();
    painter->setPen(QPen(painter->pen().color(), width, Qt::SolidLine, Qt::FlatCap));
    if (format.underline != CharProps::kUnderlineNone) {
        const double y = baselineY + metrics.underlinePos();
        painter->drawLine(QPointF(left, y), QPointF(right, y));
    }
    if (format.strike) {
        const double y = baselineY - metrics.strikeOutPos();
        painter->drawLine(QPointF(left, y), QPointF(right, y));
    }
    painter->restore();
}

// A text box's story, laid in its box with its top left at `origin` (points).
void drawTextBoxStory(QPainter* painter, double scale, const LaidDocument& laid, const DrawingObject& object,
                       QPointF origin, int pageNumber, int pageCount)
{
    std::vector<LaidLine> lines = layoutTextBox(laid.document, object, pageNumber, pageCount);
    for (LaidLine& line : lines) {
        line.x += origin.x();
        line.y += origin.y();
        for (LaidRun& run : line.runs)
            run.x += origin.x();
    }
    drawParagraphBorders(painter, scale, lines);
    drawLineRuns(painter, scale, laid, lines, pageNumber, pageCount);
}

void drawInlineObject(QPainter* painter, double scale, const LaidDocument& laid, const LaidLine& line,
                      const LaidRun& run, double x, double baseline, double offset, int pageNumber, int pageCount)
{
    const DrawingObject& object = laid.document.objects[std::size_t(run.object)];
    const double w = run.width > 0 ? run.width : object.widthTwips / 20.0;
    const double h = object.heightTwips / 20.0;
    const QRectF rect(x, baseline - h * scale, w * scale, h * scale);
    if (object.kind == DrawingObject::kHorizontalRule) {
        const double right = (line.x + line.boxWidth + offset) * scale;
        if (!(right > x))
            return;
        const double thickness = std::max(kMinRulePt, h) * scale;
        const double top = (line.y + line.height / 2) * scale - thickness / 2;
        painter->fillRect(QRectF(x, top, right - x, thickness),
                          object.ruleColor.isValid() ? object.ruleColor : kRuleColor);
    } else if (object.kind == DrawingObject::kImage) {
        drawImageObject(painter, laid, object, rect);
    } else if (object.kind == DrawingObject::kChart && validIndex(object.chartIndex, laid.document.charts.size())) {
        if (rect.width() > 0 && rect.height() > 0)
            chart::paintChart(painter, laid.document.charts[std::size_t(object.chartIndex)], rect, {});
    } else {
        drawShapeObject(painter, scale, object, rect);
        if (object.kind == DrawingObject::kTextBox)
            drawTextBoxStory(painter, scale, laid, object, rect.topLeft() / scale, pageNumber, pageCount);
    }
}

} // namespace

PageRaster laidPageRasterAtScale(const LaidPage& page, double scale)
{
    PageRaster raster;
    raster.scale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    const double width = std::isfinite(page.widthPt) ? std::max(0.0, page.widthPt) : 0.0;
    const double height = std::isfinite(page.heightPt) ? std::max(0.0, page.heightPt) : 0.0;
    const auto sides = [&](double s) {
        return std::make_pair(std::max(1.0, width * s), std::max(1.0, height * s));
    };
    auto [w, h] = sides(raster.scale);
    if (w * h > page_raster::kMaxPagePixels) {
        // Both sides shrink by the same factor; a side already at its 1 px floor does not.
        raster.scale *= std::sqrt(page_raster::kMaxPagePixels / (w * h));
        std::tie(w, h) = sides(raster.scale);
        if (w * h > page_raster::kMaxPagePixels) {
            const double side = width > height ? width : height;
            raster.scale = side > 0 ? page_raster::kMaxPagePixels / side : 1.0;
            std::tie(w, h) = sides(raster.scale);
        }
    }
    raster.size = QSize(std::max(1, int(std::lround(std::min(w, page_raster::kMaxPagePixels)))),
                        std::max(1, int(std::lround(std::min(h, page_raster::kMaxPagePixels)))));
    return raster;
}

PageRaster laidPageRaster(const LaidPage& page, int widthPx)
{
    const double scale = page.widthPt > 0 ? double(widthPx) / page.widthPt : 1.0;
    return laidPageRasterAtScale(page, scale);
}

std::pair<double, double> laidCharEdges(const LaidLine& line, int first, int count)
{
    const int n = int(line.text.size());
    if (first < 0 || count <= 0 || first + count > n || line.caretX.size() != std::size_t(n) + 1)
        return {0.0, 0.0};
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (int i = first; i < first + count; ++i) {
        const double lead = line.caretX[std::size_t(i)];
        const double trail = line.trailX.size() == std::size_t(n) ? line.trailX[std::size_t(i)]
                                                                  : line.caretX[std::size_t(i) + 1];
        low = std::min({low, lead, trail});
        high = std::max({high, lead, trail});
    }
    return {low, high};
}

double lineAlignmentOffset(const LaidLine& line)
{
    if (line.alignment == ParaProps::kCenter)
        return std::max(0.0, (line.boxWidth - line.naturalWidth) * 0.5);
    if (line.alignment == ParaProps::kRight)
        return std::max(0.0, line.boxWidth - line.naturalWidth);
    return 0.0;
}

RunPaintFont runPaintFont(const CharProps& format, const QString& text, double lineFontSize, double scale)
{
    RunPaintFont out;
    out.font = runFont(format, text, lineFontSize);
    const double size = out.font.pointSizeF();
    if (format.vertAlign == CharProps::kSuperscript || format.vertAlign == CharProps::kSubscript) {
        out.font.setPointSizeF(size * kScriptSize);
        out.baselineRise =
            (format.vertAlign == CharProps::kSuperscript ? kSuperscriptRise : -kSubscriptDrop) * size * scale;
    }
    out.font.setUnderline(format.underline != CharProps::kUnderlineNone);
    out.font.setStrikeOut(format.strike);
    return out;
}

QImage decodeImageBytes(const QByteArray& bytes, const QSize& targetSize)
{
    if (bytes.isEmpty())
        return QImage();
    QSize source;
    QByteArray format;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        format = reader.format();
        source = reader.size();
    }
    if (!targetSize.isEmpty() && format == "jpeg" && source.isValid()) {
        // JPEG decodes straight at a fraction of its size: worth it when the
        // picture is at least twice as large as drawn, with some headroom.
        const QSize target(qRound(std::min(targetSize.width() * kJpegHeadroom, 1e9)),
                           qRound(std::min(targetSize.height() * kJpegHeadroom, 1e9)));
        const QSize reduced = source.scaled(target, Qt::KeepAspectRatioByExpanding);
        if (!reduced.isEmpty() && source.width() >= 2 * qint64(reduced.width())
            && source.height() >= 2 * qint64(reduced.height()))
            return bounded_image::decode(bytes, reduced);
    }
    // Past the pixel limit a picture is decoded at the drawn size where its
    // format can (bounded_image refuses the ones that cannot).
    if (bounded_image::pixelCount(source) > bounded_image::kMaxPixels && !targetSize.isEmpty())
        return bounded_image::decode(bytes, targetSize);
    return bounded_image::decode(bytes);
}

void drawBorderLine(QPainter* painter, double scale, const QPointF& from, const QPointF& to, bool horizontal,
                    const Border& border)
{
    // A width of 0 is no line: Word 97-2003 cells store "no border" that way
    // (the HTML export reads it as none too).
    if (border.style == Border::kNone || border.widthEighths == 0)
        return;
    const QColor color = border.color.isValid() ? border.color : QColor(Qt::black);
    const double c = std::max(1.0, border.widthEighths * 0.125 * scale);
    if (border.style == Border::kDouble) {
        painter->setPen(QPen(color, std::max(0.75, c * 0.5)));
        const QPointF shift = horizontal ? QPointF(0, 0.75 * c) : QPointF(0.75 * c, 0);
        painter->drawLine(from - shift, to - shift);
        painter->drawLine(from + shift, to + shift);
        return;
    }
    QPen pen(color, border.style == Border::kThick ? 2 * c : c);
    if (border.style == Border::kDotted)
        pen.setStyle(Qt::DotLine);
    else if (border.style == Border::kDashed)
        pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->drawLine(from, to);
}

void drawParagraphBorders(QPainter* painter, double scale, const std::vector<LaidLine>& lines)
{
    // Consecutive paragraphs with the same borders in the same box form one
    // bordered group: one box around them all, a between border (when set)
    // where they meet. Paragraphs with the same sides and a between border
    // join as well.
    // join[i]: the y (points) where lines i and i + 1 meet in one group, or NaN.
    std::vector<double> join(lines.size(), std::nan(""));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const LaidLine& a = lines[i];
        const LaidLine& b = lines[i + 1];
        if (!a.lastLine || !b.firstLine || a.blockIndex == b.blockIndex || !hasBorder(a) || !hasBorder(b)
            || a.borders.left != b.borders.left || a.borders.right != b.borders.right)
            continue;
        const bool between = a.borders.between.style || b.borders.between.style;
        const bool sameGroup = a.borders.top == b.borders.top && a.borders.bottom == b.borders.bottom
            && a.borders.between == b.borders.between && std::abs(a.x - b.x) < 0.01
            && std::abs(a.boxWidth - b.boxWidth) < 0.01 && b.y >= a.y + a.height - 0.01;
        if (between || sameGroup)
            join[i] = ((a.y + a.height) + b.y) / 2;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        if (!hasBorder(line))
            continue;
        const ParagraphBorders& b = line.borders;
        // The sides stand their space away from the text; top and bottom
        // reach them, so the corners meet.
        const double left = (line.x - (b.left.style ? b.left.spacePoints : 0)) * scale;
        const double right = (line.x + line.boxWidth + (b.right.style ? b.right.spacePoints : 0)) * scale;
        const double top = line.y * scale;
        const double bottom = (line.y + line.height) * scale;
        const bool joinedAbove = i > 0 && !std::isnan(join[i - 1]);
        const bool joinedBelow = !std::isnan(join[i]);
        double from = joinedAbove ? join[i - 1] * scale : top;
        double to = joinedBelow ? join[i] * scale : bottom;
        if (line.firstLine && b.top.style && !joinedAbove) {
            from = top - b.top.spacePoints * scale;
            drawBorderLine(painter, scale, QPointF(left, from), QPointF(right, from), true, b.top);
        }
        if (joinedBelow) {
            const LaidLine& next = lines[i + 1];
            const Border& between = next.borders.between.style ? next.borders.between : b.between;
            if (between.style) {
                const ParagraphBorders& n = next.borders;
                const double nextLeft = (next.x - (n.left.style ? n.left.spacePoints : 0)) * scale;
                const double nextRight = (next.x + next.boxWidth + (n.right.style ? n.right.spacePoints : 0)) * scale;
                drawBorderLine(painter, scale, QPointF(nextLeft, to), QPointF(nextRight, to), true, between);
            }
        } else if (line.lastLine && b.bottom.style) {
            to = bottom + b.bottom.spacePoints * scale;
            drawBorderLine(painter, scale, QPointF(left, to), QPointF(right, to), true, b.bottom);
        }
        if (b.left.style)
            drawBorderLine(painter, scale, QPointF(left, from), QPointF(left, to), false, b.left);
        if (b.right.style)
            drawBorderLine(painter, scale, QPointF(right, from), QPointF(right, to), false, b.right);
    }
}

void drawLineRuns(QPainter* painter, double scale, const LaidDocument& laid, const std::vector<LaidLine>& lines,
                  int pageNumber, int pageCount)
{
    const Document& doc = laid.document;
    for (const LaidLine& line : lines) {
        const double offset = lineAlignmentOffset(line);
        const double baseline = (line.y + line.baseline) * scale;
        if (line.shading.isValid())
            painter->fillRect(QRectF(scaled(line.x, line.y, scale), QSizeF(line.boxWidth, line.height) * scale),
                              line.shading);
        drawLeaders(painter, scale, laid, line, offset);

        // A list label's run comes first; its text takes the front of the line text.
        int labelLength = 0;
        const CharProps* fallback = nullptr;
        for (const LaidRun& run : line.runs) {
            if (run.start < 0)
                labelLength = run.length;
            if (validIndex(run.chp, doc.chpPool.size())) {
                fallback = &doc.chpPool[std::size_t(run.chp)];
                break;
            }
        }
        for (const LaidRun& run : line.runs) {
            const double x = (run.x + offset) * scale;
            if (validIndex(run.object, doc.objects.size())) {
                drawInlineObject(painter, scale, laid, line, run, x, baseline, offset, pageNumber, pageCount);
                continue;
            }
            QString text = run.start < 0
                ? line.text.left(std::max(0, run.length))
                : line.text.mid(std::max(0, run.start + labelLength - line.textStart), std::max(0, run.length));
            if (run.field == Span::kPageField)
                text = QString::number(pageNumber);
            else if (run.field == Span::kNumPagesField)
                text = QString::number(pageCount);
            if (text.isEmpty())
                continue;
            const CharProps format = validIndex(run.chp, doc.chpPool.size()) ? doc.chpPool[std::size_t(run.chp)]
                : fallback                                                   ? *fallback
                                                                             : CharProps();
            const RunPaintFont font = runPaintFont(format, text, line.fontSize, scale);
            if (format.highlight.isValid())
                painter->fillRect(QRectF(x, line.y * scale, run.width * scale, line.height * scale), format.highlight);
            setPaintFont(painter, font.font, scale);
            painter->setPen(format.color.isValid() ? format.color : QColor(Qt::black));
            const double y = baseline - font.baselineRise;
            // A super- or subscript is measured at full size but drawn smaller:
            // its own spacing, from the run's start.
            const bool script = format.vertAlign == CharProps::kSuperscript || format.vertAlign == CharProps::kSubscript;
            const std::vector<double> carets =
                script ? std::vector<double>() : laidRunCarets(line, run, labelLength, int(text.size()), x, scale);
            if (!carets.empty() && drawAtCarets(painter, text, y, carets)) {
                const auto [left, right] = std::minmax_element(carets.begin(), carets.end());
                drawDecorations(painter, painter->font(), format, *left, *right, y);
            } else {
                painter->drawText(QPointF(x, y), text);
            }
        }
    }
}

void drawPlacedObjects(QPainter* painter, double scale, const LaidDocument& laid, const LaidPage& page,
                       int pageNumber, int pageCount)
{
    const Document& doc = laid.document;
    for (const PlacedObject& placed : page.objects) {
        if (!validIndex(placed.objectIndex, doc.objects.size()))
            continue;
        const DrawingObject& object = doc.objects[std::size_t(placed.objectIndex)];
        const QRectF rect(scaled(placed.x, placed.y, scale), QSizeF(placed.width, placed.height) * scale);
        switch (object.kind) {
        case DrawingObject::kImage:
            drawImageObject(painter, laid, object, rect);
            break;
        case DrawingObject::kChart:
            if (validIndex(object.chartIndex, doc.charts.size()))
                chart::paintChart(painter, doc.charts[std::size_t(object.chartIndex)], rect, {});
            break;
        case DrawingObject::kShape:
            drawShapeObject(painter, scale, object, rect);
            break;
        case DrawingObject::kTextBox: {
            drawShapeObject(painter, scale, object, rect);
            drawTextBoxStory(painter, scale, laid, object, QPointF(placed.x, placed.y), pageNumber, pageCount);
            break;
        }
        default:
            break; // a floating horizontal rule draws nothing
        }
    }
}

void drawImageObject(QPainter* painter, const LaidDocument& laid, const DrawingObject& object, const QRectF& rect)
{
    if (rect.isEmpty())
        return;
    const QByteArray bytes = !object.partName.isEmpty() && laid.document.loadPart
        ? laid.document.loadPart(object.partName)
        : object.imageBytes;
    if (bytes.isEmpty())
        return;
    // A picture far larger than the page needs no more pixels than its sides allow.
    const QSizeF drawn = painter->combinedTransform().mapRect(rect).size();
    const auto side = [](double v) {
        return std::isfinite(v) ? int(std::clamp(std::round(v), 0.0, double(drawing_limits::kMaxDecodeTargetSide))) : 0;
    };
    const QSize target(side(drawn.width()), side(drawn.height()));
    QImage image = decodeImageBytes(bytes, target);
    if (image.isNull())
        return;
    // The painter samples a few source pixels per dot: shrunk much, thin
    // lines break up or vanish. Averaged down to the drawn size first, every
    // source pixel counts.
    if (!target.isEmpty() && (image.width() > 2 * target.width() || image.height() > 2 * target.height()))
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->drawImage(rect, image);
}

void drawShapeObject(QPainter* painter, double scale, const DrawingObject& object, const QRectF& rect)
{
    if (!object.drawShape || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const ShapeStyle& style = object.shape;
    const QPainterPath path = presetShapePath(style.preset, rect, style.adjust);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (style.noFill)
        painter->setBrush(Qt::NoBrush);
    else
        painter->setBrush(style.hasFill ? style.fillColor : kShapeFill);
    if (style.noLine)
        painter->setPen(Qt::NoPen);
    else if (style.hasLine)
        painter->setPen(QPen(style.lineColor, std::max(kMinOutlinePx, scale * style.lineWidthPt)));
    else
        painter->setPen(QPen(kShapeOutline, std::max(kMinOutlinePx, scale * kShapeOutlinePt)));
    painter->drawPath(path);
    painter->restore();
}

QImage renderLaidPage(const LaidDocument& laid, const LaidPage& page, double scale, int pageNumber, int pageCount)
{
    const PageRaster raster = laidPageRasterAtScale(page, scale);
    QImage image(raster.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const int dotsPerMeter = std::max(1, qRound(raster.scale * 72 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    const double s = raster.scale;

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Every fill first: a cell's fill would cover the border its neighbour
    // drew on their shared edge (a heading row's rule above a banded row).
    for (const CellFrame& frame : page.cellFrames) {
        if (frame.fill.isValid())
            painter.fillRect(QRectF(scaled(frame.rect.x(), frame.rect.y(), s), frame.rect.size() * s), frame.fill);
    }
    for (const CellFrame& frame : page.cellFrames) {
        const QRectF rect(scaled(frame.rect.x(), frame.rect.y(), s), frame.rect.size() * s);
        drawBorderLine(&painter, s, rect.topLeft(), rect.topRight(), true, frame.borders.top);
        drawBorderLine(&painter, s, rect.bottomLeft(), rect.bottomRight(), true, frame.borders.bottom);
        drawBorderLine(&painter, s, rect.topLeft(), rect.bottomLeft(), false, frame.borders.left);
        drawBorderLine(&painter, s, rect.topRight(), rect.bottomRight(), false, frame.borders.right);
    }
    const std::vector<LaidLine>* lists[] = {&page.bodyLines, &page.footnoteLines, &page.headerLines,
                                            &page.footerLines};
    for (const std::vector<LaidLine>* lines : lists)
        drawParagraphBorders(&painter, s, *lines);
    for (const std::vector<LaidLine>* lines : lists)
        drawLineRuns(&painter, s, laid, *lines, pageNumber, pageCount);
    drawPlacedObjects(&painter, s, laid, page, pageNumber, pageCount);
    return image;
}

} // namespace docmodel
