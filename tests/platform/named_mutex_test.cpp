/*
 * Checks the named mutex, which is backed by a lock file in the private runtime folder, between
 * objects in one process and between processes. The file's record names the holder's pid. An
 * orderly unlock removes the file, while a holder that dies leaves it behind, and that is how the
 * next taker learns the mutex was abandoned. A helper process plays the other holder and reports
 * once it has the mutex.
 */
#include "platform/named_mutex.h"

#include "platform/known_folders.h"
#include "platform/process.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using platform::MutexWait;
using platform::NamedMutex;

namespace {

const QString kHelper = QStringLiteral(GLIMRA_PLATFORM_HELPER);

QByteArray recordOf(const NamedMutex& mutex)
{
    QFile file(mutex.filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("(unreadable)");
}

// A second process that holds the mutex until its input closes.
std::unique_ptr<QProcess> startHolder(const QString& name)
{
    auto holder = std::make_unique<QProcess>();
    holder->start(kHelper, {QStringLiteral("hold"), name, QStringLiteral("30")});
    if (!holder->waitForStarted(10000))
        return nullptr;
    // A ready read may bring only part of a line, so this loops until a whole one is there. The
    // helper prints it after locking, so a returned holder already has the mutex.
    while (!holder->canReadLine()) {
        if (!holder->waitForReadyRead(10000))
            return nullptr;
    }
    if (!holder->readLine().startsWith("locked "))
        return nullptr;
    return holder;
}

} // namespace

TEST(NamedMutex, NamesStayInsideThePrivateRuntimeFolder)
{
    const QString folder = platform::runtimeFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Qt's permission flags are hexadecimal digits: 0x0070 covers the group and 0x0007 everyone
    // else.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Local\\GlimraQuickLookAgent", "GlimraQuickLookAgent.lock"},
        {"global\\Glimra.Update-1", "Glimra.Update-1.lock"},
        {"../up/and away", ".._up_and_away.lock"},
        {"Local\\a\\b", "a_b.lock"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamedMutex::lockFilePath(QLatin1String(c.name)), folder + QLatin1Char('/') + QLatin1String(c.file))
            << c.name;
    EXPECT_TRUE(NamedMutex::lockFilePath(QString()).isEmpty());
    EXPECT_EQ(NamedMutex(QString()).lock(0), MutexWait::Failed);
}

TEST(NamedMutex, OneHolderAtATimeWithinAndAcrossProcesses)
{
    const QString name = QStringLiteral("Local\\GlimraTestMutex");
    NamedMutex first(name);
    NamedMutex second(name);
    ASSERT_EQ(first.lock(0), MutexWait::Acquired);
    EXPECT_EQ(first.lock(0), MutexWait::Acquired);
    EXPECT_EQ(recordOf(first), QByteArray::number(qint64(platform::processId())));
    EXPECT_EQ(second.tryLock(), MutexWait::TimedOut);
    EXPECT_FALSE(second.isHeld());
    // One unlock is enough after two locks: repeated locks by the holder are not counted.
    first.unlock();
    EXPECT_FALSE(QFile::exists(first.filePath())) << "a mutex let go of in order leaves no file";
    EXPECT_EQ(second.tryLock(), MutexWait::Acquired);
    second.unlock();

    // Another process holds it until it lets go in order.
    std::unique_ptr<QProcess> holder = startHolder(name);
    ASSERT_TRUE(holder);
    EXPECT_EQ(recordOf(first), QByteArray::number(holder->processId()));
    EXPECT_EQ(first.tryLock(), MutexWait::TimedOut);
    EXPECT_EQ(first.lock(50), MutexWait::TimedOut);
    // The helper waits for the end of its input, so this makes it unlock and exit normally.
    holder->closeWriteChannel();
    EXPECT_EQ(first.lock(10000), MutexWait::Acquired);
    EXPECT_TRUE(holder->waitForFinished(10000));
    EXPECT_EQ(holder->exitCode(), 0);
    first.unlock();
    EXPECT_FALSE(QFile::exists(first.filePath()));
}

TEST(NamedMutex, HolderThatDiesLeavesItAbandonedOnce)
{
    const QString name = QStringLiteral("Local\\GlimraAbandonedMutex");
    std::unique_ptr<QProcess> holder = startHolder(name);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(platform::endProcess(holder->processId()));
    holder->waitForFinished(10000);

    // The dead holder's record is what tells the next taker: a tidy-up keeps
    // it unless nobody will take the name again.
    NamedMutex mutex(name);
    EXPECT_FALSE(NamedMutex::removeUnheldLockFile(mutex.filePath(), false));
    EXPECT_TRUE(QFile::exists(mutex.filePath()));
    // Abandoned still means the lock was taken. The orderly unlock below clears the dead holder's
    // trace, so the next lock reports plain Acquired.
    EXPECT_EQ(mutex.lock(10000), MutexWait::Abandoned);
    EXPECT_TRUE(mutex.isHeld());
    mutex.unlock();
    EXPECT_EQ(mutex.lock(0), MutexWait::Acquired);
    EXPECT_FALSE(NamedMutex::removeUnheldLockFile(mutex.filePath(), true)) << "a held mutex stays";
    mutex.unlock();

    // A file some older program let go of with an empty record is removed.
    QFile leftOver(mutex.filePath());
    // Opening for writing creates the file with no record, so there is no dead holder to report
    // and even the cautious tidy-up may remove it.
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    EXPECT_TRUE(NamedMutex::removeUnheldLockFile(mutex.filePath(), false));
    EXPECT_FALSE(QFile::exists(mutex.filePath()));
}
