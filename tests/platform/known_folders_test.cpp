#include "platform/known_folders.h"

#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using glimra_test::makeTempDir;
using glimra_test::writeFile;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// Sets XDG_RUNTIME_DIR for one test and puts the sandbox's back afterwards.
class RuntimeVariable {
public:
    explicit RuntimeVariable(const QByteArray& value) : saved_(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (value.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeVariable() { qputenv("XDG_RUNTIME_DIR", saved_); }

private:
    QByteArray saved_;
};

} // namespace

// Only "glimra" inside a runtime folder the login made (the user's, 0700) is
// ever created; a missing, open or non-folder one gives no runtime folder and
// nothing is created outside it.
TEST(KnownFolders, RuntimeFolderOnlyInsideAPrivateRuntimeFolder)
{
    const QString root = makeTempDir();
    const QString open = root + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString file = writeFile(root + QStringLiteral("/file"), "x");
    const struct {
        QString variable;
        QString untouched;  // must not exist afterwards
    } unusable[] = {
        {root + QStringLiteral("/missing/x"), root + QStringLiteral("/missing")},
        {open, open + QStringLiteral("/glimra")},
        {file, QString()},
    };
    for (const auto& c : unusable) {
        RuntimeVariable variable(QFile::encodeName(c.variable));
        EXPECT_TRUE(platform::runtimeFolder().isEmpty()) << c.variable.toStdString();
        if (!c.untouched.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.untouched)) << c.untouched.toStdString();
        }
    }

    const QString usable = root + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkpath(usable));
    ASSERT_EQ(::chmod(QFile::encodeName(usable).constData(), 0700), 0);
    {
        RuntimeVariable variable(QFile::encodeName(usable + QStringLiteral("/")));
        EXPECT_EQ(platform::runtimeFolder(), usable + QStringLiteral("/glimra"));
        EXPECT_EQ(modeOf(usable + QStringLiteral("/glimra")), mode_t(0700));
    }
    // Without the variable the private temporary folder stands in.
    {
        RuntimeVariable variable {QByteArray()};
        const QString fallback = platform::runtimeFolder();
        EXPECT_EQ(fallback, platform::userTempFolder() + QStringLiteral("/runtime"));
        EXPECT_EQ(modeOf(fallback), mode_t(0700));
        EXPECT_EQ(modeOf(platform::userTempFolder()), mode_t(0700));
    }
}

// An unusable runtime folder is named with what is wrong with it; a usable
// one has nothing to say.
TEST(KnownFolders, RuntimeFolderProblemNamesTheFolderAndWhy)
{
    const QString root = makeTempDir();
    const QString open = root + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0750), 0);
    const QString file = writeFile(root + QStringLiteral("/file"), "x");
    const QString usable = root + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkpath(usable));
    ASSERT_EQ(::chmod(QFile::encodeName(usable).constData(), 0700), 0);
    struct Case {
        QString variable;
        QString problem;
    };
    std::vector<Case> cases = {
        {root + QStringLiteral("/missing"), QStringLiteral("The runtime folder %1/missing does not exist.").arg(root)},
        {file, QStringLiteral("The runtime folder %1 is not a folder.").arg(file)},
        {open, QStringLiteral("The runtime folder %1 is open to other users (mode 0750).").arg(open)},
        {usable, QString()},
    };
    // Only the superuser can hand a folder to someone else.
    if (::getuid() == 0) {
        const QString foreign = root + QStringLiteral("/foreign");
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        cases.push_back({foreign, QStringLiteral("The runtime folder %1 does not belong to this user.").arg(foreign)});
    }
    for (const Case& c : cases) {
        RuntimeVariable variable(QFile::encodeName(c.variable));
        EXPECT_EQ(platform::runtimeFolderProblem(), c.problem) << c.variable.toStdString();
    }
}
