// The real GlimraSettings program, run as a child process in this test's
// sandbox (its registry, folders and journal are the test's own).
#include "tests/associations/association_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

using namespace association_test;

namespace {

// Exit code -1 stays when the program did not finish in time or never started, and run() sets -2
// when it crashed. Both lie outside the 0 to 255 a program can return, so no test mistakes them
// for a real result.
struct ProgramRun {
    int exitCode = -1;
    QByteArray output;
};

// The program is looked up in the folder of the running test binary, so both must be built into
// the same directory.
QString builtProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("GlimraSettings"));
}

ProgramRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Messages on standard error and on standard output land in one buffer, so callers can search
    // output without knowing which stream carried the text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // An address inherited from the tester's shell would otherwise reach the child and make its
    // behaviour depend on the machine.
    environment.remove(QStringLiteral("GLIMRA_UPDATE_URL"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun result;
    // A hung child is killed after 60 seconds. The second wait lets it end before QProcess is
    // destroyed, and what it printed is dropped.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // Qt's exitCode() means something only after a normal exit, so a crash is mapped to -2 first.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.output = process.readAll();
    return result;
}

// A copy of the program beside a stub handler library and host, as installed.
QString installedCopy(bool withHost)
{
    const HandlerFolder folder = makeHandlerFolder(withHost);
    // The copy lies in the handler folder itself, because the installer jobs are expected to
    // register the library beside the running program.
    const QString copy = folder.folder + QStringLiteral("/GlimraSettings");
    QFile::copy(builtProgram(), copy);
    // Owner rights are set outright, execute included, so that run() can start the copy. Group and
    // others get none.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return copy;
}

// Returns the raw bytes of the registry file, so comparing two calls reveals any write in between.
// A file that cannot be opened reads as empty.
QByteArray userHive()
{
    QFile file(reg::hiveFilePath(reg::Hive::CurrentUser));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the built program with the screenshot option added after the given arguments and loads the
// picture it saved. If no picture was written the image is null, so a size check on it fails. The
// exit code is dropped unless the caller passes a pointer.
QImage screenshot(const QStringList& arguments, int* exitCode = nullptr)
{
    const QString path = glimra_test::makeTempDir(QStringLiteral("shot")) + QStringLiteral("/window.png");
    const ProgramRun result = run(builtProgram(), arguments + QStringList {QStringLiteral("--screenshot"), path});
    if (exitCode)
        *exitCode = result.exitCode;
    return QImage(path);
}

TEST(SettingsProgramTest, ScreenshotsThemesAndPages)
{
    const QImage light = screenshot({QStringLiteral("--screenshot-theme"), QStringLiteral("light")});
    // Asserted, not just expected, because the pixel reads below mean nothing on a null or smaller
    // image.
    ASSERT_EQ(light.size(), QSize(1220, 810));
    EXPECT_EQ(light.pixelColor(600, 20).name(), QStringLiteral("#f4f6fa"));
    EXPECT_EQ(light.pixelColor(60, 400).name(), QStringLiteral("#ffffff"));
    const QImage dark = screenshot({QStringLiteral("--screenshot-theme"), QStringLiteral("dark")});
    EXPECT_EQ(dark.pixelColor(600, 20).name(), QStringLiteral("#1c2128"));
    EXPECT_EQ(dark.pixelColor(60, 400).name(), QStringLiteral("#20262e"));

    const QImage first = screenshot({QStringLiteral("--screenshot-theme"), QStringLiteral("light"), QStringLiteral("--page"), QStringLiteral("0")});
    // The page and theme options stand in the opposite order here, so this also shows that neither
    // has to come first.
    const QImage second = screenshot({QStringLiteral("--page"), QStringLiteral("1"), QStringLiteral("--screenshot-theme"), QStringLiteral("light")});
    EXPECT_EQ(first, light);
    EXPECT_NE(second, light);
    // Numbers just outside pages 0 and 1 are not refused. The picture is the same as for page 0.
    for (const char* page : {"-1", "2"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(screenshot({QStringLiteral("--page"), QLatin1String(page), QStringLiteral("--screenshot-theme"), QStringLiteral("light")}),
                  light);
    }

    // A picture that cannot be saved fails the run.
    const ProgramRun failed = run(builtProgram(), {QStringLiteral("--screenshot"), QStringLiteral("/nonexistent/folder/x.png")});
    // The code is 2 and not -1 or -2, so the program noticed the failed save and ended by itself.
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_TRUE(failed.output.contains("could not save the screenshot"));
}

TEST(SettingsProgramTest, WhichJobTheCommandLineChooses)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("args"));
    const QString file = glimra_test::writeFile(folder + QStringLiteral("/notes.md"), "# Notes\n");
    // Taken before the first case and compared after each one, so neither opening the viewer nor
    // the settings window may change the registry.
    const QByteArray hive = userHive();
    struct Case {
        const char* name;
        QStringList arguments;
        bool viewer;  // else the settings window (it takes the screenshot)
    };
    // A path alone decides by its kind: the file notes.md opens the viewer, while the folder
    // holding it opens the settings window.
    const std::vector<Case> cases = {
        {"a file", {file, "--dump-format"}, true},
        {"viewer with a file", {"--viewer", "--file", file, "--dump-format"}, true},
        {"a page", {"--page", "1"}, false},
        {"a folder", {folder}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.viewer) {
            const ProgramRun result = run(builtProgram(), c.arguments);
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_TRUE(result.output.contains("\"format\"") || result.output.contains("Markdown")) << result.output.constData();
        } else {
            int exitCode = -1;
            // The window size tells which job ran, since 1220 by 810 is the size of the settings
            // window in the screenshot test above.
            EXPECT_EQ(screenshot(c.arguments, &exitCode).size(), QSize(1220, 810));
            EXPECT_EQ(exitCode, 0);
        }
        EXPECT_EQ(userHive(), hive);
    }
}

// Each command ends by itself with its code and its line, and writes
// nothing outside its home and its output folder.
TEST(SettingsProgramTest, CommandLinesThatAreRefusedOrHelped)
{
    const QString root = glimra_test::makeTempDir(QStringLiteral("commands"));
    const QString home = root + QStringLiteral("/home");
    const QString out = root + QStringLiteral("/out");
    const QString temp = root + QStringLiteral("/tmp");
    for (const QString& folder : {home, out, temp})
        QDir().mkpath(folder);
    QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // This file is never created. The viewer must report that, yet still save its picture and end
    // with 0.
    const QString missing = out + QStringLiteral("/missing.xlsx");
    // Options are matched by exact case, so the capitalised install option is unknown, while the
    // lower-case one is known but refuses company.
    const struct {
        QStringList arguments;
        int exitCode;
        QByteArray said;  // on standard error; with 0 and no picture, on standard output
    } cases[] = {
        {{missing, "--screenshot", out + "/s.png", "--screenshot-delay", "300"}, 0,
         "--file: file not found: " + QFile::encodeName(missing)},
        {{"--bogus-option"}, 2, "unknown option --bogus-option"},
        {{"--Install-Preview-Component"}, 2, "unknown option --Install-Preview-Component"},
        {{"--install-preview-component", "--screenshot-theme", "light"}, 2,
         "--install-preview-component: takes no other arguments"},
        {{"--page", "word"}, 2, "--page: expected a number"},
        {{"--screenshot"}, 2, "--screenshot: expected a path"},
        {{"--viewer", "--pdf-select-text", "abc"}, 2, "--pdf-select-text: expected page:start:count"},
        {{"--help"}, 0, "usage: GlimraSettings"},
        {{"--viewer", "--help"}, 0, "usage: GlimraSettings --viewer"},
    };
    // One environment serves all the cases, so the folder checks after the loop cover everything
    // they wrote together.
    const QProcessEnvironment environment = glimra_test::privateProgramEnvironment(home, temp);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // run() is not used here, because it merges the two streams and this test must tell them
        // apart.
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(builtProgram(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), c.exitCode);
        const QByteArray err = process.readAllStandardError();
        // Help text is an answer and goes to standard output, so "--help" with code 0 is read
        // there. The missing file also ends with 0 but has "--screenshot", so its message is
        // sought on standard error, like those of the refused lines with code 2.
        const QByteArray said = c.exitCode == 0 && !c.arguments.contains(QStringLiteral("--screenshot"))
            ? process.readAllStandardOutput()
            : err;
        EXPECT_TRUE(said.contains(c.said)) << err.constData();
    }
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/s.png"))) << "the viewer's picture, made without a display";
    // Checked after the last case, so a temporary file left by any of them fails the test.
    EXPECT_TRUE(QDir(temp).isEmpty());
    // Hidden entries are listed too, so a stray dot file beside the three folders would show. The
    // expected names are in QDir's default name order.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("home"), QStringLiteral("out"), QStringLiteral("tmp")}));
}

// The steps build on each other through one registry and journal: install, register, repair,
// uninstall, then damaged files. Moving a step changes what the later ones find.
TEST(SettingsProgramTest, InstallerJobsOnAnInstalledCopy)
{
    // Without the host beside the library nothing is written and the code's low byte is the exit code.
    const QString noHost = installedCopy(false);
    EXPECT_EQ(run(noHost, {QStringLiteral("--install-preview-component")}).exitCode, 2);
    EXPECT_FALSE(readPreviewHandlerRegistration().registered);

    const QString copy = installedCopy(true);
    EXPECT_EQ(run(copy, {QStringLiteral("--install-preview-component")}).exitCode, 0);
    const PreviewHandlerRegistration registration = readPreviewHandlerRegistration();
    EXPECT_TRUE(registration.registered);
    EXPECT_TRUE(registration.listed);
    // The registered path follows the folder of the running copy, not the build folder that it was
    // copied from.
    EXPECT_EQ(QString::fromStdWString(registration.dllPath), QFileInfo(copy).absolutePath() + QStringLiteral("/libGlimraHandler.so"));

    // Register-all replaces another previewer's value; uninstall brings it back.
    const QString other = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
    // Must come before the register job, which can only put back on uninstall a value that it
    // found and replaced.
    selectPreviewer(QStringLiteral(".pdf"), other);
    EXPECT_EQ(run(copy, {QStringLiteral("--register-all-formats")}).exitCode, 0);
    EXPECT_TRUE(currentValue(QStringLiteral(".pdf")).isProductClsid());
    EXPECT_TRUE(currentValue(QStringLiteral(".md")).isProductClsid());
    // Repair runs between register and uninstall, so it must leave intact what uninstall needs to
    // restore the .pdf value.
    EXPECT_EQ(run(copy, {QStringLiteral("--repair-store-registration")}).exitCode, 0);
    EXPECT_EQ(run(copy, {QStringLiteral("--uninstall-preview-component")}).exitCode, 0);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), other);
    // No test step had set .md before registering, so uninstall removes its key altogether and
    // does not leave an empty one.
    EXPECT_FALSE(currentValue(QStringLiteral(".md")).keyExists);
    EXPECT_FALSE(readPreviewHandlerRegistration().registered);

    // A journal or registry file that cannot be read fails every job that
    // needs it, before anything is written. The program's own journal (the
    // application name is "Glimra" there). Each job says on standard error
    // which file it is and what to do, and ends with its failing code.
    const QString journal = QFile::decodeName(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Glimra/preview-associations.json");
    const QString hiveFile = reg::hiveFilePath(reg::Hive::CurrentUser);
    const QByteArray journalLine = "GlimraSettings: Cannot read the association journal " + QFile::encodeName(journal)
        + ". Repair it, or move it aside";
    const QByteArray registryLine = "GlimraSettings: Cannot read the registry file " + QFile::encodeName(hiveFile)
        + ". Repair it, or move it aside";
    // Journal cases must stay ahead of registry cases. The first registry case tears the registry
    // file and nothing mends it, so a journal case after it would no longer find the bytes saved
    // in hive.
    const struct {
        const char* job;
        bool journalTorn;  // else the registry file
        int exitCode;
    } cases[] = {
        {"--register-all-formats", true, 1},
        {"--install-preview-component", true, 0x0D},
        {"--uninstall-preview-component", true, 0x0D},
        {"--repair-store-registration", true, 1},
        {"--install-preview-component", false, 0x0D},
        {"--register-all-formats", false, 1},
        {"--uninstall-preview-component", false, 0x0D},
        {"--repair-store-registration", false, 1},
    };
    // Taken after the uninstall and before the first damage, so it holds the last readable state.
    const QByteArray hive = userHive();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + (c.journalTorn ? " journal" : " registry"));
        if (c.journalTorn) {
            glimra_test::writeFile(journal, "{torn");
        } else {
            // With the torn journal gone, the failure can come only from the registry file, and
            // the message must name that file.
            QFile::remove(journal);
            glimra_test::writeFile(hiveFile, "{torn");
        }
        const ProgramRun result = run(copy, {QLatin1String(c.job)});
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.output.contains(c.journalTorn ? journalLine : registryLine)) << result.output.constData();
        // In a journal case the registry keeps its earlier bytes. In a registry case the torn text
        // itself must survive, so a job may not replace an unreadable file with a fresh one.
        EXPECT_EQ(userHive(), c.journalTorn ? hive : QByteArray("{torn"));
    }
}

} // namespace
