#pragma once

#include "views/pdf_preview_widget.h"

#include <QRectF>
#include <QString>

#include <vector>

// Reading order of a page's text layer: rows, runs split at wide gaps, and
// columns, so that multi-column pages read column by column.
namespace page_text {

struct PlacedChar {
    int page = 0;
    int index = 0;
    QRectF box;
    QString text;
};

struct TextRow {
    int page = 0;
    double centerY = 0;
    double height = 0;
    std::vector<PlacedChar> chars;
};

struct TextSegment {
    int page = 0;
    QRectF rect;
    QString text;
    std::vector<PlacedChar> chars;
};

struct TextColumn {
    QRectF rect;
    std::vector<TextSegment> segments;
};

// Many producers place words apart instead of drawing a space between them:
// a gap between two letters of one line wider than a share of the type size
// is a word break (letters of a word touch; the narrowest word space of a
// tightly justified line is still about a fifth of the type size). Never
// next to a space character, which is its own break.
bool separatedByWordGap(const QRectF& previousBox, QStringView previousText, const QRectF& box,
                        QStringView text);

// Takes part in selection, search and copy: visible, not a line break, near horizontal.
bool isSelectableChar(const PdfPreviewWidget::TextChar& c);

// Rows in reading order, each with its characters sorted left to right.
std::vector<TextRow> groupRows(std::vector<PlacedChar> chars);
// Runs of each row, split where the gap is wider than the row's spacing allows.
std::vector<TextSegment> buildSegments(const std::vector<TextRow>& rows);
// Columns of runs, ordered by page and left edge; runs in each column top to bottom.
std::vector<TextColumn> groupColumns(std::vector<TextSegment> segments);
// Everything above: the characters in reading order.
std::vector<PlacedChar> readingOrder(std::vector<PlacedChar> chars);

} // namespace page_text
