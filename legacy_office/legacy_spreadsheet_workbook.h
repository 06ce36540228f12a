#pragma once

#include "core/spreadsheet_model.h"
#include "legacy_office/legacy_office_document.h"

#include <QString>

// The workbook the spreadsheet view shows for a legacy Excel document: one
// default cell format, every sheet with its cells (the last cell of a
// position wins; negative positions are skipped), merges and 96-pixel
// columns up to the 200th. A reader's part: the renderer hands it to the view.
SpreadsheetWorkbook legacySpreadsheetWorkbook(const LegacyOfficeDocument& document, const QString& path);
