/*
 * Lays out and paints the formula boxes in two passes. Sizes travel up the tree: a text leaf is
 * measured with font metrics, then each container works out its own extent from its children, so
 * children must be final before the parent's complete() and the whole tree before paint().
 * Positions travel down: each paint() hands its children a left edge and a baseline. Boxes count
 * in points, and context.scale is applied only where metrics are read or the painter draws.
 * Offsets used in a complete() reappear in its paint(), so the two have to change together.
 */
#include "markdown/tex_boxes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tex {

// Measuring and painting both get their font here, so layout and glyphs agree as long as the
// painted device has the resolution of context.device.
QFont mathFont(double pointSize, bool italic, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    font.setWeight(bold ? 75 : 50);
    return font;
}

double ruleWidth(double size, double scale)
{
    // A rule is at least one pixel thick: size 12 gives 0.54 at scale 1, raised to 1, and 1.08 at
    // scale 2.
    return std::max(1.0, size * 0.045 * scale);
}

namespace {

QPointF devicePoint(const RenderContext& context, double x, double y)
{
    return QPointF(x * context.scale, y * context.scale);
}

void drawRule(QPainter* painter, const RenderContext& context, double size, double x1, double x2, double y)
{
    QPen pen(context.color);
    pen.setWidthF(ruleWidth(size, context.scale));
    painter->setPen(pen);
    painter->drawLine(devicePoint(context, x1, y), devicePoint(context, x2, y));
}

} // namespace

void TextBox::measure(const RenderContext& context)
{
    const QFontMetricsF metrics(mathFont(size, italic, bold), context.device);
    // Metrics come in pixels of context.device; at scale 2 an advance of 15 pixels is stored as
    // 7.5 points.
    width = metrics.horizontalAdvance(text) / context.scale;
    // The font's height is used, not the glyph's, so "a" and "f" of one size are equally tall.
    ascent = metrics.ascent() / context.scale;
    descent = metrics.descent() / context.scale;
}

void TextBox::paint(QPainter* painter, const RenderContext& context, double x, double baseline) const
{
    if (text.isEmpty())
        return;
    painter->setFont(mathFont(size, italic, bold));
    painter->setPen(context.color);
    painter->drawText(devicePoint(context, x, baseline), text);
}

void HBox::complete()
{
    width = 0;
    ascent = 0;
    descent = 0;
    for (const BoxPtr& child : children) {
        width += child->width;
        ascent = std::max(ascent, child->ascent);
        descent = std::max(descent, child->descent);
    }
}

void HBox::paint(QPainter* painter, const RenderContext& context, double x, double baseline) const
{
    // Children share one baseline, and each starts where the one before it ends.
    for (const BoxPtr& child : children) {
        child->paint(painter, context, x, baseline);
        x += child->width;
    }
}

void FracBox::complete()
{
    const double s = size;
    width = std::max(numerator->width, denominator->width) + 2 * 0.14 * s;
    // The bar lies 0.26 of the size above the baseline with a gap of 0.1 on either side. At size
    // 10, with both parts 8 up and 2 down, ascent is 13.6 and descent 8.4.
    ascent = 0.1 * s + 0.26 * s + numerator->ascent + numerator->descent;
    descent = 0.1 * s + denominator->ascent + denominator->descent - 0.26 * s;
}

void FracBox::paint(QPainter* painter, const RenderContext& context, double x, double baseline) const
{
    const double bar = baseline - 0.26 * size;
    const double gap = 0.1 * size;
    // y grows downwards, so taking off the descent rests the numerator's bottom edge on the gap.
    numerator->paint(painter, context, x + (width - numerator->width) * 0.5, bar - gap - numerator->descent);
    denominator->paint(painter, context, x + (width - denominator->width) * 0.5, bar + gap + denominator->ascent);
    drawRule(painter, context, size, x, x + width, bar);
}

void SqrtBox::complete()
{
    const double h = radicand->ascent + radicand->descent;
    // The sign takes 0.52 of the radicand's height: size 10, height 10 and width 20 make 1.6 + 5.2
    // + 20 + 0.6 = 27.4.
    width = 0.16 * size + 0.52 * h + radicand->width + 0.06 * size;
    ascent = 0.14 * size + radicand->ascent;
    descent = radicand->descent;
}

void SqrtBox::paint(QPainter* painter, const RenderContext& context, double x, double baseline) const
{
    const double h = radicand->ascent + radicand->descent;
    const double r = 0.52 * h;
    const double sx = x + 0.16 * size;
    // An empty radicand has no height to size the sign by (a font of size 0
    // would fall back to the default size).
    if (h > 0) {
        painter->setFont(mathFont(1.32 * h, false, false));
        painter->setPen(context.color);
        painter->drawText(devicePoint(context, sx, baseline), QString(QChar(0x221A)));
    }
    if (index)
        index->paint(painter, context, x, baseline - 0.62 * h);
    radicand->paint(painter, context, sx + r, baseline);
    // The line starts 0.28 r before the radicand to reach back over the sign.
    drawRule(painter, context, size, sx + 0.72 * r, sx + r + radicand->width, baseline - radicand->ascent - 0.1 * size);
}

void ScriptBox::complete()
{
    width = base->width;
    ascent = base->ascent;
    descent = base->descent;
    if (superscript) {
        width = base->width + superscript->width;
        ascent = std::max(ascent, 0.42 * size + superscript->ascent);
    }
    if (subscript) {
        // Both scripts start at the base's right edge, so the wider one counts, not their sum:
        // base 6 with scripts 4 and 7 is 13 wide.
        width = std::max(width, base->width + subscript->width);
        descent = std::max(descent, 0.18 * size + subscript->descent);
    }
}

void ScriptBox::paint(QPainter* painter, const RenderContext& context, double x, double baseline) const
{
    base->paint(painter, context, x, baseline);
    if (superscript)
        superscript->paint(painter, context, x + base->width, baseline - 0.42 * size);
    if (subscript)
        subscript->paint(painter, context, x + base->width, baseline + 0.18 * size);
}

} // namespace tex
