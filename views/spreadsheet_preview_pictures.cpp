// Pictures of the shown sheet, decoded on a worker thread nearest the rows in
// view first, each shown as a label in its anchor cell.
#include "views/spreadsheet_preview_widget.h"

#include "core/background_work.h"
#include "core/bounded_image.h"
#include "core/log.h"
#include "core/zip_archive.h"
#include "views/spreadsheet_pictures.h"
#include "views/spreadsheet_table_model.h"
#include "views/spreadsheet_workbook_reader.h"


#include <algorithm>
#include <cmath>
#include <system_error>

struct SpreadsheetPreviewWidget::SheetImageLoad {
    GuiTarget<SpreadsheetPreviewWidget> view;
    RenderToken cancel;
    int sheet = -1;
    QString path;
    QSize maximumSize;
    std::shared_ptr<std::atomic<int>> focusRow;
    sheet_pictures::Queue work;
};

namespace sheet_pictures {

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

void SpreadsheetPreviewWidget::loadSheetImagesAsync(int sheet)
{
    if (sheet < 0 || sheet >= int(workbook.sheets.size()) || workbook.path.isEmpty())
        return;
    SheetImageLoad job;
    const std::vector<SpreadsheetImage>& pictures = workbook.sheets[std::size_t(sheet)].images;
    for (int i = 0; i < int(pictures.size()); ++i) {
        const SpreadsheetImage& picture = pictures[std::size_t(i)];
        if (picture.image.isNull() && !picture.partPath.isEmpty())
            job.work.emplace(picture.row, sheet_pictures::Item {i, picture.partPath});
    }
    if (job.work.empty())
        return;
    cancelBackgroundLoads();
    imageCancel = std::make_shared<std::atomic<bool>>(false);
    imageFocusRow = std::make_shared<std::atomic<int>>(std::max(0, rowAt(viewport()->height() / 2)));
    const double ratio = std::clamp(devicePixelRatioF(), 1.0, 2.0);
    job.view = GuiTarget<SpreadsheetPreviewWidget>(this, this);
    job.cancel = imageCancel;
    job.sheet = sheet;
    job.path = workbook.path;
    job.maximumSize = QSize(int(std::lround(sheet_pictures::kMaxDecodedWidth * ratio)),
                            int(std::lround(sheet_pictures::kMaxDecodedHeight * ratio)));
    job.focusRow = imageFocusRow;
    try {
        startSpreadsheetThread([job] { decodeSheetImages(job); });
    } catch (const std::system_error&) {
        writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.loadSheetImagesAsync threadStartFailed sheet=%1")
                                    .arg(sheet));
        cancelBackgroundLoads();
    }
}

void SpreadsheetPreviewWidget::decodeSheetImages(const SheetImageLoad& job)
{
    if (isCancelled(job.cancel))
        return;
    ZipArchive package;
    if (!package.openPackage(job.path))
        return;
    sheet_pictures::Queue work = job.work;
    const std::size_t total = work.size();
    int loaded = 0;
    while (!isCancelled(job.cancel) && !work.empty()) {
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
