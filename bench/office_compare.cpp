/*
 * Measures how closely two sets of page images agree and prints the figures. Each image is reduced
 * to the bounding box of its dark pixels and a count of them per row; the boxes are then
 * subtracted edge by edge and the row counts correlated. Pages are taken from 1 upwards until
 * either set has no readable image, so a gap in the numbering ends the comparison there.
 */
#include "bench/office_compare.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A pixel darker than this counts as ink.
constexpr int kInkGray = 200;
// Side-by-side images are written for this many pages.
constexpr int kSideBySidePages = 6;

struct Ink {
    QRect box;                // of every ink pixel; null on a blank page
    std::vector<double> rows; // ink pixels per row
};

Ink measure(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    Ink ink;
    ink.rows.assign(std::size_t(image.height()), 0);
    // The limits start outside the image, so the first ink pixel sets all four. On a blank page
    // right stays -1 and the box stays null.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= kInkGray)
                continue;
            ++ink.rows[std::size_t(y)];
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A QRect made from two points includes both, so a single ink pixel gives a 1 x 1 box.
    if (right >= 0)
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// Pearson correlation of two profiles, the second resampled to the first's length.
double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.empty() || b.empty())
        return 0;
    const std::size_t n = a.size();
    std::vector<double> c(n);
    // Takes the nearest earlier row: with 4 rows against 8, rows 0, 2, 4 and 6 are used.
    for (std::size_t i = 0; i < n; ++i)
        c[i] = b[std::min(b.size() - 1, i * b.size() / n)];
    double ma = 0, mc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mc += c[i];
    }
    ma /= n;
    mc /= n;
    double sab = 0, saa = 0, scc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (c[i] - mc);
        saa += (a[i] - ma) * (a[i] - ma);
        scc += (c[i] - mc) * (c[i] - mc);
    }
    // A profile without variation, such as a blank page, would divide by zero; it scores 0
    // instead.
    return saa > 0 && scc > 0 ? sab / std::sqrt(saa * scc) : 0;
}

void writeSideBySide(const QImage& ours, const QImage& reference, const QString& path)
{
    QImage both(ours.width() + reference.width() + 8, std::max(ours.height(), reference.height()),
                QImage::Format_RGB32);
    both.fill(QColor(128, 128, 128));
    QPainter painter(&both);
    painter.drawImage(0, 0, ours);
    painter.drawImage(ours.width() + 8, 0, reference);
    painter.end();
    both.save(path);
}

} // namespace

int compareOfficePages(const QString& oursDir, const QString& oursPattern, const QString& referenceDir,
                       const QString& referencePattern, const QString& sideBySideDir)
{
    QDir().mkpath(sideBySideDir);
    std::printf("%5s %9s %9s %7s %7s %7s %7s %8s\n", "page", "ours", "ref", "dLeft", "dTop", "dRight", "dBottom",
                "rowCorr");
    int compared = 0;
    double sumCorrelation = 0, sumLeft = 0, sumTop = 0;
    for (int page = 1;; ++page) {
        // Our page numbers are padded to three digits (001), the reference numbers are not (1).
        const QImage ours(QDir(oursDir).filePath(oursPattern.arg(page, 3, 10, QLatin1Char('0'))));
        const QImage reference(QDir(referenceDir).filePath(referencePattern.arg(page)));
        if (ours.isNull() || reference.isNull())
            break;
        const Ink a = measure(ours);
        const Ink b = measure(reference);
        const double rowCorrelation = correlation(a.rows, b.rows);
        // A blank page counts as one pixel at the origin, so the offsets stay defined. A positive
        // offset means our edge lies further right or lower.
        const QRect boxA = a.box.isNull() ? QRect(0, 0, 1, 1) : a.box;
        const QRect boxB = b.box.isNull() ? QRect(0, 0, 1, 1) : b.box;
        std::printf("%5d %4dx%-4d %4dx%-4d %7d %7d %7d %7d %8.3f\n", page, ours.width(), ours.height(),
                    reference.width(), reference.height(), boxA.left() - boxB.left(), boxA.top() - boxB.top(),
                    boxA.right() - boxB.right(), boxA.bottom() - boxB.bottom(), rowCorrelation);
        if (page <= kSideBySidePages)
            writeSideBySide(ours, reference, QDir(sideBySideDir).filePath(QStringLiteral("page-%1.png").arg(page)));
        ++compared;
        sumCorrelation += rowCorrelation;
        // Absolute values, so that offsets of +3 and -3 average to 3 and do not cancel out.
        sumLeft += std::abs(boxA.left() - boxB.left());
        sumTop += std::abs(boxA.top() - boxB.top());
    }
    if (compared > 0) {
        std::printf("summary: pages=%d meanRowCorr=%.3f meanAbsLeft=%.1fpx meanAbsTop=%.1fpx\n", compared,
                    sumCorrelation / compared, sumLeft / compared, sumTop / compared);
    }
    return compared;
}
