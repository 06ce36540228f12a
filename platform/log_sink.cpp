/*
 * Keeps one process-wide sink pointer in an atomic and passes messages to it, dropping them while
 * it is null.
 */
#include "platform/log_sink.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<LogSink>& installedSink()
{
    static std::atomic<LogSink> sink {nullptr};
    return sink;
}

} // namespace

void setLogSink(LogSink sink)
{
    installedSink().store(sink);
}

void logMessage(const QString& message)
{
    if (const LogSink sink = installedSink().load())
        sink(message);
}

} // namespace platform
