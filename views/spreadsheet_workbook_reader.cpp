#include "views/spreadsheet_workbook_reader.h"

#include "core/background_work.h"

#include <mutex>

namespace {

struct Slots {
    std::mutex mutex;
    SpreadsheetThreadStarter threadStarter;
};

Slots& installedSlots()
{
    static Slots instance;
    return instance;
}

} // namespace

spreadsheet_view_services::WorkbookReaderSlot& spreadsheet_view_services::workbookReader()
{
    static WorkbookReaderSlot slot;
    return slot;
}

void startSpreadsheetThread(std::function<void()> work)
{
    SpreadsheetThreadStarter starter;
    {
        std::lock_guard<std::mutex> lock(installedSlots().mutex);
        starter = installedSlots().threadStarter;
    }
    if (starter) {
        starter(std::move(work));
        return;
    }
    startBackgroundWork(std::move(work));
}

void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter)
{
    std::lock_guard<std::mutex> lock(installedSlots().mutex);
    installedSlots().threadStarter = std::move(starter);
}
