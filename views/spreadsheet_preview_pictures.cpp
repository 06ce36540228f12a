// Pictures of the shown sheet, decoded on a worker thread nearest the rows in
// view first, each shown over the cells it is anchored to.
#include "views/spreadsheet_preview_widget.h"

#include "core/background_work.h"
#include "core/bounded_image.h"
#include "core/log.h"
#include "core/zip_archive.h"
#include "views/spreadsheet_pictures.h"
#include "views/spreadsheet_table_model.h"
#include "views/spreadsheet_thread_starter.h"
#include "views/xlsx_backend.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Carries what one decoding run needs, copied into the thread's closure. The cancel flag and the
// focus row are shared pointers, which let the GUI thread reach a run already under way.
struct SpreadsheetPreviewWidget::SheetImageLoad {
    GuiTarget<SpreadsheetPreviewWidget> view;
    RenderToken cancel;
    int sheet = -1;
    // The workbook's backend, whose session's package holds the pictures.
    std::shared_ptr<XlsxBackend> backend;
    QSize maximumSize;
    std::shared_ptr<std::atomic<int>> focusRow;
    sheet_pictures::Queue work;
};

namespace sheet_pictures {

// Takes out the picture whose row lies nearest focusRow, comparing the first row at or past it
// with the last row before it. A tie goes to the earlier row: with rows 2 and 10 and focus 6 both
// are 4 away, and row 2 wins. The queue must not be empty, as the chosen entry is read without a
// check.
Item takeNearest(Queue& queue, int focusRow)
{
    auto chosen = queue.lower_bound(focusRow);
    if (chosen != queue.begin()) {
        const auto before = std::prev(chosen);
        if (chosen == queue.end() || chosen->first - focusRow >= focusRow - before->first)
            chosen = before;
    }
    Item item = chosen->second;
    queue.erase(chosen);
    return item;
}

} // namespace sheet_pictures

SheetPictureWidget::SheetPictureWidget(const QImage& image, QWidget* parent)
    : QWidget(parent), picture(image)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Stretches the image over the whole widget, so the geometry set by layoutSheetPictures decides
// the shown size and proportions.
void SheetPictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture);
}

void SpreadsheetPreviewWidget::clearSheetPictures()
{
    for (const PlacedPicture& placed : placedPictures) {
        delete placed.widget;
        // The copies are children of the panes' viewports, so deleting the main widget does not
        // take them along. Those not yet made are null, which delete accepts.
        for (QWidget* copy : placed.frozenCopies)
            delete copy;
    }
    placedPictures.clear();
}

// Adds a widget for one decoded picture; a null image or an anchor outside the model is dropped
// silently. The new child stays hidden until layoutSheetPictures gives it a place and shows it.
void SpreadsheetPreviewWidget::placeSheetImage(const SpreadsheetImage& picture)
{
    if (!sheetModel || picture.image.isNull() || picture.row < 0 || picture.row >= sheetModel->rowCount()
        || picture.column < 0 || picture.column >= sheetModel->columnCount())
        return;
    auto* widget = new SheetPictureWidget(picture.image, viewport());
    placedPictures.push_back({widget, picture, {}});
    layoutSheetPictures();
}

// Gives the box in main viewport coordinates, so it holds just until the next scroll, zoom or
// resize. A cell picture is fitted to its cell; otherwise a usable end anchor sets the size, then
// the stated extent, then the picture's own size.
QRect SpreadsheetPreviewWidget::pictureRect(const SpreadsheetImage& picture) const
{
    const double z = zoom.factor();
    const int left = columnViewportPosition(picture.column);
    const int top = rowViewportPosition(picture.row);
    // The decoded image may have been reduced, so the size stored from the source comes first;
    // otherwise a large picture would be drawn too small.
    const QSizeF own = picture.size.isValid() ? QSizeF(picture.size) : QSizeF(picture.image.size());
    if (picture.inCell) {
        // Fits its cell, its proportions kept.
        const QRect cell(left, top, columnWidth(picture.column), rowHeight(picture.row));
        // Leaves 2 pixels free on each side: in a 96 by 28 cell the room is 92 by 24, so a 200 by
        // 100 picture becomes 48 by 24. Small pictures are enlarged the same way.
        const QSize fitted = own.scaled(QSizeF(cell.adjusted(2, 2, -2, -2).size()), Qt::KeepAspectRatio).toSize();
        return QRect(QPoint(0, 0), fitted).translated(cell.center() - QPoint(fitted.width() / 2, fitted.height() / 2));
    }
    // Cell positions already include the zoom, the offsets do not: an offset of 10 at zoom 1.5
    // adds 15 pixels.
    const QPoint origin(left + int(std::lround(picture.offset.x() * z)), top + int(std::lround(picture.offset.y() * z)));
    if (picture.toRow >= 0 && picture.toColumn >= 0 && picture.toColumn < sheetModel->columnCount()
        && picture.toRow < sheetModel->rowCount()) {
        const QPoint end(columnViewportPosition(picture.toColumn) + int(std::lround(picture.toOffset.x() * z)),
                         rowViewportPosition(picture.toRow) + int(std::lround(picture.toOffset.y() * z)));
        if (end.x() > origin.x() && end.y() > origin.y())
            return QRect(origin, QSize(end.x() - origin.x(), end.y() - origin.y()));
    }
    const QSizeF size = !picture.extent.isEmpty() ? picture.extent : own;
    return QRect(origin, (size * z).toSize());
}

void SpreadsheetPreviewWidget::layoutSheetPictures()
{
    const bool hasSheet = currentSheet >= 0 && currentSheet < int(workbook.sheets.size());
    const int frozenRows = hasSheet ? workbook.sheets[size_t(currentSheet)].frozenRows : 0;
    const int frozenColumns = hasSheet ? workbook.sheets[size_t(currentSheet)].frozenColumns : 0;
    // The frozen panes cover the main view's first rows and columns: a picture
    // anchored there is drawn again over each pane that shows its anchor,
    // standing still along the frozen direction as its cells do.
    const std::array<QTableView*, 3> panes {frozenCorner, frozenTop, frozenLeft};
    for (PlacedPicture& placed : placedPictures) {
        const QRect box = pictureRect(placed.picture);
        placed.widget->setGeometry(box);
        placed.widget->setVisible(!box.isEmpty());

        const bool rowFrozen = placed.picture.row < frozenRows;
        const bool columnFrozen = placed.picture.column < frozenColumns;
        // Same order as panes. A picture anchored in both frozen rows and frozen columns goes into
        // all three, since it may reach past the corner into the other two.
        const std::array<bool, 3> anchored {rowFrozen && columnFrozen, rowFrozen, columnFrozen};
        // The box moves with the scroll; adding the offset back undoes this along the frozen
        // direction. With 140 pixels scrolled down, a top of -100 returns to 40.
        const QRect still = box.translated(columnFrozen ? horizontalOffset() : 0, rowFrozen ? verticalOffset() : 0);
        for (std::size_t i = 0; i < panes.size(); ++i) {
            QWidget*& copy = placed.frozenCopies[i];
            const bool shown = panes[i] && panes[i]->isVisible() && anchored[i] && !box.isEmpty();
            if (!shown) {
                if (copy)
                    copy->hide();
                continue;
            }
            if (!copy)
                copy = new SheetPictureWidget(placed.picture.image, panes[i]->viewport());
            const QPoint shift = viewport()->mapTo(this, QPoint()) - panes[i]->viewport()->mapTo(this, QPoint());
            copy->setGeometry(still.translated(shift));
            copy->show();
        }
    }
}

void SpreadsheetPreviewWidget::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    layoutSheetPictures();
}

void SpreadsheetPreviewWidget::loadSheetImagesAsync(int sheet)
{
    if (sheet < 0 || sheet >= int(workbook.sheets.size()) || workbook.path.isEmpty())
        return;
    SheetImageLoad job;
    const std::vector<SpreadsheetImage>& pictures = workbook.sheets[std::size_t(sheet)].images;
    for (int i = 0; i < int(pictures.size()); ++i) {
        const SpreadsheetImage& picture = pictures[std::size_t(i)];
        // Pictures already decoded are skipped: applySheetImage stores the image in the workbook,
        // so a sheet shown again loads just what is missing. The index kept here is how a result
        // finds its entry.
        if (picture.image.isNull() && !picture.partPath.isEmpty())
            job.work.emplace(picture.row, sheet_pictures::Item {i, picture.partPath});
    }
    if (job.work.empty())
        return;
    cancelBackgroundLoads();
    // A fresh flag for each run: an earlier worker keeps its own, set to true, and clearing that
    // one would let it carry on.
    imageCancel = std::make_shared<std::atomic<bool>>(false);
    imageFocusRow = std::make_shared<std::atomic<int>>(std::max(0, rowAt(viewport()->height() / 2)));
    // A ratio of 3 counts as 2, which bounds the memory a dense screen can ask for.
    const double ratio = std::clamp(devicePixelRatioF(), 1.0, 2.0);
    job.view = GuiTarget<SpreadsheetPreviewWidget>(this, this);
    job.cancel = imageCancel;
    job.sheet = sheet;
    // Shared ownership keeps the backend alive while the worker reads from it, even after another
    // workbook is shown.
    job.backend = shownWorkbook;
    job.maximumSize = QSize(int(std::lround(sheet_pictures::kMaxDecodedWidth * ratio)),
                            int(std::lround(sheet_pictures::kMaxDecodedHeight * ratio)));
    job.focusRow = imageFocusRow;
    if (!startSpreadsheetThread(job.cancel, [job] { decodeSheetImages(job); }, nullptr)) {
        writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.loadSheetImagesAsync threadStartFailed sheet=%1")
                                    .arg(sheet));
        cancelBackgroundLoads();
    }
}

// Runs on the worker thread until the queue is empty or the run is cancelled, and reaches the
// widget through posted calls. A picture that is missing, too large or unreadable is skipped and
// the others go on.
void SpreadsheetPreviewWidget::decodeSheetImages(const SheetImageLoad& job)
{
    if (isCancelled(job.cancel))
        return;
    // The package the session read the sheets from: the file is not opened
    // again, so pictures and cells come from one version of it.
    const ZipArchive* opened = job.backend ? job.backend->package() : nullptr;
    if (!opened)
        return;
    const ZipArchive& package = *opened;
    sheet_pictures::Queue work = job.work;
    const std::size_t total = work.size();
    int loaded = 0;
    while (!isCancelled(job.cancel) && !work.empty()) {
        // The focus row is read again for each picture, so a changed value reorders what is left.
        const sheet_pictures::Item item = sheet_pictures::takeNearest(work, job.focusRow->load());
        ZipEntryStat stat;
        if (!package.statEntry(item.partPath, &stat) || stat.uncompressedSize > sheet_pictures::kMaxPicturePartBytes)
            continue;
        const QByteArray bytes = package.readEntry(item.partPath);
        if (bytes.isEmpty() || isCancelled(job.cancel))
            continue;
        QSize source = bounded_image::declaredSize(bytes);
        QImage image = bounded_image::decode(bytes, job.maximumSize);
        if (image.isNull() || isCancelled(job.cancel))
            continue;
        if (!source.isValid())
            source = image.size();
        if (image.width() > job.maximumSize.width() || image.height() > job.maximumSize.height())
            image = image.scaled(job.maximumSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        job.view.post([cancel = job.cancel, sheet = job.sheet, index = item.index, image,
                       source](SpreadsheetPreviewWidget& view) {
            // Tested again on the GUI thread: another workbook may have been shown between posting
            // and running, and the same indices would then mean another picture.
            if (!isCancelled(cancel))
                view.applySheetImage(sheet, index, image, source);
        });
        ++loaded;
    }
    writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.sheetImagesComplete loaded=%1 total=%2 canceled=%3")
                                .arg(loaded)
                                .arg(total)
                                .arg(isCancelled(job.cancel) ? 1 : 0));
}

void SpreadsheetPreviewWidget::applySheetImage(int sheet, int index, const QImage& image, const QSize& sourceSize)
{
    // A result for a sheet no longer shown is dropped, not stored; that picture is decoded when
    // its sheet is shown again.
    if (sheet != currentSheet || sheet < 0 || sheet >= int(workbook.sheets.size()) || image.isNull())
        return;
    std::vector<SpreadsheetImage>& pictures = workbook.sheets[std::size_t(sheet)].images;
    if (index < 0 || index >= int(pictures.size()))
        return;
    SpreadsheetImage& picture = pictures[std::size_t(index)];
    picture.image = image;
    picture.size = sourceSize;
    placeSheetImage(picture);
}
