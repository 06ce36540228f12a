/*
 * Appends one line per message to a file named by process and day, and deletes files that have
 * grown too old. TraceSpan's destructor (through logSpan), QString callers and platform code
 * (through the installed sink) all end in the wide-string writeLog. Under one mutex it prunes when
 * the day or the primary folder changes, then tries the primary folder and, if that fails, the
 * fallback. The file name it builds has to match isManagedLogFileName, or pruning will pass the
 * file by.
 */
#include "core/log.h"

#include "platform/file.h"
#include "platform/known_folders.h"
#include "platform/log_sink.h"
#include "platform/process.h"

#include <QByteArray>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// mutex guards the other fields; writeLog holds it from the timestamp to the append.
struct WriterState {
    std::mutex mutex;
    // The date and primary folder of the last pruning: the first line of a
    // day, or the first into another folder, prunes.
    std::wstring lastDate;
    fs::path prunedFolder;
    // The primary (0) and fallback (1) folder this process has made private;
    // log lines hold the paths of the files a user looked at.
    QString checkedFolder[2];
};

// A function-local static is built on first use, so a message logged while other static objects
// are still being initialised finds it ready.
WriterState& writerState()
{
    static WriterState state;
    return state;
}

// The steady clock, so setting the wall clock during a span does not distort its length.
std::int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::wstring localTimestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local {};
    ::localtime_r(&seconds, &local);
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%04u-%02u-%02u %02u:%02u:%02u.%03u", unsigned(local.tm_year + 1900),
                  unsigned(local.tm_mon + 1), unsigned(local.tm_mday), unsigned(local.tm_hour),
                  unsigned(local.tm_min), unsigned(local.tm_sec), unsigned(millis < 0 ? millis + 1000 : millis));
    return buffer;
}

// A CR or LF inside a message would start a forged line of its own.
std::wstring escapeLineBreaks(const std::wstring& message)
{
    if (message.find_first_of(L"\r\n") == std::wstring::npos)
        return message;
    std::wstring out;
    out.reserve(message.size() + 8);
    for (wchar_t c : message) {
        if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else
            out += c;
    }
    return out;
}

QByteArray toUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toUtf8();
}

bool isDigits(const std::wstring& text, std::size_t from, std::size_t count)
{
    if (from + count > text.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    }
    return true;
}

void forwardPlatformMessage(const QString& message)
{
    writeLog(L"GlimraHost", message);
}

// Platform code sits below the log writer and reaches it through this sink.
[[maybe_unused]] const bool platformSinkInstalled = (platform::setLogSink(&forwardPlatformMessage), true);

} // namespace

fs::path logDirectory(bool lowIntegrity)
{
    const QString base = lowIntegrity ? platform::localAppDataLowFolder() : platform::localAppDataFolder();
    if (base.isEmpty())
        return fs::path();
    return fs::path(base.toStdString()) / "Glimra" / "logs";
}

// Decides what pruning may delete, by shape alone: the two fixed names, and names like
// glimra-4321.log and glimra-4321-2024-03-05.log. The digits are not checked to form a real date.
bool isManagedLogFileName(const std::wstring& name)
{
    if (name == L"glimra.log" || name == L"update-install.log")
        return true;
    const std::wstring prefix = L"glimra-";
    const std::wstring suffix = L".log";
    // At least one character must stand between prefix and suffix: 7 + 4 + 1 = 12, the length of
    // glimra-1.log. Shorter names must leave here, since the subtractions below are unsigned and
    // could wrap.
    if (name.size() < prefix.size() + suffix.size() + 1)
        return false;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::wstring middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::size_t digits = 0;
    while (digits < middle.size() && middle[digits] >= L'0' && middle[digits] <= L'9')
        ++digits;
    if (digits == 0)
        return false;
    // For glimra-4321-2024-03-05.log this is "-2024-03-05": 11 characters, with dashes at 0, 5 and
    // 8.
    const std::wstring rest = middle.substr(digits);
    if (rest.empty())
        return true;
    // "-YYYY-MM-DD"
    return rest.size() == 11 && rest[0] == L'-' && isDigits(rest, 1, 4) && rest[5] == L'-' && isDigits(rest, 6, 2)
        && rest[8] == L'-' && isDigits(rest, 9, 2);
}

void pruneLogDirectory(const fs::path& folder, fs::file_time_type cutoff)
{
    if (folder.empty())
        return;
    // Read through the open folder: a busy day leaves thousands of files, and
    // a path lookup and a second stat for each would count at every start.
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    // The cutoff on the system clock, which the file clock follows at a fixed offset.
    const auto sysCutoff = std::chrono::system_clock::now()
        - std::chrono::duration_cast<std::chrono::system_clock::duration>(fs::file_time_type::clock::now() - cutoff);
    std::wstring name;
    while (const dirent* entry = ::readdir(dir)) {
        name.clear();
        for (const char* c = entry->d_name; *c; ++c)
            name.push_back(wchar_t(static_cast<unsigned char>(*c)));
        // The name is tested first as that needs no system call. DT_UNKNOWN passes because some
        // file systems do not report a type; the stat below settles it.
        if (!isManagedLogFileName(name) || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN))
            continue;
        // One lstat gives both the type (links not followed) and the time.
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        const auto written = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
        // The time of the last write decides, not the date in the name, and a file written exactly
        // at the cutoff stays.
        if (written < sysCutoff)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void pruneOldLogs()
{
    const auto systemNow = std::chrono::system_clock::now();
    const std::time_t nowSeconds = std::chrono::system_clock::to_time_t(systemNow);
    std::tm local {};
    if (::localtime_r(&nowSeconds, &local) == nullptr)
        return;
    // Midnight six days back keeps today and the six days before it. mktime normalises a day below
    // 1: from 3 March the day becomes -3, which is 25 February in a common year.
    local.tm_mday -= 6;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 makes mktime work out daylight saving for that day; today's setting could put the cutoff
    // an hour off.
    local.tm_isdst = -1;
    const std::time_t cutoffSeconds = std::mktime(&local);
    if (cutoffSeconds == static_cast<std::time_t>(-1))
        return;
    const auto distance = systemNow - std::chrono::system_clock::from_time_t(cutoffSeconds);
    // The file clock may count from another epoch, so the cutoff is carried over as a distance
    // from now.
    const auto fileNow = fs::file_time_type::clock::now();
    auto cutoff = fileNow - std::chrono::duration_cast<fs::file_time_type::duration>(distance);
    // The two clocks are read a moment apart, which shifts the cutoff slightly; rounding to the
    // second takes that out.
    const auto seconds = std::chrono::round<std::chrono::seconds>(cutoff.time_since_epoch());
    cutoff = fs::file_time_type(std::chrono::duration_cast<fs::file_time_type::duration>(seconds));
    pruneLogDirectory(logDirectory(false), cutoff);
    pruneLogDirectory(logDirectory(true), cutoff);
}

void writeLog(const wchar_t* category, const std::wstring& message)
{
    // The mutex is not recursive: nothing called below may log on this thread, the platform
    // functions through their sink included.
    WriterState& state = writerState();
    std::lock_guard<std::mutex> lock(state.mutex);

    const std::wstring timestamp = localTimestamp();
    const std::wstring date = timestamp.substr(0, 10);
    const fs::path primary = logDirectory(false);
    if (date != state.lastDate || primary != state.prunedFolder) {
        pruneOldLogs();
        state.lastDate = date;
        state.prunedFolder = primary;
    }

    const unsigned long pid = static_cast<unsigned long>(platform::processId());
    const unsigned long tid = static_cast<unsigned long>(platform::threadId());
    const std::wstring fileName = L"glimra-" + std::to_wstring(pid) + L"-" + date + L".log";
    std::wstring line = timestamp + L" [pid=" + std::to_wstring(pid) + L" tid=" + std::to_wstring(tid) + L"] "
        + (category ? std::wstring(category) : std::wstring()) + L" " + escapeLineBreaks(message) + L"\n";
    const QByteArray bytes = toUtf8(line);

    // Ends at the first append that succeeds; if both folders fail, the line is dropped.
    for (bool low : {false, true}) {
        const fs::path folder = logDirectory(low);
        if (folder.empty())
            continue;
        const QString folderPath = QString::fromStdString(folder.string());
        const QString filePath = QString::fromStdString((folder / fs::path(fileName)).string());
        QString& checked = state.checkedFolder[low ? 1 : 0];
        // A success is remembered, so later lines skip the call; a failure is not, and the next
        // line tries again.
        if (checked != folderPath && platform::makePrivateFolder(folderPath))
            checked = folderPath;
        if (platform::appendToPrivateFile(filePath, bytes))
            break;
        // The folder may have been removed since it was checked.
        if (platform::makePrivateFolder(folderPath) && platform::appendToPrivateFile(filePath, bytes))
            break;
    }
}

void writeLog(const wchar_t* category, const QString& message)
{
    writeLog(category, message.toStdWString());
}

void logSpan(const wchar_t* category, const wchar_t* name, std::int64_t elapsedMs, const std::wstring& detail)
{
    std::wstring message = (name ? std::wstring(name) : std::wstring()) + L" " + std::to_wstring(elapsedMs) + L"ms";
    if (!detail.empty())
        message += L" " + detail;
    writeLog(category, message);
}

// category and name are kept as pointers and read in the destructor, so they must outlive the
// span, as string literals do. startNs_ is declared last and so initialised last, which leaves the
// handling of detail out of the measured time.
TraceSpan::TraceSpan(const wchar_t* category, const wchar_t* name, std::wstring detail)
    : category_(category)
    , name_(name)
    , detail_(std::move(detail))
    , startNs_(steadyNowNs())
{
}

TraceSpan::TraceSpan(const wchar_t* category, const wchar_t* name, const QString& detail)
    : TraceSpan(category, name, detail.toStdWString())
{
}

TraceSpan::~TraceSpan()
{
    // Whole milliseconds, rounded down: 1,999,999 ns logs as 1ms.
    const std::int64_t elapsedMs = (steadyNowNs() - startNs_) / 1000000;
    logSpan(category_, name_, elapsedMs, detail_);
}
