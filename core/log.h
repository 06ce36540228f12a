#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

// One log line per call, into a per-process, per-day file; never fails the caller.
void writeLog(const wchar_t* category, const std::wstring& message);
void writeLog(const wchar_t* category, const QString& message);

void logSpan(const wchar_t* category, const wchar_t* name, std::int64_t elapsedMs, const std::wstring& detail);

// Measures a scope and logs "<name> <ms>ms[ <detail>]" when it ends.
class TraceSpan {
public:
    TraceSpan(const wchar_t* category, const wchar_t* name, std::wstring detail = std::wstring());
    TraceSpan(const wchar_t* category, const wchar_t* name, const QString& detail);
    ~TraceSpan();
    TraceSpan(const TraceSpan&) = delete;
    TraceSpan& operator=(const TraceSpan&) = delete;

private:
    const wchar_t* category_;
    const wchar_t* name_;
    std::wstring detail_;
    std::int64_t startNs_;
};

// Primary (false) or low-integrity fallback (true) log folder; empty when unknown.
std::filesystem::path logDirectory(bool lowIntegrity);
bool isManagedLogFileName(const std::wstring& fileName);
void pruneOldLogs();
void pruneLogDirectory(const std::filesystem::path& folder, std::filesystem::file_time_type cutoff);
