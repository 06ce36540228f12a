/*
 * Checks how the platform file calls treat permissions, links and read ranges, then how the
 * huge-page advice treats odd memory ranges. Each file test builds its own temporary folder, puts
 * files there in a known state, makes the platform call and then looks at the disk again through
 * modeOf or a separate QFile. The result therefore rests on what reached the disk and not only on
 * the returned bool. The umask is state shared by the whole process, so the test that changes it
 * also puts it back.
 */
#include "platform/file.h"
#include "platform/memory.h"

#include "tests/support/test_environment.h"

#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using glimra_test::makeTempDir;
using glimra_test::writeFile;

namespace {

// Uses lstat, so a link reports its own mode and not its target's. A path that can't be read gives
// mode_t(-1), which no value masked with 07777 can equal, so a missing file fails every mode
// comparison.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

} // namespace

TEST(PlatformFile, OwnerOnlyFileIsCreatedTightenedAndNeverFollowed)
{
    const QString dir = makeTempDir();
    const QString fresh = dir + QStringLiteral("/fresh.conf");
    EXPECT_TRUE(platform::ensureOwnerOnlyFile(fresh));
    EXPECT_EQ(modeOf(fresh), mode_t(0600));

    // An existing file must be tightened in place: the mode drops from 0664 to 0600 while the
    // content stays, which rules out truncating or recreating it.
    const QString open = writeFile(dir + QStringLiteral("/open.conf"), "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0664), 0);
    EXPECT_TRUE(platform::ensureOwnerOnlyFile(open));
    EXPECT_EQ(modeOf(open), mode_t(0600));
    QFile kept(open);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));

    // A link planted in the file's place is refused and its target left alone.
    const QString target = writeFile(dir + QStringLiteral("/target"), "x");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    const QString link = dir + QStringLiteral("/link.conf");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_FALSE(platform::ensureOwnerOnlyFile(link));
    EXPECT_EQ(modeOf(target), mode_t(0644));
    // A folder is refused too, although it belongs to the user.
    EXPECT_FALSE(platform::ensureOwnerOnlyFile(dir));
}

// Written files are the owner's alone whether they are new, truncated or
// replaced by a save file, and whatever mode the old file had.
TEST(PlatformFile, FilesOpenedForWritingAreOwnerOnly)
{
    const QString dir = makeTempDir();
    // With this mask a plain create with 0666 would give 0644, so a 0600 seen below has to come
    // from openOwnerOnly and not from a strict umask in the environment.
    const mode_t savedMask = ::umask(022);
    const struct {
        const char* name;
        bool exists;
        bool save;
    } cases[] = {
        {"new.bin", false, false},
        {"old.bin", true, false},
        {"new-saved.bin", false, true},
        {"old-saved.bin", true, true},
    };
    for (const auto& c : cases) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(c.name);
        if (c.exists) {
            writeFile(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        }
        bool written = false;
        if (c.save) {
            QSaveFile file(path);
            // QSaveFile writes to a temporary file and puts it in place on commit, so commit has
            // to come last; without it the path would keep its old content or not exist.
            written = platform::openOwnerOnly(&file) && file.write("new") == 3 && file.commit();
        } else {
            QFile file(path);
            // The write may still sit in QFile's buffer here. The end of this block destroys the
            // file and flushes it, before the checks below read the path again.
            written = platform::openOwnerOnly(&file, QIODevice::WriteOnly | QIODevice::Truncate) && file.write("new") == 3;
        }
        EXPECT_TRUE(written) << c.name;
        EXPECT_EQ(modeOf(path), mode_t(0600)) << c.name;
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), QByteArray("new")) << c.name;
    }
    // Every folder a private folder makes on its way down is 0700.
    ASSERT_TRUE(platform::makePrivateFolder(dir + QStringLiteral("/a/b/c")));
    for (const char* folder : {"/a", "/a/b", "/a/b/c"})
        EXPECT_EQ(modeOf(dir + QLatin1String(folder)), mode_t(0700)) << folder;
    ::umask(savedMask);
}

// Each byte of the file is the digit of its own offset, so the bytes read show where a read began.
TEST(PlatformFile, ReadsStayInsideTheFileAndFollowTheMovedHandle)
{
    const QString path = writeFile(makeTempDir() + QStringLiteral("/digits"), "0123456789");
    platform::RegularFile file;
    platform::OpenFailure failure;
    ASSERT_TRUE(file.open(path, platform::ReadPattern::Random, &failure));
    EXPECT_EQ(failure.error, 0);
    EXPECT_EQ(file.identity().size, 10);
    EXPECT_EQ(platform::regularFileIdentity(path), file.identity());

    char buffer[8] = {};
    EXPECT_TRUE(file.readAt(2, buffer, 3));
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("234"));
    // Bytes 8 to 12 are asked for but the file ends after byte 9. The read fails as a whole
    // instead of returning the two bytes that exist.
    EXPECT_FALSE(file.readAt(8, buffer, 5));
    EXPECT_FALSE(file.readAt(0, nullptr, 1));

    platform::RegularFile moved(std::move(file));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.readAt(0, buffer, 1));
    ASSERT_TRUE(moved.isOpen());
    // The sequential position still starts at 0, so the earlier readAt calls did not move it. Four
    // bytes leave "456789", which is why the next request for 8 gets 6 and the one after it gets
    // 0.
    EXPECT_EQ(moved.readNext(buffer, 4), 4);
    EXPECT_EQ(moved.readNext(buffer, 8), 6);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("456789"));
    EXPECT_EQ(moved.readNext(buffer, 8), 0);

    // The moved-from object can be opened again. The same failure record is passed to both calls
    // below, so open has to clear notRegular from this one before it reports ENOENT for the
    // missing file.
    EXPECT_FALSE(file.open(makeTempDir(), platform::ReadPattern::Sequential, &failure));
    EXPECT_TRUE(failure.notRegular);
    // The device is there, but exists is true only for a regular file.
    EXPECT_FALSE(platform::regularFileIdentity(QStringLiteral("/dev/null")).exists);
    EXPECT_FALSE(file.open(path + QStringLiteral(".missing"), platform::ReadPattern::Sequential, &failure));
    EXPECT_EQ(failure.error, ENOENT);
    EXPECT_FALSE(failure.notRegular);
}

TEST(PlatformMemory, HugePageAdviceIsHarmlessAdvice)
{
    EXPECT_FALSE(platform::adviseHugePages(nullptr, 1 << 20));
    const std::size_t pageSize = std::size_t(::sysconf(_SC_PAGESIZE));
    // A range that holds no whole page is left alone.
    void* block = std::aligned_alloc(pageSize, 4 * pageSize);
    ASSERT_NE(block, nullptr);
    // The block starts on a page boundary, so with 4096-byte pages this range is bytes 1 to 4095
    // and stops just short of the second page.
    EXPECT_FALSE(platform::adviseHugePages(static_cast<char*>(block) + 1, pageSize - 1));
    std::memset(block, 0x5a, 4 * pageSize);
    // Only the two middle pages lie wholly inside this range. The result is not checked, since the
    // kernel may decline the advice; what counts is that the memory keeps its content.
    platform::adviseHugePages(static_cast<char*>(block) + 1, 4 * pageSize - 2);
    EXPECT_EQ(static_cast<unsigned char*>(block)[4 * pageSize - 1], 0x5a);
    std::free(block);
}
