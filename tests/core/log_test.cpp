/*
 * Checks what the logger writes, where it writes it, who may read it and which old files it
 * removes. Most tests log through writeLog or TraceSpan and then read back the file whose name
 * they rebuild from process ID and date. They count its lines exactly, so each needs to start
 * without a log file of that name.
 */
#include "core/log.h"

#include "tests/support/test_environment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The date is taken at the time of the call, so it must be the same day as the write. With low
// set, the path lies in the fallback folder.
QString todaysLogPath(bool low = false)
{
    const QString name = QStringLiteral("glimra-%1-%2.log")
                             .arg(::getpid())
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    return QString::fromStdString((logDirectory(low) / name.toStdString()).string());
}

// A file that cannot be opened gives an empty list. The newline after the last line leaves an
// empty piece when split, which is dropped so that "a\n" counts as one line.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The time is set last, since writing would renew it. The temporary stream is already closed by
// the end of its statement.
void touch(const fs::path& path, fs::file_time_type when)
{
    std::ofstream(path) << "x";
    fs::last_write_time(path, when);
}

} // namespace

TEST(Log, LineFormatAndFileName)
{
    writeLog(L"GlimraHost", std::wstring(L"PreviewWidget.renderFile path=/tmp/\u00e4.pdf"));
    const QStringList lines = readLines(todaysLogPath());
    ASSERT_EQ(lines.size(), 1);
    const QRegularExpression pattern(QStringLiteral(
        R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[pid=%1 tid=\d+\] GlimraHost PreviewWidget\.renderFile path=/tmp/\x{e4}\.pdf$)")
                                         .arg(::getpid()));
    EXPECT_TRUE(pattern.match(lines[0]).hasMatch()) << lines[0].toStdString();
}

// lstat reports on a symbolic link itself, not its target. The -1 for a failed call can equal no
// mode, so a missing file fails the comparison.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Log lines hold the paths of the files a user previewed: only the user may
// read them, whatever the umask, also in a folder an earlier version made 0755.
TEST(Log, FolderAndFilesAreOwnerOnly)
{
    // Under this umask a file created with ordinary permissions would end up 0644, so 0600 has to
    // come from the logger.
    const mode_t previous = ::umask(022);
    const QString folder = QString::fromStdString(logDirectory(false).string());
    ASSERT_TRUE(QDir().mkpath(folder));
    // chmod ignores the umask, so the folder surely starts at 0755 and writeLog has to tighten one
    // that already exists.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    writeLog(L"GlimraHost", std::wstring(L"PreviewWidget.renderFile path=/home/a/secret.pdf"));
    ::umask(previous);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(todaysLogPath()), 0600);
    EXPECT_EQ(readLines(todaysLogPath()).size(), 1);
}

// Each line break must come out as a backslash and a letter, so the made-up timestamp stays in the
// middle of the one real line.
TEST(Log, LineBreaksCannotForgeLines)
{
    writeLog(L"GlimraHost", QStringLiteral("Open path=/a\n2025-01-01 00:00:00.000 [pid=1 tid=1] fake\r"));
    const QStringList lines = readLines(todaysLogPath());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("path=/a\\n2025-01-01 00:00:00.000 [pid=1 tid=1] fake\\r")));
}

// A span writes its line when it is destroyed. The braces end the first before the second begins,
// which fixes the order of the lines. Without a detail text, the line ends at the duration.
TEST(Log, SpanFormat)
{
    { TraceSpan span(L"GlimraHost", L"CodeRenderer.renderFile", std::wstring(L"path=/x.cpp")); }
    { TraceSpan span(L"GlimraView", L"main.total"); }
    const QStringList lines = readLines(todaysLogPath());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(GlimraHost CodeRenderer\.renderFile \d+ms path=/x\.cpp$)"))
                    .match(lines[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(GlimraView main\.total \d+ms$)")).match(lines[1]).hasMatch());
}

TEST(Log, FallsBackToLowIntegrityFolder)
{
    // A file where the primary folder should be makes it unusable.
    const fs::path primary = logDirectory(false);
    // Only the parent is created, as the folder's own path must be free for the blocking file.
    fs::create_directories(primary.parent_path());
    std::ofstream(primary) << "blocker";
    const mode_t previous = ::umask(022);
    writeLog(L"GlimraHost", std::wstring(L"x"));
    ::umask(previous);
    EXPECT_EQ(readLines(todaysLogPath(true)).size(), 1);
    // The fallback folder and the Glimra folder above it are made private.
    const fs::path fallback = logDirectory(true);
    EXPECT_EQ(modeOf(QString::fromStdString(fallback.string())), 0700);
    EXPECT_EQ(modeOf(QString::fromStdString(fallback.parent_path().string())), 0700);
    EXPECT_EQ(modeOf(todaysLogPath(true)), 0600);
}

// Accepted are "glimra-", digits, an optional date of four, two and two digits, and ".log",
// besides two fixed names. Case counts, and a third digit in the day is enough to refuse a name.
TEST(Log, ManagedFileNames)
{
    for (const wchar_t* name : {L"glimra-12.log", L"glimra-12-2024-01-31.log", L"glimra.log", L"update-install.log"})
        EXPECT_TRUE(isManagedLogFileName(name)) << QString::fromWCharArray(name).toStdString();
    for (const wchar_t* name : {L"Glimra-12.log", L"glimra-.log", L"glimra-12-2024-1-31.log",
                                L"glimra-12_2024-01-31.log", L"glimra-12.txt", L"other.log", L"glimra-12-2024-01-311.log"})
        EXPECT_FALSE(isManagedLogFileName(name)) << QString::fromWCharArray(name).toStdString();
}

// Age alone does not remove an entry: other.log is old but has a foreign name, and glimra-3.log is
// old with a fitting name but is a directory.
TEST(Log, RetentionRunsOnFirstLineAndKeepsRecentFiles)
{
    const fs::path folder = logDirectory(false);
    fs::create_directories(folder);
    const auto now = fs::file_time_type::clock::now();
    const auto day = std::chrono::hours(24);
    // The old files must be in place before the first writeLog, because that call does the
    // pruning.
    touch(folder / "glimra-1-2000-01-01.log", now - 8 * day);
    touch(folder / "glimra-2.log", now - 2 * day);
    touch(folder / "other.log", now - 30 * day);
    fs::create_directories(folder / "glimra-3.log");
    fs::last_write_time(folder / "glimra-3.log", now - 30 * day);

    writeLog(L"GlimraHost", std::wstring(L"first"));
    EXPECT_FALSE(fs::exists(folder / "glimra-1-2000-01-01.log"));
    EXPECT_TRUE(fs::exists(folder / "glimra-2.log"));
    EXPECT_TRUE(fs::exists(folder / "other.log"));
    EXPECT_TRUE(fs::is_directory(folder / "glimra-3.log"));

    // A second line on the same date does not prune again.
    touch(folder / "glimra-4.log", now - 8 * day);
    writeLog(L"GlimraHost", std::wstring(L"second"));
    // This file is as old as the one removed above, so its survival shows that the second line
    // skipped the pruning.
    EXPECT_TRUE(fs::exists(folder / "glimra-4.log"));
}

// Calls the pruning directly with a fixed cutoff: a file one second older goes, one a minute newer
// stays.
TEST(Log, PruneCutoffIsExact)
{
    const fs::path folder = fs::path(glimra_test::makeTempDir().toStdString());
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(100);
    touch(folder / "glimra-5.log", cutoff - std::chrono::seconds(1));
    touch(folder / "glimra-6.log", cutoff + std::chrono::minutes(1));
    pruneLogDirectory(folder, cutoff);
    EXPECT_FALSE(fs::exists(folder / "glimra-5.log"));
    EXPECT_TRUE(fs::exists(folder / "glimra-6.log"));
}
