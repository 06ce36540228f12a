#pragma once

#include "core/spreadsheet_model.h"
#include "core/workbook_reader.h"
#include "core/zip_archive.h"
#include "spreadsheet/xlsx_styles.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace xlsx_parse {

struct SheetEntry {
    QString name;
    QString partPath; // the worksheet's package part
};

struct SheetValues;

// One open XLSX/XLSM workbook: the workbook-level parts are read once by
// open, each worksheet anew by every readSheet. Used by one thread at a time.
class Session : public SpreadsheetWorkbookReader {
public:
    struct State {
        ZipArchive package;
        QString filePath;
        std::vector<SheetEntry> sheets;
        std::vector<QString> sharedStrings;
        std::vector<SpreadsheetCellFormat> cellFormats;
        std::vector<DifferentialFormat> differentialFormats;
        std::map<QString, QString> cellImages; // in-cell picture id -> picture part
        bool date1904 = false;
    };

    Session();
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    using SpreadsheetWorkbookReader::open;
    bool open(const QString& path, const FormatDetection& detection, QString* error) override;
    bool openContents(const QByteArray& bytes, const QString& path, const FormatDetection& detection,
                      QString* error) override;
    QString filePath() const override;
    const ZipArchive* package() const override;
    const std::vector<SpreadsheetCellFormat>& cellFormats() const override;
    int sheetCount() const override;
    QString sheetName(int index) const override;
    bool readSheet(int sheetIndex, int firstScreenRows, SpreadsheetSheet* sheet, CellMap* laterCells,
                   std::map<int, int>* laterRowHeights, std::vector<SpreadsheetImage>* laterImages,
                   QString* error, const Progress& progress) override;

    const State& state() const { return *state_; }

private:
    bool openWith(const QString& path, const FormatDetection& detection, QString* error,
                  const std::function<bool(ZipArchive&, QString*)>& openPackage);
    // Cached values and formulas of another sheet, for references into it.
    bool loadSheetValues(int sheetIndex, SheetValues* values) const;

    std::unique_ptr<State> state_;
};

// Passes unless the detection found an OLE compound file, which is refused
// with the encrypted-document or the legacy-workbook message.
bool ensureNotOleFile(const QString& path, const FormatDetection& detection, QString* error);
std::vector<SheetEntry> readWorkbookSheets(const ZipArchive& package);
// Once `cancel` is set the strings read so far are dropped and *cancelled (when given) is set.
std::vector<QString> readSharedStrings(const ZipArchive& package, const RenderToken& cancel = nullptr,
                                       bool* cancelled = nullptr);
bool readDate1904(const ZipArchive& package);

} // namespace xlsx_parse
