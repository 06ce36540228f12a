/*
 * Checks the settings file and the switches taken from the environment. The file tests write raw
 * values with store and read them back through the typed accessors, so a value passes through the
 * same file the program uses. That file is shared by these tests, which is why those that depend
 * on defaults call clearStore first. The environment tests set a variable, ask the accessor and
 * unset the variable at the end, because it would otherwise stay set for later tests in the
 * process.
 */
#include "core/settings_store.h"

#include "core/render_request.h"

#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void store(const char* key, const QVariant& value)
{
    // QSettings writes pending changes when it is destroyed, so the value is in the file by the
    // time this function returns.
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(key), value);
}

void clearStore()
{
    // Removes all entries, and like store relies on the destructor to write the result out.
    QSettings settings = openSettings();
    settings.clear();
}

} // namespace

TEST(SettingsStore, OneOwnerOnlyIniFilePerUser)
{
    // Needs XDG_CONFIG_HOME to be set; with it missing, the expected path would begin at the root
    // folder.
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Glimra/GlimraSettings.conf");
    EXPECT_EQ(settingsFilePath(), expected);
    {
        // The inner scope destroys the object, and so writes the file, before stat looks at it.
        QSettings settings = openSettings();
        EXPECT_EQ(settings.fileName(), expected);
        EXPECT_EQ(settings.organizationName(), QStringLiteral("Glimra"));
        EXPECT_EQ(settings.applicationName(), QStringLiteral("GlimraSettings"));
        settings.setValue(QLatin1String(settings_keys::kOtlToken), QStringLiteral("secret"));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &st), 0);
    // The mask drops the file type bits, which leaves read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A file left readable by others is tightened on the next open.
    ::chmod(QFile::encodeName(expected).constData(), 0644);
    // Goes through openSettings, the call that has to bring 0644 back to 0600.
    store(settings_keys::kTheme, QStringLiteral("dark"));
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Every accessor reads anew: a value written elsewhere is seen at once.
    QSettings other(expected, QSettings::IniFormat);
    // This object does not come from openSettings. Its sync puts the value into the file before
    // the accessor is asked.
    other.setValue(QLatin1String(settings_keys::kMarkdownMode), QStringLiteral("source"));
    other.sync();
    EXPECT_EQ(markdownMode(), MarkdownMode::Source);
    // The token written first has to survive both the later store and the write through the other
    // object.
    EXPECT_EQ(openSettings().value(QLatin1String(settings_keys::kOtlToken)).toString(), QStringLiteral("secret"));
}

TEST(SettingsStore, MarkdownModeAndPdfSwitch)
{
    clearStore();
    EXPECT_EQ(markdownMode(), MarkdownMode::Rendered);
    EXPECT_FALSE(pdfRenderAsMarkdown());

    // Case is ignored but the whole word must match, so "sources" falls back to Rendered just as
    // an empty text does.
    const std::pair<const char*, MarkdownMode> modes[] = {
        {"SOURCE", MarkdownMode::Source}, {"source", MarkdownMode::Source}, {"rendered", MarkdownMode::Rendered},
        {"sources", MarkdownMode::Rendered}, {"", MarkdownMode::Rendered},
    };
    for (const auto& [text, mode] : modes) {
        // Each text is tried on the parser alone and then by way of the file, so the two cannot
        // drift apart.
        EXPECT_EQ(parseMarkdownMode(QString::fromUtf8(text)), mode) << text;
        store(settings_keys::kMarkdownMode, QString::fromUtf8(text));
        EXPECT_EQ(markdownMode(), mode) << text;
    }

    // A text counts as false when it is empty, "0" or "false" in any case, and as true otherwise,
    // which makes "yes" true.
    const std::pair<QVariant, bool> switches[] = {
        {QStringLiteral("true"), true}, {QStringLiteral("FALSE"), false}, {QStringLiteral("0"), false},
        {QStringLiteral(""), false},    {QStringLiteral("yes"), true},    {1, true},
        {0, false},                     {true, true},
    };
    for (const auto& [value, expected] : switches) {
        store(settings_keys::kPdfRenderAsMarkdown, value);
        EXPECT_EQ(pdfRenderAsMarkdown(), expected) << value.toString().toStdString();
    }
}

TEST(SettingsStore, LastBrowserPath)
{
    clearStore();
    EXPECT_TRUE(lastBrowserPath().isEmpty());

    const QString folder = glimra_test::makeTempDir(QStringLiteral("browse"));
    const QString file = glimra_test::writeFile(folder + QStringLiteral("/notes.md"), "x");

    // Given a file, the setter keeps the folder that contains it.
    setLastBrowserPath(file);
    EXPECT_EQ(lastBrowserPath(), folder);
    // The path is normalised: "sub/.." cancels out and the trailing slash goes, leaving the folder
    // itself.
    setLastBrowserPath(folder + QStringLiteral("/sub/../"));
    EXPECT_EQ(lastBrowserPath(), folder);

    // A path in a folder that does not exist keeps the old value.
    setLastBrowserPath(folder + QStringLiteral("/missing/file.txt"));
    // An empty path is ignored in the same way, so one check covers both calls.
    setLastBrowserPath(QString());
    EXPECT_EQ(lastBrowserPath(), folder);

    // A stored file, or a folder deleted since, reads as empty.
    store(settings_keys::kLastBrowserPath, file);
    // Writing with store goes round the setter, which would have reduced the file to its folder.
    // The accessor has to do its own check.
    EXPECT_TRUE(lastBrowserPath().isEmpty());
    const QString doomed = glimra_test::makeTempDir(QStringLiteral("doomed"));
    setLastBrowserPath(doomed);
    EXPECT_EQ(lastBrowserPath(), doomed);
    // The folder was valid when stored, so the empty answer afterwards shows that existence is
    // tested on each read.
    ASSERT_TRUE(QDir(doomed).removeRecursively());
    EXPECT_TRUE(lastBrowserPath().isEmpty());
}

TEST(SettingsStore, OfficeEnvironmentSwitches)
{
    // Surrounding spaces and case do not matter here. An unknown word such as "markdwon" or an
    // empty value gives Native, the same as an unset variable.
    const std::pair<const char*, OfficePreviewMode> modes[] = {
        {"  MARKDOWN ", OfficePreviewMode::Markdown}, {"auto", OfficePreviewMode::Auto},
        {"Text-Document", OfficePreviewMode::TextDocument}, {"native", OfficePreviewMode::Native},
        {"markdwon", OfficePreviewMode::Native}, {"", OfficePreviewMode::Native},
    };
    for (const auto& [value, mode] : modes) {
        qputenv("GLIMRA_OFFICE_PREVIEW_MODE", value);
        EXPECT_EQ(officePreviewMode(), mode) << value;
    }
    qunsetenv("GLIMRA_OFFICE_PREVIEW_MODE");
    EXPECT_EQ(officePreviewMode(), OfficePreviewMode::Native);

    // Stricter than the preview mode above: only an exact "1" enables it, without trimming, so "
    // 1" and "true" leave it off.
    const std::pair<const char*, bool> switches[] = {{"1", true}, {" 1", false}, {"true", false}, {"0", false}};
    for (const auto& [value, enabled] : switches) {
        qputenv("GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW", value);
        EXPECT_EQ(officeTextDocumentPreviewEnabled(), enabled) << value;
    }
    qunsetenv("GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW");
    EXPECT_FALSE(officeTextDocumentPreviewEnabled());
}

TEST(SettingsStore, RenderSwitchesOfTheEnvironment)
{
    const char* const names[] = {"GLIMRA_DOC_VIA_MODEL",   "GLIMRA_DOCX_VIA_MODEL",  "GLIMRA_DOCX_VERBOSE_LAYOUT",
                                 "GLIMRA_OFFICE_DUMP_DIR", "GLIMRA_OFFICE_DUMP_ONLY", "GLIMRA_OFFICE_DUMP_MAX_PAGES"};
    // A variable inherited from the calling shell would otherwise hide the defaults checked next.
    for (const char* name : names)
        qunsetenv(name);
    RenderSwitches unset = renderSwitches();
    EXPECT_TRUE(unset.docViaModel);
    EXPECT_TRUE(unset.docxViaModel);
    EXPECT_FALSE(unset.docxVerboseLayout);
    EXPECT_FALSE(unset.dump.enabled());
    EXPECT_FALSE(unset.dump.only);
    EXPECT_EQ(unset.dump.maxPages, 0);

    // Only an exact "0" turns the model paths off.
    const std::pair<const char*, bool> models[] = {
        {"0", false}, {"00", true}, {" 0", true}, {"false", true}, {"", true}};
    for (const auto& [value, enabled] : models) {
        qputenv("GLIMRA_DOC_VIA_MODEL", value);
        qputenv("GLIMRA_DOCX_VIA_MODEL", value);
        EXPECT_EQ(renderSwitches().docViaModel, enabled) << value;
        EXPECT_EQ(renderSwitches().docxViaModel, enabled) << value;
    }
    // The page cap: positive decimal integers only.
    const std::pair<const char*, int> caps[] = {{"7", 7},   {"500", 500}, {"0", 0},  {"-3", 0},
                                                {"abc", 0}, {"", 0},      {"7x", 0}, {"99999999999", 0}};
    // The text must be a number as a whole, so "7x" gives 0 and not 7. 99999999999 exceeds the
    // largest 32-bit int, 2147483647, and also gives 0 instead of a wrapped value.
    for (const auto& [value, cap] : caps) {
        qputenv("GLIMRA_OFFICE_DUMP_MAX_PAGES", value);
        EXPECT_EQ(renderSwitches().dump.maxPages, cap) << value;
    }
    qputenv("GLIMRA_OFFICE_DUMP_DIR", "/tmp/pages");
    qputenv("GLIMRA_OFFICE_DUMP_ONLY", "yes");
    qputenv("GLIMRA_DOCX_VERBOSE_LAYOUT", "1");
    const RenderSwitches set = renderSwitches();
    EXPECT_EQ(set.dump.folder, QStringLiteral("/tmp/pages"));
    EXPECT_TRUE(set.dump.only);
    EXPECT_TRUE(set.docxVerboseLayout);
    for (const char* name : names)
        qunsetenv(name);
}
