// Frozen panes, zoom, find, selection, copy and the context menu of the
// spreadsheet view.
#include "views/spreadsheet_preview_widget.h"

#include "core/menu_style.h"
#include "views/spreadsheet_table_model.h"
#include "views/zoom_input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Stands in when the application font is sized in pixels, where pointSizeF() returns -1.
constexpr double kFallbackPointSize = 10.0;

} // namespace

// Builds one hidden pane to lie over the grid. It shares model, selection model and delegate with
// the main view, so a selection made in either shows in both, and it has no scroll bars because
// updateFrozenPanes and the sync methods set its position.
QTableView* SpreadsheetPreviewWidget::createFrozenView(const char* name)
{
    auto* view = new QTableView(this);
    view->setObjectName(QLatin1String(name));
    view->setFrameShape(QFrame::NoFrame);
    view->setModel(sheetModel);
    // setModel gave the pane a selection model of its own, and setSelectionModel does not delete
    // the one it replaces. It is held here and deleted once the shared one is in place.
    QItemSelectionModel* own = view->selectionModel();
    view->setSelectionModel(selectionModel());
    delete own;
    view->setItemDelegate(itemDelegate());
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // The frozen rows' and columns' labels, when this pane shows them, look
    // like the grid's and keep the sizes the grid gives the sections.
    view->verticalHeader()->setDefaultAlignment(verticalHeader()->defaultAlignment());
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a larger minimum, the header would widen narrow sections when the grid's sizes are
    // copied, and the pane would no longer line up with the grid.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll values copied from the main view are taken as pixel offsets here.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setShowGrid(true);
    view->setWordWrap(false);
    // A click on a pane leaves the keyboard focus where it was, so keys such as Copy still reach
    // the main view's keyPressEvent.
    view->setFocusPolicy(Qt::NoFocus);
    view->hide();
    return view;
}

// The three panes are made together on first need, so a non-null frozenCorner means that the other
// two exist as well. updateFrozenPanes relies on this when it hides them.
void SpreadsheetPreviewWidget::ensureFrozenViews()
{
    if (frozenCorner)
        return;
    frozenCorner = createFrozenView("frozenCorner");
    frozenTop = createFrozenView("frozenTop");
    frozenLeft = createFrozenView("frozenLeft");
}

// Rebuilds the panes from the main view's present state: section sizes, merges, fonts and scroll
// positions are copied afresh. Call it after a change to any of these, as applyZoom does. The work
// grows with the sheet's rows, columns and merges.
void SpreadsheetPreviewWidget::updateFrozenPanes()
{
    const bool hasSheet = currentSheet >= 0 && currentSheet < int(workbook.sheets.size());
    const int rows = sheetModel->rowCount();
    const int columns = sheetModel->columnCount();
    // The counts are capped by the model: 5 frozen rows over a model of 3 rows give 3. Without a
    // current sheet both are 0, which hides the panes below.
    const int frozenRows = hasSheet ? std::min(workbook.sheets[size_t(currentSheet)].frozenRows, rows) : 0;
    const int frozenColumns = hasSheet ? std::min(workbook.sheets[size_t(currentSheet)].frozenColumns, columns) : 0;
    if (frozenRows <= 0 && frozenColumns <= 0) {
        if (frozenCorner) {
            frozenCorner->hide();
            frozenTop->hide();
            frozenLeft->hide();
        }
        return;
    }
    ensureFrozenViews();
    const QRect vp = viewport()->geometry();
    int w = 0;
    for (int c = 0; c < frozenColumns; ++c)
        w += columnWidth(c);
    int h = 0;
    for (int r = 0; r < frozenRows; ++r)
        h += rowHeight(r);

    // Each pane shows its share of the grid; its hidden sections keep the
    // others aligned with the main view.
    const auto shapeColumns = [&](QTableView* view, bool frozenOnly) {
        // With 2 frozen columns out of 10, a frozen-only pane hides columns 2 to 9 and the other
        // kind hides 0 and 1. Widths are not copied for columns that a frozen-only pane hides.
        for (int c = 0; c < columns; ++c) {
            view->setColumnHidden(c, frozenOnly ? c >= frozenColumns : c < frozenColumns);
            if (!frozenOnly || c < frozenColumns)
                view->setColumnWidth(c, columnWidth(c));
        }
    };
    const auto shapeRows = [&](QTableView* view, bool frozenOnly) {
        for (int r = 0; r < rows; ++r) {
            view->setRowHidden(r, frozenOnly ? r >= frozenRows : r < frozenRows);
            if (!frozenOnly || r < frozenRows)
                view->setRowHeight(r, rowHeight(r));
        }
    };

    // Merges keep their span within what the pane shows.
    const std::vector<SpreadsheetMergeRange>& merges = workbook.sheets[size_t(currentSheet)].merges;
    // Clips each merge to the pane's own cells. With 3 frozen rows, a merge over rows 1 to 4
    // becomes a span of 2 rows from row 1 in the frozen-row panes and of 2 rows from row 3 in
    // frozenLeft.
    const auto copySpans = [&](QTableView* view, bool frozenColumnsOnly, bool frozenRowsOnly) {
        view->clearSpans();
        const int firstShownRow = frozenRowsOnly ? 0 : frozenRows;
        const int lastShownRow = frozenRowsOnly ? frozenRows - 1 : rows - 1;
        const int firstShownColumn = frozenColumnsOnly ? 0 : frozenColumns;
        const int lastShownColumn = frozenColumnsOnly ? frozenColumns - 1 : columns - 1;
        for (const SpreadsheetMergeRange& merge : merges) {
            const int top = std::max(merge.firstRow, firstShownRow);
            const int bottom = std::min(merge.lastRow, lastShownRow);
            const int left = std::max(merge.firstColumn, firstShownColumn);
            const int right = std::min(merge.lastColumn, lastShownColumn);
            // A merge outside the pane gives top > bottom or left > right and is skipped, as is a
            // remainder of one cell, which needs no span.
            if (top <= bottom && left <= right && (bottom > top || right > left))
                view->setSpan(top, left, bottom - top + 1, right - left + 1);
        }
    };

    // A pane that shows only frozen columns (rows) stays put that way; one that
    // shows the others scrolls with the main view. The leftmost pane of the
    // frozen rows carries their own row labels over the main view's, which
    // number the rows scrolled beneath; the topmost pane of the frozen columns
    // likewise carries their column labels.
    const QTableView* rowLabelledPane = frozenColumns > 0 ? frozenCorner : frozenTop;
    const QTableView* columnLabelledPane = frozenRows > 0 ? frozenCorner : frozenLeft;
    const auto place = [&](QTableView* pane, bool shown, bool frozenColumnsOnly, bool frozenRowsOnly,
                           QRect geometry) {
        if (!shown) {
            pane->hide();
            return;
        }
        pane->setFont(font());
        shapeColumns(pane, frozenColumnsOnly);
        shapeRows(pane, frozenRowsOnly);
        copySpans(pane, frozenColumnsOnly, frozenRowsOnly);
        // The pane grows to the left by the label width, so its cells still start at the
        // viewport's edge: with the viewport at x 40 and labels 40 wide, the pane starts at x 0.
        // The column labels below do the same upwards.
        const bool rowLabels = pane == rowLabelledPane && !verticalHeader()->isHidden();
        pane->verticalHeader()->setVisible(rowLabels);
        if (rowLabels) {
            pane->verticalHeader()->setFont(verticalHeader()->font());
            pane->verticalHeader()->setFixedWidth(verticalHeader()->width());
            geometry.adjust(-verticalHeader()->width(), 0, 0, 0);
        }
        const bool columnLabels = pane == columnLabelledPane && !horizontalHeader()->isHidden();
        pane->horizontalHeader()->setVisible(columnLabels);
        if (columnLabels) {
            pane->horizontalHeader()->setFont(horizontalHeader()->font());
            pane->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
            geometry.adjust(0, -horizontalHeader()->height(), 0, 0);
        }
        pane->setGeometry(geometry);
        // A scroll bar clamps its value to its range, which depends on the sections and the pane's
        // size, so the positions are set after both.
        pane->horizontalScrollBar()->setValue(frozenColumnsOnly ? 0 : horizontalScrollBar()->value());
        pane->verticalScrollBar()->setValue(frozenRowsOnly ? 0 : verticalScrollBar()->value());
        pane->show();
        pane->raise();
    };
    // Frozen parts larger than the viewport are cut to it. With a viewport 300 wide and 350 of
    // frozen columns, the corner is 300 wide and frozenTop gets width 0.
    const int frozenWidth = std::min(w, vp.width());
    const int frozenHeight = std::min(h, vp.height());
    place(frozenCorner, frozenRows > 0 && frozenColumns > 0, true, true,
          QRect(vp.x(), vp.y(), frozenWidth, frozenHeight));
    place(frozenTop, frozenRows > 0, false, true,
          QRect(vp.x() + w, vp.y(), std::max(vp.width() - w, 0), frozenHeight));
    place(frozenLeft, frozenColumns > 0, true, false,
          QRect(vp.x(), vp.y() + h, frozenWidth, std::max(vp.height() - h, 0)));
    // The panes shown have just raised themselves, so the tab bar is brought back above them. The
    // pictures are laid out last, once the panes have their final places.
    sheetTabs->raise();
    layoutSheetPictures();
}

// Of the three panes just frozenTop shows the scrolling columns; the other two hold frozen columns
// and stay at 0.
void SpreadsheetPreviewWidget::syncHorizontalScroll(int value)
{
    if (frozenTop && frozenTop->isVisible()) {
        frozenTop->horizontalScrollBar()->setValue(value);
        // The pane's scroll moved the pictures over it as well: place them again.
        layoutSheetPictures();
    }
}

void SpreadsheetPreviewWidget::syncVerticalScroll(int value)
{
    if (frozenLeft && frozenLeft->isVisible()) {
        frozenLeft->verticalScrollBar()->setValue(value);
        layoutSheetPictures();
    }
    // Stores the row at the middle of the viewport. rowAt returns -1 where there is no row, so a
    // middle below the last row falls back to the top row, and an empty sheet gives 0.
    if (imageFocusRow)
        imageFocusRow->store(std::max({0, rowAt(0), rowAt(viewport()->height() / 2)}));
}

void SpreadsheetPreviewWidget::zoomIn()
{
    zoom.zoomIn();
    applyZoom();
}

void SpreadsheetPreviewWidget::zoomOut()
{
    zoom.zoomOut();
    applyZoom();
}

int SpreadsheetPreviewWidget::zoomPercent() const
{
    return zoom.percent();
}

// Sizes are scaled from the unzoomed base values, not from the current ones, so repeated zooming
// does not pile up rounding errors.
void SpreadsheetPreviewWidget::applyZoom()
{
    {
        // With the headers blocked, the resizes below send no sectionResized signal for each
        // section. updateGeometries and updateFrozenPanes do the follow-up work once, after the
        // loops.
        const QSignalBlocker h(horizontalHeader());
        const QSignalBlocker v(verticalHeader());
        for (const auto& [column, base] : baseColumnWidths)
            setColumnWidth(column, zoom.scaledLength(base));
        for (const auto& [row, base] : baseRowHeights)
            setRowHeight(row, zoom.scaledLength(base));
    }
    // The size starts from the application font because this view's font is already scaled: at
    // factor 1.5 a 10-point font gives 15, while starting from font() would multiply the factor in
    // again on the next call.
    double points = QApplication::font().pointSizeF();
    if (points <= 0)
        points = kFallbackPointSize;
    QFont zoomed = font();
    zoomed.setPointSizeF(points * zoom.factor());
    setFont(zoomed);
    horizontalHeader()->setFont(zoomed);
    verticalHeader()->setFont(zoomed);
    updateGeometries();
    updateFrozenPanes();
    emit zoomChanged();
}

void SpreadsheetPreviewWidget::wheelEvent(QWheelEvent* event)
{
    if (!zoom_input::zoomByWheel(event, *this))
        QTableView::wheelEvent(event);
}

// Starts a new search and reports the count both as result and by signal. The query is stored
// before the early return, so one set while the workbook is still empty is picked up by
// refreshFind when sheets arrive.
int SpreadsheetPreviewWidget::setFindQuery(const QString& query)
{
    findQuery = query;
    currentMatch = -1;
    if (query.trimmed().isEmpty() || workbook.sheets.empty()) {
        findMatches.clear();
        sheetModel->clearFindHighlights();
        emit findMatchesChanged(0);
        return 0;
    }
    rebuildFindMatches();
    if (!findMatches.empty()) {
        currentMatch = 0;
        // The shown sheet's matches sort first, so a front match on another sheet means that the
        // shown one has none. Only then is the sheet switched.
        if (findMatches.front().sheet != currentSheet)
            setCurrentSheet(findMatches.front().sheet);
    }
    refreshFindHighlights();
    const int count = int(findMatches.size());
    emit findMatchesChanged(count);
    return count;
}

// Fills findMatches from the cells of every sheet, ignoring case but using the query untrimmed.
// currentMatch is not adjusted, so callers must set it again after this.
void SpreadsheetPreviewWidget::rebuildFindMatches()
{
    findMatches.clear();
    for (int s = 0; s < int(workbook.sheets.size()); ++s) {
        for (const auto& [key, cell] : workbook.sheets[size_t(s)].cells) {
            if (cell.text.contains(findQuery, Qt::CaseInsensitive))
                findMatches.push_back({s, cellKeyRow(key), cellKeyColumn(key)});
        }
    }
    const int shown = currentSheet;
    // false sorts before true, so with sheet 1 shown the matches come from sheets 1, 0, 2 in that
    // order; within a sheet they run row by row, left to right.
    std::sort(findMatches.begin(), findMatches.end(), [shown](const FindMatch& a, const FindMatch& b) {
        return std::make_tuple(a.sheet != shown, a.sheet, a.row, a.column)
            < std::make_tuple(b.sheet != shown, b.sheet, b.row, b.column);
    });
}

// Hands the model the matches on the shown sheet, the current one marked apart, and scrolls to
// that one. It leaves the match list and currentMatch alone, so it can be repeated whenever the
// sheet or its cells change.
void SpreadsheetPreviewWidget::refreshFindHighlights()
{
    std::unordered_set<SpreadsheetCellKey> keys;
    for (const FindMatch& match : findMatches) {
        if (match.sheet == currentSheet)
            keys.insert(cellKey(match.row, match.column));
    }
    std::optional<SpreadsheetCellKey> current;
    if (currentMatch >= 0 && currentMatch < int(findMatches.size())
        && findMatches[size_t(currentMatch)].sheet == currentSheet) {
        const FindMatch& match = findMatches[size_t(currentMatch)];
        scrollTo(sheetModel->index(match.row, match.column), QAbstractItemView::EnsureVisible);
        current = cellKey(match.row, match.column);
    }
    sheetModel->setFindHighlights(std::move(keys), current);
}

// The index counts in findMatches as last built. One out of range returns false and keeps the
// current match.
bool SpreadsheetPreviewWidget::showFindMatch(int index)
{
    if (index < 0 || index >= int(findMatches.size()))
        return false;
    currentMatch = index;
    // A copy, so it stays valid whatever setCurrentSheet does to the list.
    const FindMatch match = findMatches[size_t(index)];
    if (match.sheet != currentSheet)
        setCurrentSheet(match.sheet);
    refreshFindHighlights();
    scrollTo(sheetModel->index(match.row, match.column), QAbstractItemView::EnsureVisible);
    return true;
}

// Emptying findQuery also keeps refreshFind from bringing matches back when another sheet arrives.
// Unlike setFindQuery, this sends no findMatchesChanged.
void SpreadsheetPreviewWidget::clearFind()
{
    findMatches.clear();
    currentMatch = -1;
    findQuery.clear();
    sheetModel->clearFindHighlights();
}

// Joins cells with tabs and rows with line breaks; a missing cell gives an empty field, so the
// columns stay aligned. Separate ranges follow one another in the selection's order, not by their
// position in the sheet.
QString SpreadsheetPreviewWidget::selectedText() const
{
    const QItemSelectionModel* selection = selectionModel();
    if (!selection || !sheetModel || selection->selection().isEmpty())
        return {};
    QStringList ranges;
    for (const QItemSelectionRange& range : selection->selection()) {
        QStringList rows;
        for (int r = range.top(); r <= range.bottom(); ++r) {
            QStringList fields;
            for (int c = range.left(); c <= range.right(); ++c) {
                const SpreadsheetCell* cell = sheetModel->cellAt(r, c);
                fields.append(cell ? cell->text : QString());
            }
            rows.append(fields.join(QLatin1Char('\t')));
        }
        ranges.append(rows.join(QLatin1Char('\n')));
    }
    return ranges.join(QLatin1Char('\n'));
}

// Returns false and leaves the clipboard alone when there is no text. A single blank cell counts
// as none, but two blank cells side by side give a tab and are copied.
bool SpreadsheetPreviewWidget::copySelection()
{
    const QString text = selectedText();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text.isEmpty() || !clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    // On X11 this also fills the primary selection, which the middle mouse button pastes.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    return true;
}

bool SpreadsheetPreviewWidget::selectRangeForTesting(int row1, int column1, int row2, int column2)
{
    if (!sheetModel || sheetModel->rowCount() <= 0 || sheetModel->columnCount() <= 0)
        return false;
    const auto clampTo = [](int value, int count) { return std::max(0, std::min(value, count - 1)); };
    // Corners may come in any order and lie outside the sheet: in a sheet of 10 rows, rows 12 and
    // 3 become 9 and 3 and select rows 3 to 9.
    row1 = clampTo(row1, sheetModel->rowCount());
    row2 = clampTo(row2, sheetModel->rowCount());
    column1 = clampTo(column1, sheetModel->columnCount());
    column2 = clampTo(column2, sheetModel->columnCount());
    const QModelIndex topLeft = sheetModel->index(std::min(row1, row2), std::min(column1, column2));
    const QModelIndex bottomRight = sheetModel->index(std::max(row1, row2), std::max(column1, column2));
    selectionModel()->clearSelection();
    // NoUpdate moves the current cell without selecting it; the next call sets the selection.
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    return true;
}

void SpreadsheetPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    // Taken before QTableView sees the key, since its own Copy takes just the current cell. When
    // there is nothing to copy here, the key still goes on to it.
    if (event->matches(QKeySequence::Copy) && copySelection()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SpreadsheetPreviewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // Enabled by the same text that copySelection tests, so a lone blank cell leaves the action
    // grey.
    menu->addAction(QCoreApplication::translate("SpreadsheetPreviewWidget", "Copy Selection"))
        ->setEnabled(!selectedText().isEmpty());
    if (execContextMenu(menu, event->globalPos()) == 0) // its one action
        copySelection();
}
