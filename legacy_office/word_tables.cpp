/*
 * Gathers paragraphs into cells, cells into rows and rows into one table block. addParagraph and
 * closeCell fill the pending lists, closeRow turns them into a row of block_ with its entry in
 * rows_, and finish hands the block over and starts afresh. Spans, column grid and borders are
 * settled only in finish, because they depend on rows still to come. The cell and padding budgets
 * run on from one table to the next.
 */
#include "legacy_office/word_tables.h"

#include "legacy_office/legacy_limits.h"

#include <algorithm>

using namespace legacy_limits;

namespace {

// Cell edges this close are one grid line: rows that differ by a few twips
// were meant to line up.
constexpr int kEdgeTolerance = 20;
// Letter paper's text width: the columns of a table without any widths.
constexpr int kDefaultTableWidth = 9360;

// Empty paragraphs at the end are dropped, those before text stay: "a", "", "b", "" gives a, a
// blank line and b.
QString cellText(const std::vector<LegacyOfficeBlock>& paragraphs)
{
    QStringList lines;
    for (const LegacyOfficeBlock& paragraph : paragraphs)
        lines.append(paragraph.text);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QChar(0x000A));
}

bool isEmptyCell(const std::vector<LegacyOfficeBlock>& paragraphs)
{
    return std::all_of(paragraphs.begin(), paragraphs.end(), [](const LegacyOfficeBlock& p) {
        return p.text.isEmpty()
            && std::none_of(p.runs.begin(), p.runs.end(), [](const LegacyRun& run) { return !run.image.isEmpty(); });
    });
}

// Turns merge flags into spans: continued cells are hidden and the cell that starts the merge
// counts them, so firstMerged, merged, merged in one row gives colSpan 3. Spans count cells here;
// settle turns them into grid columns where it can.
void computeMerges(LegacyOfficeBlock* block)
{
    auto& styles = block->tableCellStyles;
    const std::size_t rows = std::min(block->tableRows.size(), styles.size());
    for (std::size_t r = 0; r < rows; ++r)
        styles[r].resize(block->tableRows[r].size());
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < styles[r].size(); ++c) {
            LegacyTableCellStyle& cell = styles[r][c];
            if (cell.merged || (cell.verticalMerged && !cell.verticalMergeRestart)) {
                cell.hidden = true;
                continue;
            }
            cell.colSpan = 1;
            if (cell.firstMerged)
                for (std::size_t k = c + 1; k < styles[r].size() && styles[r][k].merged; ++k)
                    ++cell.colSpan;
            cell.rowSpan = 1;
            // The span ends at a row too short to have cell c, at a cell that is not merged, or at
            // a new restart.
            if (cell.verticalMergeRestart)
                for (std::size_t k = r + 1; k < rows && c < styles[k].size() && styles[k][c].verticalMerged
                     && !styles[k][c].verticalMergeRestart;
                     ++k)
                    ++cell.rowSpan;
        }
    }
}

// The grid line nearest to an edge.
int gridIndex(const std::vector<int>& grid, int edge)
{
    const auto at = std::lower_bound(grid.begin(), grid.end(), edge);
    if (at == grid.end())
        return int(grid.size()) - 1;
    if (at != grid.begin() && edge - *(at - 1) < *at - edge)
        return int(at - grid.begin()) - 1;
    return int(at - grid.begin());
}

bool edgesFit(const std::vector<int>& edges, std::size_t cells)
{
    return cells > 0 && edges.size() == cells + 1 && std::is_sorted(edges.begin(), edges.end())
        && edges.front() < edges.back();
}

} // namespace

void WordTableBuilder::addParagraph(LegacyOfficeBlock paragraph)
{
    // A row without an end holds cells without bound; past the budget they
    // are not kept.
    if (int(pendingCells_.size()) >= cellsLeft_) {
        cut_ = true;
        return;
    }
    pendingParagraphs_.push_back(std::move(paragraph));
}

void WordTableBuilder::closeCell()
{
    if (int(pendingCells_.size()) >= cellsLeft_) {
        cut_ = true;
        pendingParagraphs_.clear();
        return;
    }
    pendingCells_.push_back(std::move(pendingParagraphs_));
    pendingParagraphs_.clear();
}

// Paragraphs left without a cell mark become the last cell. With no definition, or no cell count
// in it, the row has as many cells as were read.
void WordTableBuilder::closeRow(const WordParagraphRecord* end)
{
    if (!pendingParagraphs_.empty())
        closeCell();
    const WordParagraphRecord none;
    if (!end)
        end = &none;
    std::vector<std::vector<LegacyOfficeBlock>> cells = std::move(pendingCells_);
    pendingCells_.clear();
    const int n = end->cellCount > 0 ? end->cellCount : int(cells.size());
    if (n <= 0)
        return;
    while (int(cells.size()) > n && isEmptyCell(cells.back()))
        cells.pop_back();
    const int held = std::min(int(cells.size()), n);
    // With 3 cells read and a count of 5, 3 are charged to the cell budget and 2 to the padding. A
    // row that exceeds either sets both to zero, so every later row is refused too and the table
    // stops at one point instead of losing rows from its middle.
    if (held > cellsLeft_ || n - held > paddingLeft_) {
        cut_ = true;
        cellsLeft_ = paddingLeft_ = 0;
        return;
    }
    cellsLeft_ -= held;
    paddingLeft_ -= n - held;
    cells.resize(std::size_t(n));

    std::vector<QString> texts;
    for (const std::vector<LegacyOfficeBlock>& cell : cells)
        texts.push_back(cellText(cell));
    std::vector<LegacyTableCellStyle> styles = end->cellStyles;
    styles.resize(std::size_t(n));
    // These lists and rows_ share one row index, so a row must be added to all of them or to none.
    block_.tableRows.push_back(std::move(texts));
    block_.tableCellStyles.push_back(std::move(styles));
    block_.rowHeightTwips.push_back(end->rowHeight);
    block_.tableCellParagraphs.push_back(std::move(cells));
    rows_.push_back({end->rowFormat, end->cellWidths});
}

bool WordTableBuilder::finish(LegacyOfficeBlock* table)
{
    if (!pendingParagraphs_.empty() || !pendingCells_.empty())
        closeRow(nullptr);
    const bool made = !block_.tableRows.empty();
    if (made) {
        block_.type = LegacyBlockTable;
        settle(&block_);
        *table = std::move(block_);
    }
    block_ = LegacyOfficeBlock();
    rows_.clear();
    return made;
}

void WordTableBuilder::settle(LegacyOfficeBlock* block) const
{
    computeMerges(block);
    auto& styles = block->tableCellStyles;

    // One grid for the table from every row's cell edges, so that rows with
    // cells of their own widths keep their cells where they stand.
    std::vector<int> edges;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (edgesFit(rows_[r].format.cellEdges, block->tableRows[r].size()))
            edges.insert(edges.end(), rows_[r].format.cellEdges.begin(), rows_[r].format.cellEdges.end());
    std::sort(edges.begin(), edges.end());
    std::vector<int> grid;
    for (int edge : edges)
        if (grid.empty() || edge - grid.back() > kEdgeTolerance)
            grid.push_back(edge);
    if (grid.size() >= 2 && grid.size() <= std::size_t(kMaxGridColumns) + 1) {
        block->columnWidths.clear();
        for (std::size_t k = 1; k < grid.size(); ++k)
            block->columnWidths.push_back(std::max(1, grid[k] - grid[k - 1]));
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const std::vector<int>& rowEdges = rows_[r].format.cellEdges;
            if (!edgesFit(rowEdges, styles[r].size()))
                continue;
            const std::size_t n = styles[r].size();
            for (std::size_t c = 0; c < n; ++c) {
                LegacyTableCellStyle& cell = styles[r][c];
                // Cells merged into their left neighbour are skipped, as its span covers them. A
                // cell hidden only by a vertical merge still gets its width in grid columns.
                if (cell.hidden && !(cell.verticalMerged && !cell.merged))
                    continue;
                const std::size_t last = std::min(n, c + std::size_t(std::max(1, cell.colSpan)));
                // On grid 0, 3000, 6000, 9000, a row with edges 0, 6000, 9000 gets spans 2 and 1.
                // Snapping may put both edges on one line, hence the minimum of 1.
                cell.colSpan = std::max(1, gridIndex(grid, rowEdges[last]) - gridIndex(grid, rowEdges[c]));
            }
        }
    } else {
        block->columnWidths.clear();
        // Without a usable grid the last row that has widths decides, and spans stay as counts of
        // cells.
        for (auto row = rows_.rbegin(); row != rows_.rend() && block->columnWidths.empty(); ++row)
            block->columnWidths = row->widths;
        if (block->columnWidths.empty()) {
            std::size_t columns = 0;
            for (const std::vector<QString>& row : block->tableRows)
                columns = std::max(columns, row.size());
            block->columnWidths.assign(columns, int(kDefaultTableWidth / std::max<std::size_t>(1, columns)));
        }
    }

    // Sides a cell leaves open take the table's border for where it stands;
    // a side nothing speaks for has no border.
    const std::size_t rowCount = std::min(styles.size(), rows_.size());
    for (std::size_t r = 0; r < rowCount; ++r) {
        const int* table = rows_[r].format.borders;
        const std::size_t n = styles[r].size();
        std::size_t firstVisible = 0;
        while (firstVisible < n && styles[r][firstVisible].hidden)
            ++firstVisible;
        for (std::size_t c = 0; c < n; ++c) {
            LegacyTableCellStyle& cell = styles[r][c];
            // A cell spanning down to the last row touches the table's bottom: in 3 rows, row 1
            // with rowSpan 2 does.
            const bool lastRow = r + std::size_t(std::max(1, cell.rowSpan)) >= rowCount;
            std::size_t next = c + 1;
            while (next < n && styles[r][next].merged)
                ++next;
            const auto settleSide = [](int* side, int tableValue) {
                if (*side < 0)
                    *side = tableValue;
                if (*side < 0)
                    *side = 0;
            };
            // Entries 0 to 3 are the table's outer top, left, bottom and right; 4 lies between
            // rows and 5 between columns. A negative value means unset.
            settleSide(&cell.borderTopEighths, r == 0 ? table[0] : table[4]);
            settleSide(&cell.borderLeftEighths, c <= firstVisible ? table[1] : table[5]);
            settleSide(&cell.borderBottomEighths, lastRow ? table[2] : table[4]);
            settleSide(&cell.borderRightEighths, next >= n ? table[3] : table[5]);
        }
    }
}
