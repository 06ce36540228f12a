/*
 * Starts spreadsheet work through an installed starter, or through startBackgroundWork when there
 * is none; a mutex guards the process-wide starter.
 */
#include "views/spreadsheet_thread_starter.h"

#include <mutex>

namespace {

struct Starter {
    std::mutex mutex;
    SpreadsheetThreadStarter threadStarter;
};

Starter& installedStarter()
{
    static Starter instance;
    return instance;
}

} // namespace

bool startSpreadsheetThread(const RenderToken& cancel, std::function<void()> work, QString* error)
{
    SpreadsheetThreadStarter starter;
    {
        std::lock_guard<std::mutex> lock(installedStarter().mutex);
        // Copied under the lock but called after its release, so a starter may itself install
        // another without deadlock.
        starter = installedStarter().threadStarter;
    }
    if (starter)
        return starter(cancel, std::move(work), error);
    return startBackgroundWork(cancel, std::move(work), error);
}

void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter)
{
    std::lock_guard<std::mutex> lock(installedStarter().mutex);
    installedStarter().threadStarter = std::move(starter);
}
