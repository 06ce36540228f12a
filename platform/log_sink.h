#pragma once

#include <QString>

// Platform sits below core, so it cannot call core's log writer. Core installs
// a sink at start-up; until then platform messages are dropped.
namespace platform {

using LogSink = void (*)(const QString& message);

// Installs the sink (null removes it). Safe to call from any thread.
void setLogSink(LogSink sink);
// Hands one message to the installed sink, if any.
void logMessage(const QString& message);

} // namespace platform
