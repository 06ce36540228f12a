/*
 * Checks which command line argument counts as the file to open in the viewer. Each case passes a
 * full argument list, program name first, and compares the absolute path found, or an empty string
 * when there is none. Folders, options and the values of certain options are passed over, but a
 * file that does not exist still counts.
 */
#include "settings/settings_entry.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(SettingsEntryTest, FirstFileArgumentFindsTheFileThatStartsTheViewer)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("args"));
    const QString a = glimra_test::writeFile(folder + QStringLiteral("/a.pdf"), "%PDF");
    const QString b = glimra_test::writeFile(folder + QStringLiteral("/b file.csv"), "1");
    const QString url = QUrl::fromLocalFile(b).toString();
    // The current folder belongs to the whole process, so it is kept and put back at the end. The
    // relative cases resolve against the temporary folder set here.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);

    struct Case {
        const char* name;
        QStringList arguments;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"program path is skipped", {a}, QString()},
        {"plain path", {"prog", a}, a},
        {"relative path", {"prog", "a.pdf"}, a},
        {"file URL", {"prog", url}, b},
        {"folder is not a file", {"prog", folder}, QString()},
        {"a missing file counts", {"prog", "gone.xlsx"}, folder + QStringLiteral("/gone.xlsx")},
        {"options are skipped", {"prog", "--viewer", "-x", a}, a},
        {"value of --page is skipped", {"prog", "--page", a}, QString()},
        {"after --page and its number", {"prog", "--page", "1", a}, a},
        {"values of the screenshot options", {"prog", "--screenshot", a, "--screenshot-theme", b}, QString()},
        {"first file wins", {"prog", folder, b, a}, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstFileArgument(c.arguments).toStdString(), c.expected.toStdString());
    }
    QDir::setCurrent(previous);
}

} // namespace
