/*
 * Checks how Windows program and library names map to Linux ones, and that sibling files are
 * looked up in the running program's folder unless a test redirects it.
 */
#include "platform/program_files.h"

#include "tests/support/test_environment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(ProgramFiles, WindowsNamesBecomeLinuxNames)
{
    // .exe is dropped in capitals or small letters, while .dll becomes .so and gains a lib prefix,
    // with the version text kept. The last row has no dot, so it isn't an extension and stays.
    const struct {
        const char* windows;
        const char* here;
    } cases[] = {
        {"GlimraSettings.exe", "GlimraSettings"},
        {"GlimraHost.EXE", "GlimraHost"},
        {"GlimraHandler.dll", "libGlimraHandler.so"},
        {"GlimraHandler-1.2.3-4.dll", "libGlimraHandler-1.2.3-4.so"},
        {"notes.txt", "notes.txt"},
        {"exe", "exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::platformFileName(QString::fromLatin1(c.windows)), QString::fromLatin1(c.here))
            << c.windows;
}

TEST(ProgramFiles, SiblingsLiveBesideTheRunningProgramUnlessRedirected)
{
    EXPECT_EQ(platform::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(platform::siblingFilePath(QStringLiteral("GlimraSettings.exe")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/GlimraSettings"));

    const QString folder = glimra_test::makeTempDir(QStringLiteral("programs"));
    platform::setProgramFolderForTesting(folder);
    EXPECT_EQ(platform::siblingFilePath(QStringLiteral("GlimraSettings.exe")), folder + QStringLiteral("/GlimraSettings"));
    // An empty folder ends the redirection, which would otherwise last into later tests of this
    // process.
    platform::setProgramFolderForTesting(QString());
    EXPECT_EQ(platform::programFolder(), QCoreApplication::applicationDirPath());
}
