#pragma once

// Text books and papers written as PDF by the benchmark programs themselves.

#include "bench/bench_files.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace bench_files {

inline QString bookWords(int seed, int count)
{
    static const char* vocabulary[] = {"preview", "document", "render", "page", "layout", "column", "figure", "text",
                                       "result", "method", "value", "table", "section", "analysis", "data", "model"};
    QString out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QLatin1String(vocabulary[(seed * 31 + i * 7) % 16]);
    }
    return out;
}

// Letter pages of text in Liberation Serif, `columns` per page.
inline void writeTextPdf(const QString& path, int pages, int columns, int linesPerColumn, int wordsPerLine)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(9.5);
    painter.setFont(font);
    const int width = writer.width();
    const int margin = 225;
    const int columnWidth = (width - 2 * margin - (columns - 1) * 75) / columns;
    const int lineHeight = 48;
    for (int p = 0; p < pages; ++p) {
        if (p)
            writer.newPage();
        for (int c = 0; c < columns; ++c) {
            for (int l = 0; l < linesPerColumn; ++l) {
                painter.drawText(QRect(margin + c * (columnWidth + 75), margin + l * lineHeight, columnWidth, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, bookWords(p * 1000 + c * 100 + l, wordsPerLine));
            }
        }
    }
}

// A text book of `pages` pages (one column of 42 lines of 13 words), written
// once per process.
inline QString textBook(int pages)
{
    const QString path = benchDir().filePath(QStringLiteral("book-%1.pdf").arg(pages));
    if (!QFile::exists(path))
        writeTextPdf(path, pages, 1, 42, 13);
    return path;
}

} // namespace bench_files
