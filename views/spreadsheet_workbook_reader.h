#pragma once

#include "core/background_work.h"
#include "core/service_slot.h"
#include "core/workbook_reader.h"

#include <functional>
#include <memory>

namespace spreadsheet_view_services {

// Makes the XLSX reader of this build: the spreadsheet engine's session,
// installed by the composition root. Without it loadXlsxAsync says that
// XLSX reading is not available.
using WorkbookReaderSlot = ServiceSlot<std::unique_ptr<SpreadsheetWorkbookReader>()>;
WorkbookReaderSlot& workbookReader();

} // namespace spreadsheet_view_services

// Starts work on a thread of its own (startBackgroundWork, stopped through
// `cancel`); false with the reason in *error when the system cannot start one.
using SpreadsheetThreadStarter =
    std::function<bool(const RenderToken& cancel, std::function<void()> work, QString* error)>;
bool startSpreadsheetThread(const RenderToken& cancel, std::function<void()> work, QString* error);
// Replaces startBackgroundWork for the view's workers; an empty starter restores it.
void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter);
