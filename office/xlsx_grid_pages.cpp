/*
 * Paints the sheets of a workbook as page images, with character boxes for the text on each grid
 * page. renderXlsx reads the workbook's tables, then passes each sheet to paintXlsxGridPages,
 * which cuts rows and columns into bands and paints one page per pair of bands through
 * CellPainter. One page index runs on across the sheets, so pages before the job's first are
 * counted without being painted. A sheet that yields no page gets a notice page, and a file that
 * does not open as a package is tried as HTML.
 */
#include "office/xlsx_grid_pages.h"

#include "core/html_nesting.h"
#include "core/log.h"
#include "core/shared_file_reader.h"
#include "office/drawn_text_chars.h"
#include "office/office_dump.h"
#include "office/office_texts.h"
#include "office/text_document_resources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

using namespace xlsx_grid_limits;

constexpr wchar_t kCategory[] = L"GlimraHost";

// Page geometry in logical units: a unit is pageWidth / 960 pixels.
constexpr double kPageUnits = 960;
// About 1357.6 units. At a width of 1200 pixels a unit is 1.25 pixels and the page 1697 pixels
// high, the same shape the notice page uses.
constexpr double kPageHeightUnits = 960.0 * 1697.0 / 1200.0;
// With the default sizes a page takes 14 columns (952 of 960 units) and 56 rows (1344 of 1357.6).
constexpr double kDefaultColumnUnits = 68;
constexpr double kDefaultRowUnits = 24;
constexpr int kMaxCellTextLength = 512;
constexpr int kMaxPages = 120;
// The HTML stand-in shows one page, so it never needs more of the file.
constexpr std::int64_t kMaxHtmlFallbackBytes = std::int64_t(8) << 20;

// The pages of one call, lowered by the dump's cap.
int xlsxPageCap(const OfficePageOptions& options)
{
    return options.pageCap(kMaxPages);
}

const QString& gridFontFamily()
{
    static const QString family = QStringLiteral("Microsoft YaHei UI");
    return family;
}

double columnUnits(const XlsxGridSheet& sheet, int column)
{
    const auto it = sheet.columnWidths.find(column);
    return it != sheet.columnWidths.end() ? it->second : kDefaultColumnUnits;
}

double rowUnits(const XlsxGridSheet& sheet, int row)
{
    const auto it = sheet.rowHeights.find(row);
    return it != sheet.rowHeights.end() ? it->second : kDefaultRowUnits;
}

struct Band {
    int first = 0;
    int last = 0;
};

// Runs of indexes first..last whose sizes add up to at most `limit`; each
// band takes its first index even when that alone is larger.
template <typename Size>
std::vector<Band> cutBands(int first, int last, double limit, Size size)
{
    std::vector<Band> bands;
    for (int start = first; start <= last;) {
        int end = start;
        // Taking the first index unconditionally guarantees progress. With a limit of 960, sizes
        // 500, 400, 100 and 1200 give the bands 500+400, 100 and 1200. When `first` is past `last`
        // there are no bands and so no pages.
        double sum = size(start);
        while (end + 1 <= last && sum + size(end + 1) <= limit)
            sum += size(++end);
        bands.push_back({start, end});
        start = end + 1;
    }
    return bands;
}

// Font sizes in points resolve against the image's resolution; the screen's
// keeps the painted glyphs where the text metrics put their boxes.
QImage whitePage(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    // QImage is null when the size cannot be allocated. It is returned as it is, and callers must
    // test for it before painting.
    if (image.isNull())
        return image;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch() : 96.0;
    // Qt stores the resolution per metre: 96 dots per inch become 3780.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

QFont gridFont(double pointSize, int weight)
{
    QFont font(gridFontFamily());
    font.setPointSizeF(pointSize);
    // Weights are on QFont's scale of 0 to 99, where 50 is normal, 63 demi-bold and 75 bold.
    font.setWeight(weight);
    return font;
}

QImage emptySheetPage(const QString& sheetName, int pageWidth)
{
    QImage image = whitePage(pageWidth, qRound(pageWidth / 1200.0 * 1697.0));
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.setFont(gridFont(13, 63));
    painter.setPen(QColor(31, 35, 40));
    // The painter is not scaled here, so these offsets are image pixels and not the grid's units.
    painter.drawText(QRectF(72, 72, pageWidth - 144, 48), flags, sheetName);
    painter.setFont(gridFont(10, QFont::Normal));
    painter.setPen(QColor(87, 96, 106));
    painter.drawText(QRectF(72, 120, pageWidth - 144, 48), flags, OfficeTexts::tr("No visible cells"));
    return image;
}

bool renderHtmlFallback(const QString& path, int pageWidth, const PageImageCallback& onPage,
                        const OfficePageOptions& options, QString* error)
{
    // Set before anything is tried, so each early return below already has a message unless the
    // package reader left one. Success clears it again.
    if (error && error->isEmpty())
        *error = OfficeTexts::tr("File is not a valid OpenXML ZIP package");
    QByteArray bytes;
    if (!SharedFileReader::readHead(path, kMaxHtmlFallbackBytes, &bytes))
        return false;
    // Only the start of the file is examined, after leading white space. Binary data or plain text
    // is refused here before a document is built from it.
    const QByteArray head = bytes.left(256).trimmed().toLower();
    if (!head.startsWith("<html") && !head.startsWith("<!doctype html"))
        return false;
    // Reads nothing the HTML names: only registered pictures are served.
    RegisteredResourceDocument document;
    QFont font(gridFontFamily());
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    html::setBoundedHtml(&document, QString::fromLocal8Bit(bytes));
    document.setTextWidth(pageWidth);
    const QSizeF size = document.size();
    // The image shrinks to the laid-out document when that is smaller than a page; content below
    // one page height is cut off.
    const int width = std::max(1, int(std::ceil(std::min<double>(pageWidth, size.width()))));
    const int height =
        std::max(1, int(std::ceil(std::min<double>(qRound(pageWidth / 1200.0 * 1697.0), size.height()))));
    QImage image = whitePage(width, height);
    if (image.isNull())
        return false;
    {
        // The block ends the painter before the image is dumped and handed over.
        QPainter painter(&image);
        document.drawContents(&painter, QRectF(0, 0, width, height));
    }
    options.writeDumpPage(1, image);
    if (!onPage(image))
        return false;
    if (error)
        error->clear();
    writeLog(kCategory, QStringLiteral("renderXlsx html fallback page ready"));
    return true;
}

// Paints the cells of one page in logical units. It only borrows the sheet, styles, painter and
// character list, so it must not outlive them. `scale` is needed just for the text boxes, as the
// painter is already scaled.
struct CellPainter {
    const XlsxGridSheet& sheet;
    const std::vector<XlsxCellStyle>& styles;
    const XlsxMergeOwners& owners;
    double scale;
    QPainter& painter;
    std::vector<PageTextChar>* chars;

    const XlsxCellStyle& styleOf(const XlsxGridCell* cell) const
    {
        if (cell && cell->styleIndex >= 0 && cell->styleIndex < int(styles.size()))
            return styles[cell->styleIndex];
        // A position without a stored cell, or with an index out of range, takes the first style.
        // `styles` must therefore not be empty, which paintXlsxGridPages ensures with its one-item
        // fallback.
        return styles.front();
    }

    double spanWidth(int from, int to) const
    {
        double sum = 0;
        // Columns of zero or negative width add nothing, just as the page loop skips them, so a
        // merged rectangle ends where the next cell begins.
        for (int c = from; c <= to; ++c)
            sum += std::max(0.0, columnUnits(sheet, c));
        return sum;
    }

    double spanHeight(int from, int to) const
    {
        double sum = 0;
        for (int r = from; r <= to; ++r)
            sum += std::max(0.0, rowUnits(sheet, r));
        return sum;
    }

    // False when the position is covered by a range whose first cell lies elsewhere.
    bool cellRect(int row, int column, const Band& rows, const Band& columns, double x, double y, QRectF* rect) const
    {
        const int owner = owners.ownerAt(row, column);
        if (owner < 0) {
            *rect = QRectF(x, y, columnUnits(sheet, column), rowUnits(sheet, row));
            return true;
        }
        const XlsxMergeRange& range = sheet.merges[owner];
        // Only the first cell of a range paints it. The rectangle stops at the page's last row and
        // column: a range over columns 2 to 6 on a page ending at column 4 gets the widths of 2, 3
        // and 4.
        if (range.firstRow != row || range.firstColumn != column)
            return false;
        *rect = QRectF(x, y, spanWidth(column, std::min(range.lastColumn, columns.last)),
                       spanHeight(row, std::min(range.lastRow, rows.last)));
        return true;
    }

    void paint(int row, int column, const QRectF& rect) const
    {
        const auto stored = sheet.cells.find({row, column});
        const XlsxGridCell* cell = stored != sheet.cells.end() ? &stored->second : nullptr;
        const XlsxCellStyle& style = styleOf(cell);
        // The fill reaches one unit further right and down so that it also lies under the grid
        // line drawn there. Positions without a stored cell still get their outline.
        if (style.hasFill)
            painter.fillRect(rect.adjusted(0, 0, 1, 1), style.fill);
        painter.setPen(QColor(208, 215, 222));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        if (!cell || cell->text.isEmpty())
            return;
        // A cell that wraps shows a line per line break; any other one line.
        QString text = cell->text.left(kMaxCellTextLength);
        // The pair has to be replaced before the single carriage return, or one Windows line break
        // would turn into two.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!style.wrap)
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFont font = gridFont(9, style.bold ? 75 : 50);
        const QRectF textRect = rect.adjusted(5, 1, -5, -1);
        painter.save();
        painter.setFont(font);
        painter.setPen(style.textColor);
        // Clipping one unit inside the outline keeps long text off the grid lines and out of the
        // neighbouring cells.
        painter.setClipRect(rect.adjusted(1, 1, -1, -1));
        painter.drawText(textRect, style.alignment, text);
        painter.restore();
        // Takes the same text, font, rectangle and flags as drawText so that the boxes lie on the
        // glyphs. The transform turns units into image pixels, which the painter's own scale did
        // for the drawing.
        appendDrawnTextChars(chars, text, font, textRect, style.alignment, QTransform::fromScale(scale, scale));
    }
};

} // namespace

XlsxMergeOwners::XlsxMergeOwners(const std::vector<XlsxMergeRange>& merges)
    : owners_(std::size_t(kMaxRows) * kMaxColumns, -1)
{
    // Per row, the next column not owned yet (kMaxColumns: none), so every
    // range visits only the cells it takes and each row once.
    constexpr int stride = kMaxColumns + 1;
    // Each row is a chain of links: a free column points to itself, a taken one further right. The
    // extra column at kMaxColumns is never taken, so a search always ends there at the latest.
    std::vector<int> nextFree(std::size_t(kMaxRows) * stride);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c <= kMaxColumns; ++c)
            nextFree[std::size_t(r) * stride + c] = c;
    }
    auto find = [&](int r, int c) {
        int* row = &nextFree[std::size_t(r) * stride];
        while (row[c] != c) {
            // Shortens the chain while walking it, so repeated searches over a long taken stretch
            // stay quick.
            row[c] = row[row[c]];
            c = row[c];
        }
        return c;
    };
    for (std::size_t m = 0; m < merges.size(); ++m) {
        const XlsxMergeRange& range = merges[m];
        const int lastRow = std::min(range.lastRow, kMaxRows - 1);
        const int lastColumn = std::min(range.lastColumn, kMaxColumns - 1);
        for (int r = std::max(0, range.firstRow); r <= lastRow; ++r) {
            for (int c = find(r, std::max(0, range.firstColumn)); c <= lastColumn; c = find(r, c + 1)) {
                owners_[std::size_t(r) * kMaxColumns + c] = int(m);
                // Where ranges overlap, the one listed first keeps the cell. After columns 2 to 4
                // are taken, a range over 3 to 6 finds 5 as its first free column and takes 5 and
                // 6.
                nextFree[std::size_t(r) * stride + c] = c + 1;
            }
        }
    }
}

int XlsxMergeOwners::ownerAt(int row, int column) const
{
    // Positions outside the table count as unmerged, the same answer as for a cell no range
    // covers.
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return -1;
    return owners_[std::size_t(row) * kMaxColumns + column];
}

bool paintXlsxGridPages(const XlsxGridSheet& sheet, const std::vector<XlsxCellStyle>& styles, const OfficePageJob& job,
                        int* pageIndex)
{
    // True without moving *pageIndex is how an empty sheet is reported; renderXlsx then gives it
    // the notice page. False, further down, ends the whole run.
    if (sheet.lastRow < 0 || sheet.lastColumn < 0)
        return true;
    const int pageWidth = job.widthPx;
    const int endPage = job.endPage(xlsxPageCap(job.options));
    const double scale = pageWidth / kPageUnits;
    const std::vector<Band> columnBands =
        cutBands(sheet.firstColumn, std::min(sheet.lastColumn, kMaxColumns - 1), kPageUnits,
                 [&](int c) { return std::max(0.0, columnUnits(sheet, c)); });
    const std::vector<Band> rowBands = cutBands(sheet.firstRow, std::min(sheet.lastRow, kMaxRows - 1),
                                                kPageHeightUnits, [&](int r) { return std::max(0.0, rowUnits(sheet, r)); });
    const std::vector<XlsxCellStyle> fallbackStyles(1);
    const std::vector<XlsxCellStyle>& usedStyles = styles.empty() ? fallbackStyles : styles;
    const XlsxMergeOwners owners(sheet.merges);

    // Pages go across before they go down. A sheet of 20 default columns and 60 default rows makes
    // four: columns 0 to 13 and 14 to 19 of rows 0 to 55, then the same columns for rows 56 to 59.
    for (const Band& rows : rowBands) {
        for (const Band& columns : columnBands) {
            const int index = *pageIndex;
            // Tested before the index moves, so the index never passes the end page. It then
            // advances even for pages that are skipped, because page numbers count from the start
            // of the workbook.
            if (index >= endPage)
                return false;
            *pageIndex = index + 1;
            if (index < job.firstPage)
                continue;
            double bandHeight = 0;
            for (int r = rows.first; r <= rows.last; ++r)
                bandHeight += std::max(0.0, rowUnits(sheet, r));
            // The page is as high as its rows, plus one unit for the bottom grid line: 56 default
            // rows at 1200 pixels wide give 1345 * 1.25, rounded up to 1682. A single row taller
            // than a page makes a taller image.
            QImage image = whitePage(pageWidth, int(std::ceil((bandHeight + 1) * scale)));
            if (image.isNull())
                return false;
            std::vector<PageTextChar> chars;
            {
                // The painter has to be gone before the image is moved to the receiver, hence the
                // block.
                QPainter painter(&image);
                painter.scale(scale, scale);
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                const CellPainter cells {sheet, usedStyles, owners, scale, painter, &chars};
                double y = 0;
                for (int r = rows.first; r <= rows.last; ++r) {
                    const double height = rowUnits(sheet, r);
                    // Hidden rows move nothing down, which keeps y in step with the height summed
                    // for the image.
                    if (height <= 0)
                        continue;
                    double x = 0;
                    for (int c = columns.first; c <= columns.last; ++c) {
                        const double width = columnUnits(sheet, c);
                        if (width <= 0)
                            continue;
                        QRectF rect;
                        if (cells.cellRect(r, c, rows, columns, x, y, &rect))
                            cells.paint(r, c, rect);
                        x += width;
                    }
                    y += height;
                }
            }
            // The text of a page is delivered before its image, under the same zero-based index.
            if (job.onText)
                job.onText(index, std::move(chars), {});
            if (!job.onPage(std::move(image)))
                return false;
        }
    }
    return true;
}

bool renderXlsx(const OfficePageJob& job, QString* error)
{
    writeLog(kCategory, QStringLiteral("renderXlsx start"));
    const OfficePageOptions& options = job.options;
    const int pageWidth = job.widthPx;
    ZipArchive package;
    if (!package.openPackage(job.path, error))
        return renderHtmlFallback(job.path, pageWidth, job.onPage, options, error);
    const std::vector<XlsxSheetEntry> sheets = readXlsxSheetList(package);
    if (sheets.empty()) {
        if (error)
            *error = OfficeTexts::tr("XLSX package is missing workbook worksheets");
        return false;
    }
    const std::vector<QString> sharedStrings = readXlsxSharedStrings(package);
    const std::vector<XlsxCellStyle> styles = readXlsxCellStyles(package);
    const bool date1904 = readXlsxDate1904(package);

    const int cap = xlsxPageCap(options);
    int pageIndex = 0;
    int delivered = 0;
    // pageIndex has moved past the page by the time it is handed over.
    OfficePageJob counted = job;
    // Because the index has already moved, the dump numbers pages from 1. A page counts as
    // delivered even if the receiver then refuses it. The lambda refers to locals, so `counted`
    // must not be kept after this call.
    counted.onPage = [&](QImage image) {
        ++delivered;
        options.writeDumpPage(pageIndex, image);
        return job.onPage(std::move(image));
    };
    for (const XlsxSheetEntry& entry : sheets) {
        if (pageIndex >= cap)
            break;
        XlsxGridSheet sheet = readXlsxGridSheet(package, entry, sharedStrings);
        // Has to run before painting, since the painter draws each cell's text as it stands.
        formatXlsxGridNumbers(&sheet, styles, date1904);
        const int before = pageIndex;
        if (!paintXlsxGridPages(sheet, styles, counted, &pageIndex))
            break;
        // An index that moved means the sheet took at least one page, painted or skipped, and
        // needs no notice.
        if (pageIndex != before)
            continue;
        if (pageIndex >= job.endPage(cap))
            break;
        // The index moves before the page is handed over, as for grid pages, so the dump number
        // comes out right. A notice page before the job's first page is counted but not painted.
        const int taken = pageIndex++;
        if (taken < job.firstPage)
            continue;
        if (!counted.onPage(emptySheetPage(sheet.name, pageWidth)))
            break;
    }
    writeLog(kCategory, QStringLiteral("renderXlsx pages ready count=%1").arg(delivered));
    // Also reached when the requested range starts after the last page. A run stopped after at
    // least one page still counts as a success.
    if (delivered == 0) {
        if (error)
            *error = OfficeTexts::tr("XLSX has no renderable pages");
        return false;
    }
    return true;
}

bool renderXlsx(const RenderRequest& request, PageReceiver& target, QString* error)
{
    return showDumpedPages(request, target, QStringLiteral("xlsx-native"), error,
                           [error](const OfficePageJob& job) { return renderXlsx(job, error); });
}
