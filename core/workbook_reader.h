#pragma once

#include "core/background_work.h"
#include "core/document_format.h"
#include "core/spreadsheet_model.h"
#include "core/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

// What the sheet view's background loader asks of a workbook reader. The
// spreadsheet engine's session implements it (a test may hand the view a
// reader of its own). The file's backend (views/xlsx_backend.h) opens one
// and keeps it; one loader thread at a time reads sheets from it.
class SpreadsheetWorkbookReader {
public:
    using CellMap = std::unordered_map<SpreadsheetCellKey, SpreadsheetCell>;
    using Progress = std::function<void(SpreadsheetSheet)>;

    virtual ~SpreadsheetWorkbookReader() = default;

    // False with a message for people (refusals of legacy and encrypted
    // content among them); after success there is at least one sheet.
    // `detection` is what the dispatch found in the file, so its content is
    // not probed again.
    virtual bool open(const QString& path, const FormatDetection& detection, QString* error) = 0;
    // The same for the file's whole content already read (by its backend);
    // a reader that cannot take it opens the file.
    virtual bool openContents(const QByteArray& bytes, const QString& path, const FormatDetection& detection,
                              QString* error)
    {
        (void)bytes;
        return open(path, detection, error);
    }
    virtual QString filePath() const = 0;
    // The package the workbook was opened from, for its pictures; null for
    // a reader without one. Any thread once opened.
    virtual const ZipArchive* package() const { return nullptr; }
    virtual const std::vector<SpreadsheetCellFormat>& cellFormats() const = 0;
    virtual int sheetCount() const = 0;
    virtual QString sheetName(int index) const = 0;
    // With firstRows >= 0, rows below it go into `sheet` and later ones into
    // the rest containers (into `sheet` where one is null); `progress` gets a
    // copy of `sheet` once, when the first later row is met or at the end.
    // With firstRows -1 everything goes into `sheet`.
    virtual bool readSheet(int sheetIndex, int firstRows, SpreadsheetSheet* sheet, CellMap* restCells,
                           std::map<int, int>* restRowHeights, std::vector<SpreadsheetImage>* restImages,
                           QString* error, const Progress& progress) = 0;

    // The load's cancel flag, set before open: once it is set the reader's
    // long loops stop and the call fails.
    void setCancel(RenderToken cancel) { cancel_ = std::move(cancel); }

protected:
    const RenderToken& cancelToken() const { return cancel_; }

private:
    RenderToken cancel_;
};
