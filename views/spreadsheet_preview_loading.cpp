// The asynchronous XLSX load of the spreadsheet view: one parse thread per
// load drives a workbook reader of the view's factory; its results reach the
// view through the application object and are dropped when a newer load began
// or the view is gone.
#include "views/spreadsheet_preview_widget.h"

#include "core/background_work.h"
#include "core/log.h"
#include "spreadsheet/xlsx_session.h"
#include "views/spreadsheet_table_model.h"
#include "views/spreadsheet_thread_starter.h"
#include "views/xlsx_backend.h"

#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

// What the parse thread works with, copied into its closure so that it reads no member of the
// view. The shared state stays alive even when the view is gone.
struct SpreadsheetPreviewWidget::XlsxParseJob {
    GuiTarget<SpreadsheetPreviewWidget> view;
    // The load is current while state->serial still equals this number.
    int serial = 0;
    // The file's backend, which opens the workbook session once.
    std::shared_ptr<XlsxBackend> backend;
    // How many rows of sheet 0 to read for the first snapshot, already limited to 1 to
    // kMaxFirstRows.
    int firstRows = 1;
    std::shared_ptr<LoadState> state;
    // Set when the application ends: the parse stops between sheets.
    RenderToken cancel = std::make_shared<std::atomic<bool>>(false);
    WorkbookReaderFactory makeReader;
};

namespace {

constexpr int kMaxFirstRows = 2000;
// Limits for a row's unzoomed height; zoom is applied afterwards and may go beyond them.
constexpr int kMinRowHeight = 20;
constexpr int kMaxRowHeight = 180;

using CellMap = std::unordered_map<SpreadsheetCellKey, SpreadsheetCell>;

// Tells whether a cell changed after the first snapshot. A field that is not compared here would
// let a change in it alone go unsent, so new fields of SpreadsheetCell that affect the display
// belong in this list.
bool sameCell(const SpreadsheetCell& a, const SpreadsheetCell& b)
{
    return a.text == b.text && a.formatIndex == b.formatIndex && a.hasImage == b.hasImage && a.isNumber == b.isNumber
        && a.hasConditionalFill == b.hasConditionalFill && a.conditionalFill == b.conditionalFill
        && a.hasConditionalFontColor == b.hasConditionalFontColor && a.conditionalFontColor == b.conditionalFontColor
        && a.conditionalBold == b.conditionalBold && a.dataBarFraction == b.dataBarFraction
        && a.dataBarColor == b.dataBarColor;
}

} // namespace

namespace {

std::shared_ptr<XlsxBackend> backendOfFile(const QString& path, const FormatDetection& detection)
{
    RenderRequest request;
    request.path = path;
    request.detection = detection;
    request.format = DocumentFormat::Xlsx;
    return std::make_shared<XlsxBackend>(request);
}

} // namespace

// For callers that have just a path: the backend made here is new, so the workbook is opened
// afresh.
bool SpreadsheetPreviewWidget::loadXlsxAsync(const QString& path, const FormatDetection& detection, int firstRows,
                                             int firstColumns, QString* error)
{
    return loadXlsxAsync(backendOfFile(path, detection), firstRows, firstColumns, error);
}

// Empties the view and starts a parse thread. The result is true in any case; a failure, even to
// start the thread, is reported through loadFailed. Work of an earlier load is dropped because its
// serial no longer matches.
bool SpreadsheetPreviewWidget::loadXlsxAsync(std::shared_ptr<XlsxBackend> backend, int firstRows, int firstColumns,
                                             QString* error)
{
    Q_UNUSED(firstColumns);
    cancelPendingLoad();
    const int serial = ++loadState->serial;
    loadState->requestedSheet.store(0);
    if (error)
        error->clear();

    clearSheetPictures();
    currentSheet = -1;
    workbook = SpreadsheetWorkbook();
    sheetModel->setSource(&workbook, -1);
    sheetTabs->hide();
    // With currentSheet at -1 this hides the panes left from the previous workbook, so it has to
    // follow the reset above.
    updateFrozenPanes();

    XlsxParseJob job;
    job.view = GuiTarget<SpreadsheetPreviewWidget>(this, this);
    job.serial = serial;
    job.backend = backend;
    // The job took its copy one line earlier, so the view and the thread share the backend and
    // this move empties just the parameter.
    shownWorkbook = std::move(backend);
    // 0 becomes 1, and 5000 becomes 2000.
    job.firstRows = std::clamp(firstRows, 1, kMaxFirstRows);
    job.state = loadState;
    job.makeReader = makeReader;
    if (!job.makeReader)
        job.makeReader = [] { return std::make_unique<xlsx_parse::Session>(); };
    QString reason;
    if (!startSpreadsheetThread(job.cancel, [job] { runXlsxParse(job); }, &reason)) {
        // No thread: the load fails like any other, through loadFailed.
        const QString message = tr("Unable to start reading the workbook: %1").arg(reason);
        writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.loadXlsxAsync threadStartFailed serial=%1").arg(serial));
        // Compares the serial again when the handler runs, since another load may have begun by
        // then.
        job.view.post([serial, message](SpreadsheetPreviewWidget& view) {
            if (view.loadSerial() == serial)
                emit view.loadFailed(message);
        });
    }
    return true;
}

// Runs on the parse thread and delivers in steps: the first rows of sheet 0, then the rest of that
// sheet, then the other sheets one by one. The view is touched just inside posted handlers. A load
// that is no longer current ends without a message.
void SpreadsheetPreviewWidget::runXlsxParse(const XlsxParseJob& job)
{
    // Asked again after each long step, so that a superseded load stops early. The posted handlers
    // compare the serial once more, as it can change between posting and running.
    const auto current = [&job] { return job.state->serial.load() == job.serial && !isCancelled(job.cancel); };
    // Handlers run on the GUI thread, only while the view lives and the load is current.
    const auto post = [&job](std::function<void(SpreadsheetPreviewWidget*)> handler) {
        job.view.post([serial = job.serial, handler = std::move(handler)](SpreadsheetPreviewWidget& view) {
            if (view.loadState->serial.load() == serial)
                handler(&view);
        });
    };
    // True once the first snapshot is on its way. From then on an error sends no loadFailed,
    // because the view already has a sheet to show.
    bool posted = false;
    const auto fail = [&post](const QString& message) {
        post([message](SpreadsheetPreviewWidget* view) { emit view->loadFailed(message); });
    };

    try {
        // One load reads the session at a time; a superseded one leaves between sheets.
        std::unique_lock<std::mutex> reading(job.backend->readLock());
        // Waiting for the lock can last as long as another load's reading, so the load may be
        // outdated by now.
        if (!current())
            return;
        QString error;
        const std::shared_ptr<SpreadsheetWorkbookReader> reader =
            job.backend->session(job.makeReader, job.cancel, &error);
        if (!reader) {
            fail(error);
            return;
        }
        SpreadsheetWorkbook book;
        book.path = reader->filePath();
        book.cellFormats = reader->cellFormats();
        const int count = reader->sheetCount();
        // Every sheet gets a named, incomplete slot at once, so indexes in the view match the
        // reader's from the start and applyLoadedSheet can fill the slots in any order.
        for (int i = 0; i < count; ++i) {
            SpreadsheetSheet placeholder;
            placeholder.name = reader->sheetName(i);
            placeholder.complete = false;
            book.sheets.push_back(placeholder);
        }
        if (count == 0) { // the reader promises a sheet; the view refuses none with its own message
            post([rows = job.firstRows, book](SpreadsheetPreviewWidget* view) { view->applyFirstSnapshot(rows, book); });
            return;
        }

        CellMap firstCells; // sheet 0's cells as the first snapshot showed them
        QStringList firstWarnings;
        // readSheet receives this to call while sheet 0 is still being read, and it is called once
        // more after the read in case that did not happen. The posted flag lets just the first
        // call that gets through take effect.
        const auto sendFirst = [&](SpreadsheetSheet snapshot) {
            if (posted || !current())
                return;
            posted = true;
            // Both copies are taken before the move below empties the snapshot; they are compared
            // with the finished sheet later.
            firstCells = snapshot.cells;
            firstWarnings = snapshot.warnings;
            book.sheets[0] = std::move(snapshot);
            post([rows = job.firstRows, book](SpreadsheetPreviewWidget* view) { view->applyFirstSnapshot(rows, book); });
        };

        SpreadsheetSheet first;
        CellMap restCells;
        std::map<int, int> restRowHeights;
        std::vector<SpreadsheetImage> restPictures;
        if (!reader->readSheet(0, job.firstRows, &first, &restCells, &restRowHeights, &restPictures, &error, sendFirst)) {
            if (!posted)
                fail(error);
            return;
        }
        sendFirst(first);
        if (!current())
            return;
        // Formulas evaluated and conditional formats applied after the
        // snapshot change first-screen cells too; they travel with the rest.
        for (const auto& [key, cell] : first.cells) {
            const auto shown = firstCells.find(key);
            if (shown == firstCells.end() || !sameCell(shown->second, cell))
                restCells[key] = cell;
        }
        // What reading the rest of sheet 0 warned (conditional formats come last).
        if (first.warnings != firstWarnings) {
            post([warnings = first.warnings](SpreadsheetPreviewWidget* view) {
                if (!view->workbook.sheets.empty()) {
                    view->workbook.sheets.front().warnings = warnings;
                    view->updateNotice();
                }
            });
        }
        if (!restCells.empty() || !restRowHeights.empty() || !restPictures.empty()) {
            post([cells = std::move(restCells), heights = std::move(restRowHeights), pictures = std::move(restPictures),
                  lastRow = first.lastRow, lastColumn = first.lastColumn](SpreadsheetPreviewWidget* view) {
                view->applyFirstSheetRest(cells, heights, pictures, lastRow, lastColumn);
            });
        }

        // Each pass takes the requested sheet if it is still unread, otherwise the lowest unread
        // one. With 4 sheets and sheet 3 requested, the order is 3, 1, 2.
        std::vector<bool> loaded(std::size_t(count), false);
        loaded[0] = true;
        for (;;) {
            if (!current())
                return;
            int next = job.state->requestedSheet.load();
            if (next < 0 || next >= count || loaded[std::size_t(next)]) {
                const auto open = std::find(loaded.begin(), loaded.end(), false);
                if (open == loaded.end())
                    break;
                next = int(open - loaded.begin());
            }
            // Marked before the read, so a sheet that fails is not tried again and the loop is
            // sure to end. Its placeholder then stays in the view.
            loaded[std::size_t(next)] = true;
            SpreadsheetSheet sheet;
            if (!reader->readSheet(next, -1, &sheet, nullptr, nullptr, nullptr, &error, {}))
                continue;
            if (!current())
                return;
            post([next, sheet = std::move(sheet)](SpreadsheetPreviewWidget* view) { view->applyLoadedSheet(next, sheet); });
        }
        if (current()) {
            writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.xlsxParseComplete serial=%1 sheets=%2")
                                        .arg(job.serial)
                                        .arg(count));
        }
    } catch (const std::exception& failure) {
        writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.runXlsxParse failed serial=%1 what=%2")
                                    .arg(job.serial)
                                    .arg(QString::fromLocal8Bit(failure.what())));
        if (!posted)
            fail(tr("Unable to read the workbook: %1").arg(QString::fromLocal8Bit(failure.what())));
    }
}

// Puts the first rows in place of the emptied workbook. If setWorkbook refuses them, its message
// goes out through loadFailed.
void SpreadsheetPreviewWidget::applyFirstSnapshot(int firstRows, const SpreadsheetWorkbook& snapshot)
{
    writeLog(L"GlimraHost",
             QStringLiteral("SpreadsheetPreviewWidget.applyFirstSnapshot engine=tableview-model sheets=%1 firstCells=%2 "
                            "firstScreenRows=%3")
                 .arg(snapshot.sheets.size())
                 .arg(snapshot.sheets.empty() ? 0 : snapshot.sheets.front().cells.size())
                 .arg(firstRows));
    QString error;
    if (!setWorkbook(snapshot, &error))
        emit loadFailed(error);
}

// Merges the rest of sheet 0 into the sheet the view already has. Cells and heights that come
// again replace the earlier ones, and the last row and column can grow but not shrink.
void SpreadsheetPreviewWidget::applyFirstSheetRest(const std::unordered_map<SpreadsheetCellKey, SpreadsheetCell>& cells,
                                                   const std::map<int, int>& rowHeights,
                                                   const std::vector<SpreadsheetImage>& pictures, int lastRow,
                                                   int lastColumn)
{
    if (workbook.sheets.empty())
        return;
    SpreadsheetSheet& sheet = workbook.sheets.front();
    // Kept from before the merge to choose the kind of update. If the last row goes from 200 to
    // 950, showSheet(0) builds the sheet anew; if it stays at 200 and the columns do too, the
    // cells are updated in place.
    const int shownLastRow = sheet.lastRow;
    const int shownLastColumn = sheet.lastColumn;
    for (const auto& [key, cell] : cells)
        sheet.cells[key] = cell;
    for (const auto& [row, height] : rowHeights)
        sheet.rowHeights[row] = height;
    sheet.lastRow = std::max(sheet.lastRow, lastRow);
    sheet.lastColumn = std::max(sheet.lastColumn, lastColumn);
    const bool shown = currentSheet == 0;

    if (!pictures.empty()) {
        // Marks where the appended pictures begin: with 2 present and 3 new ones, just indexes 2
        // to 4 are placed.
        const std::size_t firstNew = sheet.images.size();
        sheet.images.insert(sheet.images.end(), pictures.begin(), pictures.end());
        if (shown) {
            for (std::size_t i = firstNew; i < sheet.images.size(); ++i) {
                // A picture without a decoded image is passed over here.
                if (!sheet.images[i].image.isNull())
                    placeSheetImage(sheet.images[i]);
            }
            loadSheetImagesAsync(0);
            if (!findQuery.isEmpty())
                refreshFindHighlights();
        }
    }

    if (shown) {
        if (sheet.lastRow == shownLastRow && sheet.lastColumn == shownLastColumn) {
            // Merged in place: the rows shown keep their scroll position.
            for (const auto& [row, height] : rowHeights) {
                // A height of 300 is held to 180 and one of 12 raised to 20. The base is stored
                // unzoomed so that applyZoom can scale it again later.
                const int base = std::clamp(height, kMinRowHeight, kMaxRowHeight);
                baseRowHeights[row] = base;
                setRowHeight(row, zoom.scaledLength(base));
            }
            sheetModel->notifyAllCellsChanged();
        } else {
            showSheet(0);
        }
    }
    // Needed even when sheet 0 is not on show, since the matches cover all sheets.
    refreshFind();
}

// Replaces a sheet's placeholder with the sheet as read, and redraws it if it is the one on show.
// An index outside the workbook is ignored.
void SpreadsheetPreviewWidget::applyLoadedSheet(int index, const SpreadsheetSheet& sheet)
{
    if (index < 0 || index >= int(workbook.sheets.size()))
        return;
    SpreadsheetSheet& slot = workbook.sheets[std::size_t(index)];
    // The assignment below overwrites the whole slot, so the name is set aside for a sheet that
    // was read without one.
    const QString placeholderName = slot.name;
    slot = sheet;
    if (slot.name.isEmpty())
        slot.name = placeholderName;
    updateNotice();
    if (index == currentSheet)
        showSheet(index);
    refreshFind();
}

// Repeats the search after cells have arrived and stays on the same match, found by sheet, row and
// column because its index can shift. If new matches sort before it, index 2 may become 7. When
// the match is gone, the first one becomes current, or -1 if there are none.
void SpreadsheetPreviewWidget::refreshFind()
{
    if (findQuery.trimmed().isEmpty())
        return;
    // Held by value, because rebuildFindMatches empties the list it comes from.
    std::optional<FindMatch> remembered;
    if (currentMatch >= 0 && currentMatch < int(findMatches.size()))
        remembered = findMatches[std::size_t(currentMatch)];
    rebuildFindMatches();
    currentMatch = findMatches.empty() ? -1 : 0;
    if (remembered) {
        const auto it = std::find_if(findMatches.begin(), findMatches.end(), [&](const FindMatch& match) {
            return match.sheet == remembered->sheet && match.row == remembered->row
                && match.column == remembered->column;
        });
        if (it != findMatches.end())
            currentMatch = int(it - findMatches.begin());
    }
    refreshFindHighlights();
    emit findMatchesChanged(int(findMatches.size()));
}
