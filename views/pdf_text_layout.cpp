/*
 * Turns loose characters into reading order in stages, each feeding the next. Characters are
 * sorted by height and gathered into rows, rows are cut into runs, and runs that overlap
 * horizontally are stacked into columns. readingOrder chains these stages and flattens the result;
 * no state is kept between calls. The order matters: runs are cut by walking a row from left to
 * right, and columns are built from runs fed in by left edge.
 */
#include "views/pdf_text_layout.h"

#include <algorithm>
#include <cmath>

namespace page_text {
namespace {

// Row and run tolerances, relative to the character height.
constexpr double kRowJoinFactor = 0.65;
// Takes over for characters lower than about 3 units, where 0.65 times the height falls below 2.
constexpr double kRowJoinMinimum = 2.0;
constexpr double kRunGapFactor = 1.3;
// Governs rows lower than about 13.8 units: at height 12 the factor gives 15.6, so 18 applies.
constexpr double kRunGapMinimum = 18.0;
// Measured against the narrower of run and column, so a short line can still join a wide column.
constexpr double kColumnOverlapShare = 0.25;
// Characters arrive sorted by height on the page, so a character can only
// join one of the rows made last; looking further back would make a hostile
// page of a million one-character rows quadratic.
constexpr size_t kRowSearchWindow = 256;

double centerY(const PlacedChar& c)
{
    return c.box.center().y();
}

// Every comparator below compares exact values and ends in a unique key, so
// each is a strict weak ordering; the tolerances of row grouping live in
// groupRows, not in a sort.
bool readingOrderLess(const PlacedChar& a, const PlacedChar& b)
{
    if (a.page != b.page)
        return a.page < b.page;
    const double ya = centerY(a);
    const double yb = centerY(b);
    if (ya != yb)
        return ya < yb;
    if (a.box.left() != b.box.left())
        return a.box.left() < b.box.left();
    return a.index < b.index;
}

bool rowCharLess(const PlacedChar& a, const PlacedChar& b)
{
    if (a.box.left() != b.box.left())
        return a.box.left() < b.box.left();
    if (a.page != b.page)
        return a.page < b.page;
    return a.index < b.index;
}

// The 0.0 only guards front(); groupRows puts a character into each row it makes.
double firstLeft(const TextRow& row)
{
    return row.chars.empty() ? 0.0 : row.chars.front().box.left();
}

} // namespace

bool separatedByWordGap(const QRectF& previousBox, QStringView previousText, const QRectF& box,
                        QStringView text)
{
    constexpr double kWordGapShare = 0.15;
    constexpr double kMinWordGapPixels = 1.0;
    if (previousText.isEmpty() || text.isEmpty() || previousText.back().isSpace() || text.front().isSpace())
        return false;
    // The smaller height sets the limit: with heights 10 and 12 it is 1.5, so a gap of 1.6
    // separates words and 1.5 does not. Overlapping boxes give a negative gap and never separate.
    const double h = std::min(box.height(), previousBox.height());
    return box.left() - previousBox.right() > std::max(kMinWordGapPixels, kWordGapShare * h);
}

bool isSelectableChar(const PdfPreviewWidget::TextChar& c)
{
    return PageTextLayer::isSelectable(c.box, c.text, c.angle);
}

std::vector<TextRow> groupRows(std::vector<PlacedChar> chars)
{
    std::sort(chars.begin(), chars.end(), readingOrderLess);
    std::vector<TextRow> rows;
    for (PlacedChar& c : chars) {
        const double cy = centerY(c);
        const double h = c.box.height();
        TextRow* target = nullptr;
        // With 300 rows the search starts at row 44, leaving the last 256 as candidates.
        const size_t firstCandidate = rows.size() > kRowSearchWindow ? rows.size() - kRowSearchWindow : 0;
        for (size_t r = firstCandidate; r < rows.size(); ++r) {
            TextRow& row = rows[r];
            // The first row within tolerance wins, not the nearest. With heights of 10 the
            // tolerance is 6.5: a character centred at 106 joins a row at 100, whose centre
            // becomes 103, and one at 110 is then 7 away and opens a new row.
            if (row.page == c.page
                && std::fabs(row.centerY - cy) <= std::max(kRowJoinMinimum, kRowJoinFactor * std::max(h, row.height))) {
                target = &row;
                break;
            }
        }
        if (!target) {
            rows.push_back(TextRow {c.page, cy, h, {}});
            target = &rows.back();
        }
        const double n = static_cast<double>(target->chars.size());
        // Running mean over the characters, with n counted before this one is added; a new row has
        // n = 0 and keeps cy.
        target->centerY = (n * target->centerY + cy) / (n + 1);
        target->height = std::max(target->height, h);
        target->chars.push_back(std::move(c));
    }
    // Characters joined in order of height, so a slightly raised letter may precede its left
    // neighbour. buildSegments needs them by left edge to measure gaps.
    for (TextRow& row : rows)
        std::sort(row.chars.begin(), row.chars.end(), rowCharLess);
    // The means moved while rows were filling, so the order of creation may no longer be the order
    // of height.
    std::stable_sort(rows.begin(), rows.end(), [](const TextRow& a, const TextRow& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (a.centerY != b.centerY)
            return a.centerY < b.centerY;
        return firstLeft(a) < firstLeft(b);
    });
    return rows;
}

std::vector<TextSegment> buildSegments(const std::vector<TextRow>& rows)
{
    std::vector<TextSegment> segments;
    for (const TextRow& row : rows) {
        TextSegment segment;
        segment.page = row.page;
        // The farthest right edge so far, not that of the previous character, so a narrow box
        // lying inside a wide one opens no false gap. It needs no reset at a split, since the new
        // run starts to the right of it.
        double maxRight = 0;
        const double gapLimit = std::max(kRunGapMinimum, kRunGapFactor * row.height);
        for (const PlacedChar& c : row.chars) {
            if (!segment.chars.empty() && c.box.left() - maxRight > gapLimit) {
                // A run whose characters all have empty text is dropped together with them, so
                // later stages may see fewer characters than came in.
                if (!segment.text.isEmpty())
                    segments.push_back(std::move(segment));
                segment = TextSegment();
                segment.page = row.page;
            }
            segment.rect = segment.chars.empty() ? c.box : segment.rect.united(c.box);
            segment.text += c.text;
            segment.chars.push_back(c);
            maxRight = std::max(maxRight, c.box.right());
        }
        // The last run of a row has no gap after it to trigger the push above.
        if (!segment.text.isEmpty())
            segments.push_back(std::move(segment));
    }
    return segments;
}

std::vector<TextColumn> groupColumns(std::vector<TextSegment> segments)
{
    // Stable, so runs with equal left and top keep the row order.
    std::stable_sort(segments.begin(), segments.end(), [](const TextSegment& a, const TextSegment& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (a.rect.left() != b.rect.left())
            return a.rect.left() < b.rect.left();
        return a.rect.top() < b.rect.top();
    });
    std::vector<TextColumn> columns;
    for (TextSegment& segment : segments) {
        TextColumn* best = nullptr;
        double bestOverlap = 0;
        for (TextColumn& column : columns) {
            if (column.segments.empty() || column.segments.front().page != segment.page)
                continue;
            const double overlap = std::min(segment.rect.right(), column.rect.right())
                - std::max(segment.rect.left(), column.rect.left());
            // A run from 100 to 200 against a column from 180 to 400 overlaps by 20 but needs more
            // than 25, so it does not join. Side by side the overlap is negative and fails too.
            const double needed = kColumnOverlapShare * std::min(segment.rect.width(), column.rect.width());
            if (overlap > needed && (!best || overlap > bestOverlap)) {
                best = &column;
                bestOverlap = overlap;
            }
        }
        if (best) {
            // The column widens with each run, so later runs are compared with the united extent.
            // On equal overlap the earlier column is kept.
            best->rect = best->rect.united(segment.rect);
            best->segments.push_back(std::move(segment));
        } else {
            TextColumn column;
            column.rect = segment.rect;
            column.segments.push_back(std::move(segment));
            columns.push_back(std::move(column));
        }
    }
    // Must run before the sort inside the columns: runs were added by left edge, so front() is
    // still the leftmost run here.
    std::stable_sort(columns.begin(), columns.end(), [](const TextColumn& a, const TextColumn& b) {
        if (a.segments.empty() != b.segments.empty())
            return !a.segments.empty();
        if (a.segments.empty())
            return false;
        const TextSegment& fa = a.segments.front();
        const TextSegment& fb = b.segments.front();
        if (fa.page != fb.page)
            return fa.page < fb.page;
        return fa.rect.left() < fb.rect.left();
    });
    for (TextColumn& column : columns) {
        std::stable_sort(column.segments.begin(), column.segments.end(), [](const TextSegment& a, const TextSegment& b) {
            if (a.rect.top() != b.rect.top())
                return a.rect.top() < b.rect.top();
            return a.rect.left() < b.rect.left();
        });
    }
    return columns;
}

std::vector<PlacedChar> readingOrder(std::vector<PlacedChar> chars)
{
    // Read before chars is moved away; it is an upper bound for the result.
    const size_t count = chars.size();
    std::vector<PlacedChar> out;
    out.reserve(count);
    // Two columns at 50 to 250 and 300 to 500 with rows 12 high: the gap of 50 exceeds 18, so each
    // row splits in two, and the left column is output in full before the right one.
    for (TextColumn& column : groupColumns(buildSegments(groupRows(std::move(chars))))) {
        for (TextSegment& segment : column.segments) {
            for (PlacedChar& c : segment.chars)
                out.push_back(std::move(c));
        }
    }
    return out;
}

} // namespace page_text
