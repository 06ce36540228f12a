/*
 * Paints notices straight onto a finished page image and records a box for each character it
 * draws. The text is wrapped and given its vertical positions first, because the band's height has
 * to be known before the background is filled; the lines are then drawn over it. A line that does
 * not fit whole is neither drawn nor recorded, which keeps the recorded text in step with the
 * picture.
 */
#include "docmodel/notice_band.h"

#include "docmodel/page_notices.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

struct NoticeLine {
    QString text;
    double y = 0;
};

// Breaks at spaces where it can, inside a word that is wider than the band.
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word is put on an empty line even when it is too wide; the loop below then cuts it.
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else {
            // The space stays with the line it ends, so that the copied text keeps it.
            lines.append(line + QLatin1Char(' '));
            line = word;
        }
        // Each pass cuts off the longest prefix that fits, but at least one character, so the loop
        // ends even when a single character is wider than the band.
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            int fit = line.size() - 1;
            while (fit > 1 && metrics.horizontalAdvance(line.left(fit)) > width)
                --fit;
            lines.append(line.left(fit));
            line = line.mid(fit);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

void paintNoticeBand(QImage* image, const QStringList& notices, std::vector<PageTextChar>* chars)
{
    if (!image || image->isNull() || notices.isEmpty())
        return;
    const double width = image->width();
    // About 9 points on a slide 960 points wide, as the laid notices.
    QFont font(QStringLiteral("Arial"));
    // An image 960 pixels wide gets 960 / 80 = 12 pixels; one 400 wide would get 5 and is raised
    // to 9.
    font.setPixelSize(std::max(9, int(std::lround(width / 80))));
    const QFontMetricsF metrics(font);
    const double lineHeight = std::max(metrics.height(), 1.0);
    const double bar = std::max(3.0, width / 320);
    const double padding = std::max(4.0, lineHeight / 2);
    const double left = bar + padding;
    const double textWidth = std::max(width - left - padding, 1.0);

    std::vector<NoticeLine> lines;
    double y = padding;
    for (const QString& notice : notices) {
        for (const QString& text : wrapped(notice, metrics, textWidth)) {
            lines.push_back({text, y});
            y += lineHeight;
        }
        y += padding / 2;
    }
    // Half a padding was already added after the last notice, so this second half makes the space
    // below the text equal to that above it. The image height caps the band.
    const double bandHeight = std::min(y + padding / 2, double(image->height()));

    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, width, bandHeight), docmodel::kNoticeFillColor);
    painter.fillRect(QRectF(0, 0, bar, bandHeight), docmodel::kNoticeBarColor);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    std::vector<PageTextChar> drawn;
    for (const NoticeLine& line : lines) {
        // Positions only grow from here on, so the first line that does not fit ends the loop.
        if (line.y + lineHeight > bandHeight)
            break;
        // drawText expects the baseline, while `y` is the top of the line, hence the ascent.
        painter.drawText(QPointF(left, line.y + metrics.ascent()), line.text);
        double x = left;
        for (int i = 0; i < line.text.size(); ++i) {
            // Characters are measured one by one, so kerning within the line is not reflected in
            // the boxes. The minimum of 1 gives even a zero-width character a box with an area.
            const double advance = std::max(metrics.horizontalAdvance(line.text.at(i)), 1.0);
            drawn.push_back({QRectF(x, line.y, advance, lineHeight), QString(line.text.at(i)), 0, i == 0});
            x += advance;
        }
    }
    painter.end();
    if (chars)
        chars->insert(chars->begin(), drawn.begin(), drawn.end());
}
