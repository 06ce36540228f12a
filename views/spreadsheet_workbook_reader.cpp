/*
 * Hands spreadsheet work to a replaceable thread starter held in one process-wide slot, falling
 * back to startBackgroundWork while the slot is empty.
 */
#include "views/spreadsheet_workbook_reader.h"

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

bool startSpreadsheetThread(const RenderToken& cancel, std::function<void()> work, QString* error)
{
    SpreadsheetThreadStarter starter;
    {
        std::lock_guard<std::mutex> lock(installedSlots().mutex);
        // The lock covers just this copy, so a slow starter does not hold up other threads.
        starter = installedSlots().threadStarter;
    }
    if (starter)
        return starter(cancel, std::move(work), error);
    return startBackgroundWork(cancel, std::move(work), error);
}

void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter)
{
    std::lock_guard<std::mutex> lock(installedSlots().mutex);
    installedSlots().threadStarter = std::move(starter);
}
