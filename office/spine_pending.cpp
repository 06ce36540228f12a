/*
 * Helpers for delivering painted pages: writing a page as a PNG into a folder named by the
 * environment, reading a positive number from the environment, and computing character boxes for
 * text drawn with QPainter. They share no state and can be called in any order.
 */
#include "office/spine_pending.h"

#include <QDir>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

void writeDumpPage(const QString& label, int pageNumber, const QImage& image)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("GLIMRA_OFFICE_DUMP_DIR"));
    if (folder.isEmpty() || image.isNull())
        return;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return;
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    // Page numbers are padded to three digits so the files sort in page order: label "pptx" and
    // page 7 give "pptx-page-007.png".
    const QString name = QStringLiteral("%1-page-%2.png").arg(label).arg(pageNumber, 3, 10, QLatin1Char('0'));
    opaque.save(dir.filePath(name));
}

int envPositiveInt(const char* name, int fallback)
{
    bool ok = false;
    // Unset, "0", "-3", "12x" and numbers too large for an int all end in the fallback.
    const int value = QString::fromLocal8Bit(qgetenv(name)).toInt(&ok, 10);
    return ok && value > 0 ? value : fallback;
}

void appendDrawnTextChars(std::vector<PdfPreviewWidget::TextChar>* out, const QString& text, const QFont& font,
                          const QRectF& rect, int flags, const QTransform& transform)
{
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!out || text.isEmpty() || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    double top = rect.top();
    // The offset is negative when the lines are taller than the rectangle: two lines of 15 in a
    // height of 20 start 5 above it.
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - lines.size() * lineHeight) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - lines.size() * lineHeight;
    for (const QString& line : lines) {
        double left = rect.left() + ((flags & Qt::AlignRight) ? rect.width() - metrics.horizontalAdvance(line)
                                     : (flags & Qt::AlignHCenter) ? (rect.width() - metrics.horizontalAdvance(line)) / 2
                                                                  : 0.0);
        bool first = true;
        for (int k = 0; k < line.size(); ++k) {
            const double width = std::max(metrics.horizontalAdvance(line.at(k)), 0.1);
            const QRectF box = QRectF(left, top, width, lineHeight).intersected(rect);
            left += width;
            // Characters clipped away entirely get no entry, but `left` has already moved on, and
            // the run starts at the first visible one.
            if (box.isEmpty())
                continue;
            PdfPreviewWidget::TextChar character;
            character.box = transform.mapRect(box);
            character.text = QString(line.at(k));
            character.startsRun = first;
            first = false;
            out->push_back(character);
        }
        top += lineHeight;
    }
}
