#pragma once

#include "fuzz/support/gui_application.h"
#include "spreadsheet/xlsx_session.h"
#include "core/document_format.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Shared by the workbook fuzzers: the session opens files, so each input is
// written to one file of this process first. Charts on sheets are painted,
// which needs the application's fonts (GLIMRA_FUZZ_GUI_APPLICATION).
namespace xlsx_fuzz {

inline QString writeInput(const QByteArray& bytes)
{
    // A private folder (0700) under the run's temporary folder (scripts/fuzz
    // gives each run its own), removed when the process ends.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/glimra-fuzz-XXXXXX"));
    static const QString path = folder.path() + QStringLiteral("/input.xlsx");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// Opens the file and reads its first sheets the way the sheet view does.
inline void readWorkbook(const QString& path, int maxSheets)
{
    xlsx_parse::Session session;
    QString error;
    if (!session.open(path, detectDocumentFormat(path), &error))
        return;
    for (int i = 0; i < session.sheetCount() && i < maxSheets; ++i) {
        SpreadsheetSheet sheet;
        SpreadsheetWorkbookReader::CellMap later;
        std::map<int, int> laterHeights;
        std::vector<SpreadsheetImage> laterImages;
        int snapshots = 0;
        session.readSheet(i, i == 0 ? 30 : -1, &sheet, &later, &laterHeights, &laterImages, &error,
                          [&snapshots](SpreadsheetSheet) { ++snapshots; });
    }
}

} // namespace xlsx_fuzz
