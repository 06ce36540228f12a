/*
 * Checks where the program looks for its preview handler library, its folder and its version, and
 * which theme it starts with. The fixture replaces the program folder with a temporary one for
 * each test and takes the replacement back afterwards. Handler paths are recorded in the registry
 * before each lookup, while the theme comes from the settings unless the arguments of a screenshot
 * run override it.
 */
#include "settings/program_location.h"

#include "core/settings_store.h"
#include "platform/program_files.h"
#include "platform/registry.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace reg = platform::registry;

namespace {

class ProgramLocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = glimra_test::makeTempDir(QStringLiteral("program"));
        platform::setProgramFolderForTesting(folder_);
    }
    void TearDown() override { platform::setProgramFolderForTesting(QString()); }

    // Each call overwrites the previous path, so a case sees only its own record.
    void recordHandlerPath(const QString& path)
    {
        ASSERT_EQ(reg::setKeyValue(reg::Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Install"),
                                   QStringLiteral("PreviewHandlerPath"), reg::REG_SZ, reg::encodeString(path)),
                  reg::kSuccess);
    }

    QString folder_;
};

TEST_F(ProgramLocationTest, HandlerPathTakesOnlyAVersionedLibraryInTheProgramFolder)
{
    const QString other = glimra_test::makeTempDir(QStringLiteral("elsewhere"));
    // The answer whenever the recorded path is refused. It is returned without a look at the disk:
    // the first refused case expects it before any case has created that file.
    const QString plain = folder_ + QStringLiteral("/libGlimraHandler.so");
    struct Case {
        const char* name;
        QString recorded;
        bool create;
        QString expected;
    };
    const QString versioned = folder_ + QStringLiteral("/libGlimraHandler-1.2.3-45.so");
    const std::vector<Case> cases = {
        {"versioned beside the program", versioned, true, versioned},
        {"four-number version", folder_ + QStringLiteral("/libGlimraHandler-1.2.3.4-5.so"), true,
         folder_ + QStringLiteral("/libGlimraHandler-1.2.3.4-5.so")},
        {"name case ignored", folder_ + QStringLiteral("/LIBglimrahandler-1.2.3-45.SO"), true,
         folder_ + QStringLiteral("/LIBglimrahandler-1.2.3-45.SO")},
        {"one dotted group only", folder_ + QStringLiteral("/libGlimraHandler-1.2-45.so"), true, plain},
        {"plain name", plain, true, plain},
        {"missing file", folder_ + QStringLiteral("/libGlimraHandler-9.9.9-1.so"), false, plain},
        {"another folder", other + QStringLiteral("/libGlimraHandler-1.2.3-45.so"), true, plain},
        {"the Windows name", folder_ + QStringLiteral("/GlimraHandler-1.2.3-45.dll"), true, plain},
        {"nothing recorded", QString(), false, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from earlier cases stay in the folder, so the missing-file case needs a version
        // that no other case creates.
        if (c.create)
            glimra_test::writeFile(c.recorded, "elf");
        recordHandlerPath(c.recorded);
        EXPECT_EQ(previewHandlerDllPath().toStdString(), c.expected.toStdString());
    }
    // The value is read through the registry stand-in, never from a settings
    // file named after its key.
    QDirIterator files(glimra_test::sandboxRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral("Install"), Qt::CaseInsensitive)) << path.toStdString();
    }
}

TEST_F(ProgramLocationTest, FolderVersionAndStartTheme)
{
    EXPECT_EQ(runningExecutableDirectory(), QDir::fromNativeSeparators(QFileInfo(folder_).absoluteFilePath()));
    platform::setProgramFolderForTesting(folder_ + QStringLiteral("/"));
    // The folder was set again with a slash at its end, which must not come through, since callers
    // may append their own.
    EXPECT_FALSE(runningExecutableDirectory().endsWith(QLatin1Char('/')));
    EXPECT_EQ(applicationVersionString().split(QLatin1Char('.')).size(), 4);

    {
        // The block ends the QSettings object, which writes the theme out before startThemeMode()
        // reads it.
        QSettings settings = openSettings();
        settings.setValue(QLatin1String(settings_keys::kTheme), QStringLiteral("light"));
    }
    struct Case {
        QStringList arguments;
        ThemeMode expected;
    };
    // The stored theme is light, so a dark result can only come from the arguments. That takes
    // --screenshot as well as --screenshot-theme with the exact word "dark"; "Dark", a missing
    // value or a missing --screenshot leaves the stored theme in force.
    const std::vector<Case> cases = {
        {{"prog", "--screenshot", "a.png", "--screenshot-theme", "dark"}, ThemeMode::Dark},
        {{"prog", "--screenshot-theme", "light", "--screenshot", "a.png"}, ThemeMode::Light},
        {{"prog", "--screenshot-theme", "dark"}, ThemeMode::Light},
        {{"prog", "--screenshot", "a.png", "--screenshot-theme", "Dark"}, ThemeMode::Light},
        {{"prog", "--screenshot", "a.png", "--screenshot-theme"}, ThemeMode::Light},
        {{"prog"}, ThemeMode::Light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(startThemeMode(c.arguments), c.expected);
    }
}

} // namespace
