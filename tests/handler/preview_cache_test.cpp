// Private copies of previewed files and their cache folder.
#include "handler/preview_cache.h"
#include "platform/known_folders.h"
#include "platform/process.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace handler_test;

namespace {

// Each test starts with copying switched on and a small existing source file in the state. Tests
// that need another case change the variable or the path themselves.
class PreviewCacheTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        qputenv("GLIMRA_COPY_PREVIEW_SOURCE", "1");
        state.filePath = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/book.epub"), "contents");
    }
    void TearDown() override
    {
        // The variable belongs to the whole process; left set, it would switch copying on for
        // tests that run later in it.
        qunsetenv("GLIMRA_COPY_PREVIEW_SOURCE");
        HandlerTest::TearDown();
    }
    static QString cacheFolder()
    {
        return platform::localAppDataLowFolder() + QStringLiteral("/Glimra/preview-cache");
    }
    // Uses lstat, so a link reports its own mode and not that of its target. Only the permission
    // bits are kept, and -1 stands for a path that can't be examined, which no expected mode
    // equals.
    static int mode(const QString& path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }
    // A regular file last written `ageSeconds` ago.
    static void plant(const QString& path, std::int64_t ageSeconds)
    {
        glimra_test::writeFile(path, "old");
        const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0}, {std::time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
    }
    PreviewState state;
};

} // namespace

TEST_F(PreviewCacheTest, TheSwitchAndTheExtensionRules)
{
    // Only "1" and "true" in either letter case switch copies on. The match covers the whole
    // value: a trailing blank or further digits after the 1 leave them off, as an empty value
    // does.
    const struct {
        const char* value;
        bool on;
    } switches[] = {{"1", true},     {"TRUE", true},   {"true", true},
                    {"yes", false},  {"0", false},     {"true ", false},
                    {"", false},     {"1111111111111111", false}};
    for (const auto& c : switches) {
        SCOPED_TRACE(c.value);
        qputenv("GLIMRA_COPY_PREVIEW_SOURCE", c.value);
        EXPECT_EQ(preview_cache::copiesEnabled(), c.on);
    }
    qunsetenv("GLIMRA_COPY_PREVIEW_SOURCE");
    EXPECT_FALSE(preview_cache::copiesEnabled());

    // The extension starts at the last dot after the last separator, with both slash kinds
    // counting as separators. So "C:\data.old\report" has none although its folder has a dot,
    // "archive.tar.gz" gives ".gz", and ".hidden" is all extension. Letter case is kept.
    const struct {
        const char* path;
        const char* extension;
    } extensions[] = {{"C:\\data.old\\report", ""}, {"C:\\dir\\archive.tar.gz", ".gz"}, {"/data.old/report", ""},
                      {"/home/u/notes.TXT", ".TXT"},   {"noext", ""},                   {"/x/.hidden", ".hidden"}};
    for (const auto& c : extensions)
        EXPECT_EQ(preview_cache::pathExtension(QLatin1String(c.path)), QLatin1String(c.extension)) << c.path;
}

TEST_F(PreviewCacheTest, OffTheUserFileGoesToTheHostAsItIs)
{
    qunsetenv("GLIMRA_COPY_PREVIEW_SOURCE");
    QString out;
    EXPECT_EQ(preview_cache::copyPreviewSource(state, nullptr), E_POINTER);
    EXPECT_EQ(preview_cache::copyPreviewSource(state, &out), S_OK);
    EXPECT_EQ(out, state.filePath);
    // Without a path there is nothing to hand on, so the call fails even while copying is off.
    PreviewState empty;
    EXPECT_EQ(preview_cache::copyPreviewSource(empty, &out), E_FAIL);
}

TEST_F(PreviewCacheTest, ACopyIsPrivateReusedAndRemadeWhenItVanished)
{
    QString first;
    ASSERT_EQ(preview_cache::copyPreviewSource(state, &first), S_OK);
    // The name carries the process id, and the source's extension is kept at its end.
    EXPECT_TRUE(first.startsWith(cacheFolder() + QStringLiteral("/preview-%1-").arg(platform::processId())));
    EXPECT_TRUE(first.endsWith(QStringLiteral(".epub")));
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("contents"));
    EXPECT_EQ(mode(first), 0600);
    EXPECT_EQ(mode(cacheFolder()), 0700);

    // While the copy still exists, a second request for the same source returns the same path and
    // adds no second entry to the list.
    QString again;
    preview_cache::copyPreviewSource(state, &again);
    EXPECT_EQ(again, first);

    // Once the file is gone the remembered path is no longer good, and a copy under a new name
    // replaces it. The list keeps both names in the order they were made.
    QFile::remove(first);
    QString third;
    preview_cache::copyPreviewSource(state, &third);
    EXPECT_NE(third, first);
    EXPECT_TRUE(QFile::exists(third));
    EXPECT_EQ(state.previewCopies, (QStringList {first, third}));

    // One of the two listed files has already vanished; deleting must cope with that and still
    // clear both the list and the current copy.
    preview_cache::deletePreviewCopies(state);
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_TRUE(state.previewCopies.isEmpty());
    EXPECT_TRUE(state.currentPreviewCopy.isEmpty());
}

TEST_F(PreviewCacheTest, APlantedLinkIsNeitherFollowedNorOverwritten)
{
    QString first;
    ASSERT_EQ(preview_cache::copyPreviewSource(state, &first), S_OK);
    const QString victim = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/victim"), "precious");
    QFile::remove(first);
    // The link now sits at the very path the state remembers as its copy. A check that followed
    // links would find an existing file there and hand out the victim; a copy written to the old
    // name would overwrite it.
    ASSERT_TRUE(QFile::link(victim, first));

    QString next;
    ASSERT_EQ(preview_cache::copyPreviewSource(state, &next), S_OK);
    EXPECT_NE(next, first);
    EXPECT_TRUE(QFileInfo(first).isSymLink());
    QFile check(victim);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("precious"));
}

TEST_F(PreviewCacheTest, ACacheFolderThatIsNotTheUsersOwnIsNotUsed)
{
    // A link where the folder belongs: the private temporary folder serves instead.
    const QString elsewhere = glimra_test::makeTempDir(QStringLiteral("elsewhere"));
    // Only the parent is made, so that the name of the cache folder itself is free for the link.
    QDir().mkpath(platform::localAppDataLowFolder() + QStringLiteral("/Glimra"));
    ASSERT_TRUE(QFile::link(elsewhere, cacheFolder()));
    const QString folder = preview_cache::previewCacheDirectory();
    EXPECT_EQ(folder, platform::userTempFolder() + QStringLiteral("/Glimra/preview-cache"));
    // Nothing may have been created through the link, not even a folder.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    // An existing folder open to others is closed first.
    QFile::remove(cacheFolder());
    // The link was removed first, so this makes a real folder at the same path; it is then opened
    // to others to give the call something to close.
    QDir().mkpath(cacheFolder());
    ::chmod(QFile::encodeName(cacheFolder()).constData(), 0755);
    EXPECT_EQ(preview_cache::previewCacheDirectory(), cacheFolder());
    EXPECT_EQ(mode(cacheFolder()), 0700);
}

TEST_F(PreviewCacheTest, PruningKeepsTheNewest128AndDropsDayOldCopiesWithoutFollowingLinks)
{
    const QString folder = preview_cache::previewCacheDirectory();
    // Ages run from 1000 seconds for file 0 down to 871 for file 129, all far below a day, so only
    // the count limit is at work: 130 - 128 = 2 files go, numbers 0 and 1.
    for (int i = 0; i < 130; ++i)
        plant(folder + QStringLiteral("/preview-1-1-%1.txt").arg(i), 1000 - i);
    const QString victim = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/victim"), "precious");
    // The target is two days old while the link to it is new. Pruning that judged or deleted by
    // the target would take the victim, so its survival shows that links are not followed.
    plant(victim, 2 * 24 * 3600);
    QFile::link(victim, folder + QStringLiteral("/preview-link"));

    preview_cache::prunePreviewCache(folder);
    // The pattern leaves the link out, so the 128 are regular copies alone and the link has not
    // taken the place of one.
    const QStringList left = QDir(folder).entryList({QStringLiteral("preview-1-1-*")}, QDir::Files);
    EXPECT_EQ(left.size(), 128);
    // The two written longest ago are the ones gone.
    EXPECT_FALSE(left.contains(QStringLiteral("preview-1-1-0.txt")));
    EXPECT_FALSE(left.contains(QStringLiteral("preview-1-1-1.txt")));
    EXPECT_TRUE(QFile::exists(victim));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/preview-link")).isSymLink());

    // With the first batch removed the count limit can't play a part, and what follows tests age
    // alone.
    for (const QString& name : left)
        QFile::remove(folder + QLatin1Char('/') + name);
    // 25 hours is past the one-day limit and one hour is within it. The third file is as old as
    // the first but lacks the "preview-" prefix, so it must stay.
    plant(folder + QStringLiteral("/preview-2-2-1.pdf"), 25 * 3600);
    plant(folder + QStringLiteral("/preview-2-2-2.pdf"), 3600);
    plant(folder + QStringLiteral("/unrelated.pdf"), 25 * 3600);
    preview_cache::prunePreviewCache(folder);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/preview-2-2-1.pdf")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/preview-2-2-2.pdf")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/unrelated.pdf")));
}

TEST_F(PreviewCacheTest, AFailedCopyFallsBackToTheUsersPath)
{
    // A FIFO would block a reader forever; it is no regular file to copy.
    state.filePath = glimra_test::makeTempDir() + QStringLiteral("/pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(state.filePath).constData(), 0600), 0);
    QString out;
    EXPECT_EQ(preview_cache::copyPreviewSource(state, &out), S_OK);
    EXPECT_EQ(out, state.filePath);
    EXPECT_TRUE(state.previewCopies.isEmpty());
    // Read before the second failing source below, so the single line belongs to the FIFO.
    const QStringList failures = handlerLog().filter(QStringLiteral("CopyFileW failed "));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith(QStringLiteral("; using original path")));

    state.filePath = glimra_test::makeTempDir() + QStringLiteral("/missing.csv");
    EXPECT_EQ(preview_cache::copyPreviewSource(state, &out), S_OK);
    EXPECT_EQ(out, state.filePath);
    // Neither failure may leave an empty or partial file in the cache folder.
    EXPECT_TRUE(QDir(cacheFolder()).entryList(QDir::Files).isEmpty());
}

// A fresh account without ~/.local/state: a handler object makes nothing,
// and the first copy makes the folders in the home, each private, and
// nothing in the temporary folder.
TEST_F(PreviewCacheTest, FoldersAreMadeInTheHomeOnlyForACopy)
{
    // This local name hides the fixture's preview state, which is why the calls below say
    // this->state.
    const QString state = QDir::homePath() + QStringLiteral("/.local/state");
    ASSERT_TRUE(platform::localAppDataLowFolder().startsWith(state));
    QDir(state).removeRecursively();
    const QString temp = QDir::tempPath() + QStringLiteral("/Glimra-") + QString::number(::getuid());
    QDir(temp).removeRecursively();

    // Pruning what exists must not create the folder it looks for, neither in the home nor in the
    // temporary place.
    preview_cache::pruneExistingPreviewCache();
    EXPECT_FALSE(QFileInfo::exists(state));
    EXPECT_FALSE(QFileInfo::exists(temp));

    QString out;
    ASSERT_EQ(preview_cache::copyPreviewSource(this->state, &out), S_OK);
    EXPECT_TRUE(out.startsWith(cacheFolder() + QLatin1Char('/'))) << out.toStdString();
    // Every level from the state folder down is checked, since a private cache folder alone would
    // say nothing of the parents made on the way.
    for (const QString& folder : {state, state + QStringLiteral("/Glimra"), cacheFolder()})
        EXPECT_EQ(mode(folder), 0700) << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp));
    preview_cache::deletePreviewCopies(this->state);
}
