#pragma once

#include "core/background_work.h"

#include <functional>
#include <memory>

// Starts work on a thread of its own (startBackgroundWork, stopped through
// `cancel`); false with the reason in *error when the system cannot start one.
using SpreadsheetThreadStarter =
    std::function<bool(const RenderToken& cancel, std::function<void()> work, QString* error)>;
bool startSpreadsheetThread(const RenderToken& cancel, std::function<void()> work, QString* error);
// Replaces startBackgroundWork for the view's workers; an empty starter restores it.
void setSpreadsheetThreadStarterForTesting(SpreadsheetThreadStarter starter);
