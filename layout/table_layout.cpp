// Table layout: rows are measured once, then placed whole, moved to an empty
// column, or split line by line, with the leading header rows repeated on
// every further column or page the table continues in.
#include "layout/layout_limits.h"
#include "layout/line_spacing.h"
#include "layout/paginator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace docmodel {

// One measured table row. The per-cell vectors run in parallel: entry i belongs to cell i of the
// source row, and cellParagraphs[i][k] is the paragraph behind cellLines[i][k]. Lengths are in
// points. Placing reads this and keeps its progress elsewhere, so a header row can be laid out
// again from the same measurement.
struct Paginator::MeasuredRow {
    std::vector<std::vector<MeasuredLine>> cellLines;
    std::vector<std::vector<const Paragraph*>> cellParagraphs; // per line; null for fillers
    std::vector<double> cellHeights;
    std::vector<int> gridStart;
    std::vector<int> gridSpan;
    std::vector<double> topMargin;
    std::vector<double> bottomMargin;
    std::vector<double> leftMargin;
    double rowHeight = 0.0;
    bool header = false;
};

namespace {

bool isSet(const Border& border)
{
    return border.style != Border::kNone;
}

// Picks each edge in a fixed order: the cell's own border, then the table's outer border if the
// edge lies on the table's rim, otherwise the cell's inside border and last the table's. A
// middle-row cell with no top and no insideHorizontal of its own gets table.insideHorizontal; in
// the first row it gets table.borders.top, even when that is none.
CellBorders resolveCellBorders(const Table& table, const TableCell& cell, bool firstRow, bool lastRow,
                               bool firstColumn, bool lastColumn)
{
    CellBorders result;
    const auto inside = [](const Border& own, const Border& tableInside) {
        return isSet(own) ? own : tableInside;
    };
    result.top = isSet(cell.borders.top) ? cell.borders.top
        : firstRow                       ? table.borders.top
                                         : inside(cell.borders.insideHorizontal, table.insideHorizontal);
    result.bottom = isSet(cell.borders.bottom) ? cell.borders.bottom
        : lastRow                              ? table.borders.bottom
                                               : inside(cell.borders.insideHorizontal, table.insideHorizontal);
    result.left = isSet(cell.borders.left) ? cell.borders.left
        : firstColumn                      ? table.borders.left
                                           : inside(cell.borders.insideVertical, table.insideVertical);
    result.right = isSet(cell.borders.right) ? cell.borders.right
        : lastColumn                         ? table.borders.right
                                             : inside(cell.borders.insideVertical, table.insideVertical);
    return result;
}

} // namespace

class Paginator::TablePlacer {
public:
    TablePlacer(Paginator& p, int blockIndex, const Table& table) : p(p), blockIndex(blockIndex), table(table) {}

    // Works in two passes: all rows are measured before the first is placed. Placing needs the
    // whole set, since frames ask for the last row and for merges in the row below, and notedLines
    // points into rows, which must not change any more by then.
    void run()
    {
        // Column widths come from the column the table starts in and stay fixed; a column it
        // continues in supplies only its x.
        const Column start = p.columns[std::size_t(p.currentColumn)];
        const std::size_t gridCount = table.grid.size();
        double gridSum = 0.0;
        for (int width : table.grid)
            gridSum += std::max(width, 0);
        // The grid is scaled to fill the column: widths 2000 and 6000 in a 400 pt column become
        // 100 and 300 pt. Negative widths count as zero, and if nothing positive is left the
        // columns share the width equally.
        for (int width : table.grid)
            colWidth.push_back(gridSum > 0.0 ? std::max(width, 0) * start.width / gridSum
                                             : start.width / double(gridCount));
        // One entry more than there are columns, starting at 0: widths 100 and 300 give 0, 100,
        // 400, so a span's width is the difference of two entries.
        colStart.assign(gridCount + 1, 0.0);
        std::partial_sum(colWidth.begin(), colWidth.end(), colStart.begin() + 1);
        fullWidth = start.width;

        rows.reserve(table.rows.size());
        for (const TableRow& row : table.rows) {
            if (p.stopped())
                return;
            rows.push_back(measureRow(row));
        }
        // Header rows count only as an unbroken run from the first row; one flagged further down
        // is laid like a body row and is not repeated.
        headerRows = 0;
        while (headerRows < rows.size() && rows[headerRows].header)
            ++headerRows;

        // False only while the first row is being placed: if that one moves on, no rows of the
        // table stand behind it whose headers would need repeating.
        bool rowCompleted = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (p.stopped())
                return;
            placeRow(r, rowCompleted);
            rowCompleted = true;
        }
    }

private:
    // Lays out the cells at their final widths and takes the tallest as the row's height. The grid
    // position advances by each cell's span, so cells have to be visited in order.
    MeasuredRow measureRow(const TableRow& row) const
    {
        MeasuredRow measured;
        measured.header = row.header;
        const int gridCount = int(colWidth.size());
        int gridStart = 0;
        for (const TableCell& cell : row.cells) {
            const int span = std::clamp(cell.gridSpan, 1, layout_limits::kMaxGridSpan);
            measured.gridStart.push_back(gridStart);
            measured.gridSpan.push_back(span);
            double cellWidth = spanWidth(gridStart, span);
            // Past the grid's end a start stays at the end: nothing there adds width.
            gridStart = std::min(gridStart + span, gridCount);
            // A cell with no grid width, such as a third cell in a two-column grid, is measured at
            // the full table width so that its text still gets lines.
            if (cellWidth <= 0.0)
                cellWidth = fullWidth;
            const double top = cell.marginTopTwips / 20.0;
            const double left = cell.marginLeftTwips / 20.0;
            const double bottom = cell.marginBottomTwips / 20.0;
            const double right = cell.marginRightTwips / 20.0;
            measured.topMargin.push_back(top);
            measured.bottomMargin.push_back(bottom);
            measured.leftMargin.push_back(left);
            std::vector<MeasuredLine> lines;
            std::vector<const Paragraph*> paragraphs;
            // A cell continuing a vertical merge gets no lines, only its margins as height; the
            // merged text is measured in the row where the merge starts. The text width is kept at
            // 30 pt or more: a 40 pt cell with margins of 6 pt on both sides would leave 28 and is
            // laid at 30.
            if (cell.vMerge != TableCell::kMergeContinue) {
                layoutCellBlocks(*p.document, p.pointsPerPixel, cell.blocks, std::max(cellWidth - left - right, 30.0),
                                 lines, paragraphs, p.options.cancel);
            }
            double height = top + bottom;
            for (const MeasuredLine& line : lines)
                height += line.naturalHeight;
            measured.cellHeights.push_back(height);
            measured.rowHeight = std::max(measured.rowHeight, height);
            measured.cellLines.push_back(std::move(lines));
            measured.cellParagraphs.push_back(std::move(paragraphs));
        }
        // An exact height replaces the measured one, any other rule makes it a minimum: 400 twips
        // are 20 pt, so with 35 pt of content rowHeight becomes 20 for exact and 35 otherwise.
        if (row.heightTwips > 0) {
            const double h = row.heightTwips / 20.0;
            measured.rowHeight = row.heightRule == TableRow::kHeightExact ? h : std::max(h, measured.rowHeight);
        }
        return measured;
    }

    // Both ends are held inside the grid: in a grid of three, start 2 with span 5 gives the width
    // of the last column alone. The sum is taken in 64 bits so that it cannot overflow. With start
    // 0 the result is the x offset of grid column `span`.
    double spanWidth(int gridStart, int span) const
    {
        const int gridCount = int(colWidth.size());
        const int from = std::min(gridStart, gridCount);
        const int to = int(std::min<qint64>(qint64(gridStart) + span, gridCount));
        return colStart[std::size_t(to)] - colStart[std::size_t(from)];
    }

    double columnX() const { return p.columns[std::size_t(p.currentColumn)].x; }

    // Height left below the cursor, which counts from the top of the content area. The reserve for
    // footnotes is taken off, so the value must be asked for again after notes are placed. The
    // small addition keeps rounding from rejecting a row that fits exactly.
    double room() const { return p.contentHeight - p.footnoteReserve - p.cursorY + 1e-6; }

    // Each pass of the loop does one of three things: it finishes the row, moves it whole to the
    // next column, or places the lines that fit and goes on with the rest. `placed` counts the
    // lines already laid per cell, and `continued` tells that a part of the row stands in an
    // earlier column.
    void placeRow(std::size_t r, bool rowCompleted)
    {
        const MeasuredRow& row = rows[r];
        const std::size_t cellCount = row.cellLines.size();
        std::vector<std::size_t> placed(cellCount, 0);
        bool continued = false;
        for (;;) {
            if (p.stopped())
                return;
            std::vector<double> remaining(cellCount, 0.0);
            double w = 0.0;
            std::size_t linesLeft = 0;
            for (std::size_t i = 0; i < cellCount; ++i) {
                // The top margin belongs to the first part of a cell, the bottom margin to what is
                // left. With margins of 5 and 5 and three lines of 12 pt the cell needs 46 pt;
                // once two lines are placed it needs 17.
                double sum = (placed[i] == 0 ? row.topMargin[i] : 0.0) + row.bottomMargin[i];
                const auto& lines = row.cellLines[i];
                for (std::size_t k = placed[i]; k < lines.size(); ++k)
                    sum += lines[k].naturalHeight;
                linesLeft += lines.size() - placed[i];
                remaining[i] = sum;
                w = std::max(w, sum);
            }
            // With no lines there is nothing to split, so a fresh row takes its measured height at
            // the cursor. A continued one already has frames around its earlier parts.
            if (cellCount == 0 || linesLeft == 0) {
                if (!continued) {
                    emitRowFrames(r, p.cursorY, row.rowHeight);
                    p.cursorY += row.rowHeight;
                }
                return;
            }
            if (w <= room()) {
                for (std::size_t i = 0; i < cellCount; ++i) {
                    const int align = table.rows[r].cells[i].verticalAlign;
                    // Vertical alignment uses the gap to the tallest cell: if that needs 60 pt and
                    // this one 24, bottom alignment shifts by 36 and centring by 18.
                    const double slack = w - remaining[i];
                    const double offset = align == TableCell::kBottom ? slack
                        : align == TableCell::kCenter                ? slack / 2.0
                                                                     : 0.0;
                    placeCellLines(row, i, placed[i], row.cellLines[i].size() - placed[i], offset);
                }
                // A whole row keeps at least its measured height; the last part of a split row is
                // only as high as the content still left.
                const double height = continued ? w : std::max(w, row.rowHeight);
                emitRowFrames(r, p.cursorY, height);
                p.cursorY += height;
                placeCellNotes();
                return;
            }
            // The place just below freshly repeated headers counts as the top
            // of the column: a row that does not fit there would otherwise
            // move on and on, and never be split either.
            const bool atTop = p.cursorY <= rowTop + 0.01;
            // A row moves whole only if none of it is placed yet and an empty column could hold
            // it. With 700 pt of content height and the cursor at 650, a row of 120 pt moves on,
            // while one of 900 pt is split right here.
            if (!continued && w <= p.contentHeight - p.footnoteReserve && !atTop) {
                advance(r, rowCompleted, placed);
                continue;
            }
            const double available = room();
            std::vector<std::size_t> take(cellCount, 0);
            double partHeight = 0.0;
            for (std::size_t i = 0; i < cellCount; ++i) {
                const auto& lines = row.cellLines[i];
                const double g = placed[i] == 0 ? row.topMargin[i] : 0.0;
                std::size_t j = 0;
                double h = 0.0;
                while (placed[i] + j < lines.size() && h + lines[placed[i] + j].naturalHeight <= available - g) {
                    h += lines[placed[i] + j].naturalHeight;
                    ++j;
                }
                const bool completes = placed[i] + j == lines.size();
                // If the last line fits but the bottom margin does not, the line is held back to
                // go with its margin. With 32 pt available, margins of 5 and 5 and two lines of 12
                // pt, both lines fit into 27, but 34 pt in all do not, so one line is taken.
                if (completes && h + g + row.bottomMargin[i] > available && j > 0 && !atTop) {
                    --j;
                    h -= lines[placed[i] + j].naturalHeight;
                }
                // At the top of a column at least one line is taken even if it is too tall.
                // Without this a line higher than the column would be carried on forever.
                if (j == 0 && placed[i] < lines.size() && atTop) {
                    j = 1;
                    h = lines[placed[i]].naturalHeight;
                }
                take[i] = j;
                // The bottom margin counts only for a cell that ends in this part; the tallest
                // cell part sets the height of the frames.
                const double part = g + h + (placed[i] + j == lines.size() ? row.bottomMargin[i] : 0.0);
                partHeight = std::max(partHeight, part);
            }
            const bool anyTaken = std::any_of(take.begin(), take.end(), [](std::size_t j) { return j > 0; });
            if (partHeight > 0.0 || anyTaken) {
                for (std::size_t i = 0; i < cellCount; ++i) {
                    if (take[i] > 0) {
                        placeCellLines(row, i, placed[i], take[i], 0.0);
                        placed[i] += take[i];
                    }
                }
                emitRowFrames(r, p.cursorY, partHeight);
                p.cursorY += partHeight;
                placeCellNotes();
                continued = true;
            }
            advance(r, rowCompleted, placed);
        }
    }

    // Moves to the next column and resets rowTop, which decides what placeRow takes for the top.
    // If headers were repeated, the place below them becomes that top. Header rows that move do
    // not get headers above themselves.
    void advance(std::size_t r, bool rowCompleted, const std::vector<std::size_t>& placed)
    {
        p.advanceColumn();
        rowTop = p.columnTop;
        if (rowCompleted && !rows[r].header && repeatHeaderRows(rows[r], placed))
            rowTop = p.cursorY;
    }

    // Repeats the leading header rows at the cursor, unless they would leave
    // no room for a line of the row that follows them.
    bool repeatHeaderRows(const MeasuredRow& next, const std::vector<std::size_t>& placed)
    {
        if (headerRows == 0)
            return false;
        double headerHeight = 0.0;
        for (std::size_t h = 0; h < headerRows; ++h)
            headerHeight += rows[h].rowHeight;
        // The smallest next line among the cells that still have one: if one cell needs 17 pt and
        // another 12, a header of 30 pt is repeated as soon as 42 pt are free. It follows that
        // headers taller than the column are not repeated.
        double nextLine = 0.0;
        bool any = false;
        for (std::size_t i = 0; i < next.cellLines.size(); ++i) {
            if (placed[i] >= next.cellLines[i].size())
                continue;
            const double line =
                (placed[i] == 0 ? next.topMargin[i] : 0.0) + next.cellLines[i][placed[i]].naturalHeight;
            nextLine = any ? std::min(nextLine, line) : line;
            any = true;
        }
        if (headerHeight + nextLine > room())
            return false;
        for (std::size_t h = 0; h < headerRows; ++h) {
            const MeasuredRow& header = rows[h];
            for (std::size_t i = 0; i < header.cellLines.size(); ++i)
                placeCellLines(header, i, 0, header.cellLines[i].size(), 0.0);
            emitRowFrames(h, p.cursorY, header.rowHeight);
            p.cursorY += header.rowHeight;
        }
        placeCellNotes();
        return true;
    }

    // Adds lines to the page without moving the cursor, because the cells of a row all start from
    // the same one; the caller moves it afterwards by the row's height. The top margin applies
    // only when the cell's first line is among them.
    void placeCellLines(const MeasuredRow& row, std::size_t cell, std::size_t from, std::size_t count,
                        double yOffset)
    {
        double y = p.cursorY + yOffset + (from == 0 ? row.topMargin[cell] : 0.0);
        const double x = columnX() + spanWidth(0, row.gridStart[cell]) + row.leftMargin[cell];
        const auto& lines = row.cellLines[cell];
        const std::vector<const Paragraph*>& owners = row.cellParagraphs[cell];
        for (std::size_t k = from; k < from + count && k < lines.size(); ++k) {
            const MeasuredLine& line = lines[k];
            p.page.bodyLines.push_back(
                p.laidLineFrom(line, blockIndex, x, p.contentTop + y, line.naturalHeight, line.ascent));
            y += line.naturalHeight;
            // Fillers have no paragraph and spacers no text to refer from, so neither is
            // remembered for footnotes.
            if (k < owners.size() && owners[k] && !line.spacer)
                notedLines.push_back({owners[k], &line});
        }
    }

    // Footnotes referenced from the cell lines just placed go to the foot of
    // this page, as those of body lines do; called once the cursor is below them.
    void placeCellNotes()
    {
        for (const auto& [paragraph, line] : notedLines) {
            // Anchors are collected once per paragraph and kept, since its lines may be placed in
            // several parts, and header lines repeatedly.
            auto found = anchors.find(paragraph);
            if (found == anchors.end())
                found = anchors.emplace(paragraph, p.collectAnchors(*paragraph)).first;
            p.placeNotesInLine(found->second, *line);
        }
        notedLines.clear();
    }

    // Frames are made for the part just placed, so a split row gets a set in each column. First
    // and last row refer to the table, not the page: at a page break a cell keeps its inside
    // borders.
    void emitRowFrames(std::size_t r, double y, double height)
    {
        const MeasuredRow& row = rows[r];
        const std::vector<TableCell>& cells = table.rows[r].cells;
        const int gridCount = int(colWidth.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const TableCell& cell = cells[i];
            CellFrame frame;
            frame.rect = QRectF(columnX() + spanWidth(0, row.gridStart[i]), p.contentTop + y,
                                spanWidth(row.gridStart[i], row.gridSpan[i]), height);
            frame.fill = cell.shading;
            // A span that reaches or passes the grid's end counts as the last column: start 1 with
            // span 2 does so in a grid of three.
            frame.borders = resolveCellBorders(table, cell, r == 0, r + 1 == rows.size(), row.gridStart[i] == 0,
                                               qint64(row.gridStart[i]) + row.gridSpan[i] >= gridCount);
            // A cell merged over rows is one box: no line inside it, its
            // sides down every row it covers.
            if (cell.vMerge == TableCell::kMergeContinue)
                frame.borders.top = Border();
            if (continuesBelow(r, row.gridStart[i]))
                frame.borders.bottom = Border();
            // A row that only continues merges from above can have no height:
            // its inner frames paint nothing, and 20,000 such rows put 400,000
            // frames on one page.
            const bool openBelow = frame.borders.bottom.style == Border::kNone;
            // The last cell of a merge is kept even without height when it has a bottom border, as
            // that closes the merged box.
            if (height <= 0.0 && cell.vMerge == TableCell::kMergeContinue && openBelow)
                continue;
            p.page.cellFrames.push_back(std::move(frame));
        }
    }

    // The next row continues a merge at this grid column.
    bool continuesBelow(std::size_t r, int gridStart) const
    {
        if (r + 1 >= rows.size())
            return false;
        const std::vector<TableCell>& below = table.rows[r + 1].cells;
        for (std::size_t j = 0; j < below.size(); ++j) {
            if (rows[r + 1].gridStart[j] == gridStart)
                return below[j].vMerge == TableCell::kMergeContinue;
        }
        return false;
    }

    Paginator& p;
    int blockIndex;
    const Table& table;
    std::vector<double> colWidth;
    std::vector<double> colStart; // running sum of colWidth
    double fullWidth = 0.0;
    std::vector<MeasuredRow> rows;
    std::size_t headerRows = 0;
    // Cursor position that counts as the top of the column for the current row; placeTable sets it
    // before run, later advance does.
    double rowTop = 0.0;
    // Lines placed since the last call of placeCellNotes, as pointers into rows.
    std::vector<std::pair<const Paragraph*, const MeasuredLine*>> notedLines;
    std::map<const Paragraph*, ParagraphAnchors> anchors;

public:
    void setRowTop(double top) { rowTop = top; }
};

// Opens a page if needed, since the placer reads the current column. The space after the previous
// paragraph is added above the table, except at the top of a column, and then cleared so that it
// is not applied a second time. This happens even for a table without a grid, which places nothing
// else.
void Paginator::placeTable(int blockIndex, const Table& table)
{
    if (!pageOpen) {
        startPage(breakPending);
        breakPending = false;
    }
    if (hasPrevParagraph && cursorY > columnTop + 0.01)
        cursorY += prevSpacingAfter;
    hasPrevParagraph = false;
    prevSpacingAfter = 0.0;
    if (table.grid.empty())
        return;
    TablePlacer placer(*this, blockIndex, table);
    placer.setRowTop(columnTop);
    placer.run();
}

} // namespace docmodel
