/*
 * Shows the head of a CSV or TSV file as a workbook with a single sheet. renderFile checks the
 * suffix, has loadDelimitedSheet read, decode and parse the file, and passes the result to the
 * view only if that succeeded. Whatever the limits cut off is reported as a warning in the
 * workbook, not as an error.
 */
#include "light_renderers/csv_renderer.h"

#include "core/convert_error.h"
#include "core/log.h"
#include "core/spreadsheet_model.h"
#include "light_renderers/delimited_text.h"
#include "views/preview_file_io.h"
#include "views/spreadsheet_preview_widget.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

QString CsvRenderer::name() const
{
    static const QString text = QStringLiteral("CSV Spreadsheet");
    return text;
}

bool CsvRenderer::renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"CsvRenderer.renderFile", QStringLiteral("path=") + path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("tsv")) {
        if (error)
            *error = QCoreApplication::translate("CsvRenderer", "Delimited table preview currently supports only CSV/TSV");
        return false;
    }
    SpreadsheetWorkbook workbook;
    return loadDelimitedSheet(path, &workbook, error) && view.loadWorkbook(workbook, error);
}

// Does not check the suffix itself: anything but tsv is split at commas. The workbook is written
// only after the last failure exit, so a failed load leaves it as it was.
bool CsvRenderer::loadDelimitedSheet(const QString& path, SpreadsheetWorkbook* workbook, QString* error)
{
    using namespace delimited_text;
    QByteArray bytes;
    bool truncated = false;
    // Only the head that is shown is read, whatever the size of the file.
    if (!preview_file_io::readHead(path, kMaxBytes, &bytes, &truncated, error))
        return false;
    // The byte limit can fall inside a record, and half a record must not pass for a whole one.
    if (truncated)
        cutAtLastLineBreak(&bytes);

    const QFileInfo info(path);
    const QChar delimiter = info.suffix().toLower() == QLatin1String("tsv") ? QLatin1Char('\t') : QLatin1Char(',');
    // One record and one field past the caps tell whether they cut the table.
    std::vector<Record> records =
        parseDelimitedRecords(decodeDelimitedText(std::move(bytes)), delimiter, kMaxRecords + 1, kMaxFields + 1);
    bool cut = truncated || int(records.size()) > kMaxRecords;
    if (int(records.size()) > kMaxRecords)
        records.resize(std::size_t(kMaxRecords));
    for (Record& record : records) {
        if (record.size() > kMaxFields) {
            cut = true;
            record.erase(record.begin() + kMaxFields, record.end());
        }
    }
    if (records.empty()) {
        if (error)
            *error = QCoreApplication::translate("CsvRenderer", "Delimited file has no previewable rows");
        return false;
    }

    SpreadsheetSheet sheet;
    // "data.old.csv" gives "data.old"; a file named just ".csv" has no base name, so its sheet is
    // called "CSV".
    sheet.name = info.completeBaseName();
    if (sheet.name.isEmpty())
        sheet.name = info.suffix().toUpper();
    // Row and column indexes start at 0, so -1 stands for none yet.
    sheet.lastRow = -1;
    sheet.lastColumn = -1;
    const int rowCount = std::min<int>(kSpreadsheetMaxRows, int(records.size()));
    for (int i = 0; i < rowCount; ++i) {
        const Record& record = records[size_t(i)];
        const int fieldCount = std::min(kSpreadsheetMaxColumns, int(record.size()));
        for (int j = 0; j < fieldCount; ++j) {
            SpreadsheetCell cell;
            cell.text = record[j];
            // Empty fields get a cell as well, so lastColumn follows the longest record, not the
            // last filled field.
            sheet.cells.emplace(cellKey(i, j), std::move(cell));
            sheet.lastColumn = std::max(sheet.lastColumn, j);
        }
        sheet.lastRow = std::max(sheet.lastRow, i);
    }
    workbook->path = path;
    // The caller's workbook may have been used before, so old warnings and sheets are replaced,
    // not added to.
    workbook->warnings.clear();
    if (cut)
        workbook->warnings.append(ConvertError::contentLimitWarning());
    workbook->sheets.clear();
    workbook->sheets.push_back(std::move(sheet));
    return true;
}
