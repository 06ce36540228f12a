/*
 * Works out where QPainter::drawText puts the characters of a text, by laying each line out with
 * QTextLayout and moving it as the alignment flags ask. Boxes are built and clipped in the
 * painter's coordinates and only then mapped through the transform. Results are appended, so one
 * list can collect several texts.
 */
#include "office/drawn_text_chars.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// A zero-width character (a combining mark) still gets a box this wide.
constexpr double kMinBoxWidth = 0.1;

} // namespace

void appendDrawnTextChars(std::vector<PageTextChar>* out, const QString& text, const QFont& font,
                          const QRectF& rect, int flags, const QTransform& transform)
{
    // Written as !(x > 0) so that a NaN size is turned away too; x <= 0 would let it through.
    if (!out || text.isEmpty() || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    double top = rect.top();
    const double blockHeight = lines.size() * lineHeight;
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - blockHeight) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - blockHeight;

    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        if (laid.isValid())
            laid.setLineWidth(std::max(metrics.horizontalAdvance(line) + 1, rect.width()));
        layout.endLayout();
        if (laid.isValid()) {
            double left = rect.left();
            // Negative when the line is wider than the rectangle: a line of 140 in a width of 100
            // starts 40 to the left when right-aligned and 20 when centred, and the clipping below
            // cuts the overhang.
            const double spare = rect.width() - laid.naturalTextWidth();
            if (flags & Qt::AlignRight)
                left += spare;
            else if (flags & Qt::AlignHCenter)
                left += spare / 2;
            // Stays true until a box survives the clipping, so a line whose beginning is cut away
            // still starts its run at the first visible character.
            bool first = true;
            for (int k = 0; k < line.size(); ++k) {
                const double x0 = laid.cursorToX(k);
                const double x1 = laid.cursorToX(k + 1);
                // In right-to-left text the caret moves left and x1 lies below x0, hence the
                // absolute width here and the smaller edge as the box's left side.
                const double width = std::abs(x1 - x0) > kMinBoxWidth ? std::abs(x1 - x0) : kMinBoxWidth;
                const QRectF box = QRectF(left + std::min(x0, x1), top, width, lineHeight).intersected(rect);
                if (box.isEmpty())
                    continue;
                PageTextChar character;
                character.box = transform.mapRect(box);
                character.text = QString(line.at(k));
                character.startsRun = first;
                first = false;
                out->push_back(character);
            }
        }
        top += lineHeight;
    }
}
