#include "views/spreadsheet_workbook_reader.h"

#include <mutex>
#include <thread>

namespace {

struct Slots {
    std::mutex mutex;
    SpreadsheetReaderFactory readerFactory;
    SpreadsheetThreadStarter threadStarter;
};

Slots& installedSlots()
{
    static Slots instance;
    return instance;
}

} // namespace

void installSpreadsheetReaderFactory(SpreadsheetReaderFactory factory)
{
    std::lock_guard<std::mutex> lock(installedSlots().mutex);
    installedSlots().readerFactory = std::move(factory);
}

SpreadsheetReaderFactory spreadsheetReaderFactory()
{
    std::lock_guard<std::mutex> lock(installedSlots().mutex);
    return installedSlots().readerFactory;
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
    std::thread(std::move(work)).detach();
}

void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter)
{
    std::lock_guard<std::mutex> lock(installedSlots().mutex);
    installedSlots().threadStarter = std::move(starter);
}
